/*
 * Holds the running level and steps it frame by frame. The constructor builds the places,
 * selector, float text, HUD and pictures once; CreateLevel then fills the places from the level's
 * machine mask, Show paints them, and Update advances the clock, the input and the actors until
 * ClearLevel empties the scene for the next level. CreateLevel, Show and Update stop the game when
 * called out of this order. The globals defined here are shared with the customer flow, which
 * counts and spawns customers through them.
 */
#include "gamescene.h"

#include "actiondispatch.h"
#include "assetdir.h"
#include "check.h"
#include "customerflow.h"
#include "floattext.h"
#include "hud.h"
#include "leveldata.h"
#include "machineinstant.h"
#include "machinetimebased.h"
#include "player.h"
#include "score.h"
#include "selector.h"
#include "soundplayer.h"
#include "sprite.h"
#include "trashcan.h"

#include <cstdio>
#include <string>

SDL_Surface* sceneScreen = nullptr;
Soundplayer* pSoundplayer = nullptr;
bool levelCreated = false;
Leveldata* pLeveldata = nullptr;
Player* pPlayer = nullptr;
Selector* pSelector = nullptr;
Hud* pHud = nullptr;
Floattext* pFloattext = nullptr;
GameState gameState = GAME_STATE_RUNNING;
int totalFrames = 0;
// Rises on past totalFrames while the last customers are served.
int elapsedFrames = 0;
int customerCount = 0;
int spawnCountdown = 0;
bool goalReached = false;
bool selectorActive = false;
enIngredientType selectedIngredient = INGREDIENT_NONE;
enIngredientType selectedIngredient2 = INGREDIENT_NONE;

namespace {
bool initialized = false;
Sprite* worldSprite = nullptr;
Sprite* counterSprite = nullptr;

// One world picture and one tune for each group of five levels.
constexpr int LEVELS_PER_WORLD = 5;
constexpr int WORLDS = 4;
const std::string worldBitmaps[WORLDS] = {
    ASSETS_DIR "osd/world0.bmp",
    ASSETS_DIR "osd/world1.bmp",
    ASSETS_DIR "osd/world2.bmp",
    ASSETS_DIR "osd/world3.bmp",
};

constexpr int OPTIONS_PER_MACHINE = 4;

// What each bit of a level's machine mask puts on the stand, in the order they are set up.
struct MachineSlot {
    unsigned int bit;
    int place;
    ActorType kind;
    MachineType type;             // not read for the trash can
    enIngredientType firstOption; // the machine may offer this and the three after it
    const char* traceBefore;      // printed before the machine is made, when set
};
// clang-format off
const MachineSlot machineSlots[] = {
    {LEVEL_MACHINE_CONE_2,    11, ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_CONE_1,    INGREDIENT_CONE_1,      "CREATING MACHINE TYPE 0_1..."},
    {LEVEL_MACHINE_CONE_1,    10, ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_CONE_1,    INGREDIENT_CONE_1,      nullptr},
    {LEVEL_MACHINE_SCOOP_2,    4, ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_SCOOP_1,   INGREDIENT_SCOOP_1,     nullptr},
    {LEVEL_MACHINE_SCOOP_1,    5, ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_SCOOP_1,   INGREDIENT_SCOOP_1,     nullptr},
    {LEVEL_MACHINE_TOPPING_A,  9, ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_1, INGREDIENT_TOPPING_A_1, "creating machine2 at place 9..."},
    {LEVEL_MACHINE_TOPPING_B,  6, ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_2, INGREDIENT_TOPPING_B_1, "creating machine3 at place 6..."},
    {LEVEL_MACHINE_EXTRA,      8, ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_3, INGREDIENT_EXTRA_1,     "creating machine4 at place 8..."},
    {LEVEL_MACHINE_TRASHCAN,   7, ACTOR_TYPE_TRASHCAN,           MACHINE_CONE_1,    INGREDIENT_NONE,        nullptr},
};
// clang-format on

constexpr int TRASHCAN_PLACE = 7;

// The counter's front covers the lower half of the back row and the seller.
const int backRow[] = {0, 1, 2, 3, 11, 4, 10, 5};
// Painted after the counter picture and so over it. A place that can hold an actor must be in one
// of the two rows, or Show leaves that actor out.
const int frontRow[] = {9, 6, 8, 7};

// The loop counts in enum values, so a machine's four ingredients must stay consecutive in
// enIngredientType.
void offerSupportedIngredients(Machine& machine, const MachineSlot& slot) {
    for (int option = slot.firstOption; option < slot.firstOption + OPTIONS_PER_MACHINE; option++) {
        enIngredientType ingredient = static_cast<enIngredientType>(option);
        // Asked by the slot's bit and not by machine type, because the two cone slots, like the
        // two scoop slots, share their type and first option.
        if (pLeveldata->IngredientSupported(slot.bit, ingredient))
            machine.addIngredientOption(ingredient);
    }
}

void placeMachine(const MachineSlot& slot) {
    Place* place = places[slot.place];
    // The place's pointer is the one ClearLevel deletes through; overwriting an actor here would
    // leak it.
    CHECK(!place->pActor);
    if (slot.traceBefore)
        puts(slot.traceBefore);
    switch (slot.kind) {
    case ACTOR_TYPE_MACHINE_TIME_BASED: {
        auto* machine = new MachineTimeBased(sceneScreen, slot.type, place->actorX, place->actorY);
        place->pActor = machine;
        printf("created machine time based, actor type: %d\n", machine->actorType);
        offerSupportedIngredients(*machine, slot);
        break;
    }
    case ACTOR_TYPE_MACHINE_INSTANT: {
        auto* machine = new MachineInstant(sceneScreen, slot.type, place->actorX, place->actorY);
        place->pActor = machine;
        offerSupportedIngredients(*machine, slot);
        break;
    }
    case ACTOR_TYPE_TRASHCAN:
        place->pActor = new Trashcan(sceneScreen, place->actorX, place->actorY);
        printf("created trash can, actor type: %d\n", place->pActor->actorType);
        // Reads through TRASHCAN_PLACE instead of slot.place, so the trash can's row in the table
        // must name that same place.
        printf("Checking trashcan place type: %d\n", places[TRASHCAN_PLACE]->pActor->actorType);
        break;
    default:
        CHECK(!"a machine or the trash can");
    }
}

// Array order is paint order: a later index lies over an earlier one. Empty places are skipped.
void drawActors(const int* indices, int count) {
    for (int i = 0; i < count; i++)
        if (Actor* actor = places[indices[i]]->pActor)
            actor->draw();
}
} // namespace

