#pragma once

// Sound effects and music. The loaded sounds live at file level in soundplayer.cpp,
// shared by every instance (the game makes one).

// Sound effect numbers, named after their file stems.
enum SoundEffect {
    SFX_PICKUP_PRODUCT = 0,
    SFX_PRODUCT_COOKED1 = 1,
    SFX_WRONG = 2,
    SFX_CUSTOMER_LEAVES = 3,
    SFX_MACHINE_ACTIVATED = 4,
    SFX_SERVED_CORRECTLY = 5,
    SFX_TAKE_ORDER = 6,
    SFX_TIME_OUT = 7,
    SFX_GOAL_BEFORE_TIMEOUT = 8,
    SFX_MACHINE_UI_APPEARS = 9,
    SFX_POPUP = 10,
    SFX_PRODUCT_COOKED2 = 11,
    SFX_SERVED_WRONG = 12,
    SFX_TAKE_ORDER_SHORTER = 13,
    SFX__COUNT = 14,
};

// Music slots: 0..3 one per group of five levels, then the title and the level-failed tune.
enum MusicSlot {
    MUSIC_WORLD_0 = 0,
    MUSIC_WORLD_1 = 1,
    MUSIC_WORLD_2 = 2,
    MUSIC_WORLD_3 = 3,
    MUSIC_TITLE = 4,
    MUSIC_FAILED = 5,
    MUSIC__COUNT = 6,
};

// The tunes' file names without their ".mp3", by slot: the generator makes these files, the sound
// player opens them and the web page fetches them.
inline constexpr const char* MUSIC_NAMES[MUSIC__COUNT] = {
    "music_world0", "music_world1", "music_world2", "music_world3", "music_title", "music_failed",
};
inline constexpr const char* MUSIC_EXTENSION = ".mp3";

// Passed to the mixer as the loop count.
enum enRepeatMusic {
    REPEAT_MUSIC_FOREVER = -1,
    REPEAT_MUSIC_ONCE = 1,
};

// The effects' files by effect number, as the sound player opens them.
extern const char* const SOUND_EFFECT_FILES[SFX__COUNT];

// The audio device as every sound of the game is made for: 22050 Hz, 16-bit, mono.
constexpr int SOUND_DEVICE_RATE = 22050;
// Opens the audio device as the game plays through it; false, with the mixer's error set, when
// it cannot be opened.
bool soundplayerOpenDevice();

// Where the sound player plays: the open audio device, or nowhere for a game that plays silent
// (--no-sound), whose sound player loads and plays nothing and only keeps the volume.
enum SoundOutput {
    SOUND_OUTPUT_DEVICE,
    SOUND_OUTPUT_SILENT,
};

constexpr int SOUND_VOLUME_START = 64;
constexpr int SOUND_VOLUME_MAX = 128;

class Soundplayer {
  public:
    // Needs the audio device open unless silent. Loads every effect and starts the title music
    // looping.
    explicit Soundplayer(SoundOutput output = SOUND_OUTPUT_DEVICE);
    virtual ~Soundplayer();
    Soundplayer(const Soundplayer&) = delete;
    Soundplayer& operator=(const Soundplayer&) = delete;

    // Plays an effect once on the first free channel.
    void playSound(int effect);
    // Loads the slot's track anew and starts it; a track that fails to load leaves the old one
    // playing.
    void setMusic(int slot, enRepeatMusic repeat);
    // Effects and music share one volume, clamped to 0..128.
    void changeVolume(int step);
    // The web page tells the volume it wants, as a level rather than a step. In the browser every
    // change is told back to the page, so that its sound button follows the volume keys.
    void setVolume(int level);

    int volume = SOUND_VOLUME_START;

  private:
    void applyVolume();

    bool silent;
};
