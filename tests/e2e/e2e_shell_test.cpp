/*
 * Runs the built game as a separate process, once or more per test, and judges it from outside:
 * exit status, standard output and error, files left behind and single pixels of saved
 * screenshots. A script line names the frame its input arrives in, and a screenshot option names
 * the frame to save, so a test places its pictures between its inputs. Known colours from
 * testcolour tell which screen or button was drawn, and inScreenshot turns each into the value
 * expected in a saved picture. The fixture's tests run on test assets, which some of them delete
 * or change first; the last test runs on the game's own assets and checks only how the run ends.
 */
#include "e2erun.h"
#include "standins.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Points inside the intro buttons and on the intro background.
constexpr int PLAY_X = 30, PLAY_Y = 115;
// Only the selected button shows its own colour; the other point reads as the intro background.
// With PLAY selected, the PLAY point gives PLAY_BUTTON and this one INTRO, so the two points
// together tell the selection.
constexpr int QUIT_X = 30, QUIT_Y = 143;

// The shell is what the player meets first: the intro menu, the credits and the way out.
// These runs drive the real binary headless through its event queue.
class ShellEndToEnd : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, so an environment set on this object does not
    // carry over to the next one.
    E2eRun game = E2eRun::withTestAssets();
    // Keep the returned path in a variable: makeTempDir runs again at each call, so a second call
    // with the same name need not give the same file.
    std::string shot(const std::string& name) { return makeTempDir() + "/" + name + ".bmp"; }
};

TEST_F(ShellEndToEnd, DownAndActionShowTheCreditsAndAFurtherActionEndsTheGame) {
    std::string intro = shot("intro"), credits = shot("credits"), late = shot("late");
    // Frame 0 is pictured before any key. Down in frame 1 selects QUIT, the action in frame 2
    // opens the credits pictured in frame 3, and the action in frame 4 ends the game, so the
    // picture asked for in frame 5 must never be made.
    E2eResult result = game.runScript("1 key down\n"
                                      "2 key lctrl\n"
                                      "4 key lctrl\n",
                                      {"--screenshot", "0:" + intro, "--screenshot", "3:" + credits,
                                       "--screenshot", "5:" + late});
    // No frame limit is passed, so the last key has to end the run; a game that ignored it would
    // run on until the timeout.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(intro, PLAY_X, PLAY_Y), inScreenshot(testcolour::PLAY_BUTTON));
    EXPECT_EQ(bmpPixel(intro, QUIT_X, QUIT_Y), inScreenshot(testcolour::INTRO));
    EXPECT_EQ(bmpPixel(credits, 160, 120), inScreenshot(testcolour::CREDITS));
    EXPECT_FALSE(std::filesystem::exists(late)) << "the game ran on after the credits";
}

TEST_F(ShellEndToEnd, ClosingTheWindowInTheIntroShowsTheCreditsUntilConfirmed) {
    std::string credits = shot("credits");
    // The escape in frame 3 must not leave the credits: the picture from frame 4 still shows them,
    // and only the action in frame 5 ends the run.
    E2eResult result = game.runScript("1 quit\n"
                                      "3 key escape\n"
                                      "5 key lctrl\n",
                                      {"--screenshot", "4:" + credits});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(credits, 160, 120), inScreenshot(testcolour::CREDITS));
}

TEST_F(ShellEndToEnd, AClickOnTheQuitBoxShowsTheCreditsAndAClickThereEndsTheGame) {
    std::string held = shot("held"), credits = shot("credits");
    // The press of frame 1 is still held in frame 2, where the highlight is pictured; letting go
    // in frame 3 opens the credits. The pointer is not moved again, so the second click lands on
    // the same spot.
    E2eResult result =
        game.runScript("1 motion 60 150\n"
                       "1 press\n"
                       "3 release\n"
                       "5 press\n"
                       "6 release\n",
                       {"--screenshot", "2:" + held, "--screenshot", "4:" + credits});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(held, QUIT_X, QUIT_Y), inScreenshot(testcolour::QUIT_BUTTON))
        << "a held press highlights the button under the pointer";
    EXPECT_EQ(bmpPixel(credits, 160, 120), inScreenshot(testcolour::CREDITS));
}

