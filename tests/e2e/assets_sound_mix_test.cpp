// The generated sounds as the game's mixer plays them: the loudest moments of a shift at the top
// of the volume do not clip, and every loop goes round without a hole.

#include "platform/soundplayer.h"
#include "testsupport.h"

// A loop's length, from its source, as the generator makes it.
#include "mp3encoder.h"
#include "tune.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long MS = SOUND_DEVICE_RATE / 1000; // samples in a millisecond, near enough

// What the mixer mixes, captured behind it; onBuffer runs in the mixer's thread after each
// buffer, with the samples mixed so far, and what it starts is heard from the next buffer on.
struct Capture {
    size_t wanted = 0;
    std::function<void(size_t)> onBuffer;
    std::vector<Sint16> samples;
    std::atomic<bool> full{false};
};

void captureBuffer(void* data, Uint8* stream, int length) {
    auto* capture = static_cast<Capture*>(data);
    if (capture->full)
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    capture->samples.insert(capture->samples.end(), samples, samples + length / 2);
    if (capture->samples.size() >= capture->wanted)
        capture->full = true;
    else if (capture->onBuffer)
        capture->onBuffer(capture->samples.size());
}

// The game's sound player on the mixer opened as the game opens it, through SDL's disk driver
// without its delay, so that it mixes as fast as it can.
class MixedSound : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        previousDriver = driver ? driver : "";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // A file of its own: SDL 2's disk driver, under sdl12-compat, takes no device file.
        setenv("SDL_DISKAUDIOFILE", (makeTempDir() + "/mix.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_TRUE(soundplayerOpenDevice()) << Mix_GetError();
        player = std::make_unique<Soundplayer>();
        player->setVolume(SOUND_VOLUME_MAX);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        player.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    // Starts the slot's tune looping and captures that many samples from its first one.
    std::vector<Sint16> play(int slot, size_t samples, std::function<void(size_t)> onBuffer) {
        Capture capture;
        capture.wanted = samples;
        capture.onBuffer = std::move(onBuffer);
        SDL_LockAudio();
        player->setMusic(slot, REPEAT_MUSIC_FOREVER);
        Mix_SetPostMix(captureBuffer, &capture);
        SDL_UnlockAudio();
        const Uint32 deadline = SDL_GetTicks() + 60000;
        while (!capture.full && SDL_GetTicks() < deadline)
            SDL_Delay(2);
        Mix_SetPostMix(nullptr, nullptr);
        EXPECT_TRUE(capture.full) << "the mixer stopped mixing";
        return capture.samples;
    }
    std::string previousDriver;
    std::unique_ptr<Soundplayer> player;
};

// The busiest a shift gets: an effect every 300 ms, every one of them in turn, and every 2.1 s a
// customer paying the goal's last money, the payment and the goal in one frame.
struct Burst {
    long atMs;
    std::vector<int> effects;
};

std::vector<Burst> busiestShift(long lengthMs) {
    std::vector<Burst> shift;
    for (long at = 0, next = 0; at < lengthMs; at += 300, next++) {
        Burst burst{at, {static_cast<int>(next % SFX__COUNT)}};
        if (next % 7 == 6)
            burst.effects = {SFX_SERVED_CORRECTLY, SFX_GOAL_BEFORE_TIMEOUT};
        shift.push_back(burst);
    }
    return shift;
}

class LoudestMix : public MixedSound, public ::testing::WithParamInterface<int> {};

// Effects and music share one volume; at its top nothing reaches full scale.
TEST_P(LoudestMix, HasNoFullScaleSampleAtTheTopOfTheVolume) {
    constexpr long LENGTH_MS = 12000;
    const std::vector<Burst> shift = busiestShift(LENGTH_MS);
    size_t next = 0;
    testing::internal::CaptureStderr(); // a ninth effect at once is dropped with a message
    const std::vector<Sint16> mix = play(GetParam(), LENGTH_MS * MS, [&](size_t mixed) {
        for (; next < shift.size() && shift[next].atMs * MS <= long(mixed); next++)
            for (int effect : shift[next].effects)
                player->playSound(effect);
    });
    testing::internal::GetCapturedStderr();
    const long fullScale = std::count_if(
        mix.begin(), mix.end(), [](Sint16 sample) { return sample == 32767 || sample == -32768; });
    int peak = 0;
    for (Sint16 sample : mix)
        peak = std::max(peak, std::abs(int(sample)));
    EXPECT_EQ(fullScale, 0) << "peak " << peak;
    EXPECT_GT(peak, 3277) << "nothing was heard";
}

INSTANTIATE_TEST_SUITE_P(EveryTune, LoudestMix,
                         ::testing::Values(MUSIC_WORLD_0, MUSIC_WORLD_1, MUSIC_WORLD_2,
                                           MUSIC_WORLD_3, MUSIC_TITLE, MUSIC_FAILED));

// Runs of samples below -60 dBFS, as (first sample, length).
std::vector<std::pair<long, long>> rests(const std::vector<Sint16>& samples) {
    std::vector<std::pair<long, long>> found;
    long start = -1;
    for (long i = 0; i <= long(samples.size()); i++) {
        const bool quiet = i < long(samples.size()) && std::abs(int(samples[i])) < 33;
        if (quiet && start < 0)
            start = i;
        if (!quiet && start >= 0) {
            found.push_back({start, i - start});
            start = -1;
        }
    }
    return found;
}

struct LoopCase {
    const char* name;
    int slot;
};

class LoopSeam : public MixedSound, public ::testing::WithParamInterface<LoopCase> {};

// Twice round the loop as the mixer plays it: across each loop point the music pauses no longer
// than the decoder's own delay and a breath.
TEST_P(LoopSeam, RestsAtMost80MsAcrossTheLoopPoint) {
    const Song song = loadSong(std::string(NIGHTCONE_SOURCE_DIR) + "/tools/assetgen/data/music/" +
                                   GetParam().name + ".txt",
                               MP3_FRAME_SAMPLES);
    const long pass = songLoopSamples(song);
    const std::vector<Sint16> played = play(GetParam().slot, 2 * pass + 200 * MS, nullptr);
    for (long seam : {pass, 2 * pass}) {
        // The longest rest that reaches into the decoder's delay after the loop point.
        long rest = 0;
        for (const auto& [start, length] : rests(played))
            if (start < seam + MP3_CODEC_DELAY && start + length > seam)
                rest = std::max(rest, length);
        EXPECT_LE(rest, 80 * MS) << "a rest of " << rest / MS << " ms at " << seam;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, LoopSeam,
                         ::testing::Values(LoopCase{"music_world0", MUSIC_WORLD_0},
                                           LoopCase{"music_world1", MUSIC_WORLD_1},
                                           LoopCase{"music_world2", MUSIC_WORLD_2},
                                           LoopCase{"music_world3", MUSIC_WORLD_3},
                                           LoopCase{"music_title", MUSIC_TITLE}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
