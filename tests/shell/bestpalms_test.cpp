/*
 * Drives the record of best palms through its text form, its file and its update rule, then checks
 * the lines shown under a result. In memory a night is an index from 0, in the file it is written
 * from 1, so the tests cross between the two. Reading has no error to report: whatever cannot be
 * used comes back as no bests, while a failed write returns false with a reason.
 */
#include "shell/bestpalms.h"
#include "shell/resultfigures.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// The player's best palms of each night, kept beside the night with --continue.
namespace {

namespace fs = std::filesystem;

// Starts from no bests, so nights not listed stay at BEST_PALMS_NONE; the first number of a pair
// is the index from 0.
BestPalms bests(std::initializer_list<std::pair<int, int>> levelsAndPalms) {
    BestPalms best = bestpalmsNone();
    for (auto [level, palms] : levelsAndPalms)
        best[level] = palms;
    return best;
}

TEST(BestPalms, LieBesideTheKeptNight) {
    EXPECT_EQ(bestpalmsPath("/var/state/nightcone/night"), "/var/state/nightcone/bestpalms");
}

TEST(BestPalms, AreKeptAndReadBack) {
    std::string path = makeTempDir() + "/nightcone/bestpalms";
    BestPalms kept = bests({{0, 7}, {4, 0}, {19, 123}});
    std::string problem;
    ASSERT_TRUE(bestpalmsWrite(path, kept, problem)) << problem;
    // Index 0 is written as night 1 and index 19 as night 20. A best of 0 palms keeps its line,
    // since it differs from having none.
    EXPECT_EQ(readFile(path), "1 7\n5 0\n20 123\n");
    EXPECT_EQ(bestpalmsRead(path), kept);
    // Writing again replaces the old lines, else the three bests above would come back.
    ASSERT_TRUE(bestpalmsWrite(path, bestpalmsNone(), problem)) << problem;
    EXPECT_EQ(bestpalmsRead(path), bestpalmsNone());
}

TEST(BestPalms, CountOnlyAShiftThatBeatsTheBest) {
    BestPalms best = bestpalmsNone();
    EXPECT_FALSE(bestpalmsRecord(best, 2, 5)) << "the first shift sets the best, beats none";
    EXPECT_EQ(best[2], 5);
    // Equalling the best is not beating it.
    EXPECT_FALSE(bestpalmsRecord(best, 2, 5));
    EXPECT_FALSE(bestpalmsRecord(best, 2, 3));
    EXPECT_EQ(best[2], 5);
    EXPECT_TRUE(bestpalmsRecord(best, 2, 9));
    EXPECT_EQ(best[2], 9);
    EXPECT_EQ(best[1], BEST_PALMS_NONE);
}

// A damaged file means only that no best is shown.
TEST(BestPalms, FromADamagedTextAreNone) {
    // One bad line costs the whole text: with night 1 given twice, even its first value is
    // dropped. Night 20 is accepted above, 0 and 21 are not.
    for (const char* text : {"1\n", "0 5\n", "21 5\n", "1 -3\n", "1 5 6\n", "1 5\n1 6\n", "one 5\n",
                             "1 99999999999\n", "\x1b[2J 5\n"})
        EXPECT_EQ(bestpalmsParse(text), bestpalmsNone()) << text;
    EXPECT_EQ(bestpalmsParse(""), bestpalmsNone());
    EXPECT_EQ(bestpalmsParse("3 4"), bests({{2, 4}})) << "the last line needs no line end";
}

TEST(BestPalms, FromAFileThatCannotBeReadAreNone) {
    std::string folder = makeTempDir();
    EXPECT_EQ(bestpalmsRead(folder + "/missing"), bestpalmsNone());
    fs::create_directories(folder + "/adir");
    EXPECT_EQ(bestpalmsRead(folder + "/adir"), bestpalmsNone());
    std::ofstream(folder + "/huge") << std::string(5000, '1');
    EXPECT_EQ(bestpalmsRead(folder + "/huge"), bestpalmsNone());
}

TEST(BestPalms, InAFolderThatCannotBeMadeAreNotKeptAndSaySo) {
    std::string blocker = makeTempDir() + "/file";
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the test runs with.
    std::ofstream(blocker) << "in the way";
    std::string problem;
    EXPECT_FALSE(bestpalmsWrite(blocker + "/nightcone/bestpalms", bests({{0, 1}}), problem));
    EXPECT_NE(problem.find("cannot make the folder"), std::string::npos) << problem;
}

// The figures under a result: palms against the goal with the best, the customers, the cause.
TEST(ResultFigures, SayWhatTheShiftCameTo) {
    ShiftResult lost;
    lost.goal = 6;
    lost.lost = true;
    lost.tally.palms = 4;
    lost.tally.served = 2;
    // Those gone include the served: 5 gone less 2 served gives the 3 lost expected below.
    lost.tally.customersGone = 5;
    lost.tally.refused = 1;
    lost.tally.openAtTimeUp = 0;
    lost.best = 5;
    ShiftResultLines lines = resultfiguresLines(lost);
    EXPECT_EQ(lines.palms, "PALMS: 4 OF 6   BEST: 5");
    EXPECT_EQ(lines.customers, "SERVED 2  LOST 3  REFUSED 1  TIPS 0");
    EXPECT_EQ(lines.cause, "3 CUSTOMERS LEFT ANGRY");

    ShiftResult won = lost;
    won.lost = false;
    won.tally.palms = 9;
    won.tally.tips = 2;
    won.newBest = true;
    won.best = 9;
    lines = resultfiguresLines(won);
    EXPECT_EQ(lines.palms, "PALMS: 9 OF 6   NEW BEST!");
    EXPECT_EQ(lines.customers, "SERVED 2  LOST 3  REFUSED 1  TIPS 2");
    EXPECT_EQ(lines.cause, "") << "a night survived needs no cause";
}

} // namespace
