// Plays the real game in this process from any bytes, through the game's own shell as the
// program runs it: a start level, then frames of keys and clicks as a player's hands give them,
// several in one frame, on or off the screen. The shell takes every event, so its volume keys,
// its pause menu and its popups are played too. When the bytes leave the game on a popup or the
// intro and say nothing, the fuzzer carries on as a player would: it confirms the popup or starts
// a game, so a survived shift leads to the next and a failed one starts again. After every frame
// of play the stand must still make sense; any broken rule aborts, and a product lost or freed
// twice is a leak or a double free that the sanitizers report.

#include "scenebytes.h"
#include "standcheck.h"

#include "base/gameframe.h"
#include "base/wallclock.h"
#include "platform/draw.h"
#include "platform/soundplayer.h"
#include "scene/gamescene.h"
#include "scene/scene.h"
#include "shell/intromenu.h"
#include "shell/popup.h"
#include "shell/shell.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Two shifts of the first world, unless NIGHTCONE_FUZZ_FRAMES says otherwise: a short bound
// keeps every input quick when what is sought is the play of a player's hands.
long maxFrames = 6000;
constexpr time_t PINNED_CLOCK = 1700000000;

SDL_Surface* screen = nullptr;
Soundplayer* soundplayer = nullptr;
Gameengine* engine = nullptr;
Popup* popup = nullptr;
// Names each input's start level, as the game's start level file does.
std::string startLevelFile;

SDL_Event keyPress(SDLKey key) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

class Session {
  public:
    explicit Session(int level)
        : shell(screen, ShellPictures(), *engine, *popup, *soundplayer, startLevelFile) {
        std::ofstream(startLevelFile) << level << "\n";
        play({}); // play on the intro starts the game
    }
    ~Session() { engine->ClearLevel(); }

    // The frame cap is reached, or the player went to the credits to quit.
    bool done() const {
        return frame >= maxFrames || shell.GetScreen() == SCREEN_CREDITS || shell.QuitRequested();
    }

    void play(const std::vector<SDL_Event>& events) {
        shell.StartFrame();
        for (const SDL_Event& event : events)
            shell.HandleEvent(event);
        if (events.empty() && shell.GetScreen() != SCREEN_GAME)
            shell.HandleEvent(carryOn());
        wallclockSetFrame(frame++);
        bool scenePlays = shell.GetScreen() == SCREEN_GAME;
        ShellChange change = shell.RunFrame();
        if (change == SHELL_CHANGE_GAME_STARTED || change == SHELL_CHANGE_LEVEL_CREATED) {
            standcheck.watch(engine->GetScene());
        } else if (scenePlays) {
            for (const std::string& rule :
                 standcheck.afterFrame(engine->GetScene(), engine->GetScene().gameState)) {
                fprintf(stderr, "scene fuzz: broken rule: %s\n", rule.c_str());
                abort();
            }
        }
    }

  private:
    // What a player does on the intro or a popup to get back to play: play is chosen and
    // confirmed, a popup is confirmed on the row its cursor is on.
    SDL_Event carryOn() const {
        if (shell.GetScreen() == SCREEN_INTRO && shell.GetMenuSelection() != INTRO_BUTTON_PLAY)
            return keyPress(SDLK_UP);
        return keyPress(SDLK_LCTRL);
    }

    Shell shell;
    Standcheck standcheck;
    long frame = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (const char* frames = getenv("NIGHTCONE_FUZZ_FRAMES"))
        maxFrames = atol(frames);
    // The game's pictures and sounds, where scripts/fuzz says they are.
    if (const char* assets = getenv("NIGHTCONE_FUZZ_GAME_DIR"))
        if (chdir(assets) != 0)
            perror(assets);
    // The scene's own trace would drown the fuzzer's.
    if (!freopen("/dev/null", "w", stdout))
        abort();
    char dir[] = "/tmp/nightcone-scene-fuzz-XXXXXX";
    if (!mkdtemp(dir))
        abort();
    startLevelFile = std::string(dir) + "/start_level.txt";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) < 0)
        abort();
    screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, SDL_SWSURFACE);
    if (!screen || !soundplayerOpenDevice())
        abort();
    fontInit();
    soundplayer = new Soundplayer();
    engine = new Gameengine(screen, soundplayer);
    popup = new Popup(screen, 0, 0);
    wallclockPin(PINNED_CLOCK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScenePlay play = scenebytesDecode(data, size);
    Session session(play.startLevel);
    for (const SceneFrame& frame : play.frames) {
        if (session.done())
            break;
        session.play(frame.events);
        for (long i = 0; i < frame.emptyFramesAfter && !session.done(); i++)
            session.play({});
    }
    return 0;
}