TEST_F(ShellEndToEnd, VolumeKeysNeverMoveTheMenu) {
    std::string afterVolume = shot("volume"), afterDown = shot("down");
    // Frames 1 and 2 hold volume keys alone, so frame 3 must still show PLAY selected. The frame 4
    // picture already shows that frame's down key, which means a picture is taken after its
    // frame's input has been handled.
    E2eResult result = game.runScript(
        "1 key backspace\n"
        "2 key tab\n"
        "2 key backspace\n"
        "4 key down\n"
        "4 key tab\n",
        {"--frames", "6", "--screenshot", "3:" + afterVolume, "--screenshot", "4:" + afterDown});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(afterVolume, PLAY_X, PLAY_Y), inScreenshot(testcolour::PLAY_BUTTON));
    EXPECT_EQ(bmpPixel(afterVolume, QUIT_X, QUIT_Y), inScreenshot(testcolour::INTRO));
    // A volume key after a direction in the same frame leaves the direction standing.
    EXPECT_EQ(bmpPixel(afterDown, PLAY_X, PLAY_Y), inScreenshot(testcolour::INTRO));
    EXPECT_EQ(bmpPixel(afterDown, QUIT_X, QUIT_Y), inScreenshot(testcolour::QUIT_BUTTON));
}

TEST_F(ShellEndToEnd, HandheldDirectionCodesMoveTheMenuAndTheLastKeyOfAFrameWins) {
    std::string down = shot("down"), up = shot("up"), both = shot("both");
    // Codes 4 and 0 act as down and up. Frame 3 begins on PLAY, so if its down were the key
    // obeyed, QUIT would be highlighted in the picture.
    E2eResult result = game.runScript("1 key 4\n"
                                      "2 key 0\n"
                                      "3 key down\n"
                                      "3 keyup down\n"
                                      "3 key up\n",
                                      {"--frames", "4", "--screenshot", "1:" + down, "--screenshot",
                                       "2:" + up, "--screenshot", "3:" + both});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(down, QUIT_X, QUIT_Y), inScreenshot(testcolour::QUIT_BUTTON));
    EXPECT_EQ(bmpPixel(up, PLAY_X, PLAY_Y), inScreenshot(testcolour::PLAY_BUTTON));
    EXPECT_EQ(bmpPixel(both, PLAY_X, PLAY_Y), inScreenshot(testcolour::PLAY_BUTTON));
}

TEST_F(ShellEndToEnd, PlayStartsTheGameScreenOverTheWorldBackground) {
    std::string playing = shot("playing");
    // PLAY is selected from the start, so the action key alone starts the game. Frames count from
    // 0: a limit of 3 makes frame 2, the one pictured, the last.
    E2eResult result =
        game.runScript("1 key lctrl\n", {"--frames", "3", "--screenshot", "2:" + playing});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(playing, 160, 230), inScreenshot(testcolour::WORLD));
}

TEST_F(ShellEndToEnd, FrameLimitEndsTheGameWithoutInput) {
    E2eResult result = game.run({"--fast", "--frames", "10"});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}

TEST_F(ShellEndToEnd, AnUnparsableScriptLineFailsNamingTheLine) {
    // Comment lines count too: the bad line is the third of the file, although its frame number is
    // 2.
    std::string script = game.writeScript("# warm up\n"
                                          "1 key down\n"
                                          "2 jump\n");
    E2eResult result = game.run({"--fast", "--script", script});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(script + ":3:"), std::string::npos) << result.err;
}