Gameengine::Gameengine(SDL_Surface* screen, Soundplayer* soundplayer) : screen(screen) {
    CHECK(screen);
    CHECK(soundplayer);
    sceneScreen = screen;
    pSoundplayer = soundplayer;
    // A later object only renews the two pointers above; the scene built by the first one is kept.
    if (initialized)
        return;
    puts("********** GAME ENGINE: INIT **********");
    buildPlaces();
    pSelector = new Selector(screen);
    pFloattext = new Floattext(screen);
    pHud = new Hud(screen);
    worldSprite = new Sprite(worldBitmaps[0], SPRITE_ALIGN_TOP_LEFT, 36, 14);
    counterSprite = new Sprite(ASSETS_DIR "osd/lvl_base.bmp", SPRITE_ALIGN_TOP_LEFT, 70, 184);
    initialized = true;
    puts("********** GAME ENGINE: INIT - Done **********");
}

// The scene outlives every Gameengine object: it is built once and kept for the whole run.
Gameengine::~Gameengine() = default;

// Needs a cleared scene. The level data comes first because the mask and the ingredient options
// are read from it, and the player comes after the selection because he starts at the selected
// place.
void Gameengine::CreateLevel(int level) {
    CHECK(initialized);
    CHECK(!levelCreated);
    puts("********** GAME ENGINE: CREATE LEVEL **********");
    pLeveldata = new Leveldata(level);
    const LevelDef* row = pLeveldata->GetLevel();
    // A duration of 120 seconds gives 3000 frames; Update then starts the timer's blinking at
    // frame 3000 - 250 = 2750.
    totalFrames = row->duration * FRAMES_PER_SECOND;
    elapsedFrames = 0;
    pHud->SetTimeEnd(row->timeEnd / 60, row->timeEnd % 60);

    pFloattext->Hide();
    customerCount = 0;
    // With no wait left, the first updateActors() call can already bring a customer.
    spawnCountdown = 0;
    selectorActive = false;
    // A level that ended with the selector open must not hand its half-made choice on.
    selectedIngredient = INGREDIENT_NONE;
    selectedIngredient2 = INGREDIENT_NONE;
    pSelector->SetCondition(SELECTOR_NONE);
    goalReached = false;
    scoreNewLevel();
    pHud->SetMoneyGoal(row->moneyGoal);

    unsigned int mask = static_cast<unsigned int>(pLeveldata->GetMachineMask());
    printf("machineMask = %d\n", mask);
    for (const MachineSlot& slot : machineSlots)
        if (mask & slot.bit)
            placeMachine(slot);

    selectedPlace = places[FALLBACK_PLACE];
    // The level's mask must fill the fallback place, since the selection returns there when the
    // selected actor is removed or locked.
    CHECK(selectedPlace->pActor);
    selectedPlace->pActor->highlight();

    // Levels 0 to 4 give world 0 and level 7 gives world 1; level 20 would give 4 and stop at the
    // check. The same number picks the tune.
    int world = level / LEVELS_PER_WORLD;
    CHECK(world < WORLDS);
    worldSprite->setBitmap(worldBitmaps[world]);
    pSoundplayer->setMusic(world, REPEAT_MUSIC_FOREVER);

    pPlayer = new Player(sceneScreen, selectedPlace->playerX, selectedPlace->playerY,
                         selectedPlace->playerFacing);
    levelCreated = true;
    gameState = GAME_STATE_RUNNING;
    CHECK(places[TRASHCAN_PLACE]->pActor);
    printf("Checking trashcan place type: %d\n", places[TRASHCAN_PLACE]->pActor->actorType);
    puts("********** GAME ENGINE: CREATE LEVEL - Done **********");
}

