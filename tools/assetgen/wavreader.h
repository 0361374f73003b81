#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The generator's own files read back, for the review and the tests that check them.

// The whole file; throws std::runtime_error when it cannot be read.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path);

// The unsigned number of count bytes at at, least significant first.
std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, size_t at, int count);

// A WAV file as its RIFF chunks say: the fields stay 0 and the samples empty where a chunk is
// missing or cut short.
struct WavFile {
    unsigned format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};
WavFile wavRead(const std::vector<std::uint8_t>& bytes);
