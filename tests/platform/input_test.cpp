/*
 * Feeds hand-built SDL events to inputHandleEvent and checks the two things that come out of it:
 * the changes to a FrameInput and the InputRequest it returns. Game keys, the pointer and the
 * mouse button gather in the FrameInput, while volume, fullscreen and closing come back as
 * requests and leave the key alone. One FrameInput serves many frames, with inputStartFrame called
 * between them to drop the key and the click but keep lasting state. Small builders make the
 * events, so no window, keyboard or pad is needed.
 */
#include "platform/input.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The code is an int because the handheld's direction codes, such as 2 and 6, have no SDLK name;
// the cast lets them travel like any other key.
SDL_Event keyDown(int code, SDLMod mod = KMOD_NONE) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = static_cast<SDLKey>(code);
    event.key.keysym.mod = mod;
    return event;
}

// Zeroing the whole event first means fields a test does not set read as 0: a mouse button event
// sits at 0, 0 and a joystick event comes from device 0.
SDL_Event ofType(Uint8 type) {
    SDL_Event event = {};
    event.type = type;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event = ofType(SDL_MOUSEMOTION);
    event.motion.x = Uint16(x);
    event.motion.y = Uint16(y);
    return event;
}

// One key press and both of its expected outcomes, the key and the request. The modifier comes
// last with a default so that only the cases about Alt and Ctrl need to name one.
struct KeyCase {
    const char* name;
    int code;
    GameKey key;
    InputRequest request;
    SDLMod mod = KMOD_NONE;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// message instead of the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class InputKey : public ::testing::TestWithParam<KeyCase> {};

// The handheld sends its own direction codes beside the arrows; volume keys never become a key.
TEST_P(InputKey, MapsOneKeyPress) {
    FrameInput input;
    InputRequest request = inputHandleEvent(input, keyDown(GetParam().code, GetParam().mod));
    EXPECT_EQ(input.key, GetParam().key);
    EXPECT_EQ(request, GetParam().request);
}

// Return is the one key here whose meaning depends on a modifier: either Alt turns it into the
// fullscreen request, Ctrl leaves it an action, and Alt with an arrow still moves. The lambda
// makes each name part of a test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputKey,
    ::testing::Values(KeyCase{"ArrowUp", SDLK_UP, GAME_KEY_UP, INPUT_REQUEST_NONE},
                      KeyCase{"HandheldUp", 0, GAME_KEY_UP, INPUT_REQUEST_NONE},
                      KeyCase{"ArrowDown", SDLK_DOWN, GAME_KEY_DOWN, INPUT_REQUEST_NONE},
                      KeyCase{"HandheldDown", 4, GAME_KEY_DOWN, INPUT_REQUEST_NONE},
                      KeyCase{"ArrowLeft", SDLK_LEFT, GAME_KEY_LEFT, INPUT_REQUEST_NONE},
                      KeyCase{"HandheldLeft", 2, GAME_KEY_LEFT, INPUT_REQUEST_NONE},
                      KeyCase{"ArrowRight", SDLK_RIGHT, GAME_KEY_RIGHT, INPUT_REQUEST_NONE},
                      KeyCase{"HandheldRight", 6, GAME_KEY_RIGHT, INPUT_REQUEST_NONE},
                      KeyCase{"Escape", SDLK_ESCAPE, GAME_KEY_BACK, INPUT_REQUEST_NONE},
                      KeyCase{"LeftCtrl", SDLK_LCTRL, GAME_KEY_ACTION, INPUT_REQUEST_NONE},
                      KeyCase{"Backspace", SDLK_BACKSPACE, GAME_KEY_NONE, INPUT_REQUEST_VOLUME_UP},
                      KeyCase{"Tab", SDLK_TAB, GAME_KEY_NONE, INPUT_REQUEST_VOLUME_DOWN},
                      KeyCase{"RightCtrl", SDLK_RCTRL, GAME_KEY_NONE, INPUT_REQUEST_NONE},
                      KeyCase{"Space", SDLK_SPACE, GAME_KEY_ACTION, INPUT_REQUEST_NONE},
                      KeyCase{"Return", SDLK_RETURN, GAME_KEY_ACTION, INPUT_REQUEST_NONE},
                      KeyCase{"B", SDLK_b, GAME_KEY_ACTION, INPUT_REQUEST_NONE},
                      KeyCase{"HandheldOddCode", 1, GAME_KEY_NONE, INPUT_REQUEST_NONE},
                      KeyCase{"F11", SDLK_F11, GAME_KEY_NONE, INPUT_REQUEST_TOGGLE_FULLSCREEN},
                      KeyCase{"LeftAltEnter", SDLK_RETURN, GAME_KEY_NONE,
                              INPUT_REQUEST_TOGGLE_FULLSCREEN, KMOD_LALT},
                      KeyCase{"RightAltEnter", SDLK_RETURN, GAME_KEY_NONE,
                              INPUT_REQUEST_TOGGLE_FULLSCREEN, KMOD_RALT},
                      KeyCase{"CtrlEnter", SDLK_RETURN, GAME_KEY_ACTION, INPUT_REQUEST_NONE,
                              KMOD_LCTRL},
                      KeyCase{"AltUp", SDLK_UP, GAME_KEY_UP, INPUT_REQUEST_NONE, KMOD_LALT}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab gives only a volume request and the letter a maps to nothing, so neither may overwrite the
// action that LeftCtrl set after Up.
TEST(Input, TheLastMappedKeyOfAFrameWins) {
    FrameInput input;
    for (int code : {SDLK_UP, SDLK_LCTRL, SDLK_TAB, SDLK_a})
        inputHandleEvent(input, keyDown(code));
    EXPECT_EQ(input.key, GAME_KEY_ACTION);
}

TEST(Input, AKeyReleasedInTheSameFrameStillCounts) {
    FrameInput input;
    inputHandleEvent(input, keyDown(SDLK_DOWN));
    // The release carries the same key code as the press; only the event type tells them apart.
    SDL_Event release = keyDown(SDLK_DOWN);
    release.type = SDL_KEYUP;
    inputHandleEvent(input, release);
    EXPECT_EQ(input.key, GAME_KEY_DOWN);
}

// A click is a release after a press; its position is that of the last motion.
TEST(Input, ClickNeedsAPressAndTakesThePositionFromMotion) {
    FrameInput input;
    inputHandleEvent(input, ofType(SDL_MOUSEBUTTONUP));
    EXPECT_FALSE(input.mouseClicked);

    inputHandleEvent(input, motion(40, 50));
    SDL_Event press = ofType(SDL_MOUSEBUTTONDOWN);
    // The press carries a position unlike the last motion's, and the release below carries 0, 0,
    // so reading either one would break the final 40, 50.
    press.button.x = 300;
    press.button.y = 200;
    inputHandleEvent(input, press);
    EXPECT_TRUE(input.mouseDown);
    EXPECT_FALSE(input.mouseClicked);

    inputHandleEvent(input, ofType(SDL_MOUSEBUTTONUP));
    EXPECT_FALSE(input.mouseDown);
    EXPECT_TRUE(input.mouseClicked);
    EXPECT_EQ(input.mouseX, 40);
    EXPECT_EQ(input.mouseY, 50);
}

TEST(Input, ANewFrameForgetsKeyAndClickButKeepsThePointer) {
    FrameInput input;
    // Until the first motion the pointer is at -1, -1, the same value that stands for a pointer on
    // the border.
    EXPECT_EQ(input.mouseX, -1);
    EXPECT_EQ(input.mouseY, -1);
    inputHandleEvent(input, motion(10, 20));
    inputHandleEvent(input, ofType(SDL_MOUSEBUTTONDOWN));
    inputHandleEvent(input, ofType(SDL_MOUSEBUTTONUP));
    // A second press leaves the button held when the frame ends, which shows that the click is
    // dropped while mouseDown survives.
    inputHandleEvent(input, ofType(SDL_MOUSEBUTTONDOWN));
    inputHandleEvent(input, keyDown(SDLK_UP));
    inputStartFrame(input);
    EXPECT_EQ(input.key, GAME_KEY_NONE);
    EXPECT_FALSE(input.mouseClicked);
    EXPECT_TRUE(input.mouseDown);
    EXPECT_EQ(input.mouseX, 10);
    EXPECT_EQ(input.mouseY, 20);
}

// The fullscreen keys between two keys of a frame leave the earlier key standing.
TEST(Input, FullscreenKeysLeaveTheFramesKeyAlone) {
    FrameInput input;
    inputHandleEvent(input, keyDown(SDLK_LEFT));
    inputHandleEvent(input, keyDown(SDLK_F11));
    // Alt arrives as a key press of its own before Enter, and must not change the key either.
    inputHandleEvent(input, keyDown(SDLK_LALT, KMOD_LALT));
    inputHandleEvent(input, keyDown(SDLK_RETURN, KMOD_LALT));
    EXPECT_EQ(input.key, GAME_KEY_LEFT);
}

// A pointer position in the window, and the game pixel it should become under the viewport.
struct PointerCase {
    const char* name;
    Viewport viewport;
    int windowX, windowY;
    int gameX, gameY;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

class InputPointer : public ::testing::TestWithParam<PointerCase> {};

// The game sees its own 320x240 pixels whatever the window's size; a pointer on the black
// border of fullscreen is over no game pixel at all.
TEST_P(InputPointer, ReachesTheGameInGamePixels) {
    const PointerCase& c = GetParam();
    FrameInput input;
    inputHandleEvent(input, motion(c.windowX, c.windowY), c.viewport);
    EXPECT_EQ(input.mouseX, c.gameX);
    EXPECT_EQ(input.mouseY, c.gameY);
}

// The viewport's numbers act as the scale and the picture's left and top offset: 563 across gives
// (563 - 320) / 4 = 60. The picture ends before 320 + 320 * 4 = 1600 and 60 + 240 * 4 = 1020, so
// those are the first positions outside. One pixel left of it, -1 / 4 truncates to 0 in C++, so
// the border has to be told apart before dividing.
INSTANTIATE_TEST_SUITE_P(
    Scales, InputPointer,
    ::testing::Values(
        PointerCase{"Scale1", {1, 0, 0}, 61, 152, 61, 152},
        PointerCase{"Scale1LastPixel", {1, 0, 0}, 319, 239, 319, 239},
        PointerCase{"Scale2", {2, 0, 0}, 121, 302, 60, 151},
        PointerCase{"Scale3", {3, 0, 0}, 3 * 60 + 1, 3 * 150 + 2, 60, 150},
        PointerCase{"Scale3LastPixel", {3, 0, 0}, 959, 719, 319, 239},
        PointerCase{"Scale3FirstPixelOfNext", {3, 0, 0}, 3 * 100, 3 * 50, 100, 50},
        PointerCase{"FullscreenCorner", {4, 320, 60}, 320, 60, 0, 0},
        PointerCase{"FullscreenInside", {4, 320, 60}, 320 + 4 * 60 + 3, 60 + 4 * 150 + 3, 60, 150},
        PointerCase{"FullscreenLeftBorder", {4, 320, 60}, 319, 500, -1, -1},
        PointerCase{"FullscreenTopBorder", {4, 320, 60}, 700, 59, -1, -1},
        PointerCase{"FullscreenRightBorder", {4, 320, 60}, 1600, 500, -1, -1},
        PointerCase{"FullscreenBottomBorder", {4, 320, 60}, 700, 1020, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

SDL_Event padButton(int button) {
    SDL_Event event = ofType(SDL_JOYBUTTONDOWN);
    event.jbutton.button = Uint8(button);
    event.jbutton.state = SDL_PRESSED;
    return event;
}

// A pad's press is the key its button stands for, volume buttons included.
TEST(Input, APadPressCountsAsTheKeyItStandsFor) {
    FrameInput input;
    EXPECT_EQ(inputHandleEvent(input, padButton(0)), INPUT_REQUEST_NONE);
    EXPECT_EQ(input.key, GAME_KEY_ACTION);
    EXPECT_EQ(inputHandleEvent(input, padButton(5)), INPUT_REQUEST_VOLUME_UP);
    EXPECT_EQ(inputHandleEvent(input, padButton(4)), INPUT_REQUEST_VOLUME_DOWN);
    // gamepadKeyOf answers SDLK_UNKNOWN for a button that stands for no key. That is 0, which is
    // also the handheld's code for up, so passing it on as a key press would replace the action
    // with a move.
    EXPECT_EQ(inputHandleEvent(input, padButton(9)), INPUT_REQUEST_NONE);
    EXPECT_EQ(input.key, GAME_KEY_ACTION) << "volume and unused buttons leave the key";
}

// Pad and keyboard are one input: in a frame with both, the later press wins either way.
TEST(Input, APadPressAndAKeyInOneFrameLeaveTheLaterOne) {
    FrameInput input;
    inputHandleEvent(input, padButton(1));
    inputHandleEvent(input, keyDown(SDLK_DOWN));
    EXPECT_EQ(input.key, GAME_KEY_DOWN);
    // Buttons count per press event: the same one works again here with no release between, unlike
    // a stick, which must come back first.
    inputHandleEvent(input, padButton(1));
    EXPECT_EQ(input.key, GAME_KEY_BACK);
}

// The stick's position outlives the frame, so holding it past its dead zone is one step.
TEST(Input, AStickHeldAcrossFramesStepsOnce) {
    FrameInput input;
    SDL_Event push = ofType(SDL_JOYAXISMOTION);
    push.jaxis.axis = 1;
    push.jaxis.value = 30000;
    inputHandleEvent(input, push);
    EXPECT_EQ(input.key, GAME_KEY_DOWN);
    inputStartFrame(input);
    // A held stick still sends events as it wavers. 31000 is past the dead zone like 30000 before
    // it, so it would step down again if inputStartFrame cleared the stick's state along with the
    // key.
    push.jaxis.value = 31000;
    inputHandleEvent(input, push);
    EXPECT_EQ(input.key, GAME_KEY_NONE);
}

// Closing the window is only reported to the caller through the request; it sets no key. Other
// window events, such as a change of focus, ask for nothing.
TEST(Input, WindowCloseAsksForTheCredits) {
    FrameInput input;
    EXPECT_EQ(inputHandleEvent(input, ofType(SDL_QUIT)), INPUT_REQUEST_CLOSE);
    EXPECT_EQ(inputHandleEvent(input, ofType(SDL_ACTIVEEVENT)), INPUT_REQUEST_NONE);
    EXPECT_EQ(input.key, GAME_KEY_NONE);
}

} // namespace
