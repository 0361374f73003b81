#include "checkedautoplayer.h"
#include "base/wallclock.h"
#include "e2erun.h"
#include "rules/leveldata.h"
#include "scenefixture.h"
#include "standins.h"
#include "testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool nearlyEqual(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

const std::string CREATE_LEVEL = "********** GAME ENGINE: CREATE LEVEL **********";

// The whole game as a player meets it: the real binary, headless, driven by input scripts with
// the clock pinned. A level is played by the automatic player in this process first, with the
// frames and the clock the binary will have, and its inputs are replayed by the binary.
class GameEndToEnd : public SceneTest {
  protected:
    std::string shot(const std::string& name) { return makeTempDir() + "/" + name + ".bmp"; }
    std::string clockOption() { return std::to_string(PINNED_CLOCK); }

    // The script of a game started with the action key on the intro's first frame, so that the
    // level is created in frame 1 and updated from frame 2 on, played by the automatic player
    // or, when idle, not at all. outcomeFrame is the frame whose update ends the level.
    std::string recordedPlay(int level, bool idle, long* outcomeFrame, GameState* outcome) {
        startLevel(level, true);
        std::string script = "1 key lctrl\n";
        CheckedAutoplayer player(*engine, Autoplayer::STYLE_CLICKS);
        player.clockFrame = 2;
        if (!idle)
            player.transcript = &script;
        GameState state = GAME_STATE_RUNNING;
        for (state = frameAt(player); state == GAME_STATE_RUNNING || state == GAME_STATE_CLOSING;
             state = frameAt(player)) {
        }
        *outcomeFrame = player.clockFrame - 1;
        *outcome = state;
        return script;
    }

    std::vector<std::string> runArgs(std::vector<std::string> args) {
        args.insert(args.end(), {"--clock", clockOption()});
        return args;
    }

  private:
    // One frame: the automatic player's, or an idle one at the same clock.
    GameState frameAt(Autoplayer& player) {
        if (player.transcript)
            return player.playFrame();
        wallclockSetFrame(player.clockFrame++);
        return engine->Update(GAME_KEY_NONE, -1, -1);
    }
};

TEST_F(GameEndToEnd, PauseRestartExitToTheIntroAndQuitThroughTheCredits) {
    E2eRun game = E2eRun::withTestAssets();
    // A popup is drawn before it takes the frame's key: a moved arrow shows a frame later.
    std::string paused = shot("paused"), restartRow = shot("restart"), restarted = shot("game"),
                exitRow = shot("exit"), intro = shot("intro"), credits = shot("credits");
    E2eResult result =
        game.runScript("1 key lctrl\n"
                       "5 key escape\n"
                       "7 key down\n"
                       "9 key lctrl\n"
                       "13 key escape\n"
                       "15 key down\n"
                       "16 key down\n"
                       "18 key lctrl\n"
                       "20 key down\n"
                       "21 key lctrl\n"
                       "23 key lctrl\n",
                       runArgs({"--screenshot", "6:" + paused, "--screenshot", "8:" + restartRow,
                                "--screenshot", "10:" + restarted, "--screenshot", "17:" + exitRow,
                                "--screenshot", "19:" + intro, "--screenshot", "22:" + credits}));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(paused, 5, 5), inScreenshot(testcolour::POPUP));
    EXPECT_EQ(bmpPixel(paused, 60, 90), inScreenshot(testcolour::ARROW)) << "on Return to Game";
    EXPECT_EQ(bmpPixel(restartRow, 60, 120), inScreenshot(testcolour::ARROW)) << "on Restart Level";
    EXPECT_EQ(bmpPixel(restarted, 5, 5), inScreenshot(testcolour::WORLD));
    EXPECT_EQ(bmpPixel(exitRow, 60, 150), inScreenshot(testcolour::ARROW)) << "on Exit Game";
    EXPECT_EQ(bmpPixel(intro, 5, 5), inScreenshot(testcolour::INTRO));
    EXPECT_EQ(bmpPixel(intro, 30, 115), inScreenshot(testcolour::PLAY_BUTTON));
    EXPECT_EQ(bmpPixel(credits, 160, 120), inScreenshot(testcolour::CREDITS));
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 2) << "the game and its restart";
}

