#pragma once

// A mono 16-bit PCM WAV file at the synthesizer's rate, the mixer's own format.

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm);
