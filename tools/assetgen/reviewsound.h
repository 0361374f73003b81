#pragma once

// The review of the generated sounds: every effect and tune of a folder measured against the
// levels the generator sets (loudness.h), and every tune's bass against what a phone can play.

#include <string>

// Prints every file's figures on standard output; false, with every file out of its target
// named on standard error, when any is.
bool reviewSounds(const std::string& sfxDir);
