#include "mp3encoder.h"

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr int BIT_RATE_KBPS = 96;

// A loop's notes fade out into the decoder's delay, and what rings on past the loop point
// into its start fades in from it, over this long: short enough to keep the music going,
// long enough not to click.
constexpr long SEAM_FADE_SAMPLES = SAMPLE_RATE / 200;

// Byte length of each frame, from its header, up to the first byte that is not one.
std::vector<size_t> frameLengths(const std::vector<std::uint8_t>& bytes) {
    // Indexed by the header's four-bit rate field; indexes 0 and 15 give no usable rate and end
    // the scan before the lookup.
    static const int kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    std::vector<size_t> lengths;
    for (size_t at = 0; at + 4 <= bytes.size();) {
        const bool header = bytes[at] == 0xff && (bytes[at + 1] & 0xfe) == 0xf2; // MPEG-2 III
        const int rateIndex = bytes[at + 2] >> 4;
        if (!header || rateIndex == 0 || rateIndex == 15)
            break;
        // 576 samples / 8 bits * 1000 gives the 72000, so a 96 kbps frame takes 6912000 /
        // SAMPLE_RATE bytes, rounded down, plus one if its padding bit is set.
        const size_t length = 72000 * kbps[rateIndex] / SAMPLE_RATE + ((bytes[at + 2] >> 1) & 1);
        lengths.push_back(length);
        at += length;
    }
    return lengths;
}

} // namespace

std::vector<std::uint8_t> encodeMp3(const std::vector<std::int16_t>& pcm, bool loop) {
    std::vector<std::int16_t> input = pcm;
    if (loop) {
        if (pcm.size() % MP3_FRAME_SAMPLES != 0 ||
            static_cast<long>(pcm.size()) < 4 * MP3_CODEC_DELAY)
            throw std::runtime_error("a loop must be a whole number of MP3 frames long");
        input.resize(pcm.size() - MP3_CODEC_DELAY);
        const size_t size = input.size();
        for (long i = 0; i < SEAM_FADE_SAMPLES; i++) {
            const double gain = static_cast<double>(i) / SEAM_FADE_SAMPLES;
            input[i] = static_cast<std::int16_t>(std::lround(input[i] * gain));
            input[size - 1 - i] =
                static_cast<std::int16_t>(std::lround(input[size - 1 - i] * gain));
        }
    }

    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame)
        throw std::runtime_error("lame_init failed");
    lame_global_flags* flags = lame.get();
    lame_set_in_samplerate(flags, SAMPLE_RATE);
    lame_set_out_samplerate(flags, SAMPLE_RATE);
    lame_set_num_channels(flags, 1);
    lame_set_mode(flags, MONO);
    lame_set_VBR(flags, vbr_off);
    lame_set_brate(flags, BIT_RATE_KBPS);
    lame_set_quality(flags, 2);
    lame_set_error_protection(flags, 0);
    lame_set_copyright(flags, 0);
    lame_set_original(flags, 0);
    lame_set_extension(flags, 0);
    lame_set_strict_ISO(flags, 1);
    lame_set_bWriteVbrTag(flags, 0);
    lame_set_write_id3tag_automatic(flags, 0);
    if (lame_init_params(flags) < 0)
        throw std::runtime_error("lame_init_params refused the settings");

    std::vector<std::uint8_t> bytes(input.size() * 5 / 4 + 7200 + 2 * 7200);
    const int written =
        lame_encode_buffer(flags, input.data(), input.data(), static_cast<int>(input.size()),
                           bytes.data(), static_cast<int>(bytes.size()));
    if (written < 0)
        throw std::runtime_error("lame_encode_buffer failed: " + std::to_string(written));
    const int flushed =
        lame_encode_flush(flags, bytes.data() + written, static_cast<int>(bytes.size()) - written);
    if (flushed < 0)
        throw std::runtime_error("lame_encode_flush failed: " + std::to_string(flushed));
    bytes.resize(written + flushed);

    if (loop) {
        // The encoder may round up with a frame of padding; a gap in the loop otherwise.
        const std::vector<size_t> lengths = frameLengths(bytes);
        const size_t wanted = pcm.size() / MP3_FRAME_SAMPLES;
        if (lengths.size() < wanted)
            throw std::runtime_error("the encoder gave fewer frames than the loop needs");
        size_t keep = 0;
        for (size_t i = 0; i < wanted; i++)
            keep += lengths[i];
        bytes.resize(keep);
    }
    return bytes;
}

std::vector<std::int16_t> decodeMp3(const std::vector<std::uint8_t>& bytes) {
    std::unique_ptr<hip_global_flags, int (*)(hip_t)> hip(hip_decode_init(), hip_decode_exit);
    if (!hip)
        throw std::runtime_error("hip_decode_init failed");
    std::vector<std::uint8_t> input = bytes; // the decoder reads through a pointer to non-const
    std::vector<std::int16_t> samples;
    std::vector<short> left(1 << 16), right(1 << 16);
    constexpr size_t CHUNK = 512; // bytes in a call; a few frames out at most
    for (size_t at = 0; at < input.size(); at += CHUNK) {
        const int decoded =
            hip_decode(hip.get(), input.data() + at, std::min(CHUNK, input.size() - at),
                       left.data(), right.data());
        if (decoded < 0)
            throw std::runtime_error("the MP3 stream does not decode");
        samples.insert(samples.end(), left.begin(), left.begin() + decoded);
    }
    return samples;
}
