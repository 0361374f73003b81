/*
 * Reads a file whole into memory and walks its RIFF chunks, keeping the format fields and the
 * 16-bit samples. A file without the RIFF and WAVE marks gives an empty WavFile, not an exception,
 * so callers must check the samples themselves.
 */
#include "wavreader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, size_t at, int count) {
    std::uint32_t value = 0;
    // Starts at the most significant byte: 0x22 0x56 gives 0x56, then 0x5622, which is 22050. An
    // offset past the end throws from at().
    for (int i = count - 1; i >= 0; i--)
        value = value << 8 | bytes.at(at + i);
    return value;
}

WavFile wavRead(const std::vector<std::uint8_t>& bytes) {
    WavFile wav;
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return wav;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.begin() + at, bytes.begin() + at + 4);
        const size_t size = littleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more than the file holds ends the walk; what earlier chunks gave is
        // kept.
        if (body + size > bytes.size())
            break;
        if (tag == "fmt ") {
            wav.format = littleEndian(bytes, body, 2);
            wav.channels = littleEndian(bytes, body + 2, 2);
            wav.rate = littleEndian(bytes, body + 4, 4);
            wav.bits = littleEndian(bytes, body + 14, 2);
        } else if (tag == "data") {
            for (size_t i = body; i + 1 < body + size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, i, 2)));
        }
        // Chunks start on even offsets, so an odd-sized one is followed by a padding byte its size
        // leaves out.
        at = body + size + (size & 1);
    }
    return wav;
}
