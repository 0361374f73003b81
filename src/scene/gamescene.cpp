/*
 * Runs a level of play on one Scene: sets it up from a table of machines, advances it frame by
 * frame, draws it and takes it down. CreateLevel fills the places, the player and the counters
 * that Update and Show work on, and both demand a created level; ClearLevel empties the scene,
 * which the next CreateLevel requires. Update handles the clock and the end of the shift first,
 * then the key and the click, and the actors last, so a finished level returns before anyone
 * moves. The outcome stays in the scene's gameState, except a pause, which is only returned.
 */
#include "scene/gamescene.h"

#include "base/check.h"
#include "base/gameframe.h"
#include "platform/assetdir.h"
#include "platform/soundplayer.h"
#include "platform/sprite.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scene/actiondispatch.h"
#include "scene/customerflow.h"
#include "scene/scene.h"
#include "stand/floattext.h"
#include "stand/hud.h"
#include "stand/machineinstant.h"
#include "stand/machinetimebased.h"
#include "stand/nightsign.h"
#include "stand/player.h"
#include "stand/selector.h"
#include "stand/trashcan.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
// Whether an engine is there: the level data, the score and the HUD keep one level at a time.
bool engineExists = false;

// Indexed by world. Entry 0 is shown from construction until CreateLevel sets the picture of the
// level's own world.
const std::string worldBitmaps[WORLDS] = {
    ASSETS_DIR "osd/world0.bmp",
    ASSETS_DIR "osd/world1.bmp",
    ASSETS_DIR "osd/world2.bmp",
    ASSETS_DIR "osd/world3.bmp",
};

constexpr int OPTIONS_PER_MACHINE = 4;

// What each bit of a level's machine mask puts on the stand, in the order they are set up.
struct MachineSlot {
    // Tested against the level's machine mask, and also handed to IngredientSupported to ask what
    // this slot may offer.
    unsigned int bit;
    // Index into the scene's places. Slots may share a machine type, as the two cone slots do, but
    // two slots set in one mask must not share a place, since placeMachine checks that it is
    // empty.
    int place;
    ActorType kind;
    MachineType type;             // not read for the trash can
    enIngredientType firstOption; // the machine may offer this and the three after it
    const char* traceBefore;      // printed before the machine is made, when set
};
// clang-format off
const MachineSlot machineSlots[] = {
    {LEVEL_MACHINE_CONE_2,    CONE_2_PLACE,    ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_CONE_1,    INGREDIENT_CONE_1,      "CREATING MACHINE TYPE 0_1..."},
    {LEVEL_MACHINE_CONE_1,    CONE_1_PLACE,    ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_CONE_1,    INGREDIENT_CONE_1,      nullptr},
    {LEVEL_MACHINE_SCOOP_2,   SCOOP_2_PLACE,   ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_SCOOP_1,   INGREDIENT_SCOOP_1,     nullptr},
    {LEVEL_MACHINE_SCOOP_1,   SCOOP_1_PLACE,   ACTOR_TYPE_MACHINE_TIME_BASED, MACHINE_SCOOP_1,   INGREDIENT_SCOOP_1,     nullptr},
    {LEVEL_MACHINE_TOPPING_A, TOPPING_A_PLACE, ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_1, INGREDIENT_TOPPING_A_1, "creating machine2 at place 9..."},
    {LEVEL_MACHINE_TOPPING_B, TOPPING_B_PLACE, ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_2, INGREDIENT_TOPPING_B_1, "creating machine3 at place 6..."},
    {LEVEL_MACHINE_EXTRA,     EXTRA_PLACE,     ACTOR_TYPE_MACHINE_INSTANT,    MACHINE_INSTANT_3, INGREDIENT_EXTRA_1,     "creating machine4 at place 8..."},
    {LEVEL_MACHINE_TRASHCAN,  TRASHCAN_PLACE,  ACTOR_TYPE_TRASHCAN,           MACHINE_CONE_1,    INGREDIENT_NONE,        nullptr},
};
// clang-format on

