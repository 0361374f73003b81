#include "platform/soundplayer.h"
#include "standins.h"
#include "testsupport.h"

#include <SDL/SDL_mixer.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The sound player reads its files from ./assets/sfx, so each test runs in a folder of its
// own, with the device open as the game opens it.
class SoundplayerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(soundplayerOpenDevice()) << Mix_GetError(); }
    void TearDown() override {
        player.reset();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    // Every effect as a tone of the given length, and every music slot as silence.
    void writeSounds(int effectMilliseconds, int musicMilliseconds) {
        for (const char* file : SOUND_EFFECT_FILES)
            writeToneWav(dir + "/" + file, effectMilliseconds);
        for (const char* track : {"world0", "world1", "world2", "world3", "title", "failed"})
            writeSilentMp3(dir + "/assets/sfx/music_" + std::string(track) + ".mp3",
                           musicMilliseconds);
    }
    // Creates the player in the test folder and returns what it printed on standard error.
    std::string createPlayer() {
        ScopedWorkingDir inDir(dir);
        testing::internal::CaptureStderr();
        player = std::make_unique<Soundplayer>();
        return testing::internal::GetCapturedStderr();
    }
    std::string dir = makeTempDir();
    std::unique_ptr<Soundplayer> player;
};

TEST_F(SoundplayerTest, MissingFilesAreReportedAndCostOnlyThemselves) {
    std::string err = createPlayer();
    EXPECT_EQ(countOf(err, "Unable to load WAV file: "), SFX__COUNT) << err;
    EXPECT_EQ(countOf(err, "ERROR, music not loaded...\n"), 1) << err;
    EXPECT_EQ(countOf(err, "Unable to play music: "), 1) << err;

    testing::internal::CaptureStderr();
    player->playSound(SFX_WRONG);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Unable to play the WAV file: ", 0), 0u) << err;
    player->changeVolume(20);
    EXPECT_EQ(Mix_VolumeMusic(-1), 84);

    ScopedWorkingDir inDir(dir);
    testing::internal::CaptureStderr();
    player->setMusic(MUSIC_WORLD_1, REPEAT_MUSIC_FOREVER);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("ERROR, music not loaded...\nUnable to play music: ", 0), 0u) << err;
}

// A damaged effect costs what a missing one costs: its message, and the game goes on. The mixer
// takes a damaged MP3 for a silent track: no message, and the game goes on as well.
TEST_F(SoundplayerTest, DamagedFilesCostOnlyThemselves) {
    writeSounds(100, 2000);
    for (int effect = 0; effect < SFX__COUNT; effect++) {
        std::string path = dir + "/" + SOUND_EFFECT_FILES[effect];
        if (effect % 3 == 0)
            std::filesystem::resize_file(path, 0);
        else if (effect % 3 == 1)
            std::filesystem::resize_file(path, 30); // cut inside the header
        else
            std::ofstream(path) << "not a sound\n";
    }
    std::ofstream(dir + "/assets/sfx/music_title.mp3") << "not a tune\n";
    std::filesystem::resize_file(dir + "/assets/sfx/music_world2.mp3", 0);

    std::string err = createPlayer();
    EXPECT_EQ(countOf(err, "Unable to load WAV file: "), SFX__COUNT) << err;
    testing::internal::CaptureStderr();
    player->playSound(SFX_SERVED_CORRECTLY);
    player->changeVolume(-20);
    {
        ScopedWorkingDir inDir(dir);
        player->setMusic(MUSIC_WORLD_2, REPEAT_MUSIC_FOREVER);
        player->setMusic(MUSIC_WORLD_1, REPEAT_MUSIC_ONCE);
    }
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Unable to play the WAV file: ", 0), 0u) << err;
    EXPECT_EQ(countOf(err, "\n"), 1) << err;
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the good track plays";
}

