#include "countedproduct.h"
#include "platform/input.h"
#include "platform/inputkind.h"
#include "scene/actiondispatch.h"
#include "scene/hintpicture.h"
#include "scene/hints.h"
#include "scenefixture.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The stand of the last night, where every machine stands: for each step of serving, the hint
// points where the step is done, and its caption names what the player pressed last.
class HintSteps : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        startLevel(LAST_LEVEL);
        for (enIngredientType option : timeBasedAt(CONE_1_PLACE).ingredientOptions)
            if (ingredientGetNumSubIngredients(option) == 1)
                cone = option;
        scoop = timeBasedAt(SCOOP_1_PLACE).ingredientOptions[0];
        topping = instantAt(TOPPING_A_PLACE).ingredientOptions[0];
    }

    // The slot of the open selector that offers the ingredient.
    int slotOf(enIngredientType ingredient) {
        for (int slot = 0; slot < SELECTOR_SLOTS; slot++)
            if (scene->pSelector->options[slot] == ingredient)
                return slot;
        return -1;
    }

    enIngredientType cone = INGREDIENT_NONE;
    enIngredientType scoop = INGREDIENT_NONE;
    enIngredientType topping = INGREDIENT_NONE;
};

struct StepCase {
    const char* name;
    HintStep step;
    int place;
};

// A press of each kind, as the shell sees it, and the word its captions begin with.
struct PressCase {
    InputKind kind;
    const char* word;
    SDL_Event press;
};

SDL_Event pressOf(Uint8 type) {
    SDL_Event event = {};
    event.type = type;
    if (type == SDL_KEYDOWN)
        event.key.keysym.sym = SDLK_LCTRL;
    return event;
}

// The web page presses with the finger's own button.
SDL_Event fingerPress() {
    SDL_Event event = pressOf(SDL_MOUSEBUTTONDOWN);
    event.button.button = FINGER_BUTTON;
    return event;
}

TEST_F(HintSteps, PointAtThePlaceOfTheStepAndNameTheInputLastUsed) {
    const StepCase steps[] = {
        {"a customer waits to order", HINT_TAKE_ORDER, 2},
        {"an order and empty hands", HINT_BAKE_CONE, CONE_1_PLACE},
        {"the cone machine's selector", HINT_PICK, CONE_1_PLACE},
        {"a baked cone in its machine", HINT_TAKE_PRODUCT, CONE_1_PLACE},
        {"a cone in the hands", HINT_FILL_CONE, SCOOP_1_PLACE},
        {"the scoop machine's selector", HINT_PICK, SCOOP_1_PLACE},
        {"an ice cream the order tops", HINT_ADD_TOPPING, TOPPING_A_PLACE},
        {"the ice cream ordered", HINT_SERVE, 2},
        {"an ice cream nobody ordered", HINT_TRASH, TRASHCAN_PLACE},
    };
    const std::function<void()> setUps[] = {
        [&] { arrive(2).state = CUSTOMER_WAITING_TO_ORDER; },
        [&] {
            waitingFor(2, {cone, scoop});
        },
        [&] {
            waitingFor(2, {cone, scoop});
            select(CONE_1_PLACE);
            frame(GAME_KEY_ACTION);
        },
        [&] {
            waitingFor(2, {cone, scoop});
            timeBasedAt(CONE_1_PLACE).product = countedProduct({cone});
        },
        [&] {
            waitingFor(2, {cone, scoop});
            hand({cone});
        },
        [&] {
            waitingFor(2, {cone, scoop});
            hand({cone});
            select(SCOOP_1_PLACE);
            frame(GAME_KEY_ACTION);
        },
        [&] {
            waitingFor(2, {cone, scoop, topping});
            hand({cone, scoop});
        },
        [&] {
            waitingFor(2, {cone, scoop});
            hand({cone, scoop});
        },
        [&] {
            waitingFor(2, {cone, scoop, topping});
            hand({cone, scoop, scoop});
        },
    };
    PressCase presses[] = {
        {INPUT_KIND_KEYS, "CTRL", pressOf(SDL_KEYDOWN)},
        {INPUT_KIND_PAD, "A", pressOf(SDL_JOYBUTTONDOWN)},
        {INPUT_KIND_POINTER, "CLICK", pressOf(SDL_MOUSEBUTTONDOWN)},
        {INPUT_KIND_TOUCH, "TAP", fingerPress()},
    };
    for (size_t i = 0; i < std::size(steps); i++) {
        const StepCase& step = steps[i];
        startLevel(LAST_LEVEL);
        setUps[i]();
        std::optional<Hint> hint = hintNextStep(*scene);
        ASSERT_TRUE(hint) << step.name;
        EXPECT_EQ(hint->step, step.step) << step.name;
        EXPECT_EQ(hint->place, step.place) << step.name;
        ScreenPoint where = placeCentre(step.place);
        if (step.step == HINT_PICK) {
            enIngredientType wanted = step.place == CONE_1_PLACE ? cone : scoop;
            ASSERT_EQ(hint->arm, slotOf(wanted)) << step.name;
            const SelectorArm& arm = selectorArmOf(static_cast<SelectorSlot>(hint->arm));
            where = {arm.clickX, arm.clickY};
        }
        EXPECT_EQ(hint->point.x, where.x) << step.name;
        EXPECT_EQ(hint->point.y, where.y) << step.name;

        InputKind kind = INPUT_KIND_KEYS;
        for (const PressCase& press : presses) {
            kind = inputkindAfter(kind, press.press);
            ASSERT_EQ(kind, press.kind) << press.word;
            std::string word = press.word;
            // Keys and pads pick an arm by its direction.
            if (step.step == HINT_PICK && kind != INPUT_KIND_POINTER && kind != INPUT_KIND_TOUCH)
                word = HINT_ARM_WORDS[hint->arm].text;
            EXPECT_EQ(hintCaptionText(*hint, kind), word + ": " + HINT_STEP_WORDS[step.step].text)
                << step.name;
            // A key player's first hints say that a click does it too.
            std::string firstWord = kind == INPUT_KIND_KEYS && step.step != HINT_PICK
                                        ? std::string(HINT_KEYS_OR_MOUSE_WORDS.text)
                                        : word;
            EXPECT_EQ(hintCaptionText(*hint, kind, true),
                      firstWord + ": " + HINT_STEP_WORDS[step.step].text)
                << step.name;
        }
    }
}

