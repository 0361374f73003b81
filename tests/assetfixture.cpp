/*
 * Gives the stand's tests a temporary directory of generated pictures and sounds, each
 * recognisable by one property: a picture by its flat colour, an effect by its length. The
 * directory is filled once, on first use, and the fixtures make it the working directory so that
 * relative asset paths resolve there. spriteShows turns a sprite's pixel back into a yes or no for
 * a path, and playingEffects turns the mixer's channels back into effect numbers. Both rely on the
 * tables here keeping the same order for writing and for looking up.
 */
#include "assetfixture.h"

#include "testsupport.h"

#include <SDL/SDL_mixer.h>
#include <map>

namespace {

// One picture to generate. Its position in the table decides its colour, so two entries never look
// alike.
struct StandIn {
    // Relative to the generated directory, and compared as a whole string in standAssetColour.
    const char* path;
    int w, h;
};

// Guide sizes of the pictures the stand loads.
const StandIn standIns[] = {
    {"assets/osd/customer1_happy.bmp", 30, 44},
    {"assets/osd/customer1_normal.bmp", 30, 44},
    {"assets/osd/customer1_angry.bmp", 30, 44},
    {"assets/osd/customer1_highlight.bmp", 32, 46},
    {"assets/osd/customer2_happy.bmp", 30, 44},
    {"assets/osd/customer2_normal.bmp", 30, 44},
    {"assets/osd/customer2_angry.bmp", 30, 44},
    {"assets/osd/customer2_highlight.bmp", 32, 46},
    {"assets/osd/customer3_happy.bmp", 30, 44},
    {"assets/osd/customer3_normal.bmp", 30, 44},
    {"assets/osd/customer3_angry.bmp", 30, 44},
    {"assets/osd/customer3_highlight.bmp", 32, 46},
    {"assets/osd/customer4_happy.bmp", 30, 44},
    {"assets/osd/customer4_normal.bmp", 30, 44},
    {"assets/osd/customer4_angry.bmp", 30, 44},
    {"assets/osd/customer4_highlight.bmp", 32, 46},
    {"assets/osd/customer5_happy.bmp", 30, 44},
    {"assets/osd/customer5_normal.bmp", 30, 44},
    {"assets/osd/customer5_angry.bmp", 30, 44},
    {"assets/osd/customer5_highlight.bmp", 32, 46},
    {"assets/osd/speech_bubble_left_1.bmp", 70, 26},
    {"assets/osd/speech_bubble_right_1.bmp", 70, 26},
    {"assets/osd/machine_1_0.bmp", 36, 30},
    {"assets/osd/machine_1_highlight.bmp", 36, 30},
    {"assets/osd/machine_2_0.bmp", 40, 32},
    {"assets/osd/machine_2_highlight.bmp", 40, 32},
    {"assets/osd/machine_3_0.bmp", 38, 40},
    {"assets/osd/machine_3_highlight.bmp", 38, 40},
    {"assets/osd/machine_4_0.bmp", 44, 44},
    {"assets/osd/machine_4_highlight.bmp", 44, 44},
    {"assets/osd/machine5.bmp", 26, 26},
    {"assets/osd/machine5_highlight.bmp", 26, 26},
    {"assets/osd/machine6.bmp", 30, 20},
    {"assets/osd/machine6_highlight.bmp", 30, 20},
    {"assets/osd/player_left.bmp", 22, 38},
    {"assets/osd/player_left_holding.bmp", 22, 38},
    {"assets/osd/player_right.bmp", 22, 38},
    {"assets/osd/player_right_holding.bmp", 22, 38},
    {"assets/osd/timer0.bmp", 13, 13},
    {"assets/osd/timer1.bmp", 13, 13},
    {"assets/osd/timer2.bmp", 13, 13},
    {"assets/osd/timer3.bmp", 13, 13},
    {"assets/osd/timer4.bmp", 13, 13},
    {"assets/osd/timer5.bmp", 13, 13},
    {"assets/osd/timer6.bmp", 13, 13},
    {"assets/osd/timer7.bmp", 13, 13},
    {"assets/osd/timer8.bmp", 13, 13},
    {"assets/osd/ingredient_1_1.bmp", 13, 12},
    {"assets/osd/ingredient_1_2.bmp", 13, 12},
    {"assets/osd/ingredient_1_3.bmp", 13, 12},
    {"assets/osd/ingredient_1_4.bmp", 13, 6},
    {"assets/osd/ingredient_2_1.bmp", 12, 10},
    {"assets/osd/ingredient_2_2.bmp", 12, 10},
    {"assets/osd/ingredient_2_3.bmp", 12, 10},
    {"assets/osd/ingredient_2_4.bmp", 12, 10},
    {"assets/osd/ingredient_3_1.bmp", 12, 6},
    {"assets/osd/ingredient_3_2.bmp", 12, 6},
    {"assets/osd/ingredient_3_3.bmp", 12, 6},
    {"assets/osd/ingredient_3_4.bmp", 12, 6},
    {"assets/osd/ingredient_3_1_large.bmp", 22, 6},
    {"assets/osd/ingredient_3_2_large.bmp", 22, 6},
    {"assets/osd/ingredient_3_3_large.bmp", 22, 6},
    {"assets/osd/ingredient_3_4_large.bmp", 22, 6},
    {"assets/osd/ingredient_4_1.bmp", 12, 4},
    {"assets/osd/ingredient_4_2.bmp", 12, 4},
    {"assets/osd/ingredient_4_3.bmp", 12, 4},
    {"assets/osd/ingredient_4_4.bmp", 12, 4},
    {"assets/osd/ingredient_5_1.bmp", 8, 8},
    {"assets/osd/selector.bmp", 66, 66},
    {"assets/osd/selector_up.bmp", 66, 66},
    {"assets/osd/selector_down.bmp", 66, 66},
    {"assets/osd/selector_left.bmp", 66, 66},
    {"assets/osd/selector_right.bmp", 66, 66},
};

// Indexed by effect number, so the order must follow the SFX_ values; the names carry neither
// directory nor extension.
const char* const effectFiles[SFX__COUNT] = {
    "sfx_pickup_product",      "sfx_product_cooked1",    "sfx_wrong",      "sfx_customer_leaves",
    "sfx_machine_activated",   "sfx_served_correctly",   "sfx_take_order", "sfx_time_out",
    "sfx_goal_before_timeout", "sfx_machine_ui_appears", "sfx_popup",      "sfx_product_cooked2",
    "sfx_served_wrong",        "sfx_take_order_shorter",
};

// Long enough to be still playing when a test looks; each effect one length of its own.
int effectMilliseconds(int effect) {
    // Effect 0 lasts 600 ms and effect 3 lasts 660 ms. The step of 20 ms is 441 samples at the
    // 22050 Hz the mixer is opened with, enough to keep the lengths distinct after loading.
    return 600 + 20 * effect;
}

std::string effectPath(int effect) {
    return standAssetsDir() + "/assets/sfx/" + effectFiles[effect] + ".wav";
}

// Never the magenta key, and different for every stand-in even on a 5-6-5 screen.
Rgb colourOf(int index) {
    // Index 0 gives (0, 4, 248) and index 40 gives (64, 8, 184). Red and blue are multiples of 8
    // and green is a multiple of 4, so neighbouring colours still differ once 5-6-5 drops the low
    // bits. Red and blue add up to 248, so they are never both full as in magenta. Green stays
    // below 256 up to index 2015.
    return {8 * (index % 32), 4 * (1 + index / 32), 8 * (31 - index % 32)};
}

// The colour read back from the 16-bit screen, which keeps only the high bits of each component.
Rgb asOnScreen(Rgb colour) {
    // spriteShows compares for equality, so the expected colour has to go through the same loss of
    // bits as the loaded picture.
    SDL_PixelFormat* format = testScreen()->format;
    Uint32 pixel = SDL_MapRGB(format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b));
    Uint8 r, g, b;
    SDL_GetRGB(pixel, format, &r, &g, &b);
    return {r, g, b};
}

} // namespace