TEST_F(SoundplayerTest, LoadsEverythingQuietlyAndStartsTheTitleMusic) {
    writeSounds(100, 2000);
    EXPECT_EQ(createPlayer(), "");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(player->volume, 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST_F(SoundplayerTest, SameEffectTwiceInOneFramePlaysOnTwoChannels) {
    writeSounds(2000, 100);
    createPlayer();
    player->playSound(SFX_SERVED_CORRECTLY);
    player->playSound(SFX_SERVED_CORRECTLY);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

// Eight channels is all the mixer has; a ninth effect is dropped rather than cutting one short.
TEST_F(SoundplayerTest, NinthEffectWhileEightPlayIsReportedAndDropped) {
    writeSounds(2000, 100);
    createPlayer();
    for (int i = 0; i < 8; i++)
        player->playSound(SFX_PICKUP_PRODUCT);
    testing::internal::CaptureStderr();
    player->playSound(SFX_WRONG);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Unable to play the WAV file: ", 0), 0u) << err;
    EXPECT_EQ(Mix_Playing(-1), 8);
}

TEST_F(SoundplayerTest, LevelFailedTunePlaysOnceAndThenTheMusicIsSilent) {
    writeSounds(100, 300);
    createPlayer();
    ScopedWorkingDir inDir(dir);
    player->setMusic(MUSIC_FAILED, REPEAT_MUSIC_ONCE);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The 300 ms tune must have ended well within 1200 ms; no need to wait longer than it plays.
    Uint32 deadline = SDL_GetTicks() + 1200;
    while (Mix_PlayingMusic() && SDL_GetTicks() < deadline)
        SDL_Delay(10);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundplayerTest, AMissingTrackLeavesTheOldMusicPlaying) {
    writeSounds(100, 3000);
    createPlayer();
    std::remove((dir + "/assets/sfx/music_world2.mp3").c_str());
    ScopedWorkingDir inDir(dir);
    testing::internal::CaptureStderr();
    player->setMusic(MUSIC_WORLD_2, REPEAT_MUSIC_FOREVER);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

struct VolumeCase {
    const char* name;
    int steps[4];
    int expected;
};

void PrintTo(const VolumeCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundplayerVolume : public SoundplayerTest,
                          public ::testing::WithParamInterface<VolumeCase> {};

// Effects and music share one volume that the volume keys move in steps of 20 within 0..128.
TEST_P(SoundplayerVolume, StepsAreClampedAndAppliedToEffectsAndMusic) {
    writeSounds(100, 2000);
    createPlayer();
    for (int step : GetParam().steps)
        player->changeVolume(step);
    EXPECT_EQ(player->volume, GetParam().expected);
    EXPECT_EQ(Mix_VolumeMusic(-1), GetParam().expected);
    player->playSound(SFX_WRONG);
    Mix_Chunk* playing = Mix_GetChunk(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(Mix_VolumeChunk(playing, -1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Clamp, SoundplayerVolume,
                         ::testing::Values(VolumeCase{"ThreeUpFrom64", {20, 20, 20, 0}, 124},
                                           VolumeCase{"FourUpStopsAt128", {20, 20, 20, 20}, 128},
                                           VolumeCase{
                                               "DownFrom10StopsAt0", {-20, -20, -14, -20}, 0},
                                           VolumeCase{"DownFrom10", {-20, -20, -14, 0}, 10},
                                           VolumeCase{"BackUpFromZero", {-100, 20, 0, 0}, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The web page's sound button sets a level, not a step: muting is level 0, and whatever the
// page asks stays within what the mixer takes.
TEST_F(SoundplayerTest, ALevelSetIsClampedAndAppliedToEffectsAndMusic) {
    writeSounds(100, 2000);
    createPlayer();
    const int levels[][2] = {{0, 0}, {77, 77}, {-5, 0}, {129, 128}, {64, 64}};
    for (const auto& [asked, expected] : levels) {
        player->setVolume(asked);
        EXPECT_EQ(player->volume, expected) << asked;
        EXPECT_EQ(Mix_VolumeMusic(-1), expected) << asked;
    }
    player->setVolume(0);
    player->playSound(SFX_WRONG);
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    EXPECT_EQ(Mix_VolumeChunk(Mix_GetChunk(0), -1), 0) << "a muted effect plays silently";
}

} // namespace
