// The generated sound effects and music: present after the build, in the formats the mixer
// loads, clean at their edges, loopable without a gap (that every run writes the same bytes is
// checked with the pictures).

#include "platform/soundplayer.h"
#include "standins.h"
#include "testsupport.h"

// The loop checks render the tunes with the generator's own synthesizer, exactly as the build does.
#include "mp3encoder.h"
#include "recordfile.h"
#include "sfx.h"
#include "synth.h"
#include "tune.h"
#include "voicerecord.h"
#include "wavreader.h"
#include "wavwriter.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string SFX_DIR = "./assets/sfx/";
const std::string MUSIC_SOURCES = std::string(NIGHTCONE_SOURCE_DIR) + "/tools/assetgen/data/music/";

// What the mixer's MP3 decoder (libmad) puts in front of every stream, and the samples in
// one MPEG-2 layer III frame: the generator relies on both to loop without a gap.
constexpr long DECODER_DELAY = 1105;
constexpr long FRAME_SAMPLES_MPEG2 = 576;

struct Mp3Info {
    long frames = 0;
    long samples = 0;
    bool allLayerThree = true;
    bool endsOnFrame = false; // the frames cover the file exactly: no tag, no junk
};

Mp3Info readMp3(const std::vector<std::uint8_t>& bytes) {
    static const int kbpsMpeg1[] = {0,   32,  40,  48,  56,  64,  80, 96,
                                    112, 128, 160, 192, 224, 256, 320};
    static const int kbpsMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rateMpeg1[] = {44100, 48000, 32000};
    Mp3Info info;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const bool sync = bytes[at] == 0xff && (bytes[at + 1] & 0xe0) == 0xe0;
        const int version = (bytes[at + 1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2
        const int layer = (bytes[at + 1] >> 1) & 3;   // 1 is layer III
        const int rateIndex = bytes[at + 2] >> 4;
        const int freqIndex = (bytes[at + 2] >> 2) & 3;
        if (!sync || (version != 3 && version != 2) || rateIndex == 0 || rateIndex == 15 ||
            freqIndex == 3)
            break;
        info.allLayerThree = info.allLayerThree && layer == 1;
        const bool mpeg1 = version == 3;
        const int rate = mpeg1 ? rateMpeg1[freqIndex] : rateMpeg1[freqIndex] / 2;
        const int kbps = mpeg1 ? kbpsMpeg1[rateIndex] : kbpsMpeg2[rateIndex];
        const int perFrame = mpeg1 ? 1152 : 576;
        at += perFrame / 8 * 1000 * kbps / rate + ((bytes[at + 2] >> 1) & 1);
        info.frames++;
        info.samples += perFrame;
    }
    info.endsOnFrame = at == bytes.size();
    return info;
}

int peakOf(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < samples.size(); i++)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// The mixer, opened as the game opens it, on the dummy driver.
class SoundAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testScreen(); // SDL itself is started with the shared screen
        mixerOpen = soundplayerOpenDevice();
    }
    static void TearDownTestSuite() {
        if (mixerOpen)
            Mix_CloseAudio();
    }
    void SetUp() override { ASSERT_TRUE(mixerOpen) << Mix_GetError(); }
    static bool mixerOpen;
};
bool SoundAssets::mixerOpen = false;

class EffectFile : public SoundAssets, public ::testing::WithParamInterface<const char*> {};

TEST_P(EffectFile, LoadsInTheMixer) {
    const std::string path = GetParam();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
    Mix_FreeChunk(chunk);
}

// The mixer's own format, so nothing is converted at load time; short, and without a click
// at either end (the first and last samples at silence, the first and last millisecond low).
TEST_P(EffectFile, IsShortCleanMonoPcmAtTheMixerRate) {
    const WavFile wav = wavRead(fileBytes(GetParam()));
    EXPECT_EQ(wav.format, 1u);
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.rate, unsigned(SOUND_DEVICE_RATE));
    EXPECT_EQ(wav.bits, 16u);
    const double seconds = wav.samples.size() / double(SOUND_DEVICE_RATE);
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 1.5);
    ASSERT_GT(wav.samples.size(), 100u);
    const size_t size = wav.samples.size();
    const size_t millisecond = 22;
    EXPECT_LE(peakOf(wav.samples, 0, 1), 328);
    EXPECT_LE(peakOf(wav.samples, size - 1, size), 328);
    EXPECT_LE(peakOf(wav.samples, 0, millisecond), 3277);
    EXPECT_LE(peakOf(wav.samples, size - millisecond, size), 3277);
    EXPECT_GE(peakOf(wav.samples, 0, size), 3277) << "an effect nobody can hear";
}