TEST_F(GameEndToEnd, IdlingThroughLevelZeroFailsItAndTheRetryStartsItAgain) {
    long failedAt = 0;
    GameState outcome;
    std::string script = recordedPlay(0, true, &failedAt, &outcome);
    ASSERT_EQ(outcome, GAME_STATE_LEVEL_FAILED);
    long retryAt = failedAt + 2;
    script += std::to_string(retryAt) + " key lctrl\n";

    E2eRun game = E2eRun::withTestAssets();
    std::string closing = shot("closing"), failed = shot("failed"), retried = shot("retried");
    E2eResult result = game.runScript(
        script, runArgs({"--frames", std::to_string(retryAt + 3), "--screenshot",
                         std::to_string(failedAt - 1) + ":" + closing, "--screenshot",
                         std::to_string(failedAt + 1) + ":" + failed, "--screenshot",
                         std::to_string(retryAt + 1) + ":" + retried}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(closing, 5, 5), inScreenshot(testcolour::WORLD));
    EXPECT_EQ(bmpPixel(failed, 5, 5), inScreenshot(testcolour::POPUP));
    EXPECT_EQ(bmpPixel(retried, 5, 5), inScreenshot(testcolour::WORLD));
    EXPECT_EQ(countOf(result.out, "game over !!!!"), 1);
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 2);
    EXPECT_NE(result.err.find("music_failed.mp3"), std::string::npos)
        << "the level-failed tune is asked for";
}

TEST_F(GameEndToEnd, WinningLevelZeroShowsTheLevelCompletePopupAndGoesOn) {
    long wonAt = 0;
    GameState outcome;
    std::string script = recordedPlay(0, false, &wonAt, &outcome);
    ASSERT_EQ(outcome, GAME_STATE_LEVEL_COMPLETE);
    long goOnAt = wonAt + 2;
    script += std::to_string(goOnAt) + " key lctrl\n";

    E2eRun game = E2eRun::withTestAssets();
    std::string complete = shot("complete"), next = shot("next");
    E2eResult result =
        game.runScript(script, runArgs({"--frames", std::to_string(goOnAt + 3), "--screenshot",
                                        std::to_string(wonAt + 1) + ":" + complete, "--screenshot",
                                        std::to_string(goOnAt + 1) + ":" + next}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(countOf(result.out, "level complete !!!!"), 1) << "the binary replays the same play";
    EXPECT_EQ(bmpPixel(complete, 5, 5), inScreenshot(testcolour::POPUP));
    EXPECT_EQ(bmpPixel(next, 5, 5), inScreenshot(testcolour::WORLD));
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 2);
}

TEST_F(GameEndToEnd, WinningTheLastLevelCompletesTheGameAndReturnsToTheIntro) {
    long wonAt = 0;
    GameState outcome;
    std::string script = recordedPlay(LAST_LEVEL, false, &wonAt, &outcome);
    ASSERT_EQ(outcome, GAME_STATE_LEVEL_COMPLETE);
    script += std::to_string(wonAt + 2) + " key lctrl\n" + std::to_string(wonAt + 4) +
              " key down\n" + std::to_string(wonAt + 5) + " key lctrl\n" +
              std::to_string(wonAt + 7) + " key lctrl\n";

    E2eRun game = E2eRun::withTestAssets();
    std::ofstream(game.path("assets/start_level.txt")) << LAST_LEVEL << "\n";
    std::string complete = shot("complete"), intro = shot("intro");
    E2eResult result =
        game.runScript(script, runArgs({"--screenshot", std::to_string(wonAt + 1) + ":" + complete,
                                        "--screenshot", std::to_string(wonAt + 3) + ":" + intro}));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("machineMask = 255"), std::string::npos);
    EXPECT_EQ(countOf(result.out, "level complete !!!!"), 1);
    EXPECT_EQ(bmpPixel(complete, 5, 5), inScreenshot(testcolour::POPUP));
    EXPECT_EQ(bmpPixel(intro, 5, 5), inScreenshot(testcolour::INTRO));
}

