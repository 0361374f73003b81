/*
 * Generates the assets the tests run on: flat bitmaps, square-wave sounds, a silent MP3 and a
 * copied font. One writer fills the shell's folder and another the stand's, both through the same
 * small file writers, which create missing parent folders. For the stand's pictures, the position
 * in one table decides the colour, and the lookup functions repeat that calculation so that a test
 * can go from a path to the expected colour. Effects work the same way, with the effect number
 * deciding the length. Filesystem errors are thrown to the caller.
 */
#include "standinwriter.h"

#include "lettering.h"
#include "platform/soundplayer.h"

#include <SDL/SDL.h>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// An entry's position in the table below is its identity: it gives the picture its colour.
// Inserting or moving an entry recolours those after it, so the assets must be written again
// before tests compare against them.
struct StandIn {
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
    {"assets/osd/customer_refused.bmp", 19, 19},
    {"assets/osd/customer_storm.bmp", 30, 24},
    {"assets/osd/volume0.bmp", 54, 16},
    {"assets/osd/volume1.bmp", 54, 16},
    {"assets/osd/volume2.bmp", 54, 16},
    {"assets/osd/volume3.bmp", 54, 16},
    {"assets/osd/volume4.bmp", 54, 16},
    {"assets/osd/volume5.bmp", 54, 16},
    {"assets/osd/volume6.bmp", 54, 16},
    {"assets/osd/volume7.bmp", 54, 16},
    {"assets/osd/volume8.bmp", 54, 16},
    {"assets/osd/intro_touch.bmp", 162, 40},
    {"assets/osd/credits_touch.bmp", 320, 30},
};

// Writes the lowest byte first whatever the host's own byte order: 0x1234 in 2 bytes becomes 34
// 12. Bytes above the requested count are dropped.
void putLe(std::ostream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// dir/assets/font/shlop.ttf, copied from the system font the game's own font comes from.
void copyTestFont(const std::string& dir) {
    fs::create_directories(dir + "/assets/font");
    // Overwriting lets the writer run again over a folder it has already filled.
    fs::copy_file(GAME_FONT_SOURCE, dir + "/assets/font/shlop.ttf",
                  fs::copy_options::overwrite_existing);
}

} // namespace

std::string writeFlatBmp(const std::string& path, int w, int h, Rgb colour) {
    fs::create_directories(fs::path(path).parent_path());
    // 24 bits per pixel with a zero alpha mask, so the picture carries no transparency of its own.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGB(s->format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

void writeToneWav(const std::string& path, int milliseconds) {
    constexpr int RATE = SOUND_DEVICE_RATE;
    // Multiplying before dividing keeps lengths under a second from becoming zero. At 44100 Hz,
    // for example, 600 ms gives 26460 samples.
    int samples = RATE * milliseconds / 1000;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus 2
    // bytes a sample.
    putLe(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, RATE, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    putLe(out, RATE * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out << "data";
    putLe(out, samples * 2, 4);
    // A square wave that changes sign every 25 samples, so one period is 50 samples. The cast
    // keeps the two's complement bits: -4000 becomes 0xF060 and is written as 60 F0.
    for (int i = 0; i < samples; i++)
        putLe(out, static_cast<uint16_t>((i / 25) % 2 ? 4000 : -4000), 2);
}

void writeSilentMp3(const std::string& path, int milliseconds) {
    // MPEG-1 layer III frames, 128 kbit/s, 44.1 kHz, mono, with empty side information:
    // each decodes to 1152 samples of silence.
    constexpr int FRAME_BYTES = 417;
    const unsigned char header[] = {0xFF, 0xFB, 0x90, 0xC4};
    // Rounds down and adds one, so the file is never shorter than asked. For 500 ms the division
    // gives 19, hence 20 frames, about 522 ms; 0 ms still gives one frame.
    int frames = milliseconds * 44100 / 1152 / 1000 + 1;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (int f = 0; f < frames; f++) {
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        // A std::string is streamed at its full length, zero bytes included, so each frame is
        // padded to exactly 417 bytes: 4 of header and 413 of zeros.
        out << std::string(FRAME_BYTES - sizeof header, '\0');
    }
}

void writeShellAssets(const std::string& dir) {
    std::string assets = dir + "/assets/";
    writeFlatBmp(assets + "bg/intro.bmp", 320, 240, testcolour::INTRO);
    writeFlatBmp(assets + "bg/world1_0.bmp", 320, 240, testcolour::WORLD);
    writeFlatBmp(assets + "bg/credits.bmp", 320, 240, testcolour::CREDITS);
    writeFlatBmp(assets + "osd/introbutton_play.bmp", 76, 24, testcolour::PLAY_BUTTON);
    writeFlatBmp(assets + "osd/introbutton_quit.bmp", 76, 24, testcolour::QUIT_BUTTON);
    writeFlatBmp(assets + "osd/popup.bmp", 320, 240, testcolour::POPUP);
    writeFlatBmp(assets + "osd/popup_arrowright.bmp", 12, 10, testcolour::ARROW);
    copyTestFont(dir);
}

void writeStandAssets(const std::string& dir) {
    int index = 0;
    // The index must advance once per entry in table order, as standPictureIndex counts it, or
    // tests would expect another picture's colour.
    for (const StandIn& standIn : standIns)
        writeFlatBmp(dir + "/" + standIn.path, standIn.w, standIn.h, standPictureColour(index++));
    const std::string osd = dir + "/assets/osd/";
    // The world pictures and the counter take named colours and are not in the table, so
    // standPictureIndex returns -1 for them.
    for (int world = 0; world < 4; world++)
        writeFlatBmp(osd + "world" + std::to_string(world) + ".bmp", 248, 170,
                     scenecolour::WORLDS[world]);
    writeFlatBmp(osd + "lvl_base.bmp", 180, 56, scenecolour::COUNTER);
    for (int effect = 0; effect < SFX__COUNT; effect++)
        writeToneWav(dir + "/" + standEffectFile(effect), standEffectMilliseconds(effect));
    writeSilentMp3(dir + "/assets/sfx/music_title.mp3", 500);
    copyTestFont(dir);
}

// The path must match the table's spelling exactly, starting at "assets/"; one with a folder in
// front is not found.
int standPictureIndex(const std::string& path) {
    int index = 0;
    for (const StandIn& standIn : standIns) {
        if (path == standIn.path)
            return index;
        index++;
    }
    return -1;
}

// Never the magenta key, and different for every stand-in even on a 5-6-5 screen.
Rgb standPictureColour(int index) {
    // Red rises as blue falls within each run of 32, and green goes up one step per run: index 0
    // gives (0, 4, 248) and index 33 gives (8, 8, 240). Steps of 8, 4 and 8 are the smallest that
    // 5-6-5 keeps apart, and green never reaches 0.
    return {8 * (index % 32), 4 * (1 + index / 32), 8 * (31 - index % 32)};
}

std::string standEffectFile(int effect) {
    // The effect must be a valid index into the table; no check is made here.
    return SOUND_EFFECT_FILES[effect];
}

// Long enough to be still playing when a test looks; each effect one length of its own.
int standEffectMilliseconds(int effect) {
    // Effect 0 lasts 600 ms, effect 1 lasts 620 ms and so on. Two equal lengths would make
    // playingEffects confuse the effects.
    return 600 + 20 * effect;
}