// The counter's front covers the lower half of the back row and the seller.
const int backRow[] = {0, 1, 2, 3, 11, 4, 10, 5};
// With backRow this names each index from 0 to 11 once. An actor on a place in neither list would
// be updated but not drawn, and one in both would be drawn twice.
const int frontRow[] = {9, 6, 8, 7};

void offerSupportedIngredients(Scene& s, Machine& machine, const MachineSlot& slot) {
    // Counts through the enumerators by value, so a machine's four ingredients must stay
    // consecutive in enIngredientType. If firstOption had the value 5, the loop would ask about 5,
    // 6, 7 and 8 and add those the level supports.
    for (int option = slot.firstOption; option < slot.firstOption + OPTIONS_PER_MACHINE; option++) {
        enIngredientType ingredient = static_cast<enIngredientType>(option);
        if (s.pLeveldata->IngredientSupported(slot.bit, ingredient))
            machine.addIngredientOption(ingredient);
    }
}

void placeMachine(Scene& s, const MachineSlot& slot) {
    Place* place = &s.places[slot.place];
    CHECK(!place->pActor);
    if (slot.traceBefore)
        puts(slot.traceBefore);
    switch (slot.kind) {
    case ACTOR_TYPE_MACHINE_TIME_BASED: {
        auto owned =
            std::make_unique<MachineTimeBased>(s.screen, slot.type, place->actorX, place->actorY);
        // The plain pointer is taken before the move, which leaves owned null. It keeps the
        // machine's own type for adding options, while the place becomes the owner.
        MachineTimeBased* machine = owned.get();
        place->pActor = std::move(owned);
        printf("created machine time based, actor type: %d\n", machine->actorType);
        offerSupportedIngredients(s, *machine, slot);
        break;
    }
    case ACTOR_TYPE_MACHINE_INSTANT: {
        auto owned =
            std::make_unique<MachineInstant>(s.screen, slot.type, place->actorX, place->actorY);
        MachineInstant* machine = owned.get();
        place->pActor = std::move(owned);
        offerSupportedIngredients(s, *machine, slot);
        break;
    }
    case ACTOR_TYPE_TRASHCAN:
        place->pActor = std::make_unique<Trashcan>(s.screen, place->actorX, place->actorY);
        printf("created trash can, actor type: %d\n", place->pActor->actorType);
        printf("Checking trashcan place type: %d\n", s.places[TRASHCAN_PLACE].pActor->actorType);
        break;
    default:
        // A string literal is never null, so its negation is false and the check fails whenever a
        // slot has another kind; the text only explains the failure.
        CHECK(!"a machine or the trash can");
    }
}

void drawActors(Scene& s, const int* indices, int count) {
    for (int i = 0; i < count; i++)
        if (Actor* actor = s.places[indices[i]].pActor.get())
            actor->draw();
}
} // namespace

Gameengine::Gameengine(SDL_Surface* screen, Soundplayer* soundplayer) : screen(screen) {
    CHECK(screen);
    CHECK(soundplayer);
    CHECK(!engineExists && "one game engine at a time");
    engineExists = true;
    puts("********** GAME ENGINE: INIT **********");
    pScene = std::make_unique<Scene>(screen, soundplayer);
    pScene->worldSprite = std::make_unique<Sprite>(
        worldBitmaps[0], SPRITE_ALIGN_TOP_LEFT, WORLD_PICTURE_TOP_LEFT.x, WORLD_PICTURE_TOP_LEFT.y);
    pScene->counterSprite =
        std::make_unique<Sprite>(ASSETS_DIR "osd/lvl_base.bmp", SPRITE_ALIGN_TOP_LEFT,
                                 COUNTER_TOP_LEFT.x, COUNTER_TOP_LEFT.y);
    puts("********** GAME ENGINE: INIT - Done **********");
}

Gameengine::~Gameengine() {
    // The scene goes before the flag is lowered, so that a new engine cannot be made while this
    // one's scene still exists.
    pScene.reset();
    engineExists = false;
}

