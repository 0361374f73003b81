#include "wavwriter.h"

#include "synth.h"

namespace {

// A chunk's four-letter name, given as a string literal so its length is known.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// WAV numbers are little-endian whatever the machine.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    putLE(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLE(out, 16, 4);              // size of the format chunk
    putLE(out, 1, 2);               // PCM
    putLE(out, 1, 2);               // mono
    putLE(out, SAMPLE_RATE, 4);     // samples per second
    putLE(out, SAMPLE_RATE * 2, 4); // bytes per second
    putLE(out, 2, 2);               // bytes per sample frame
    putLE(out, 16, 2);              // bits per sample
    putTag(out, "data");
    putLE(out, dataBytes, 4);
    for (std::int16_t sample : pcm)
        putLE(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}
