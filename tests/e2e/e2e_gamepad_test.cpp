#include "checkedautoplayer.h"
#include "e2erun.h"
#include "scenefixture.h"
#include "standins.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// "FRAME joy EVENT" lines, one for each event.
std::string padLines(long frame, std::initializer_list<const char*> events) {
    std::string lines;
    for (const char* event : events)
        lines += std::to_string(frame) + " joy " + event + "\n";
    return lines;
}

const std::string CREATE_LEVEL = "********** GAME ENGINE: CREATE LEVEL **********";

// A player with a gamepad, or on a handheld PC, plays the real binary with pad events alone:
// the pad's events go through SDL's queue as a pad sends them.
class GamepadEndToEnd : public SceneTest {
  protected:
    std::string shot(const std::string& name) { return makeTempDir() + "/" + name + ".bmp"; }
    std::vector<std::string> withClock(std::vector<std::string> args) {
        args.insert(args.end(), {"--clock", std::to_string(PINNED_CLOCK)});
        return args;
    }
    bool introShowsPlay(const std::string& path) {
        return bmpPixel(path, 30, 115) == inScreenshot(testcolour::PLAY_BUTTON);
    }
    bool introShowsQuit(const std::string& path) {
        return bmpPixel(path, 30, 143) == inScreenshot(testcolour::QUIT_BUTTON);
    }
};

// The automatic player wins level 0 with the arrow keys and the action key in this process;
// its keys, pressed on the pad, win the same level in the binary. Then the pad goes on
// through the next level's pause menu, back to the intro and through the credits.
TEST_F(GamepadEndToEnd, APadAloneWinsLevelZeroAndEndsThroughTheCredits) {
    startLevel(0, true);
    std::string script = padLines(1, {"button 0", "buttonup 0"});
    CheckedAutoplayer player(*engine, Autoplayer::STYLE_KEYS);
    player.device = Autoplayer::DEVICE_GAMEPAD;
    player.clockFrame = 2;
    player.transcript = &script;
    GameState outcome = player.playLevel(100000);
    ASSERT_EQ(outcome, GAME_STATE_LEVEL_COMPLETE);
    long wonAt = player.clockFrame - 1;
    long pauseAt = wonAt + 5;
    script += padLines(wonAt + 2, {"button 0", "buttonup 0"}) + // on to level 1
              padLines(pauseAt, {"button 7", "buttonup 7"}) +   // Start pauses
              padLines(pauseAt + 2, {"axis 1 32767", "axis 1 0"}) +
              padLines(pauseAt + 3, {"hat down", "hat centre"}) + // to Exit Game
              padLines(pauseAt + 5, {"button 0", "buttonup 0"}) +
              padLines(pauseAt + 7, {"hat down", "hat centre"}) + // to Quit
              padLines(pauseAt + 8, {"button 0", "buttonup 0"}) +
              padLines(pauseAt + 10, {"button 0", "buttonup 0"}); // the credits end the game
    ASSERT_EQ(script.find(" key "), std::string::npos) << "pad events only";
    ASSERT_NE(script.find(" joy axis 0 "), std::string::npos) << "the stick plays too";

    E2eRun game = E2eRun::withTestAssets();
    std::string complete = shot("complete"), paused = shot("paused"), exitRow = shot("exit"),
                intro = shot("intro"), credits = shot("credits");
    E2eResult result = game.runScript(
        script, withClock({"--screenshot", std::to_string(wonAt + 1) + ":" + complete,
                           "--screenshot", std::to_string(pauseAt + 1) + ":" + paused,
                           "--screenshot", std::to_string(pauseAt + 4) + ":" + exitRow,
                           "--screenshot", std::to_string(pauseAt + 6) + ":" + intro,
                           "--screenshot", std::to_string(pauseAt + 9) + ":" + credits}));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(countOf(result.out, "level complete !!!!"), 1) << "the pad won the same play";
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 2) << "level 0, then level 1";
    EXPECT_EQ(bmpPixel(complete, 5, 5), inScreenshot(testcolour::POPUP));
    EXPECT_EQ(bmpPixel(paused, 60, 90), inScreenshot(testcolour::ARROW))
        << "paused, on Return to Game";
    EXPECT_EQ(bmpPixel(exitRow, 60, 150), inScreenshot(testcolour::ARROW)) << "on Exit Game";
    EXPECT_EQ(bmpPixel(intro, 5, 5), inScreenshot(testcolour::INTRO));
    EXPECT_EQ(bmpPixel(credits, 160, 120), inScreenshot(testcolour::CREDITS));
}

// A worn stick rests off centre and wobbles: nothing but a push past half its range moves the
// menu, one step for each push, the next only after the stick came back inside.
TEST_F(GamepadEndToEnd, TheStickMovesOnlyPastItsDeadZoneAndOncePerPush) {
    E2eRun game = E2eRun::withTestAssets();
    std::string drifted = shot("drifted"), pushed = shot("pushed"), held = shot("held"),
                back = shot("back");
    E2eResult result = game.runScript(
        padLines(1, {"axis 1 9000", "axis 1 16384"}) + padLines(2, {"axis 1 -16384"}) +
            padLines(3, {"axis 1 16385"}) +                  // down to Quit
            padLines(5, {"axis 1 -16000", "axis 1 -9000"}) + // back inside, no step
            padLines(6, {"axis 1 -32768"}) + padLines(7, {"axis 1 -30000"}) + // up, held
            padLines(8, {"axis 0 -32768", "axis 0 32767"}), // sideways: no menu move
        withClock({"--frames", "10", "--screenshot", "2:" + drifted, "--screenshot", "4:" + pushed,
                   "--screenshot", "5:" + held, "--screenshot", "9:" + back}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(introShowsPlay(drifted)) << "drift inside the dead zone moves nothing";
    EXPECT_TRUE(introShowsQuit(pushed));
    EXPECT_TRUE(introShowsQuit(held)) << "coming back inside is no step";
    EXPECT_TRUE(introShowsPlay(back));
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 0);
}

// A pad press and a key press in one frame are one frame's keys: the later one wins, whichever
// device it came from.
TEST_F(GamepadEndToEnd, APadPressAndAKeyInOneFrameGiveTheLaterOne) {
    E2eRun game = E2eRun::withTestAssets();
    std::string padLast = shot("padlast"), keyLast = shot("keylast");
    E2eResult result = game.runScript("2 key up\n" + padLines(2, {"hat down", "hat centre"}) +
                                          padLines(4, {"button 0"}) + "4 key up\n",
                                      withClock({"--frames", "8", "--screenshot", "3:" + padLast,
                                                 "--screenshot", "6:" + keyLast}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(introShowsQuit(padLast)) << "the pad's down came after the key's up";
    EXPECT_TRUE(introShowsPlay(keyLast)) << "the key's up came after the pad's action";
    EXPECT_EQ(bmpPixel(keyLast, 5, 5), inScreenshot(testcolour::INTRO))
        << "no credits: the action lost";
}

} // namespace