const std::string& standAssetsDir() {
    // The static local runs the lambda on the first call only; later calls get the same directory
    // back.
    static const std::string dir = [] {
        std::string made = makeTempDir();
        // Counts in table order, exactly as standAssetColour does, or the expected colours would
        // belong to other pictures.
        int index = 0;
        for (const StandIn& standIn : standIns)
            writeFlatBmp(made + "/" + standIn.path, standIn.w, standIn.h, colourOf(index++));
        for (int effect = 0; effect < SFX__COUNT; effect++)
            writeToneWav(made + "/assets/sfx/" + effectFiles[effect] + ".wav",
                         effectMilliseconds(effect));
        writeSilentMp3(made + "/assets/sfx/music_title.mp3", 500);
        copyTestFont(made);
        return made;
    }();
    return dir;
}

Rgb standAssetColour(const std::string& path) {
    int index = 0;
    for (const StandIn& standIn : standIns) {
        if (path == standIn.path)
            return asOnScreen(colourOf(index));
        index++;
    }
    // Marks the test as failed but lets it run on, so a value must still be returned; -1 lies
    // outside the 0 to 255 of a real component.
    ADD_FAILURE() << "no stand-in for " << path;
    return {-1, -1, -1};
}

::testing::AssertionResult spriteShows(const Sprite& sprite, const std::string& path) {
    // A sprite without a bitmap is reported here, before its pixel is read.
    if (!sprite.bitmap)
        return ::testing::AssertionFailure() << "the sprite has no bitmap, expected " << path;
    // One pixel is enough, because each picture is written in a single colour.
    Rgb shown = pixelAt(sprite.bitmap, 0, 0);
    Rgb expected = standAssetColour(path);
    if (shown == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the sprite does not show " << path;
}

void StandAssetsTest::SetUp() {
    inAssets = std::make_unique<ScopedWorkingDir>(standAssetsDir());
}

void StandAssetsTest::TearDown() {
    inAssets.reset();
}

void StandSoundTest::SetUp() {
    StandAssetsTest::SetUp();
    // A failed assertion leaves SetUp at once with soundplayer still null. GoogleTest runs
    // TearDown even then, and resetting a null pointer does nothing.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024), 0) << Mix_GetError();
    soundplayer = std::make_unique<Soundplayer>();
}

void StandSoundTest::TearDown() {
    // Undone in the reverse order of SetUp: the sound player goes while the mixer is still open,
    // and the working directory is given up last.
    soundplayer.reset();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    StandAssetsTest::TearDown();
}

// Lists the effects in channel order, not in the order they started. An effect playing on two
// channels appears twice, and a sound of unknown length appears as -1.
std::vector<int> StandSoundTest::playingEffects() {
    // Tell the effects apart by their lengths as the mixer holds them.
    std::map<Uint32, int> effectByLength;
    for (int effect = 0; effect < SFX__COUNT; effect++) {
        // Loading through the open mixer converts the file to the output format, so alen can be
        // compared with that of the chunks being played.
        Mix_Chunk* chunk = Mix_LoadWAV(effectPath(effect).c_str());
        if (chunk)
            effectByLength[chunk->alen] = effect;
        // Frees only the copy loaded for measuring; the chunks on the channels are separate ones.
        Mix_FreeChunk(chunk);
    }
    std::vector<int> playing;
    // An argument of -1 asks for the number of channels without changing it.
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
    // Channel -1 means all effect channels; music is not stopped by this call.
    Mix_HaltChannel(-1);
}
