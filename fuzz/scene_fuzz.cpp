// Plays the real scene in this process from any bytes: a start level, then frames of keys and
// clicks as a player's hands give them, several in one frame, on or off the screen. Level
// outcomes are followed as the game follows them: a survived shift leads to the next, a failed
// one starts again, a pause resumes. After every frame the stand must still make sense; any
// broken rule aborts, and a product lost or freed twice is a leak or a double free that the
// sanitizers report.

#include "scenebytes.h"

#include "base/wallclock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/soundplayer.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scene/gamescene.h"
#include "scene/scene.h"
#include "stand/actor.h"
#include "stand/customer.h"
#include "stand/machine.h"
#include "stand/machinetimebased.h"
#include "stand/placegraph.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Two shifts of the first world, unless NIGHTCONE_FUZZ_FRAMES says otherwise: a short bound
// keeps every input quick when what is sought is the play of a player's hands.
long maxFrames = 6000;
// Waiting frames are drawn now and then: drawing is the dearer half of a frame, and what it
// draws changes little while nobody acts.
constexpr long DRAW_EVERY_WAITING_FRAME = 16;
constexpr time_t PINNED_CLOCK = 1700000000;
constexpr int VOLUME_STEP = 20;

SDL_Surface* screen = nullptr;
Soundplayer* soundplayer = nullptr;
Gameengine* engine = nullptr;

void require(bool rule, const char* what) {
    if (!rule) {
        fprintf(stderr, "scene fuzz: broken rule: %s\n", what);
        abort();
    }
}

// What the last frame left, to hold the next one against.
struct Watch {
    int level = 0;
    int money = 0;
    int elapsed = 0;
    Place* selected = nullptr;
    bool selectionStale = false; // the selected actor could no longer be selected
};

bool isCustomer(const Actor* actor) {
    return actor && actor->actorType == ACTOR_TYPE_CUSTOMER;
}

// Every product on the stand has one holder: the seller, the selector, a machine, or a
// customer's order.
void checkProductsHaveOneHolder(const Scene& scene) {
    std::vector<const Product*> held;
    held.push_back(scene.pPlayer->product.get());
    held.push_back(scene.pSelector->pProduct.get());
    for (const Place& place : scene.places) {
        if (auto* machine = dynamic_cast<MachineTimeBased*>(place.pActor))
            held.push_back(machine->product.get());
        if (isCustomer(place.pActor))
            held.push_back(static_cast<Customer*>(place.pActor)->order.get());
    }
    held.erase(std::remove(held.begin(), held.end(), nullptr), held.end());
    std::sort(held.begin(), held.end());
    require(std::adjacent_find(held.begin(), held.end()) == held.end(),
            "a product has two holders");
    require(scene.selectorActive || !scene.pSelector->pProduct,
            "the closed selector holds a product");
}

bool isPlaceOf(const Scene& scene, const Place* pPlace) {
    for (const Place& place : scene.places)
        if (&place == pPlace)
            return true;
    return false;
}

void checkStand(const Scene& scene, const Watch& before, GameState state) {
    checkProductsHaveOneHolder(scene);
    const Place* selectedPlace = scene.selectedPlace;
    require(isPlaceOf(scene, selectedPlace), "the selection is one of the places");
    require(selectedPlace->pActor, "the selected place holds an actor");
    require(!scene.selectorActive || dynamic_cast<Machine*>(selectedPlace->pActor),
            "the selector is open only over a machine");
    // A customer that stopped being selectable is left on the next full frame.
    bool fullFrame = state == GAME_STATE_RUNNING || state == GAME_STATE_CLOSING;
    require(!(fullFrame && before.selectionStale && selectedPlace == before.selected &&
              !placeIsSelectable(selectedPlace) && !scene.selectorActive),
            "the cursor stays on an actor that cannot be selected");
    int standing = 0;
    for (const Place& place : scene.places)
        standing += isCustomer(place.pActor) ? 1 : 0;
    require(standing == scene.customerCount, "the customer count is the customers at the counter");
    require(scene.elapsedFrames == before.elapsed + 1, "the clock moves one frame a frame");
    if (state != GAME_STATE_LEVEL_FAILED)
        require(scoreGetLevelScore() >= before.money, "the level's money never falls");
}

Watch watchNow(const Scene& scene, int level) {
    Watch watch;
    watch.level = level;
    watch.money = scoreGetLevelScore();
    watch.elapsed = scene.elapsedFrames;
    watch.selected = scene.selectedPlace;
    watch.selectionStale = !placeIsSelectable(scene.selectedPlace);
    return watch;
}

void startLevel(int level) {
    engine->ClearLevel();
    engine->CreateLevel(level);
}

class Session {
  public:
    explicit Session(int level) : level(level) {
        wallclockSetFrame(frame++);
        startLevel(level);
        engine->Show();
        watch = watchNow(engine->GetScene(), level);
    }
    ~Session() { engine->ClearLevel(); }

    bool done() const { return frame >= maxFrames; }

    void play(const std::vector<SDL_Event>& events) {
        bool draw = !events.empty() || frame % DRAW_EVERY_WAITING_FRAME == 0;
        inputStartFrame(input);
        for (const SDL_Event& event : events)
            fold(event);
        wallclockSetFrame(frame++);
        GameState state = engine->Update(input.key, input.mouseClicked ? input.mouseX : -1,
                                         input.mouseClicked ? input.mouseY : -1);
        if (draw)
            engine->Show();
        checkStand(engine->GetScene(), watch, state);
        follow(state);
        watch = watchNow(engine->GetScene(), level);
    }

  private:
    void fold(const SDL_Event& event) {
        switch (inputHandleEvent(input, event)) {
        case INPUT_REQUEST_VOLUME_UP:
            soundplayer->changeVolume(VOLUME_STEP);
            break;
        case INPUT_REQUEST_VOLUME_DOWN:
            soundplayer->changeVolume(-VOLUME_STEP);
            break;
        default:
            break;
        }
    }

    // The next shift after a survived one, the same again after a failed one; a pause is
    // resumed at once.
    void follow(GameState state) {
        if (state == GAME_STATE_LEVEL_COMPLETE)
            level = (level + 1) % LEVEL_COUNT;
        if (state == GAME_STATE_LEVEL_COMPLETE || state == GAME_STATE_LEVEL_FAILED) {
            wallclockSetFrame(frame++);
            startLevel(level);
        }
    }

    int level;
    long frame = 1;
    FrameInput input;
    Watch watch;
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) < 0)
        abort();
    screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    if (!screen || Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024) < 0)
        abort();
    fontInit();
    soundplayer = new Soundplayer();
    engine = new Gameengine(screen, soundplayer);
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