// Every effect of the sound player's table.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectFile, ::testing::ValuesIn(SOUND_EFFECT_FILES),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

struct TuneCase {
    const char* name;
    bool loops;
    double shortestSeconds;
    double longestSeconds;
};

// The six music slots: four world themes of at least 30 s, the title theme, and the
// short level-failed tune that plays once.
const TuneCase TUNES[] = {{"music_world0", true, 30.0, 90.0}, {"music_world1", true, 30.0, 90.0},
                          {"music_world2", true, 30.0, 90.0}, {"music_world3", true, 30.0, 90.0},
                          {"music_title", true, 10.0, 90.0},  {"music_failed", false, 1.0, 8.0}};

class TuneFile : public SoundAssets, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuneFile, LoadsInTheMixer) {
    const std::string path = SFX_DIR + GetParam().name + ".mp3";
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << path << ": " << Mix_GetError();
    Mix_FreeMusic(music);
}

TEST_P(TuneFile, IsAnMp3LayerThreeStreamOfItsLength) {
    const Mp3Info mp3 = readMp3(fileBytes(SFX_DIR + GetParam().name + ".mp3"));
    EXPECT_GT(mp3.frames, 0);
    EXPECT_TRUE(mp3.allLayerThree);
    EXPECT_TRUE(mp3.endsOnFrame) << "something other than MPEG frames in the file";
    const double seconds = mp3.samples / double(SOUND_DEVICE_RATE);
    EXPECT_GE(seconds, GetParam().shortestSeconds);
    EXPECT_LE(seconds, GetParam().longestSeconds);
}

// A loop decodes to exactly one cycle of the tune: the decoder's silent start stands in
// for the cycle's end, so the seam is sample-exact, and the music fades into it and out of it
// without a click. The frame count is odd so the stream's end rarely meets the edge of a mixer
// buffer.
TEST_P(TuneFile, LoopsWithoutAGapOrAClick) {
    const Song song = loadSong(MUSIC_SOURCES + GetParam().name + ".txt", FRAME_SAMPLES_MPEG2);
    ASSERT_EQ(song.loops, GetParam().loops);
    const std::vector<std::int16_t> cycle = toPcm16(renderSong(song));
    const std::vector<std::uint8_t> bytes = fileBytes(SFX_DIR + GetParam().name + ".mp3");
    const Mp3Info mp3 = readMp3(bytes);
    const size_t size = cycle.size();
    if (!song.loops) {
        EXPECT_LE(peakOf(cycle, size - 110, size), 64) << "the tune stops short of silence";
        return;
    }
    EXPECT_EQ(mp3.samples, static_cast<long>(size));
    EXPECT_EQ(mp3.frames % 2, 1);
    const std::vector<std::int16_t> decoded = decodeMp3(bytes);
    ASSERT_GT(decoded.size(), size_t(DECODER_DELAY + 22));
    // Up to the last frame of the delay, where the start's pre-echo may reach.
    EXPECT_LE(peakOf(decoded, 0, DECODER_DELAY - FRAME_SAMPLES_MPEG2), 64) << "the decoder's delay";
    EXPECT_LE(peakOf(decoded, DECODER_DELAY - 10, DECODER_DELAY + 3), 328) << "the loop's start";
    EXPECT_LE(peakOf(decoded, decoded.size() - 3, decoded.size()), 328) << "the loop's end";
    EXPECT_GE(peakOf(decoded, 0, decoded.size()), 3277) << "a tune nobody can hear";
}

INSTANTIATE_TEST_SUITE_P(AllTunes, TuneFile, ::testing::ValuesIn(TUNES),
                         [](const auto& info) { return std::string(info.param.name); });

int runReview(const std::string& sfxDir, const std::string& errors) {
    return std::system(
        (std::string(ASSETREVIEW_BINARY) + " --sounds " + sfxDir + " >/dev/null 2>" + errors)
            .c_str());
}