Scene& Gameengine::GetScene() {
    // The reference stays valid across levels: ClearLevel empties this Scene but does not replace
    // it. It ends with the engine.
    return *pScene;
}

const Scene& Gameengine::GetScene() const {
    return *pScene;
}

void Gameengine::CreateLevel(int level) {
    Scene& s = GetScene();
    CHECK(!s.levelCreated);
    puts("********** GAME ENGINE: CREATE LEVEL **********");
    s.pLeveldata = std::make_unique<Leveldata>(level);
    const LevelDef* row = s.pLeveldata->GetLevel();
    // The duration is in seconds; from here on the length of the shift is counted in calls of
    // Update.
    s.totalFrames = row->duration * FRAMES_PER_SECOND;
    s.elapsedFrames = 0;
    // Level times are minutes of the day: a timeEnd of 1050 gives 17 and 30.
    s.pHud->SetTimeEnd(row->timeEnd / 60, row->timeEnd % 60);

    s.pFloattext->Hide();
    s.customerCount = 0;
    s.spawnCountdown = 0;
    s.selectorActive = false;
    // A level that ended with the selector open must not hand its half-made choice on.
    s.selectedIngredient = INGREDIENT_NONE;
    s.selectedIngredient2 = INGREDIENT_NONE;
    s.pSelector->SetCondition(SELECTOR_NONE);
    s.goalReached = false;
    s.tally = ShiftTally();
    scoreNewLevel();
    s.pHud->SetMoneyGoal(row->moneyGoal);

    // Every level's mask must put an actor on FALLBACK_PLACE and on TRASHCAN_PLACE. The first is
    // where the cursor starts and where Update sends it when its place gets locked; both are
    // checked below.
    unsigned int mask = static_cast<unsigned int>(s.pLeveldata->GetMachineMask());
    printf("machineMask = %d\n", mask);
    for (const MachineSlot& slot : machineSlots)
        if (mask & slot.bit)
            placeMachine(s, slot);

    s.selectedPlace = &s.places[FALLBACK_PLACE];
    CHECK(s.selectedPlace->pActor);
    s.selectedPlace->pActor->highlight();

    // Integer division groups the levels: with N levels per world, levels 0 to N - 1 belong to
    // world 0 and level N opens world 1.
    int world = level / LEVELS_PER_WORLD;
    CHECK(world < WORLDS);
    s.worldSprite->setBitmap(worldBitmaps[world]);
    s.pSoundplayer->setMusic(world, REPEAT_MUSIC_FOREVER);

    // Made only now because the player's position and facing come from the selected place.
    s.pPlayer = std::make_unique<Player>(s.screen, s.selectedPlace->playerX,
                                         s.selectedPlace->playerY, s.selectedPlace->playerFacing);
    s.levelCreated = true;
    s.gameState = GAME_STATE_RUNNING;
    CHECK(s.places[TRASHCAN_PLACE].pActor);
    printf("Checking trashcan place type: %d\n", s.places[TRASHCAN_PLACE].pActor->actorType);
    puts("********** GAME ENGINE: CREATE LEVEL - Done **********");
}

void Gameengine::ClearLevel() {
    Scene& s = GetScene();
    s.gameState = GAME_STATE_RUNNING;
    puts("********** GAME ENGINE: CLEAR LEVEL **********");
    if (s.pLeveldata) {
        s.pLeveldata->Deinit();
        s.pLeveldata.reset();
    }
    for (Place& place : s.places) {
        place.pActor.reset();
    }
    s.pPlayer.reset();
    // A level left with the selector open takes the product in it along.
    s.pSelector->GetProduct();
    s.pSelector->Hide();
    s.pHud->Reset();
    s.pHud->Hide();
    s.pFloattext->Clear();
    // selectedPlace still points at a place, but its actor is gone. This flag is what makes Show
    // and Update refuse the scene until CreateLevel has chosen a place again.
    s.levelCreated = false;
    puts("********** GAME ENGINE: CLEAR LEVEL - Done **********");
}