// Leaves customerCount and selectedPlace as they are; CreateLevel sets both anew. Without a level
// the deletes meet null pointers and do nothing.
void Gameengine::ClearLevel() {
    CHECK(initialized);
    gameState = GAME_STATE_RUNNING;
    puts("********** GAME ENGINE: CLEAR LEVEL **********");
    if (pLeveldata) {
        pLeveldata->Deinit();
        delete pLeveldata;
        pLeveldata = nullptr;
    }
    // The level data is already gone here, so the destructors of the actors and the player must
    // not read pLeveldata.
    for (Place* place : places) {
        delete place->pActor;
        place->pActor = nullptr;
    }
    delete pPlayer;
    pPlayer = nullptr;
    delete pSelector->GetProduct();
    pSelector->Hide();
    pHud->Reset();
    pHud->Hide();
    pFloattext->Clear();
    levelCreated = false;
    puts("********** GAME ENGINE: CLEAR LEVEL - Done **********");
}

// Paints from back to front, so the order of the calls is the depth of the picture, with selector,
// HUD and float text on top.
void Gameengine::Show() {
    CHECK(initialized);
    CHECK(levelCreated);
    worldSprite->draw(screen);
    drawActors(backRow, sizeof(backRow) / sizeof(backRow[0]));
    pPlayer->draw();
    counterSprite->draw(screen);
    drawActors(frontRow, sizeof(frontRow) / sizeof(frontRow[0]));
    pSelector->Draw();
    pHud->Show();
    pFloattext->Show();
}

GameState Gameengine::Update(GameKey key, int x, int y) {
    CHECK(initialized);
    CHECK(levelCreated);
    const LevelDef* row = pLeveldata->GetLevel();

    // The clock holds at the end time while the last customers are served.
    if (gameState != GAME_STATE_CLOSING) {
        // Start and end are in minutes of the day: halfway through a shift from 600 to 1080 this
        // is 0.5 * 480 + 600 = 840, shown as 14:00.
        float minutes = static_cast<float>(elapsedFrames) / static_cast<float>(totalFrames) *
                            static_cast<float>(row->timeEnd - row->timeStart) +
                        static_cast<float>(row->timeStart);
        pHud->SetTime(static_cast<int>(minutes / 60), static_cast<int>(minutes) % 60);
    }
    // A twelfth of the shift left.
    if (elapsedFrames == totalFrames - totalFrames / 12)
        pHud->BlinkTimer(250);
    elapsedFrames++;
    pHud->Update();

    // With 3000 frames the 3001st call is the first to get here, just after the clock has shown
    // the end time. Customers still present turn the state to closing, which stops new spawns; the
    // money goal is judged once the last has left.
    if (elapsedFrames > totalFrames) {
        if (customerCount > 0) {
            gameState = GAME_STATE_CLOSING;
        } else if (scoreGetLevelScore() < row->moneyGoal) {
            scoreRestartLevel();
            gameState = GAME_STATE_LEVEL_FAILED;
            puts("game over !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        } else {
            gameState = GAME_STATE_LEVEL_COMPLETE;
            puts("level complete !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        }
    }
    // Returns ahead of input and actors, so nothing in a decided level moves except the float
    // text.
    if (gameState == GAME_STATE_LEVEL_FAILED || gameState == GAME_STATE_LEVEL_COMPLETE) {
        pFloattext->Update(1);
        return gameState;
    }

    // A key and a click can share a frame. The key goes first and may open or close the
    // selector; the click then only counts if it was made on what is still on screen.
    if (selectorActive) {
        pSelector->Update();
        processKeyInput(key);
        // A negative x means no click. A click becomes the key of the selector arm under it, so
        // both inputs take the same path.
        if (x >= 0 && selectorActive)
            processKeyInput(selectorArmKeyAt(x, y));
    } else {
        // The pause is returned but not stored in gameState, so a later call resumes in the state
        // it left. With the selector open, Back goes to processKeyInput instead.
        if (key == GAME_KEY_BACK)
            return GAME_STATE_PAUSE;
        CHECK(selectedPlace->pActor);
        // The selected actor may have become locked since the last frame; the selection moves away
        // before the key can act on it.
        if (selectedPlace->pActor->locked)
            selectPlace(places[FALLBACK_PLACE]);
        processKeyInput(key);
        if (x >= 0 && !selectorActive)
            processMouseInput(x, y);
    }

    // Reached with the selector open as well, so the actors go on while the player chooses.
    updateActors();
    pFloattext->Update(1);
    return gameState;
}