// The review measures every sound as the build made it and passes them; a file out of its level
// fails it, named with its figures.
TEST(SoundReview, PassesTheBuiltSoundsAndNamesEachFileOutOfItsLevel) {
    const std::string errors = makeTempDir() + "/errors.txt";
    EXPECT_EQ(runReview(SFX_DIR, errors), 0) << readFile(errors);

    const std::string dir = makeTempDir();
    for (const auto& entry : std::filesystem::directory_iterator(SFX_DIR))
        std::filesystem::copy(entry.path(), dir);
    WavFile popup = wavRead(fileBytes(SFX_DIR + "sfx_popup.wav"));
    for (std::int16_t& sample : popup.samples)
        sample = static_cast<std::int16_t>(sample / 2); // 6 dB down
    const std::vector<std::uint8_t> quieter = wavBytes(popup.samples);
    std::ofstream(dir + "/sfx_popup.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(quieter.data()), std::streamsize(quieter.size()));
    writeSilentMp3(dir + "/music_world2.mp3", 2000);

    EXPECT_NE(runReview(dir, errors), 0);
    const std::string said = readFile(errors);
    EXPECT_NE(said.find("sfx_popup.wav: loudness out of its target: loudest 400 ms -27."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("music_world2.mp3: loudness out of its target: integrated"),
              std::string::npos)
        << said;
    EXPECT_EQ(countOf(said, "\n"), 2) << said;
}

// Every voice of the effects and of the tunes' instruments, held or not.
std::vector<std::pair<std::string, Voice>> everyVoice() {
    std::vector<std::pair<std::string, Voice>> voices;
    for (const Effect& effect :
         loadEffects(std::string(NIGHTCONE_SOURCE_DIR) + "/tools/assetgen/data/sfx/effects.txt"))
        voices.push_back({effect.name, effect.voice});
    for (const TuneCase& tune : TUNES)
        for (const auto& [name, instrument] :
             loadSong(MUSIC_SOURCES + tune.name + ".txt", FRAME_SAMPLES_MPEG2).instruments)
            for (double sustain : {0.0, 0.1}) {
                Voice voice = instrument.voice;
                voice.sustain = sustain;
                voices.push_back({std::string(tune.name) + " " + name, voice});
            }
    return voices;
}

// An envelope that jumps from one sample to the next clicks: none moves faster than it would
// rising from silence to its top in a millisecond.
TEST(SoundEnvelopes, NeverStepFromOneSampleToTheNext) {
    for (const auto& [name, voice] : everyVoice()) {
        const double top = 1.0 + voice.punch;
        const double mostStep = top / (0.001 * SAMPLE_RATE) * 1.001;
        double before = 0.0, largest = 0.0;
        for (long i = 0; i <= voiceSamples(voice) + 1; i++) {
            const double level = envelopeLevel(voice, static_cast<double>(i) / SAMPLE_RATE);
            largest = std::max(largest, std::fabs(level - before));
            before = level;
        }
        EXPECT_LE(largest, mostStep) << name;
    }
}

struct BadSourceCase {
    const char* label;
    const char* text;
    bool isSong;
    const char* message; // after "file:line: "
};

// A mistake in a source names its file and line instead of making a broken sound.
const BadSourceCase BAD_SOURCES[] = {
    {"UnknownEffectKey", "[effect beep]\nwave square\nloudness 3\n", false,
     ":3: unknown key 'loudness'"},
    {"EffectTooLong", "[effect drone]\nsustain 2\n", false, "outside 0.05 to 1.5 s"},
    {"UnknownWave", "[effect beep]\nwave triangle\n", false, ":2: wave must be"},
    {"NotANote", "[song]\norder A\n[instrument i]\n[pattern A]\ni C4 H2\n", true,
     ":5: 'H2' is not a note"},
    {"UnevenLines", "[song]\norder A\n[instrument i]\n[pattern A]\ni C4 -\ni C4\n", true,
     ":6: 1 steps where A has 2"},
    {"HoldWithoutNote", "[song]\norder A\n[instrument i]\n[pattern A]\ni - C4\n", true,
     ":5: '-' holds nothing"},
    {"MissingPattern", "[song]\norder A B\n[instrument i]\n[pattern A]\ni C4\n", true,
     "no [pattern B]"},
};

class BadSoundSource : public ::testing::TestWithParam<BadSourceCase> {};

TEST_P(BadSoundSource, IsReportedWithFileAndLine) {
    const std::string path = makeTempDir() + "/source.txt";
    std::ofstream(path) << GetParam().text;
    try {
        if (GetParam().isSong)
            loadSong(path, FRAME_SAMPLES_MPEG2);
        else
            loadEffects(path);
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, BadSoundSource, ::testing::ValuesIn(BAD_SOURCES),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
