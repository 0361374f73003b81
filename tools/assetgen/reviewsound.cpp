/*
 * Turns each .wav and .mp3 of a folder into float samples, measures them and reports the figures,
 * with a verdict for the whole folder. reviewSounds gathers and sorts the paths, then hands them
 * one by one to reviewFile. The extension alone decides there how a file is decoded, which
 * loudness figure counts and whether its bass is weighed. Unreadable content arrives as an
 * exception, which reviewSounds turns into a failed verdict for that file.
 */
#include "reviewsound.h"

#include "loudness.h"
#include "mp3encoder.h"
#include "synth.h"
#include "wavreader.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// A loudspeaker as small as a phone's plays little below this.
constexpr double BASS_CUTOFF_HZ = 60.0;
// A fraction of the energy, not of the amplitude. The fault text and the printed figures in
// reviewFile spell out 2 % and 60 Hz, so they must change along with these constants.
constexpr double MOST_BASS_SHARE = 0.02;
constexpr double PI = 3.14159265358979323846;

// The samples of a 16-bit mono WAV file.
std::vector<float> readWav(const std::vector<std::uint8_t>& bytes) {
    WavFile wav = wavRead(bytes);
    // wavRead answers a malformed file with an empty result instead of throwing, so it is turned
    // into an error here.
    if (wav.samples.empty())
        throw std::runtime_error("no data chunk");
    return toFloat(wav.samples);
}

// In-place radix-2 transform; the size must be a power of two. The result is not scaled by the
// size, which cancels out in bassShare's ratio.
void fft(std::vector<std::complex<double>>& values) {
    const size_t n = values.size();
    // Puts the values in bit-reversed order, with j counting as i does but from the top bit down.
    // With n = 8, index 1 (001) trades with 4 (100) and 3 (011) with 6 (110); i < j keeps a pair
    // from being swapped back.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling until a single one spans
    // all values.
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * PI / length);
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < length / 2; k++, w *= turn) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// The share of the sound's energy below the cutoff, from the spectrum of all of it.
double bassShare(const std::vector<float>& samples) {
    size_t n = 1;
    while (n < samples.size())
        n <<= 1;
    // The zeros added up to the power of two contribute no energy.
    std::vector<std::complex<double>> spectrum(samples.begin(), samples.end());
    spectrum.resize(n);
    fft(spectrum);
    double bass = 0.0, all = 0.0;
    // Bin 0 is the constant offset, and the bins above n / 2 mirror those below for real samples,
    // so both are left out. With n = 32768 a bin is about 0.67 Hz wide, and bins 1 to 89 count as
    // bass.
    for (size_t k = 1; k < n / 2; k++) {
        const double energy = std::norm(spectrum[k]);
        all += energy;
        if (k * static_cast<double>(SAMPLE_RATE) / n < BASS_CUTOFF_HZ)
            bass += energy;
    }
    return all > 0.0 ? bass / all : 0.0;
}

// One file's line of figures, and whether it meets its targets.
bool reviewFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const bool tune = path.extension() == ".mp3";
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    const std::vector<float> samples = tune ? toFloat(decodeMp3(bytes)) : readWav(bytes);
    const Loudness loudness = measureLoudness(samples);
    const double level = tune ? loudness.integrated : loudness.loudestWindow;
    const double target = tune ? TUNE_LOUDNESS_LUFS : EFFECT_LOUDNESS_LUFS;
    const double tolerance = tune ? TUNE_TOLERANCE_LU : EFFECT_TOLERANCE_LU;
    // Effects keep 0 here, so the bass check below cannot fail them.
    const double bass = tune ? bassShare(samples) : 0.0;
    char figures[200];
    int length = std::snprintf(
        figures, sizeof figures, "%s %.1f LUFS (target %.0f +-%.1f), true peak %.1f dBTP",
        tune ? "integrated" : "loudest 400 ms", level, target, tolerance, loudness.truePeak);
    if (tune)
        std::snprintf(figures + length, sizeof figures - length, ", %.1f %% below 60 Hz",
                      bass * 100.0);
    std::printf("%s: %s\n", name.c_str(), figures);
    std::vector<std::string> faults;
    if (std::fabs(level - target) > tolerance)
        faults.push_back("loudness out of its target");
    if (loudness.truePeak > TRUE_PEAK_CEILING_DBTP)
        faults.push_back("true peak above -1 dBTP");
    if (bass > MOST_BASS_SHARE)
        faults.push_back("more than 2 % of its energy below 60 Hz");
    for (const std::string& fault : faults)
        std::fprintf(stderr, "assetreview: %s: %s: %s\n", name.c_str(), fault.c_str(), figures);
    return faults.empty();
}

} // namespace

bool reviewSounds(const std::string& sfxDir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sfxDir, error))
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".mp3")
            files.push_back(entry.path());
    if (error || files.empty()) {
        std::fprintf(stderr, "assetreview: no sounds in %s\n", sfxDir.c_str());
        return false;
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const std::filesystem::path& path : files) {
        try {
            // The review stands before the && so that the remaining files are still measured after
            // one has failed.
            ok = reviewFile(path) && ok;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "assetreview: %s: %s\n", path.string().c_str(), failure.what());
            ok = false;
        }
    }
    return ok;
}