TEST_F(ShellEndToEnd, ABadOptionPrintsTheUsageAndFails) {
    E2eResult result = game.run({"--frames", "soon"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("--frames"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: nightcone"), std::string::npos) << result.err;
}

// A forgotten value and a screenshot that cannot be saved stop the game before its window
// opens: it prints no trace, makes no file and ends with status 2.
TEST_F(ShellEndToEnd, AMissingValueOrScreenshotFolderStopsTheGameBeforeItStarts) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    std::string missing = makeTempDir() + "/missing";
    // Each error is searched for as a part of the output, so an entry may stop before the end of
    // the message. The last case uses a picture file as if it were a folder, which gives a
    // different system error from a folder that does not exist.
    const Case cases[] = {
        {{"--record", "--fast"}, "nightcone: --record needs a file name, not the option '--fast'"},
        {{"--fast", "--screenshot"}, "nightcone: --screenshot needs FRAME:PATH\n"},
        {{"--fast", "--frames", "5", "--screenshot", "2:" + missing + "/x.bmp"},
         "nightcone: " + missing + "/x.bmp: cannot save the screenshot there: No such file"},
        {{"--fast", "--frames", "5", "--window-screenshot",
          "2:" + game.path("assets/bg/intro.bmp") + "/x.bmp"},
         "cannot save the screenshot there: Not a directory"},
    };
    for (const Case& c : cases) {
        E2eResult result = game.run(c.args);
        EXPECT_EQ(result.exitStatus, 2) << result.err;
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << "the game started";
    }
    // Had the first case taken the option as its file name, the recording would be lying here.
    // Written as ./--fast, the same name is accepted, since it no longer begins with a dash.
    EXPECT_FALSE(std::filesystem::exists(game.path("--fast")));
    E2eResult dotted = game.run({"--fast", "--frames", "2", "--record", "./--fast"});
    EXPECT_EQ(dotted.exitStatus, 0) << dotted.err;
    EXPECT_TRUE(std::filesystem::exists(game.path("--fast")));
}

TEST_F(ShellEndToEnd, HelpListsTheOptions) {
    // Help that was asked for goes to standard output with status 0, while the usage after a bad
    // option goes to standard error with status 2.
    E2eResult result = game.run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    for (const char* option :
         {"--script", "--fast", "--frames", "--screenshot", "--clock", "--help", "--version"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

TEST_F(ShellEndToEnd, MissingIntroBackgroundEndsWithStatus252) {
    std::filesystem::remove(game.path("assets/bg/intro.bmp"));
    E2eResult result = game.run({"--fast", "--frames", "5"});
    EXPECT_EQ(result.exitStatus, 252);
}

// SDL starts without a sound device; only opening the mixer finds there is none.
TEST_F(ShellEndToEnd, NoAudioDeviceEndsWithStatus1AndTheReason) {
    // This replaces the whole list of extra variables rather than adding to it.
    game.environment = {"SDL_AUDIODRIVER=no-such-device"};
    E2eResult result = game.run({"--fast", "--frames", "5"});
    EXPECT_EQ(result.exitStatus, 1);
    // rfind with position 0 can match only at the very start, so this checks what the output
    // begins with.
    EXPECT_EQ(result.err.rfind("Unable to initialize audio: ", 0), 0u) << result.err;
    // The prefix and a newline alone would be equal in size; anything longer has text between
    // them.
    EXPECT_GT(result.err.size(), std::string("Unable to initialize audio: \n").size())
        << "the reason follows";
}

// Without the font every text is invisible and the game goes on: the pause menu shows its
// background and the cursor, and no letter.
TEST_F(ShellEndToEnd, WithoutTheFontThePauseMenuShowsNoTextAndTheGameGoesOn) {
    // Returns how many pixels of the paused picture are neither the popup's background nor the
    // cursor, which leaves the letters. The keys after frame 7 lead out of the menu to the end of
    // the game, so status 0 also shows that it kept answering input.
    auto pausePicture = [&](const std::string& name) {
        std::string paused = shot(name);
        E2eResult result = game.runScript("1 key lctrl\n"
                                          "5 key escape\n"
                                          "9 key escape\n"
                                          "11 key escape\n"
                                          "13 key down\n"
                                          "14 key down\n"
                                          "15 key lctrl\n"
                                          "17 key down\n"
                                          "18 key lctrl\n"
                                          "20 key lctrl\n",
                                          {"--screenshot", "7:" + paused});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        // An ASSERT cannot be used here, because it returns nothing and the lambda returns a
        // count. If loading fails, the EXPECT records it, the loop is skipped through its test of
        // picture, and the count is 0.
        SDL_Surface* picture = SDL_LoadBMP(paused.c_str());
        EXPECT_NE(picture, nullptr) << paused;
        const Rgb popup = inScreenshot(testcolour::POPUP);
        const Rgb arrow = inScreenshot(testcolour::ARROW);
        int letters = 0;
        for (int y = 0; picture && y < picture->h; y++)
            for (int x = 0; x < picture->w; x++) {
                Rgb colour = pixelAt(picture, x, y);
                letters += colour == popup || colour == arrow ? 0 : 1;
            }
        SDL_FreeSurface(picture);
        return letters;
    };
    // The run with the font has to come first: it proves that the count sees letters at all,
    // without which the 0 expected below would mean nothing. Both runs share one game folder, so
    // the font is gone for good once removed.
    ASSERT_GT(pausePicture("with-font"), 0) << "the texts show while the font is there";
    std::filesystem::remove(game.path("assets/font/shlop.ttf"));
    EXPECT_EQ(pausePicture("without-font"), 0);
}

// The same walk with the game's own generated assets, once the build has made them.
TEST(ShellWithGameAssets, IntroDownActionShowsTheCreditsAndActionEnds) {
    // The real artwork has no fixed test colours to compare with, so only a normal end within the
    // time allowed is checked.
    E2eRun game = E2eRun::inBuildDir();
    ASSERT_TRUE(gameAssetsBuilt());
    E2eResult result = game.runScript("1 key down\n"
                                      "2 key lctrl\n"
                                      "4 key lctrl\n");
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}

} // namespace
