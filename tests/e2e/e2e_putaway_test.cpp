#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <gtest/gtest.h>

// A shift put away, minimised or left for another window, waits in the pause popup that Escape
// opens, and only the player resumes it.
namespace {

// The pause popup covers the picture but for a strip at the bottom.
constexpr int POPUP_LEFT = 10, POPUP_TOP = 10, POPUP_RIGHT = 310, POPUP_BOTTOM = 190;
constexpr const char* CLOCK = "1700000000";

struct ScriptedCase {
    const char* name;
    const char* putAway; // the lines of frame 40, in a shift since frame 1
};

void PrintTo(const ScriptedCase& c, std::ostream* out) {
    *out << c.name;
}

class PutAwayScripted : public ::testing::TestWithParam<ScriptedCase> {};

// The same popup as after Escape, and the same trace: putting the shift away changes no more.
TEST_P(PutAwayScripted, OpensThePausePopupAsEscapeDoes) {
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun run = E2eRun::withGameAssets("0");
    std::string dir = makeTempDir();
    std::string escaped = dir + "/escaped.bmp", putAway = dir + "/away.bmp";
    E2eResult byEscape =
        run.runScript("1 key lctrl\n40 key escape\n60 key down\n",
                      {"--frames", "80", "--clock", CLOCK, "--screenshot", "79:" + escaped});
    E2eResult byPuttingAway =
        run.runScript(std::string("1 key lctrl\n") + GetParam().putAway + "60 key down\n",
                      {"--frames", "80", "--clock", CLOCK, "--screenshot", "79:" + putAway});
    ASSERT_EQ(byEscape.exitStatus, 0) << byEscape.err;
    ASSERT_EQ(byPuttingAway.exitStatus, 0) << byPuttingAway.err;
    EXPECT_EQ(byPuttingAway.out, byEscape.out);
    EXPECT_TRUE(sameArea(escaped, putAway, 0, 0, 320, 240));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PutAwayScripted,
    ::testing::Values(ScriptedCase{"FocusLost", "40 focus lost\n"},
                      ScriptedCase{"Minimised", "40 window minimised\n"},
                      ScriptedCase{"MinimisedAndBackLater",
                                   "40 window minimised\n40 focus lost\n50 window restored\n"
                                   "50 focus gained\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside a shift the intro stays as it is: the same trace and picture as without the event.
TEST(PutAway, ChangesNothingOnTheIntro) {
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun run = E2eRun::withGameAssets("0");
    std::string dir = makeTempDir();
    E2eResult plain = run.runScript(
        "10 key down\n30 key up\n40 key lctrl\n",
        {"--frames", "60", "--clock", CLOCK, "--screenshot", "59:" + dir + "/plain.bmp"});
    E2eResult away = run.runScript(
        "10 key down\n20 focus lost\n20 window minimised\n30 key up\n"
        "40 key lctrl\n",
        {"--frames", "60", "--clock", CLOCK, "--screenshot", "59:" + dir + "/away.bmp"});
    EXPECT_EQ(away.out, plain.out);
    EXPECT_TRUE(sameArea(dir + "/plain.bmp", dir + "/away.bmp", 0, 0, 320, 240));
}

struct XCase {
    const char* name;
    bool compat;
    bool minimise; // else the keyboard goes to another window
};

void PrintTo(const XCase& c, std::ostream* out) {
    *out << c.name;
}

class PutAwayOnX : public ::testing::TestWithParam<XCase> {};

// Real X events on both SDL 1.2 libraries: the keyboard given to the root window, as when the
// player clicks another program, and the window unmapped, as a desktop minimises it.
TEST_P(PutAwayOnX, PausesTheShift) {
    const XCase& c = GetParam();
    ASSERT_TRUE(gameAssetsBuilt());
    XSession x;
    if (!x.missing().empty())
        GTEST_SKIP() << x.missing();
    E2eRun run = E2eRun::withGameAssets("0");
    x.showOn(run);
    if (c.compat) {
        if (compatLibraryDir().empty())
            GTEST_SKIP() << "no sdl12-compat beside the classic SDL 1.2";
        if (!compatOnXSkipReason().empty())
            GTEST_SKIP() << compatOnXSkipReason();
        run.environment.push_back("LD_LIBRARY_PATH=" + compatLibraryDir());
    }
    std::string dir = makeTempDir();
    RunningGame game =
        run.start({"--short-splash", "--script", run.writeScript("1 key lctrl\n"), "--clock", CLOCK,
                   "--frames", "90", "--screenshot", "20:" + dir + "/shift.bmp", "--screenshot",
                   "89:" + dir + "/end.bmp"});
    std::string window = x.waitForWindow();
    ASSERT_FALSE(window.empty()) << "no window";
    // The keyboard is the game's while the splash shows; that change is not the shift's.
    ASSERT_TRUE(x.xdotool("windowfocus --sync " + window));
    ASSERT_TRUE(waitForFile(dir + "/shift.bmp"));
    ASSERT_TRUE(x.xdotool(c.minimise ? "windowunmap --sync " + window
                                     : "windowfocus --sync " + x.rootWindow()));
    E2eResult result = game.finish();
    ASSERT_EQ(result.exitStatus, 0) << result.err;

    // Headless on the same library: the two libraries save a 16-bit picture's colours apart.
    E2eRun headless = E2eRun::withGameAssets("0");
    if (c.compat)
        headless.environment.push_back("LD_LIBRARY_PATH=" + compatLibraryDir());
    E2eResult paused =
        headless.runScript("1 key lctrl\n30 key escape\n",
                           {"--frames", "40", "--screenshot", "39:" + dir + "/paused.bmp"});
    ASSERT_EQ(paused.exitStatus, 0) << paused.err;
    EXPECT_TRUE(sameArea(dir + "/end.bmp", dir + "/paused.bmp", POPUP_LEFT, POPUP_TOP, POPUP_RIGHT,
                         POPUP_BOTTOM));
}

INSTANTIATE_TEST_SUITE_P(Libraries, PutAwayOnX,
                         ::testing::Values(XCase{"FocusLostClassic", false, false},
                                           XCase{"MinimisedClassic", false, true},
                                           XCase{"FocusLostCompat", true, false},
                                           XCase{"MinimisedCompat", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
