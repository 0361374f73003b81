#include "e2erun.h"
#include "scenefixture.h"
#include "soakplay.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string CREATE_LEVEL = "********** GAME ENGINE: CREATE LEVEL **********";
const std::string CREATE_LEVEL_DONE = "********** GAME ENGINE: CREATE LEVEL - Done **********";
const std::string CLEAR_LEVEL = "********** GAME ENGINE: CLEAR LEVEL **********";
const std::string CLEAR_LEVEL_DONE = "********** GAME ENGINE: CLEAR LEVEL - Done **********";

// How long each run plays. NIGHTCONE_SOAK_FRAMES makes it a full soak, which also waits for
// level outcomes and survives levels; without it the runs are short enough for every test run.
struct SoakSize {
    long frames = 1000;
    bool full = false;
    unsigned seed = 7;
};

SoakSize soakSize() {
    SoakSize size;
    if (const char* frames = getenv("NIGHTCONE_SOAK_FRAMES")) {
        size.frames = atol(frames);
        size.full = true;
    }
    if (const char* seed = getenv("NIGHTCONE_SOAK_SEED"))
        size.seed = unsigned(atol(seed));
    return size;
}

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every level created is cleared before the next one: the lines run clear, create, clear,
// create, ..., from the clear before the first game to the level the game was left in, each
// with its "Done" line before the next begins.
::testing::AssertionResult createdAndClearedInPairs(const std::string& trace) {
    const std::string cycle[] = {CLEAR_LEVEL, CLEAR_LEVEL_DONE, CREATE_LEVEL, CREATE_LEVEL_DONE};
    size_t count = 0;
    for (const std::string& line : linesOf(trace)) {
        if (std::find(std::begin(cycle), std::end(cycle), line) == std::end(cycle))
            continue;
        if (line != cycle[count % 4])
            return ::testing::AssertionFailure() << "line " << count << " of the level lines is '"
                                                 << line << "', not '" << cycle[count % 4] << "'";
        count++;
    }
    if (count == 0 || count % 4 != 0)
        return ::testing::AssertionFailure() << count << " level lines, the last pair unfinished";
    return ::testing::AssertionSuccess();
}

// The first line where the two traces part, for a readable failure.
std::string firstDifference(const std::string& game, const std::string& shadow) {
    std::vector<std::string> a = linesOf(game), b = linesOf(shadow);
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        std::string left = i < a.size() ? a[i] : "(end)", right = i < b.size() ? b[i] : "(end)";
        if (left != right)
            return "line " + std::to_string(i) + ": game '" + left + "', shadow '" + right + "'";
    }
    return "";
}

// The trace from the clear before the first game on: what a level's play printed.
std::string fromFirstGame(const std::string& trace) {
    size_t at = trace.find(CLEAR_LEVEL);
    return at == std::string::npos ? "" : trace.substr(at);
}

// The real game, headless and fast, played for thousands of frames from each start level by
// seeded random input that goes through the intro, the levels, the selector, the pause menu,
// every popup and the credits. In the sanitizer build any memory fault, leak or undefined
// behaviour ends the game with a report; here the run must end cleanly through the credits at
// the frame the shadow shell expects, with the same trace as the shadow's.
class Soak : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(Soak, RandomPlayGoesThroughEveryScreenAndEndsCleanly) {
    if (!fs::exists(std::string(NIGHTCONE_BUILD_DIR) + "/assets/osd/world0.bmp"))
        GTEST_SKIP() << "no generated assets";
    const int level = GetParam();
    const SoakSize size = soakSize();
    Soakplay::Goals goals;
    goals.frames = size.frames;
    goals.outcomes = size.full;
    goals.levelWon = size.full && level % 4 == 3;
    goals.gameWon = size.full && level == 19;
    goals.levelLost = size.full && level % 4 == 1;
    goals.windowClose = level % 2 == 0;

    std::string script, shadowTrace;
    Soakplay::Seen seen;
    {
        // The shadow's sound messages say nothing here: it has no music and short effects.
        testing::internal::CaptureStderr();
        TraceCapture trace;
        Soakplay soak(*engine, testScreen(), level, size.seed * 100 + unsigned(level));
        script = soak.play(goals);
        seen = soak.seen;
        shadowTrace = trace.text();
        testing::internal::GetCapturedStderr();
    }
    printf("Soak from level %d: %ld frames, %d levels created, %d survived, %d failed, %d game "
           "complete, %d pauses, %d frames in the selector, %d returns to the intro\n",
           level, seen.lastFrame + 1, seen.levelsCreated, seen.levelsComplete, seen.levelsFailed,
           seen.gamesComplete, seen.pauses, seen.selectorFrames, seen.introVisits);
    EXPECT_GE(seen.lastFrame + 1, size.frames);
    for (int row = 0; row < 3; row++)
        EXPECT_GT(seen.pauseChoices[row], 0) << "pause menu row " << row;
    EXPECT_GT(seen.selectorFrames, 0);
    EXPECT_EQ(seen.credits, 1);
    if (goals.outcomes) {
        EXPECT_GT(seen.levelsComplete + seen.levelsFailed, 0);
    }
    if (goals.levelWon) {
        EXPECT_GT(seen.levelsComplete, 0);
    }
    if (goals.gameWon) {
        EXPECT_GT(seen.gamesComplete, 0);
    }
    if (goals.levelLost) {
        EXPECT_GT(seen.levelsFailed, 0);
    }

    E2eRun game = E2eRun::withGameAssets(std::to_string(level) + "\n");
    std::string scriptPath = game.writeScript(script, "soak.txt");
    std::string last = makeTempDir() + "/last.bmp", after = makeTempDir() + "/after.bmp";
    E2eResult result = game.run({"--fast", "--clock", std::to_string(PINNED_CLOCK), "--script",
                                 scriptPath, "--frames", std::to_string(seen.lastFrame + 2),
                                 "--screenshot", std::to_string(seen.lastFrame) + ":" + last,
                                 "--screenshot", std::to_string(seen.lastFrame + 1) + ":" + after},
                                900);
    std::string kept = std::string(NIGHTCONE_BUILD_DIR) + "/soak-level" + std::to_string(level) +
                       "-seed" + std::to_string(size.seed) + ".txt";
    SCOPED_TRACE("the script is kept in " + kept);

    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err.substr(0, 4000);
    EXPECT_TRUE(fs::exists(last)) << "the game ended before the credits were confirmed";
    EXPECT_FALSE(fs::exists(after)) << "the game ran on after the credits were confirmed";
    EXPECT_EQ(result.err.find("Assertion"), std::string::npos) << result.err.substr(0, 4000);
    EXPECT_EQ(result.err.find("dropped"), std::string::npos);
    EXPECT_TRUE(createdAndClearedInPairs(result.out));
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), seen.levelsCreated);
    EXPECT_EQ(countOf(result.out, "level complete !!!!"), seen.levelsComplete);
    EXPECT_EQ(countOf(result.out, "game over !!!!"), seen.levelsFailed);
    std::string gamePlay = fromFirstGame(result.out), shadowPlay = fromFirstGame(shadowTrace);
    EXPECT_TRUE(gamePlay == shadowPlay) << firstDifference(gamePlay, shadowPlay);

    if (HasFailure())
        fs::copy_file(scriptPath, kept, fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(StartLevels, Soak, ::testing::Range(0, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
