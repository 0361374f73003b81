#include "platform/gamepad.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

SDL_Event button(int number, Uint8 type = SDL_JOYBUTTONDOWN) {
    SDL_Event event = {};
    event.type = type;
    event.jbutton.button = Uint8(number);
    return event;
}

SDL_Event hat(Uint8 value, int which = 0, int number = 0) {
    SDL_Event event = {};
    event.type = SDL_JOYHATMOTION;
    event.jhat.which = Uint8(which);
    event.jhat.hat = Uint8(number);
    event.jhat.value = value;
    return event;
}

SDL_Event axis(int number, int value, int which = 0) {
    SDL_Event event = {};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.which = Uint8(which);
    event.jaxis.axis = Uint8(number);
    event.jaxis.value = value;
    return event;
}

// The keys a run of events stands for, SDLK_UNKNOWN where an event stands for none.
std::vector<SDLKey> keysOf(GamepadState& state, const std::vector<SDL_Event>& events) {
    std::vector<SDLKey> keys;
    for (const SDL_Event& event : events)
        keys.push_back(gamepadKeyOf(state, event));
    return keys;
}

// The handheld's buttons sat where an Xbox-style pad has south, east, start and the shoulders.
TEST(Gamepad, ButtonsStandForTheHandheldsKeys) {
    const std::pair<int, SDLKey> buttons[] = {
        {0, SDLK_LCTRL},     {1, SDLK_ESCAPE},  {7, SDLK_ESCAPE},  {4, SDLK_TAB},
        {5, SDLK_BACKSPACE}, {2, SDLK_UNKNOWN}, {3, SDLK_UNKNOWN}, {6, SDLK_UNKNOWN},
    };
    for (const auto& [number, key] : buttons) {
        GamepadState state;
        EXPECT_EQ(gamepadKeyOf(state, button(number)), key) << "button " << number;
        EXPECT_EQ(gamepadKeyOf(state, button(number, SDL_JOYBUTTONUP)), SDLK_UNKNOWN)
            << "releasing button " << number;
    }
}

// Each direction pressed on the pad is one step; releasing it, or holding it, is none.
TEST(Gamepad, TheDirectionalPadStepsOncePerPress) {
    GamepadState state;
    EXPECT_EQ(keysOf(state, {hat(SDL_HAT_UP), hat(SDL_HAT_CENTERED), hat(SDL_HAT_DOWN),
                             hat(SDL_HAT_CENTERED), hat(SDL_HAT_LEFT), hat(SDL_HAT_RIGHT)}),
              (std::vector<SDLKey>{SDLK_UP, SDLK_UNKNOWN, SDLK_DOWN, SDLK_UNKNOWN, SDLK_LEFT,
                                   SDLK_RIGHT}));
}

// Rolling the thumb from up to up-right presses right; going back to up presses nothing new.
TEST(Gamepad, ADiagonalStepsToTheDirectionNewlyPressed) {
    GamepadState state;
    EXPECT_EQ(keysOf(state, {hat(SDL_HAT_UP), hat(SDL_HAT_RIGHTUP), hat(SDL_HAT_UP)}),
              (std::vector<SDLKey>{SDLK_UP, SDLK_RIGHT, SDLK_UNKNOWN}));
}

TEST(Gamepad, OnlyTheFirstHatAndTheLeftStickMove) {
    GamepadState state;
    EXPECT_EQ(keysOf(state, {hat(SDL_HAT_UP, 0, 1), axis(2, 32767), axis(3, -32768),
                             axis(5, -32768), axis(5, 32767)}),
              (std::vector<SDLKey>(5, SDLK_UNKNOWN)));
}

struct StickCase {
    const char* name;
    std::vector<int> values; // one axis's positions, in the order they arrive
    std::vector<SDLKey> keys;
};

void PrintTo(const StickCase& c, std::ostream* out) {
    *out << c.name;
}

class GamepadStick : public ::testing::TestWithParam<StickCase> {};

// A worn stick drifts inside its dead zone, half of its range, and must not move the cursor;
// a push past it is one step, and the next step needs the stick back inside first.
TEST_P(GamepadStick, StepsOncePerPushPastTheDeadZone) {
    for (int axisNumber : {0, 1}) {
        GamepadState state;
        std::vector<SDL_Event> events;
        for (int value : GetParam().values)
            events.push_back(axis(axisNumber, value));
        std::vector<SDLKey> expected = GetParam().keys;
        for (SDLKey& key : expected) {
            if (axisNumber == 1)
                key = key == SDLK_LEFT ? SDLK_UP : key == SDLK_RIGHT ? SDLK_DOWN : key;
        }
        EXPECT_EQ(keysOf(state, events), expected) << "axis " << axisNumber;
    }
}

constexpr SDLKey NO_KEY = SDLK_UNKNOWN;

INSTANTIATE_TEST_SUITE_P(
    Pushes, GamepadStick,
    ::testing::Values(
        StickCase{"DriftInsideDoesNothing",
                  {3000, -9000, 16384, -16384, 0},
                  {NO_KEY, NO_KEY, NO_KEY, NO_KEY, NO_KEY}},
        StickCase{"JustPastHalfSteps", {16385}, {SDLK_RIGHT}},
        StickCase{"JustPastHalfTheOtherWaySteps", {-16385}, {SDLK_LEFT}},
        StickCase{"FullRangeSteps", {32767, 0, -32768}, {SDLK_RIGHT, NO_KEY, SDLK_LEFT}},
        StickCase{"HeldOutsideStepsOnce",
                  {20000, 32767, 17000, 32767},
                  {SDLK_RIGHT, NO_KEY, NO_KEY, NO_KEY}},
        StickCase{"BackInsideThenOutAgainStepsAgain",
                  {20000, 16000, 20000},
                  {SDLK_RIGHT, NO_KEY, SDLK_RIGHT}},
        StickCase{"ThrownToTheOtherSideSteps", {32767, -32768}, {SDLK_RIGHT, SDLK_LEFT}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two pads held by two players keep their sticks apart: one held stick does not block the other.
TEST(Gamepad, EachPadKeepsItsOwnStick) {
    GamepadState state;
    EXPECT_EQ(keysOf(state, {axis(0, 30000, 0), axis(0, 30000, 1), hat(SDL_HAT_UP, 1),
                             hat(SDL_HAT_UP, 0)}),
              (std::vector<SDLKey>{SDLK_RIGHT, SDLK_RIGHT, SDLK_UP, SDLK_UP}));
}

} // namespace
