#include "e2erun.h"
#include "rules/leveldata.h"
#include "scenefixture.h"
#include "soakplay.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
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

std::string lastLines(const std::string& text, size_t count) {
    std::vector<std::string> lines = linesOf(text);
    std::string last;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); i++)
        last += lines[i] + "\n";
    return last;
}

// The trace from the clear before the first game on: what a level's play printed.
std::string fromFirstGame(const std::string& trace) {
    size_t at = trace.find(CLEAR_LEVEL);
    return at == std::string::npos ? "" : trace.substr(at);
}

// Plays seeded random input against the real game, headless and fast, in the game's working
// folder. The game's own shell, playing the same input in this process (the shadow), steers
// the script as it is written (see Soakplay); the game must end cleanly through the credits at
// the frame the shadow expects, with the shadow's trace. In the sanitizer build any memory
// fault, leak or undefined behaviour ends the game with a report and fails the run.
class SoakTest : public SceneTest {
  protected:
    Soakplay::Seen playAndCheck(const E2eRun& game, std::optional<int> startLevel,
                                const Soakplay::Goals& goals, unsigned seed,
                                const std::string& name) {
        std::string script, shadowTrace;
        Soakplay::Seen seen;
        {
            // The shadow's sound messages say nothing: it has no music and short effects.
            testing::internal::CaptureStderr();
            TraceCapture trace;
            Soakplay soak(*engine, testScreen(), *soundplayer, startLevel, seed);
            script = soak.play(goals);
            seen = soak.seen;
            shadowTrace = trace.text();
            testing::internal::GetCapturedStderr();
        }
        EXPECT_GE(seen.lastFrame + 1, goals.frames);
        for (int row = 0; row < 3; row++)
            EXPECT_GT(seen.pauseChoices[row], 0) << "pause menu row " << row;
        EXPECT_GT(seen.selectorFrames, 0);
        EXPECT_EQ(seen.credits, 1);

        std::string scriptPath = game.writeScript(script, "soak.txt");
        std::string last = makeTempDir() + "/last.bmp", after = makeTempDir() + "/after.bmp";
        result = game.run({"--fast", "--clock", std::to_string(PINNED_CLOCK), "--script",
                           scriptPath, "--frames", std::to_string(seen.lastFrame + 2),
                           "--screenshot", std::to_string(seen.lastFrame) + ":" + last,
                           "--screenshot", std::to_string(seen.lastFrame + 1) + ":" + after},
                          900);
        std::string kept = std::string(NIGHTCONE_BUILD_DIR) + "/soak-" + name + "-seed" +
                           std::to_string(seed) + ".txt";
        SCOPED_TRACE("the script is kept in " + kept);

        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitStatus, 0) << result.err.substr(0, 4000);
        EXPECT_TRUE(fs::exists(last))
            << "the game ended before the credits were confirmed (a SIGTERM or SIGINT from outside "
               "closes the window too); its last words:\n"
            << lastLines(result.out, 5) << lastLines(result.err, 5);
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
        return seen;
    }

    E2eResult result;
};

// Thousands of frames from each start level, through the intro, the levels, the selector, the
// pause menu, every popup and the credits; a full soak also waits for levels to be lost and won,
// and plays a whole campaign from level 0.
class Soak : public SoakTest, public ::testing::WithParamInterface<int> {};

