#pragma once

// MP3 (MPEG-2 layer III, mono, constant bit rate) through libmp3lame, with every
// setting fixed and no tags, so the same samples always give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

// Samples in one MPEG-2 layer III frame at our rate.
constexpr long MP3_FRAME_SAMPLES = 576;

// A decoder starts every stream with this many samples of silence (the encoder's
// 576 plus the decoder's 529), whatever was fed in.
constexpr long MP3_CODEC_DELAY = 1105;

// For a loop (its length a whole number of frames, its last MP3_CODEC_DELAY samples
// silent): the stream decodes to exactly the loop's length, its silent tail moved to the
// front, so playing it over and over gives the loop without a gap. Throws
// std::runtime_error when the loop does not meet that, or when the encoder fails.
std::vector<std::uint8_t> encodeMp3(const std::vector<std::int16_t>& pcm, bool loop);
