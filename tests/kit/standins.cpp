#include "standins.h"

#include "testsupport.h"

#include <SDL/SDL_mixer.h>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

std::string effectPath(int effect) {
    return standAssetsDir() + "/" + standEffectFile(effect);
}

} // namespace

void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

std::string standInFolder(const std::string& name) {
    std::string stamp = std::string(NIGHTCONE_STANDINS_DIR) + "/.stamp";
    // This failure is not fatal: the path is still returned and the caller goes on with it.
    if (!fs::exists(stamp))
        ADD_FAILURE() << "no stand-in assets: " << stamp
                      << " is missing (build the standins target)";
    return std::string(NIGHTCONE_STANDINS_DIR) + "/" + name;
}

const std::string& shellAssetsDir() {
    // Initialised once per process, so a missing folder is reported only by the first call that
    // asks for it.
    static const std::string dir = standInFolder("shell");
    return dir;
}

void copyShellAssets(const std::string& dir) {
    fs::copy(shellAssetsDir() + "/assets", dir + "/assets", fs::copy_options::recursive);
}

const std::string& standAssetsDir() {
    static const std::string dir = standInFolder("stand");
    return dir;
}

Rgb standAssetColour(const std::string& path) {
    int index = standPictureIndex(path);
    if (index < 0) {
        ADD_FAILURE() << "no stand-in for " << path;
        // No real pixel has negative components, so this colour matches nothing.
        return {-1, -1, -1};
    }
    return onScreen(standPictureColour(index));
}

::testing::AssertionResult spriteShows(const Sprite& sprite, const std::string& path) {
    if (!sprite.bitmap)
        return ::testing::AssertionFailure() << "the sprite has no bitmap, expected " << path;
    Rgb shown = pixelAt(sprite.bitmap, 0, 0);
    Rgb expected = standAssetColour(path);
    if (shown == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the sprite does not show " << path;
}

StandAssetsTest::StandAssetsTest() = default;
StandAssetsTest::~StandAssetsTest() = default;

void StandAssetsTest::SetUp() {
    inAssets = std::make_unique<ScopedWorkingDir>(standAssetsDir());
}

void StandAssetsTest::TearDown() {
    inAssets.reset();
}

void StandSoundTest::SetUp() {
    StandAssetsTest::SetUp();
    // On failure the assertion leaves SetUp with soundplayer still null; GoogleTest calls TearDown
    // all the same.
    ASSERT_TRUE(soundplayerOpenDevice()) << Mix_GetError();
    soundplayer = std::make_unique<Soundplayer>();
}

void StandSoundTest::TearDown() {
    soundplayer.reset();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    StandAssetsTest::TearDown();
}

std::vector<int> StandSoundTest::playingEffects() {
    // Tell the effects apart by their lengths as the mixer holds them.
    std::map<Uint32, int> effectByLength;
    // Loading converts a file to the device's format, so lengths are compared as loaded bytes, not
    // as milliseconds.
    for (int effect = 0; effect < SFX__COUNT; effect++) {
        Mix_Chunk* chunk = Mix_LoadWAV(effectPath(effect).c_str());
        if (chunk)
            effectByLength[chunk->alen] = effect;
        Mix_FreeChunk(chunk);
    }
    std::vector<int> playing;
    // Passing -1 only asks for the number of channels and changes nothing.
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; channel++) {
        if (!Mix_Playing(channel))
            continue;
        auto found = effectByLength.find(Mix_GetChunk(channel)->alen);
        playing.push_back(found == effectByLength.end() ? -1 : found->second);
    }
    return playing;
}

void StandSoundTest::clearPlaying() {
    Mix_HaltChannel(-1);
}