TEST_P(Soak, RandomPlayGoesThroughEveryScreenAndEndsCleanly) {
    ASSERT_TRUE(gameAssetsBuilt());
    const int level = GetParam();
    const SoakSize size = soakSize();
    Soakplay::Goals goals;
    goals.frames = size.frames;
    goals.outcomes = size.full;
    goals.levelWon = size.full && level % 4 == 3;
    goals.gameWon = size.full && level == LAST_LEVEL;
    goals.campaign = size.full && level == 0;
    goals.levelLost = size.full && level % 4 == 1;
    goals.windowClose = level % 2 == 0;

    E2eRun game = E2eRun::withGameAssets(std::to_string(level) + "\n");
    Soakplay::Seen seen = playAndCheck(game, level, goals, size.seed * 100 + unsigned(level),
                                       "level" + std::to_string(level));
    printf("Soak from level %d: %ld frames, %d levels created, %d survived, %d failed, %d game "
           "complete, %d pauses, %d frames in the selector, %d returns to the intro\n",
           level, seen.lastFrame + 1, seen.levelsCreated, seen.levelsComplete, seen.levelsFailed,
           seen.gamesComplete, seen.pauses, seen.selectorFrames, seen.introVisits);
    if (goals.outcomes) {
        EXPECT_GT(seen.levelsComplete + seen.levelsFailed, 0);
    }
    if (goals.levelWon) {
        EXPECT_GT(seen.levelsComplete, 0);
    }
    if (goals.gameWon || goals.campaign) {
        EXPECT_GT(seen.gamesComplete, 0);
    }
    if (goals.campaign) {
        EXPECT_GE(seen.levelsComplete, LEVEL_COUNT);
    }
    if (goals.levelLost) {
        EXPECT_GT(seen.levelsFailed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(StartLevels, Soak, ::testing::Range(0, LEVEL_COUNT),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Damage done to a copy of the game's files before a run.
struct Damage {
    const char* name;
    void (*apply)(const E2eRun& game);
    std::optional<int> startLevel; // the level the start level file names, if any
    bool effectsLost = false;      // every sound effect fails to load, with its message
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Replaces the link to a folder of the game's files with a copy the test may damage.
std::string ownCopy(const E2eRun& game, const std::string& part) {
    std::string copy = game.path("assets/" + part);
    fs::remove(copy);
    fs::copy(std::string(NIGHTCONE_BUILD_DIR) + "/assets/" + part, copy,
             fs::copy_options::recursive);
    return copy;
}

// Every picture but the intro's, which the game cannot start without.
void damagePictures(const E2eRun& game, void (*damage)(const fs::path&)) {
    for (const char* part : {"bg", "osd"})
        for (const fs::directory_entry& file : fs::directory_iterator(ownCopy(game, part)))
            if (file.path().filename() != "intro.bmp" || part != std::string("bg"))
                damage(file.path());
}

void damageSounds(const E2eRun& game, void (*damage)(const fs::path&)) {
    for (const fs::directory_entry& file : fs::directory_iterator(ownCopy(game, "sfx")))
        damage(file.path());
}

void empty(const fs::path& file) {
    fs::resize_file(file, 0);
}
void cutShort(const fs::path& file) {
    fs::resize_file(file, std::min<uintmax_t>(fs::file_size(file), 30));
}
void text(const fs::path& file) {
    std::ofstream(file) << "not what the name says\n";
}
void removed(const fs::path& file) {
    fs::remove(file);
}

void writeStartLevel(const E2eRun& game, const std::string& content) {
    std::ofstream(game.path("assets/start_level.txt"), std::ios::binary) << content;
}

const Damage DAMAGES[] = {
    {"PicturesEmpty", [](const E2eRun& g) { damagePictures(g, empty); }, 0},
    {"PicturesCutShort", [](const E2eRun& g) { damagePictures(g, cutShort); }, 0},
    {"PicturesOfText", [](const E2eRun& g) { damagePictures(g, text); }, 0},
    {"PicturesMissing", [](const E2eRun& g) { damagePictures(g, removed); }, 0},
    {"FontMissing", [](const E2eRun& g) { fs::remove(g.path("assets/font")); }, 0},
    {"FontOfText", [](const E2eRun& g) { text(ownCopy(g, "font") + "/shlop.ttf"); }, 0},
    {"SoundsEmpty", [](const E2eRun& g) { damageSounds(g, empty); }, 0, true},
    {"SoundsCutShort", [](const E2eRun& g) { damageSounds(g, cutShort); }, 0, true},
    {"SoundsOfText", [](const E2eRun& g) { damageSounds(g, text); }, 0, true},
    {"SoundsMissing", [](const E2eRun& g) { fs::remove(g.path("assets/sfx")); }, 0, true},
    {"StartLevelMissing", [](const E2eRun& g) { fs::remove(g.path("assets/start_level.txt")); },
     std::nullopt},
    {"StartLevelEmpty", [](const E2eRun& g) { writeStartLevel(g, ""); }, std::nullopt},
    {"StartLevelWhiteSpace", [](const E2eRun& g) { writeStartLevel(g, " \n\t\n"); }, std::nullopt},
    {"StartLevelTextAfterTheNumber", [](const E2eRun& g) { writeStartLevel(g, "7abc"); }, 7},
    {"StartLevelMinusZero", [](const E2eRun& g) { writeStartLevel(g, "-0"); }, 0},
    {"StartLevelPlusThree", [](const E2eRun& g) { writeStartLevel(g, "+3"); }, 3},
    {"StartLevelLast", [](const E2eRun& g) { writeStartLevel(g, std::to_string(LAST_LEVEL)); },
     LAST_LEVEL},
    {"StartLevelPastTheLast",
     [](const E2eRun& g) { writeStartLevel(g, std::to_string(LAST_LEVEL + 1)); }, std::nullopt},
    {"StartLevelFortyDigits", [](const E2eRun& g) { writeStartLevel(g, std::string(40, '9')); },
     std::nullopt},
    {"StartLevelBinary",
     [](const E2eRun& g) {
         writeStartLevel(g, std::string("\x01\x80\xff\0"
                                        "3",
                                        5));
     },
     std::nullopt},
    {"StartLevelIsADirectory",
     [](const E2eRun& g) {
         fs::remove(g.path("assets/start_level.txt"));
         fs::create_directory(g.path("assets/start_level.txt"));
     },
     std::nullopt},
};

// Whatever is wrong with the game's files, the game goes on: a damaged picture is not drawn,
// without the font no text shows, a damaged sound is reported and stays silent, and a start
// level file that names no level leaves the level where it was.
class SoakOnDamagedFiles : public SoakTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SoakOnDamagedFiles, TheGameGoesOnAndEndsCleanly) {
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun game = E2eRun::withGameAssets("0\n");
    GetParam().apply(game);
    Soakplay::Goals goals;
    goals.frames = 600;
    goals.windowClose = GetParam().effectsLost;
    playAndCheck(game, GetParam().startLevel, goals, soakSize().seed, GetParam().name);
    if (GetParam().effectsLost) {
        EXPECT_EQ(countOf(result.err, "Unable to load WAV file: "), 14) << result.err;
        EXPECT_GT(countOf(result.err, "Unable to play the WAV file: "), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SoakOnDamagedFiles, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
