#include "e2erun.h"
#include "testsupport.h"

#include <SDL/SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// An installed game goes on from the night last played when the menu entry starts it with
// --continue; without the option it keeps nothing between runs.
namespace {

namespace fs = std::filesystem;

const std::string PLAY = "1 key lctrl\n";
const std::vector<std::string> SHIFT = {"--frames", "30", "--clock", "1700000000"};

bool printableLines(const std::string& text) {
    for (char c : text)
        if (c != '\n' && (c < ' ' || c > '~'))
            return false;
    return true;
}

class Continue : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(gameAssetsBuilt()); }

    // A run of the game with the player's state under stateHome, no start level file in the
    // way and a game started on the intro's first frame; extra options follow the shift's.
    E2eResult play(const std::vector<std::string>& extra, const std::string& script = PLAY) {
        E2eRun run = E2eRun::withGameAssets("");
        run.environment = {"XDG_STATE_HOME=" + stateHome, "HOME=" + home};
        std::vector<std::string> args = SHIFT;
        args.insert(args.end(), extra.begin(), extra.end());
        return run.runScript(script, args);
    }
    void keep(const std::string& night) {
        fs::create_directories(stateHome + "/nightcone");
        std::ofstream(nightFile) << night;
    }

    std::string stateHome = makeTempDir();
    std::string home = makeTempDir();
    std::string nightFile = stateHome + "/nightcone/night";
};

TEST_F(Continue, StartsAtTheNightAnEarlierRunStarted) {
    E2eResult chosen = play({"--continue", "--level", "6"});
    ASSERT_EQ(chosen.exitStatus, 0) << chosen.err;
    EXPECT_EQ(chosen.err, "");
    EXPECT_EQ(readFile(nightFile), "6\n");
    E2eResult continued = play({"--continue"});
    EXPECT_EQ(continued.exitStatus, 0) << continued.err;
    EXPECT_EQ(continued.err, "");
    EXPECT_EQ(continued.out, chosen.out);
    EXPECT_NE(continued.out, play({}).out) << "night 6 is not night 1";
    EXPECT_EQ(readFile(nightFile), "6\n");
}

TEST_F(Continue, LevelHoldsOverTheKeptNight) {
    keep("6\n");
    E2eResult chosen = play({"--continue", "--level", "3"});
    EXPECT_EQ(chosen.exitStatus, 0) << chosen.err;
    EXPECT_EQ(chosen.out, play({"--level", "3"}).out);
    EXPECT_EQ(readFile(nightFile), "3\n");
}

