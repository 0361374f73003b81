/*
 * Plays effects and music through SDL_mixer at one shared volume. Unless the player is silent,
 * soundplayerOpenDevice must succeed before it is constructed. The constructor fills the
 * file-level sounds, playSound and setMusic use them, and the destructor frees them for every
 * instance.
 */
#include "platform/soundplayer.h"

#include "platform/assetdir.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

// Indexed by SoundEffect, so the order must match the enum.
const char* const SOUND_EFFECT_FILES[SFX__COUNT] = {
    ASSETS_DIR "sfx/sfx_pickup_product.wav",
    ASSETS_DIR "sfx/sfx_product_cooked1.wav",
    ASSETS_DIR "sfx/sfx_wrong.wav",
    ASSETS_DIR "sfx/sfx_customer_leaves.wav",
    ASSETS_DIR "sfx/sfx_machine_activated.wav",
    ASSETS_DIR "sfx/sfx_served_correctly.wav",
    ASSETS_DIR "sfx/sfx_take_order.wav",
    ASSETS_DIR "sfx/sfx_time_out.wav",
    ASSETS_DIR "sfx/sfx_goal_before_timeout.wav",
    ASSETS_DIR "sfx/sfx_machine_ui_appears.wav",
    ASSETS_DIR "sfx/sfx_popup.wav",
    ASSETS_DIR "sfx/sfx_product_cooked2.wav",
    ASSETS_DIR "sfx/sfx_served_wrong.wav",
    ASSETS_DIR "sfx/sfx_take_order_shorter.wav",
};

bool soundplayerOpenDevice() {
    return Mix_OpenAudio(SOUND_DEVICE_RATE, AUDIO_S16LSB, 1, 1024) == 0;
}

namespace {

std::string musicFile(int slot) {
    return std::string(ASSETS_DIR "sfx/") + MUSIC_NAMES[slot] + MUSIC_EXTENSION;
}

Mix_Chunk* soundEffects[SFX__COUNT] = {};
Mix_Music* currentMusic = nullptr;

void startMusic(int loops) {
    if (Mix_PlayMusic(currentMusic, loops) == -1)
        fprintf(stderr, "Unable to play music: %s\n", Mix_GetError());
}
} // namespace

Soundplayer::Soundplayer(SoundOutput output) : silent(output == SOUND_OUTPUT_SILENT) {
    if (silent)
        return;
    for (int i = 0; i < SFX__COUNT; i++) {
        // The final 1 has the mixer close the file. A failed load leaves a null entry, which
        // applyVolume skips.
        soundEffects[i] = Mix_LoadWAV_RW(SDL_RWFromFile(SOUND_EFFECT_FILES[i], "rb"), 1);
        if (!soundEffects[i])
            fprintf(stderr, "Unable to load WAV file: %s\n", Mix_GetError());
    }
    currentMusic = Mix_LoadMUS(musicFile(MUSIC_TITLE).c_str());
    if (!currentMusic)
        fprintf(stderr, "ERROR, music not loaded...\n");
    startMusic(REPEAT_MUSIC_FOREVER);
    // Volume is stored in each chunk, so it has to be set after loading.
    applyVolume();
}

Soundplayer::~Soundplayer() {
    // By reference, so that the array itself is nulled and keeps no freed pointers.
    for (Mix_Chunk*& effect : soundEffects) {
        Mix_FreeChunk(effect);
        effect = nullptr;
    }
    if (currentMusic)
        Mix_FreeMusic(currentMusic);
    currentMusic = nullptr;
}

void Soundplayer::playSound(int effect) {
    assert(effect >= 0 && effect < SFX__COUNT);
    if (silent)
        return;
    if (Mix_PlayChannelTimed(-1, soundEffects[effect], 0, -1) == -1)
        fprintf(stderr, "Unable to play the WAV file: %s\n", Mix_GetError());
}

void Soundplayer::setMusic(int slot, enRepeatMusic repeat) {
    assert(slot >= 0 && slot < MUSIC__COUNT);
    if (silent)
        return;
    // Loaded before the old track is freed, since freeing a playing track stops it. The mixer
    // keeps the music volume from one track to the next.
    Mix_Music* track = Mix_LoadMUS(musicFile(slot).c_str());
    if (!track) {
        fprintf(stderr, "ERROR, music not loaded...\n");
        fprintf(stderr, "Unable to play music: %s\n", Mix_GetError());
        return;
    }
    if (currentMusic)
        Mix_FreeMusic(currentMusic);
    currentMusic = track;
    startMusic(repeat);
}

void Soundplayer::changeVolume(int step) {
    setVolume(volume + step);
}

void Soundplayer::setVolume(int level) {
    // Steps past either end stop there: 120 + 16 gives 128.
    volume = std::clamp(level, 0, SOUND_VOLUME_MAX);
    applyVolume();
#ifdef __EMSCRIPTEN__
    // The page receives the clamped level, and only if it has set a handler.
    EM_ASM(
        {
            if (Module.onVolumeChange)
                Module.onVolumeChange($0);
        },
        volume);
#endif
}

void Soundplayer::applyVolume() {
    if (silent)
        return;
    for (Mix_Chunk* effect : soundEffects)
        if (effect)
            Mix_VolumeChunk(effect, volume);
    Mix_VolumeMusic(volume);
}
