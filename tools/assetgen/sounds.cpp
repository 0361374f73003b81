// The game's sound effects and music, from the sources under data/sfx and data/music.

#include "generators.h"
#include "loudness.h"
#include "mp3encoder.h"
#include "sfx.h"
#include "tune.h"
#include "wavwriter.h"

#include "platform/soundplayer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// The sources sit beside this file; the generator runs from the build tree.
const std::filesystem::path DATA_DIR = ASSETGEN_DATA_DIR;

// The file is closed here, where a full disk shows: what it did not take whole is removed.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::string reason = std::strerror(errno);
        std::filesystem::remove(path);
        throw std::runtime_error(path.string() + ": cannot be written: " + reason);
    }
}

std::filesystem::path sfxDir(const std::string& assetsDir) {
    std::filesystem::path dir = std::filesystem::path(assetsDir) / "sfx";
    std::filesystem::create_directories(dir);
    return dir;
}

// The gain that sets a sound to its level: a tune by its integrated loudness, an effect by its
// loudest 400 ms. Rounded to a hundredth of a decibel, so that the bytes do not hang on the last
// bit of the arithmetic.
double gainToLevel(const std::vector<float>& samples, bool tune) {
    const Loudness loudness = measureLoudness(samples);
    const double target = tune ? TUNE_LOUDNESS_LUFS : EFFECT_LOUDNESS_LUFS;
    const double measured = tune ? loudness.integrated : loudness.loudestWindow;
    if (!std::isfinite(measured))
        throw std::runtime_error("it is silent");
    const double gain = std::round((target - measured) * 100.0) / 100.0;
    if (loudness.truePeak + gain > TRUE_PEAK_CEILING_DBTP)
        throw std::runtime_error("at its level its true peak would be " +
                                 std::to_string(loudness.truePeak + gain) +
                                 " dBTP; make it less peaky");
    return gain;
}

// The encoder's low-pass takes some of the highs the loudness weighs, so a tune is measured
// again as it decodes, and its gain mended by the difference.
std::vector<std::uint8_t> encodeAtLevel(std::vector<float> samples, bool loops) {
    applyGain(samples, gainToLevel(samples, true));
    std::vector<std::uint8_t> bytes = encodeMp3(toPcm16(samples), loops);
    const double mend = gainToLevel(toFloat(decodeMp3(bytes)), true);
    if (mend == 0.0)
        return bytes;
    applyGain(samples, mend);
    return encodeMp3(toPcm16(samples), loops);
}

void writeSong(const std::filesystem::path& source, const std::filesystem::path& target) {
    // An odd number of frames: the mixer pads a buffer with silence when a stream ends
    // right on the edge of its 1024-sample buffer, and with an odd count that happens
    // only every sixteenth time round instead of every fourth or every time.
    const Song song = loadSong(source.string(), MP3_FRAME_SAMPLES);
    const std::vector<float> samples = renderSong(song);
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    if (peak > 1.0f)
        throw std::runtime_error(source.string() + ": the mix clips (peak " + std::to_string(peak) +
                                 "); turn the instruments down");
    try {
        writeFile(target, encodeAtLevel(samples, song.loops));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(source.string() + ": " + error.what());
    }
}

} // namespace

bool writeSounds(const std::string& assetsDir) {
    try {
        const std::filesystem::path dir = sfxDir(assetsDir);
        for (const Effect& effect : loadEffects((DATA_DIR / "sfx" / "effects.txt").string())) {
            std::vector<float> clip = renderEffect(effect.voice);
            try {
                applyGain(clip, gainToLevel(clip, false));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(effect.name + ": " + error.what());
            }
            writeFile(dir / (effect.name + ".wav"), wavBytes(toPcm16(clip)));
        }
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: sound effects: %s\n", error.what());
        return false;
    }
}

bool writeMusic(const std::string& assetsDir) {
    try {
        const std::filesystem::path dir = sfxDir(assetsDir);
        // Each music slot of the sound player has its own tune.
        for (const char* name : MUSIC_NAMES)
            writeSong(DATA_DIR / "music" / (std::string(name) + ".txt"),
                      dir / (std::string(name) + MUSIC_EXTENSION));
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: music: %s\n", error.what());
        return false;
    }
}