TEST_F(GameEndToEnd, AStartLevelFileNamingTheLastLevelStartsItInTheLastWorld) {
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun game = E2eRun::withGameAssets(std::to_string(LAST_LEVEL) + "\n");
    std::string playing = shot("playing");
    E2eResult result =
        game.runScript("1 key lctrl\n", runArgs({"--frames", "4", "--screenshot", "3:" + playing}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("machineMask = 255"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("creating machine4 at place 8..."), std::string::npos);

    // The top of the world picture, drawn at (36, 14), is not covered by anything. The screenshot
    // keeps 5 or 6 bits of each colour.
    Rgb world3 = bmpPixel(game.path("assets/osd/world3.bmp"), 100, 5);
    Rgb world0 = bmpPixel(game.path("assets/osd/world0.bmp"), 100, 5);
    ASSERT_FALSE(nearlyEqual(world3, world0));
    EXPECT_TRUE(nearlyEqual(bmpPixel(playing, 136, 19), world3));
}

TEST_F(GameEndToEnd, TheSameScriptAndClockGiveTheSamePictures) {
    E2eRun game = E2eRun::inBuildDir();
    ASSERT_TRUE(gameAssetsBuilt());
    long wonAt = 0;
    GameState outcome;
    std::string script = recordedPlay(0, false, &wonAt, &outcome);
    auto picturesOfARun = [&] {
        std::vector<std::string> shots;
        std::vector<std::string> args = runArgs({"--frames", "900"});
        for (int frame : {150, 400, 650, 899}) {
            shots.push_back(shot("frame" + std::to_string(frame)));
            args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" + shots.back()});
        }
        E2eResult result = game.runScript(script, args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        std::vector<std::string> pictures;
        for (const std::string& path : shots)
            pictures.push_back(readFile(path));
        return pictures;
    };
    std::vector<std::string> first = picturesOfARun();
    std::vector<std::string> second = picturesOfARun();
    ASSERT_EQ(first.size(), 4u);
    for (size_t i = 0; i < first.size(); i++) {
        EXPECT_FALSE(first[i].empty());
        EXPECT_TRUE(first[i] == second[i]) << "picture " << i << " differs between the runs";
    }
    EXPECT_NE(first[0], first[1]) << "the game moved on between the pictures";
}

// A player presses a key and lets go of a click within one 40 ms frame. In level 0 the cursor
// starts on the cone machine: the action key opens the cone choice and the click, on the trash
// can or on a scoop machine, comes after it in the same frame.
struct SameFrameScript {
    const char* name;
    const char* clickAt; // window pixels of the click in the action key's frame
    const char* then;    // the script line after it
    const char* expected;
};

// clang-format off
const SameFrameScript sameFrameScripts[] = {
    {"a click on the trash can", "212 195", "", "we are baking a cone..."},
    {"a click on a scoop machine, then a direction key", "267 130", "5 key left\n",
     "giving product to machine..."},
    {"a click on a scoop machine, then escape", "267 130", "5 key escape\n",
     "We pressed backup on the selector"},
};
// clang-format on

TEST(GameSameFrame, AnActionKeyAndAClickInOneFramePlayOn) {
    E2eRun game = E2eRun::withTestAssets();
    for (const SameFrameScript& c : sameFrameScripts) {
        SCOPED_TRACE(c.name);
        std::string script = std::string("1 key lctrl\n"
                                         "3 key lctrl\n"
                                         "3 motion ") +
                             c.clickAt + "\n3 press\n3 release\n" + c.then;
        E2eResult result = game.runScript(script, {"--frames", "12"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("selected actor is a trash can..."), std::string::npos)
            << "the click lands on the open selector, not on the stand";
    }
}

} // namespace
