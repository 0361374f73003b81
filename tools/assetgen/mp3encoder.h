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

// For a loop (its length a whole number of frames): the stream decodes to exactly the loop's
// length, the decoder's silent start standing in for the loop's last MP3_CODEC_DELAY samples,
// into which the notes before fade out; so playing it over and over goes quiet only that long
// at the loop point, without a click. Throws std::runtime_error when the loop does not meet
// that, or when the encoder fails.
std::vector<std::uint8_t> encodeMp3(const std::vector<std::int16_t>& pcm, bool loop);

// The samples of a mono stream, by LAME's own decoder (the decoder's delay in front); throws
// std::runtime_error on a stream that does not decode.
std::vector<std::int16_t> decodeMp3(const std::vector<std::uint8_t>& bytes);
