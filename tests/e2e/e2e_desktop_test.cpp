#include "e2erun.h"
#include "platform/display.h"
#include "platform/surfaceptr.h"
#include "testsupport.h"
#include "xserver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The intro's QUIT box, in game pixels, bounds included.
constexpr int QUIT_LEFT = 26, QUIT_RIGHT = 99, QUIT_TOP = 140, QUIT_BOTTOM = 162;

Uint32 rgbAt(SDL_Surface* s, int x, int y) {
    Rgb c = pixelAt(s, x, y);
    return Uint32(c.r) << 16 | Uint32(c.g) << 8 | Uint32(c.b);
}

// A desktop player meets the game through a window of any size, fullscreen, and a program
// started from anywhere; these runs use the game's own generated assets.
class DesktopEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(gameAssetsBuilt()); }
    std::string shot(const std::string& name) { return shots + "/" + name + ".bmp"; }

    E2eRun game = E2eRun::inBuildDir();
    std::string shots = makeTempDir();
};

struct ClickCase {
    const char* name;
    int scale;
    int windowX, windowY; // where the pointer is clicked, in window pixels
    bool onQuit;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopPointer : public DesktopEndToEnd, public ::testing::WithParamInterface<ClickCase> {};

// Two clicks on the QUIT box show the credits and confirm them, ending the game before the
// late screenshot; a click beside it leaves the game running. The boxes' edges show that the
// window position is divided by the scale, not offset or rounded.
TEST_P(DesktopPointer, AClickReachesTheGameInGamePixels) {
    const ClickCase& c = GetParam();
    std::string late = shot("late");
    std::string script = "1 motion " + std::to_string(c.windowX) + " " + std::to_string(c.windowY) +
                         "\n1 press\n2 release\n4 press\n5 release\n";
    E2eResult result = game.runScript(script, {"--scale", std::to_string(c.scale), "--frames", "10",
                                               "--screenshot", "8:" + late});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(fs::exists(late), !c.onQuit)
        << (c.onQuit ? "the clicks missed the QUIT box" : "a click beside the box hit it");
}

INSTANTIATE_TEST_SUITE_P(
    Scales, DesktopPointer,
    ::testing::Values(ClickCase{"Scale1", 1, 61, 152, true},
                      ClickCase{"Scale1BesideTheBox", 1, QUIT_RIGHT + 1, 152, false},
                      ClickCase{"Scale2", 2, 2 * 60 + 1, 2 * 150 + 1, true},
                      ClickCase{"Scale2AtTheUnscaledSpot", 2, 61, 152, false},
                      ClickCase{"Scale3", 3, 3 * 60 + 1, 3 * 150 + 2, true},
                      ClickCase{"Scale3TopLeftCorner", 3, 3 * QUIT_LEFT, 3 * QUIT_TOP, true},
                      ClickCase{"Scale3BottomRightCorner", 3, 3 * QUIT_RIGHT + 2,
                                3 * QUIT_BOTTOM + 2, true},
                      ClickCase{"Scale3LeftOfTheBox", 3, 3 * QUIT_LEFT - 1, 3 * 150, false},
                      ClickCase{"Scale3RightOfTheBox", 3, 3 * (QUIT_RIGHT + 1), 3 * 150, false},
                      ClickCase{"Scale3BelowTheBox", 3, 3 * 60, 3 * (QUIT_BOTTOM + 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

// How many window pixels differ from the game's picture enlarged at the viewport, with black
// around it.
int pixelsNotShowingThePicture(SDL_Surface* picture, SDL_Surface* window, const Viewport& at) {
    int wrong = 0;
    for (int y = 0; y < window->h; y++)
        for (int x = 0; x < window->w; x++) {
            int gx = (x - at.left) / at.scale, gy = (y - at.top) / at.scale;
            bool inside = x >= at.left && y >= at.top && gx < picture->w && gy < picture->h;
            wrong += rgbAt(window, x, y) != (inside ? rgbAt(picture, gx, gy) : 0);
        }
    return wrong;
}

class DesktopScaledPicture : public DesktopEndToEnd, public ::testing::WithParamInterface<int> {
  protected:
    // One frame of the first level, as the game drew it and as the window showed it.
    void showFirstLevel(std::vector<std::string> options, SurfacePtr& picture, SurfacePtr& window) {
        std::string game320 = shot("game"), shown = shot("window");
        options.insert(options.end(), {"--frames", "6", "--screenshot", "5:" + game320,
                                       "--window-screenshot", "5:" + shown});
        E2eResult result = game.runScript("1 key lctrl\n", options);
        ASSERT_EQ(result.exitStatus, 0)
            << result.out << result.err << " on " << game.environment.back();
        picture.reset(SDL_LoadBMP(game320.c_str()));
        window.reset(SDL_LoadBMP(shown.c_str()));
        ASSERT_TRUE(picture && window) << SDL_GetError();
        ASSERT_EQ(picture->w, 320);
        ASSERT_EQ(picture->h, 240);
    }
    // The window at the scale of the test's parameter shows every pixel as a square.
    void expectEnlargedPixelForPixel() {
        int scale = GetParam();
        SurfacePtr picture, window;
        ASSERT_NO_FATAL_FAILURE(
            showFirstLevel({"--scale", std::to_string(scale)}, picture, window));
        ASSERT_EQ(window->w, 320 * scale);
        ASSERT_EQ(window->h, 240 * scale);
        EXPECT_EQ(pixelsNotShowingThePicture(picture.get(), window.get(), Viewport{scale, 0, 0}),
                  0);
    }
};

// The window shows the game's 320x240 picture with every pixel a square of scale by scale.
TEST_P(DesktopScaledPicture, IsTheScreenshotEnlargedPixelForPixel) {
    expectEnlargedPixelForPixel();
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopScaledPicture, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

// An X server of 24-bit depth and a 4K screen, as desktops run; started once for the tests that
// show the game on it.
class DesktopOnX : public DesktopScaledPicture {
  protected:
    static void SetUpTestSuite() { server = std::make_unique<XServer>("3840x2160x24"); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        DesktopScaledPicture::SetUp();
        if (server->display().empty())
            GTEST_SKIP() << "no X server to show the game on (install the package xvfb)";
        game.environment = {"SDL_VIDEODRIVER=x11", server->display()};
    }

    static inline std::unique_ptr<XServer> server;
};

// In a window at the desktop's own depth, each pixel keeps exactly its colour.
TEST_P(DesktopOnX, AWindowOfTheDesktopsDepthShowsThePicturePixelForPixel) {
    expectEnlargedPixelForPixel();
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopOnX, ::testing::Values(1, 3),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

// Fullscreen on a 4K screen: the largest whole scale, 9, centred on black.
TEST_F(DesktopOnX, FullscreenOnA4kScreenCentresThePictureOnBlack) {
    SurfacePtr picture, window;
    ASSERT_NO_FATAL_FAILURE(showFirstLevel({"--fullscreen"}, picture, window));
    ASSERT_EQ(window->w, 3840);
    ASSERT_EQ(window->h, 2160);
    EXPECT_EQ(pixelsNotShowingThePicture(picture.get(), window.get(), Viewport{9, 480, 0}), 0);
}

// Without a desktop to measure (the headless driver reports none), auto falls back to the
// plain window, and fullscreen to the window's size.
TEST_F(DesktopEndToEnd, WithoutAKnownDesktopAutoAndFullscreenKeepThePlainWindow) {
    std::string autoWindow = shot("auto"), fullWindow = shot("full");
    E2eResult automatic = game.run(
        {"--fast", "--frames", "2", "--scale", "auto", "--window-screenshot", "1:" + autoWindow});
    E2eResult full = game.run({"--fast", "--frames", "2", "--scale", "2", "--fullscreen",
                               "--window-screenshot", "1:" + fullWindow});
    ASSERT_EQ(automatic.exitStatus, 0) << automatic.err;
    ASSERT_EQ(full.exitStatus, 0) << full.err;
    SurfacePtr autoPicture(SDL_LoadBMP(autoWindow.c_str())),
        fullPicture(SDL_LoadBMP(fullWindow.c_str()));
    ASSERT_TRUE(autoPicture && fullPicture);
    EXPECT_EQ(autoPicture->w, 320);
    EXPECT_EQ(autoPicture->h, 240);
    EXPECT_EQ(fullPicture->w, 640);
    EXPECT_EQ(fullPicture->h, 480);
}

struct ToggleCase {
    const char* name;
    int scale;
    bool startFullscreen;
    std::string toggles; // script lines, merged into the walk by frame
};

void PrintTo(const ToggleCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopFullscreen : public DesktopEndToEnd, public ::testing::WithParamInterface<ToggleCase> {
  protected:
    static constexpr int SHOT_FRAMES[] = {2, 3, 4, 5, 11, 12, 21, 31, 34, 44};
    static constexpr int LAST_FRAME = 44;

    // Through the intro menu into the first level and its pause menu, with the toggles merged
    // in by frame; a toggle in the frame of a walk's key comes before it.
    static std::string walk(const std::string& toggles) {
        std::vector<std::pair<long, std::string>> events;
        for (const std::string& line :
             linesOf(toggles + "2 key down\n4 key up\n6 key lctrl\n10 key right\n"
                               "12 key lctrl\n20 key down\n22 key lctrl\n"
                               "30 key escape\n33 key escape\n"))
            events.emplace_back(std::stol(line), line);
        std::stable_sort(events.begin(), events.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string script;
        for (const auto& event : events)
            script += event.second + "\n";
        return script;
    }
    std::string frameShot(const std::string& run, int frame) {
        return shot(run + std::to_string(frame));
    }
    E2eResult play(const std::string& run, const std::string& toggles, bool startFullscreen) {
        std::vector<std::string> args = {"--clock",  "1700000000",
                                         "--frames", std::to_string(LAST_FRAME + 1),
                                         "--scale",  std::to_string(GetParam().scale)};
        for (int frame : SHOT_FRAMES)
            args.insert(args.end(),
                        {"--screenshot", std::to_string(frame) + ":" + frameShot(run, frame)});
        args.insert(args.end(), {"--window-screenshot",
                                 std::to_string(LAST_FRAME) + ":" + shot(run + "Window")});
        if (startFullscreen)
            args.push_back("--fullscreen");
        return game.runScript(walk(toggles), args);
    }
};

// Switching to fullscreen and back is the window's business only: the game sees no key, loses
// no frame and draws the very same pictures, and the window shows them as before.
TEST_P(DesktopFullscreen, ChangesNothingInTheGame) {
    E2eResult plain = play("plain", "", false);
    E2eResult toggled = play("toggled", GetParam().toggles, GetParam().startFullscreen);
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    ASSERT_EQ(toggled.exitStatus, 0) << toggled.err;
    EXPECT_EQ(toggled.out, plain.out) << "the trace differs";
    EXPECT_EQ(toggled.err, plain.err);
    for (int frame : SHOT_FRAMES) {
        std::string before = readFile(frameShot("plain", frame));
        ASSERT_FALSE(before.empty()) << frame;
        EXPECT_TRUE(readFile(frameShot("toggled", frame)) == before)
            << "frame " << frame << " looks different";
    }
    EXPECT_TRUE(readFile(shot("toggledWindow")) == readFile(shot("plainWindow")))
        << "the window shows another picture";
}

// Frames 3 and 5 lie in the intro menu, where a stray key would move or confirm the highlight.
INSTANTIATE_TEST_SUITE_P(
    Toggles, DesktopFullscreen,
    ::testing::Values(
        ToggleCase{"F11ThereAndBack", 1, false, "3 key f11\n5 key f11\n11 key f11\n21 key f11\n"},
        ToggleCase{"AltEnterThereAndBack", 1, false,
                   "3 key alt+enter\n5 key alt+enter\n21 key alt+enter\n"},
        ToggleCase{"InTheFrameOfAGameKey", 2, false, "4 key f11\n12 key f11\n"},
        ToggleCase{"StartingFullscreen", 2, true, "5 key f11\n"},
        ToggleCase{"EveryFrameForAWhile", 3, false,
                   "2 key f11\n2 keyup f11\n3 key f11\n4 key alt+enter\n5 key f11\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchClickCase {
    const char* name;
    int scale;
    std::string frame; // frame 1's events; AT stands for the cone machine's place in the window
};

void PrintTo(const SwitchClickCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopSwitchClick : public DesktopEndToEnd,
                           public ::testing::WithParamInterface<SwitchClickCase> {
  protected:
    // The first level's cone machine, in game pixels.
    static constexpr int MACHINE_X = 44, MACHINE_Y = 136;

    E2eResult play(std::string frame) {
        const int scale = GetParam().scale;
        frame.replace(frame.find("AT"), 2,
                      std::to_string(MACHINE_X * scale) + " " + std::to_string(MACHINE_Y * scale));
        return game.runScript("0 key lctrl\n" + frame, {"--clock", "1700000000", "--frames", "4",
                                                        "--scale", std::to_string(scale)});
    }
};

// A click in the frame of a switch between window and fullscreen, before it, after it or
// astride it, reaches the game as if there were no switch: the cone machine opens its selector.
TEST_P(DesktopSwitchClick, ReachesTheGameAsWithoutTheSwitch) {
    E2eResult plain = play("1 motion AT\n1 press\n1 release\n");
    E2eResult switched = play(GetParam().frame);
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    ASSERT_EQ(switched.exitStatus, 0) << switched.err;
    ASSERT_NE(plain.out.find("populating Selector options..."), std::string::npos)
        << "the click missed the machine";
    EXPECT_EQ(switched.out, plain.out) << "the trace differs";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DesktopSwitchClick,
    ::testing::Values(
        SwitchClickCase{"AfterF11", 1, "1 key f11\n1 motion AT\n1 press\n1 release\n"},
        SwitchClickCase{"AfterAltEnter", 1, "1 key alt+enter\n1 motion AT\n1 press\n1 release\n"},
        SwitchClickCase{"BeforeF11", 2, "1 motion AT\n1 press\n1 release\n1 key f11\n"},
        SwitchClickCase{"AstrideAltEnter", 2, "1 motion AT\n1 press\n1 key alt+enter\n1 release\n"},
        SwitchClickCase{"BetweenASwitchAndItsReturn", 3,
                        "1 key f11\n1 motion AT\n1 press\n1 release\n1 key alt+enter\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Started from a folder without assets/, the game finds the build's, beside the program, and
// still writes the tester's screenshots into the folder it was started in.
TEST_F(DesktopEndToEnd, StartedFromAnotherFolderFindsItsAssets) {
    E2eRun elsewhere = E2eRun::inEmptyDir();
    std::string here = shot("here");
    E2eResult inBuild = game.runScript(
        "1 key lctrl\n", {"--frames", "4", "--screenshot", "3:" + here, "--clock", "1700000000"});
    E2eResult away = elsewhere.runScript(
        "1 key lctrl\n", {"--frames", "4", "--screenshot", "3:away.bmp", "--clock", "1700000000"});
    ASSERT_EQ(inBuild.exitStatus, 0) << inBuild.err;
    EXPECT_EQ(away.exitStatus, 0) << away.err;
    EXPECT_EQ(away.err, "");
    ASSERT_TRUE(fs::exists(elsewhere.path("away.bmp")));
    EXPECT_TRUE(readFile(elsewhere.path("away.bmp")) == readFile(here));
    EXPECT_EQ(away.out, inBuild.out);
}

// A program with no assets anywhere says where it looked and ends as with a missing picture.
TEST_F(DesktopEndToEnd, WithoutAssetsAnywhereSaysWhereItLooked) {
    E2eRun lost = E2eRun::inEmptyDir();
    lost.binary = makeTempDir() + "/nightcone";
    fs::copy_file(game.binary, lost.binary);
    std::string installed = std::string(NIGHTCONE_INSTALL_DATA_DIR) + "/assets";
    if (fs::exists(installed))
        GTEST_SKIP() << "the game is installed in " << installed;
    E2eResult result = lost.run({"--fast", "--frames", "3"});
    EXPECT_EQ(result.exitStatus, 252);
    EXPECT_NE(result.err.find("no assets folder"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(lost.workDir), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(NIGHTCONE_INSTALL_DATA_DIR), std::string::npos) << result.err;
}

TEST_F(DesktopEndToEnd, HelpSaysWhereTheAssetsAreLookedFor) {
    E2eResult result = game.run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("assets/ in the working directory"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(NIGHTCONE_INSTALL_DATA_DIR), std::string::npos) << result.out;
}

} // namespace