// What the last press was is only watched: the back key, motion and releases keep it, and the
// finger's button is a touch.
TEST(InputKind, FollowsThePressesAlone) {
    SDL_Event escape = pressOf(SDL_KEYDOWN);
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event motion = pressOf(SDL_MOUSEMOTION);
    SDL_Event release = pressOf(SDL_MOUSEBUTTONUP);
    SDL_Event hatCentred = pressOf(SDL_JOYHATMOTION);
    hatCentred.jhat.value = SDL_HAT_CENTERED;
    SDL_Event stickResting = pressOf(SDL_JOYAXISMOTION);
    stickResting.jaxis.value = 300;
    for (const SDL_Event& quiet : {escape, motion, release, hatCentred, stickResting})
        EXPECT_EQ(inputkindAfter(INPUT_KIND_TOUCH, quiet), INPUT_KIND_TOUCH);

    EXPECT_EQ(inputkindAfter(INPUT_KIND_KEYS, fingerPress()), INPUT_KIND_TOUCH);
    EXPECT_EQ(inputkindAfter(INPUT_KIND_TOUCH, pressOf(SDL_MOUSEBUTTONDOWN)), INPUT_KIND_POINTER);
    // The page's pad presses keys; a key said to come from a pad is the pad's.
    inputkindNextPressFrom(INPUT_KIND_PAD);
    EXPECT_EQ(inputkindAfter(INPUT_KIND_POINTER, pressOf(SDL_KEYDOWN)), INPUT_KIND_PAD);
    EXPECT_EQ(inputkindAfter(INPUT_KIND_PAD, pressOf(SDL_KEYDOWN)), INPUT_KIND_KEYS);
}

// After a night survived, a step done is not told again; a machine met for the first time is, for
// a few seconds, and then it is known.
TEST_F(HintSteps, AfterANightSurvivedTellOnlyWhatIsNew) {
    Hints hints;
    startLevel(0);
    hints.Watch(*scene, INPUT_KIND_POINTER);
    EXPECT_EQ(hints.Current(), nullptr) << "nothing to do yet";
    arrive(1).state = CUSTOMER_WAITING_TO_ORDER;
    hints.Watch(*scene, INPUT_KIND_POINTER);
    ASSERT_NE(hints.Current(), nullptr);
    EXPECT_EQ(hints.Current()->step, HINT_TAKE_ORDER);
    select(1);
    frame(GAME_KEY_ACTION);
    hints.Watch(*scene, INPUT_KIND_POINTER);
    EXPECT_EQ(hints.Current()->step, HINT_BAKE_CONE);
    EXPECT_TRUE(hints.Progress().stepsDone & (1u << HINT_TAKE_ORDER));

    hints.NightSurvived();
    unsigned firstNight = hints.Progress().machinesMet;
    startLevel(LAST_LEVEL);
    int newMachineFrames = 0;
    for (int i = 0; i < 2000; i++) {
        hints.Watch(*scene, INPUT_KIND_POINTER);
        if (!hints.Current())
            break;
        EXPECT_EQ(hints.Current()->step, HINT_NEW_MACHINE);
        newMachineFrames++;
    }
    unsigned lastNight = 0;
    for (const Place& place : scene->places)
        if (auto* machine = dynamic_cast<const Machine*>(place.pActor.get()))
            lastNight |= 1u << machine->machineType;
    // Each machine the first night lacks is told for four seconds, one after the other.
    EXPECT_EQ(newMachineFrames, __builtin_popcount(lastNight & ~firstNight) * 100);
    EXPECT_EQ(hints.Progress().machinesMet, lastNight | firstNight);
    waitingFor(1, {cone, scoop});
    hints.Watch(*scene, INPUT_KIND_POINTER);
    ASSERT_NE(hints.Current(), nullptr) << "baking was never done at its hint";
    EXPECT_EQ(hints.Current()->step, HINT_BAKE_CONE);
    customerAt(1).state = CUSTOMER_WAITING_TO_ORDER;
    hints.Watch(*scene, INPUT_KIND_POINTER);
    EXPECT_EQ(hints.Current(), nullptr) << "taking an order was done";
}

} // namespace