void Gameengine::Show() {
    Scene& s = GetScene();
    CHECK(s.levelCreated);
    // Later pictures cover earlier ones, so the order of these calls is the depth of the scene:
    // the player stands between the back row and the counter, and the overlays come last.
    s.worldSprite->draw(screen);
    drawActors(s, backRow, sizeof(backRow) / sizeof(backRow[0]));
    s.pPlayer->draw();
    s.counterSprite->draw(screen);
    drawActors(s, frontRow, sizeof(frontRow) / sizeof(frontRow[0]));
    s.pSelector->Draw();
    s.pHud->Show();
    s.pFloattext->Show();
    // The level's number is found by pointer subtraction, so GetLevel must return an entry of
    // dataLevelInfo.levels itself and not a copy.
    nightsignDraw(screen, static_cast<int>(s.pLeveldata->GetLevel() - dataLevelInfo.levels),
                  s.elapsedFrames);
}

GameState Gameengine::Update(GameKey key, int x, int y, bool byFinger) {
    Scene& s = GetScene();
    CHECK(s.levelCreated);
    const LevelDef* row = s.pLeveldata->GetLevel();

    // The clock holds at the end time while the last customers are served.
    if (s.gameState != GAME_STATE_CLOSING) {
        // The casts matter, as an integer quotient would stay 0 until the last frame. Halfway
        // through a shift from 600 to 720 this gives 660, shown as 11:00. The last call before the
        // shift ends has elapsedFrames equal to totalFrames and so shows exactly timeEnd.
        float minutes = static_cast<float>(s.elapsedFrames) / static_cast<float>(s.totalFrames) *
                            static_cast<float>(row->timeEnd - row->timeStart) +
                        static_cast<float>(row->timeStart);
        s.pHud->SetTime(static_cast<int>(minutes / 60), static_cast<int>(minutes) % 60);
    }
    // A twelfth of the shift left.
    if (s.elapsedFrames == s.totalFrames - s.totalFrames / 12)
        s.pHud->BlinkTimer(250);
    s.elapsedFrames++;
    s.pHud->Update();

    if (s.elapsedFrames > s.totalFrames) {
        // A negative value means not counted yet. The first frame past the end stores the number
        // of customers still there, and later closing frames leave it alone.
        if (s.tally.openAtTimeUp < 0)
            s.tally.openAtTimeUp = s.customerCount;
        if (s.customerCount > 0) {
            s.gameState = GAME_STATE_CLOSING;
        } else if (scoreGetLevelScore() < row->moneyGoal) {
            scoreRestartLevel();
            s.gameState = GAME_STATE_LEVEL_FAILED;
            puts("game over !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        } else {
            s.gameState = GAME_STATE_LEVEL_COMPLETE;
            puts("level complete !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        }
    }
    // Actors and input stand still once the level is decided; only the floating text runs on.
    if (s.gameState == GAME_STATE_LEVEL_FAILED || s.gameState == GAME_STATE_LEVEL_COMPLETE) {
        s.pFloattext->Update(1);
        return s.gameState;
    }

    // A key and a click can share a frame. The key goes first and may open or close the
    // selector; the click then only counts if it was made on what is still on screen.
    if (s.selectorActive) {
        s.pSelector->Update();
        processKeyInput(s, key);
        if (x >= 0 && s.selectorActive)
            processKeyInput(s, selectorArmKeyAt(x, y, byFinger));
    } else {
        // Only this answer says pause; gameState is untouched, so the next call simply plays on.
        // With the selector open the same key goes to processKeyInput instead.
        if (key == GAME_KEY_BACK)
            return GAME_STATE_PAUSE;
        CHECK(s.selectedPlace->pActor);
        // The cursor leaves a locked actor before the key is handled, so the key acts on the
        // fallback place and not on the locked one.
        if (s.selectedPlace->pActor->locked)
            selectPlace(s, &s.places[FALLBACK_PLACE]);
        processKeyInput(s, key);
        if (x >= 0 && !s.selectorActive)
            processMouseInput(s, x, y);
    }

    updateActors(s);
    s.pFloattext->Update(1);
    return s.gameState;
}
