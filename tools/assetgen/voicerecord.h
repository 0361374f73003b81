#pragma once

// Reading a synthesizer voice from the lines of a source block. The keys:
//   wave square|saw|sine|noise   duty D        freq HZ|NOTE   slide SEMITONES/S
//   jump SECONDS SEMITONES (repeatable)        attack S   sustain S   decay S
//   punch LEVEL   vibrato SEMITONES HZ   lowpass HZ   highpass HZ   volume V   seed N

#include "recordfile.h"
#include "synth.h"

#include <string>

// Applies one line to the voice; false when the key is not a voice key.
bool applyVoiceLine(Voice& voice, const RecordLine& line);

// A note name such as "C4", "F#3" or "Bb5" as a MIDI note number (C4 is 60); throws
// SourceError naming where when it is not one.
int parseNoteName(const std::string& name, const std::string& where);

bool isNoteName(const std::string& word);