// The night after a night survived is the one kept once the player goes on to it.
TEST_F(Continue, KeepsTheNextNightOnceThePlayerGoesOnToIt) {
    const std::string won = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/level0_won/";
    E2eRun run = E2eRun::withGameAssets("0\n");
    run.environment = {"XDG_STATE_HOME=" + stateHome, "HOME=" + home};
    // The recorded win ends on the level complete popup, which the action key confirms.
    std::string script = run.writeScript(readFile(won + "script.txt") + "3100 key lctrl\n");
    E2eResult result = run.run(
        {"--fast", "--continue", "--clock", "1700000000", "--script", script, "--frames", "3120"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(countOf(result.out, "GAME ENGINE: CREATE LEVEL *"), 2);
    EXPECT_EQ(readFile(nightFile), "2\n");
}

// The gold letters above PLAY, as a screenshot of the title has them: the title's strip
// between its subtitle and its menu, one string of a row's gold pixels for each row.
std::string goldAbovePlay(const std::string& screenshot) {
    SDL_Surface* shot = SDL_LoadBMP(screenshot.c_str());
    if (!shot)
        return "no screenshot";
    const Rgb gold = inScreenshot(Rgb{255, 210, 70});
    std::string letters;
    for (int y = 94; y < 108; y++) {
        for (int x = 0; x < 130; x++)
            letters += pixelAt(shot, x, y) == gold ? '#' : '.';
        letters += '\n';
    }
    SDL_FreeSurface(shot);
    return letters;
}

// With --continue the title names the night PLAY goes on to; without it, nothing is there.
TEST_F(Continue, TheTitleNamesTheNightPlayStarts) {
    auto title = [&](const std::vector<std::string>& options) {
        std::string shot = makeTempDir() + "/title.bmp";
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--screenshot", "2:" + shot});
        EXPECT_EQ(play(args, "").exitStatus, 0);
        return goldAbovePlay(shot);
    };
    std::string plain = title({});
    EXPECT_EQ(countOf(plain, "#"), 0) << plain;
    keep("7\n");
    std::string seventh = title({"--continue"});
    EXPECT_GT(countOf(seventh, "#"), 40) << seventh;
    keep("12\n");
    std::string twelfth = title({"--continue"});
    EXPECT_NE(twelfth, seventh) << "the night, not only a word, is named";
    EXPECT_EQ(title({"--continue", "--level", "7"}), seventh) << "--level holds on the title too";
}

// Each result counts the palms of its shift towards the night's best, which the next run reads
// back: a lost shift keeps 0, a won one its money.
TEST_F(Continue, KeepsTheBestPalmsOfEachNight) {
    const std::string golden = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/";
    const std::string bestFile = stateHome + "/nightcone/bestpalms";
    auto replay = [&](const std::string& name) {
        E2eRun run = E2eRun::withGameAssets("0\n");
        run.environment = {"XDG_STATE_HOME=" + stateHome, "HOME=" + home};
        std::string frames = linesOf(readFile(golden + name + "/expected.txt"))[0].substr(7);
        E2eResult result = run.run({"--fast", "--continue", "--clock", "1700000000", "--script",
                                    golden + name + "/script.txt", "--frames", frames});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err.find("best palms"), std::string::npos) << result.err;
    };
    replay("level0_lost");
    EXPECT_EQ(readFile(bestFile), "1 0\n");
    replay("level0_won");
    EXPECT_EQ(readFile(bestFile), "1 24\n") << "the money the recorded win ends with";
    replay("level0_lost");
    EXPECT_EQ(readFile(bestFile), "1 24\n") << "a worse shift keeps the best";
}

// A best that cannot be kept costs a line once the shift ends, and the game plays on.
TEST_F(Continue, BestPalmsThatCannotBeKeptNeverStopTheGame) {
    keep("1\n");
    fs::create_directories(stateHome + "/nightcone/bestpalms");
    const std::string lost = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/level0_lost/";
    E2eRun run = E2eRun::withGameAssets("0\n");
    run.environment = {"XDG_STATE_HOME=" + stateHome, "HOME=" + home};
    E2eResult result = run.run({"--fast", "--continue", "--clock", "1700000000", "--script",
                                lost + "script.txt", "--frames", "3420"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(countOf(result.err, "\n"), 1) << result.err;
    EXPECT_NE(result.err.find("cannot keep the best palms"), std::string::npos) << result.err;
}

struct BadState {
    const char* name;
    const char* content; // null for no file, "/" for a folder in its place
};

void PrintTo(const BadState& c, std::ostream* out) {
    *out << c.name;
}

class BadStateFile : public Continue, public ::testing::WithParamInterface<BadState> {};

// A night that cannot be read costs one line on standard error, in printable text, and the game
// runs as it would without the option.
TEST_P(BadStateFile, IsIgnoredWithOneLine) {
    if (GetParam().content && std::string(GetParam().content) == "/")
        fs::create_directories(nightFile);
    else if (GetParam().content)
        keep(GetParam().content);
    E2eResult result = play({"--continue"}, "");
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(countOf(result.err, "\n"), 1) << result.err;
    EXPECT_EQ(result.err.rfind("nightcone: " + nightFile + ": ", 0), 0u) << result.err;
    EXPECT_TRUE(printableLines(result.err)) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadStateFile,
                         ::testing::Values(BadState{"Missing", nullptr},
                                           BadState{"Unreadable", "/"}, BadState{"Empty", ""},
                                           BadState{"NightZero", "0\n"},
                                           BadState{"PastTheLastNight", "21\n"},
                                           BadState{"NotANumber", "night 5\n"},
                                           BadState{"TerminalEscapes", "\x1b]0;pwned\x07\x1b[2J"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Continue, ABadNightStartsTheFirstNightAndKeepsIt) {
    keep("21\n");
    E2eResult result = play({"--continue"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, play({}).out);
    EXPECT_EQ(readFile(nightFile), "1\n");
}

// A night that cannot be kept costs a line, and the game plays on.
TEST_F(Continue, AStateFolderThatCannotBeMadeNeverStopsTheGame) {
    stateHome = makeTempDir() + "/file";
    std::ofstream(stateHome) << "in the way";
    E2eResult result = play({"--continue"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, play({}).out);
    EXPECT_NE(result.err.find(stateHome + "/nightcone: cannot make the folder: "),
              std::string::npos)
        << result.err;
}

TEST_F(Continue, WithoutTheOptionNothingIsWritten) {
    E2eResult result = play({"--level", "4"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(fs::is_empty(stateHome));
    EXPECT_TRUE(fs::is_empty(home));
}

// Recordings travel in bug reports: a stranger's bytes in a script or an option come back in
// the message as printable text, and the game does not start.
TEST(StrangersInput, NeverReachesTheTerminal) {
    const std::string retitle = "\x1b]0;pwned\x07\x1b[2J";
    E2eRun run = E2eRun::withGameAssets("0");
    const std::vector<std::vector<std::string>> commands = {
        {"--fast", "--script", run.writeScript("1 key " + retitle + "\n")},
        {"--fast", "--script", run.writeScript("5 " + retitle + "\n", "bug" + retitle + ".txt")},
        {"--level", retitle},
        {"--" + retitle},
        {"--record", makeTempDir() + "/" + retitle + "/session.txt"},
    };
    for (const std::vector<std::string>& command : commands) {
        E2eResult result = run.run(command);
        EXPECT_EQ(result.exitStatus, 2) << result.err;
        EXPECT_NE(result.err.find("\\x1b]0;pwned\\x07\\x1b[2J"), std::string::npos) << result.err;
        EXPECT_TRUE(printableLines(result.err)) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace

namespace {

// What the hints taught is kept beside the night: after the recorded win, the player has
// survived a night and done the steps of serving. A file that cannot be written costs one line
// and nothing of the play.
TEST_F(Continue, KeepsWhatTheHintsTaught) {
    const std::string won = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/level0_won/";
    const std::string hintFile = stateHome + "/nightcone/hints";
    auto playWon = [&] {
        E2eRun run = E2eRun::withGameAssets("0\n");
        run.environment = {"XDG_STATE_HOME=" + stateHome, "HOME=" + home};
        std::string script = run.writeScript(readFile(won + "script.txt"));
        return run.run({"--fast", "--continue", "--clock", "1700000000", "--script", script,
                        "--frames", "3100"});
    };
    E2eResult first = playWon();
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    std::string kept = readFile(hintFile);
    EXPECT_EQ(kept.rfind("survived 1\nsteps ", 0), 0u) << kept;
    EXPECT_EQ(kept.find("steps 0\n"), std::string::npos) << kept;

    fs::remove(hintFile);
    fs::create_directories(hintFile);
    E2eResult refused = playWon();
    EXPECT_EQ(refused.exitStatus, 0) << refused.err;
    EXPECT_EQ(refused.out, first.out);
    EXPECT_EQ(countOf(refused.err, "cannot keep the hints"), 1) << refused.err;
}

} // namespace
