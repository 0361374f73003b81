/*
 * Checks the small text file that keeps the night between two runs of the game. The game counts
 * levels from 0 and the file counts nights from 1, so a test that keeps "4" expects level 3. A
 * write goes to a new file beside the old one, which it then replaces; that is why several tests
 * look at the names in the folder as well as at the content. Each test works in a temporary folder
 * from the fixture.
 */
#include "shell/nightstate.h"
#include "testsupport.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The night the desktop game goes on from with --continue.
namespace {

namespace fs = std::filesystem;

// The names in the folder, sorted.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so only sorted names can be compared with a written
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

class Nightstate : public ::testing::Test {
  protected:
    // The folder must be declared before the path: members are initialised in the order of their
    // declaration, and the path is built from it. The nightcone folder inside does not exist until
    // keep() or a write makes it.
    std::string folder = makeTempDir();
    std::string path = folder + "/nightcone/night";

    // Puts the content in place without nightstateWrite, so a test can start from text the game
    // would not write.
    void keep(const std::string& content) {
        fs::create_directories(folder + "/nightcone");
        std::ofstream(path, std::ios::binary) << content;
    }
    // The problem is emptied first, so a message left by an earlier call cannot be taken for one
    // of this read.
    std::optional<int> read() {
        problem.clear();
        return nightstateRead(path, problem);
    }
    std::string problem;
};

TEST_F(Nightstate, AWrittenNightIsReadBack) {
    // 0 and 19 are the first and the last level, kept as "1" and "20"; level 7 is kept as "8".
    for (int level : {0, 7, 19}) {
        ASSERT_TRUE(nightstateWrite(path, level, problem)) << problem;
        EXPECT_EQ(readFile(path), std::to_string(level + 1) + "\n");
        EXPECT_EQ(read(), level) << problem;
    }
    EXPECT_EQ(fs::status(folder + "/nightcone").type(), fs::file_type::directory);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/nightcone"), {}), 1)
        << "no new file is left behind";
}

TEST_F(Nightstate, ReadsANightWithWhiteSpaceAround) {
    keep(" 12 \n\n");
    EXPECT_EQ(read(), 11) << problem;
}

struct BadState {
    const char* name;
    std::string content;
    std::string problem; // after the path and ": "
};

void PrintTo(const BadState& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in Test a second time.
class BadNightstate : public Nightstate, public ::testing::WithParamInterface<BadState> {};

// Anything but a night gives nothing, with one printable line that says why.
TEST_P(BadNightstate, GivesNothingAndOnePrintableLine) {
    keep(GetParam().content);
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(problem, path + ": " + GetParam().problem);
}

// The content is quoted with control bytes escaped, a newline as \x0a, and cut to 100 bytes
// followed by three dots. The last case would be night 5 if all white space were skipped; behind
// 5000 spaces it is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Contents, BadNightstate,
    ::testing::Values(BadState{"Empty", "", "the file is empty"},
                      BadState{"NightZero", "0", "'0' is no night from 1 to 20"},
                      BadState{"PastTheLastNight", "21\n", "'21\\x0a' is no night from 1 to 20"},
                      BadState{"Negative", "-3", "'-3' is no night from 1 to 20"},
                      BadState{"TwoNumbers", "3 4", "'3 4' is no night from 1 to 20"},
                      BadState{"WhiteSpaceOnly", " \n", "' \\x0a' is no night from 1 to 20"},
                      BadState{"TerminalEscapes", "\x1b]0;pwned\x07",
                               "'\\x1b]0;pwned\\x07' is no night from 1 to 20"},
                      BadState{"HugeNumber", std::string(500, '9'),
                               "'" + std::string(100, '9') + "...' is no night from 1 to 20"},
                      BadState{"LongerThanANightCanBe", std::string(5000, ' ') + "5",
                               "'" + std::string(100, ' ') + "...' is no night from 1 to 20"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Nightstate, AMissingOrUnreadableFileGivesNothing) {
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(problem, path + ": no night kept yet");
    // Making a folder at the path itself gives something that exists but cannot be read as a file,
    // which has to be told apart from no night kept yet.
    fs::create_directories(path);
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(problem.rfind(path + ": cannot read the night", 0), 0u) << problem;
}

// A write that cannot be done leaves the night kept before, and says why.
TEST_F(Nightstate, AFailedWriteKeepsTheOldNight) {
    keep("4\n");
    std::string blocked = folder + "/file/nightcone/night";
    // A plain file stands where a parent folder is needed. Unlike a folder without write
    // permission, this stops the write even when the tests run as root.
    std::ofstream(folder + "/file") << "not a folder";
    EXPECT_FALSE(nightstateWrite(blocked, 2, problem));
    EXPECT_EQ(problem.rfind(folder + "/file/nightcone: cannot make the folder: ", 0), 0u)
        << problem;
    // Here the target itself is a folder that is not empty, so the parent is fine and only the
    // last step can fail.
    EXPECT_FALSE(nightstateWrite(folder + "/nightcone", 2, problem)) << "a folder in its place";
    EXPECT_EQ(problem.rfind(folder + "/nightcone: cannot keep the night: ", 0), 0u) << problem;
    EXPECT_EQ(read(), 3);
}

// A crash or a kill between the write and the replacement leaves the old night whole.
TEST_F(Nightstate, AKillBeforeTheReplacementLeavesTheOldNight) {
    keep("4\n");
    // The kill has to hit a process of its own, so the write runs in a child and the parent looks
    // at what is left on disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string ignored;
        // The callback runs when the new file is written but has not yet replaced the old one.
        // Should it not run, the child leaves through _exit, which keeps it from going on with the
        // other tests, and the check for SIGKILL below fails.
        nightstateWrite(path, 17, ignored, [] { raise(SIGKILL); });
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(readFile(path), "4\n");
    EXPECT_EQ(read(), 3) << problem;
    ASSERT_TRUE(nightstateWrite(path, 17, problem)) << problem;
    EXPECT_EQ(read(), 17) << problem;
    EXPECT_EQ(filesIn(folder + "/nightcone"), std::vector<std::string>{"night"})
        << "the new file the kill left goes at the next write";
}

// The state folder is the player's alone, as the desktop's base directories ask: every folder
// the game makes is 0700 whatever the umask; one already there keeps its mode.
TEST_F(Nightstate, TheFoldersItMakesArePrivateUnderAnyUmask) {
    const fs::perms SHARED = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    // The mode is set here because the check at the end of the loop needs a known one that differs
    // from 0700.
    fs::permissions(folder, SHARED);
    for (mode_t mask : {0000, 0022}) {
        std::string stateHome = folder + "/umask" + std::to_string(mask) + "/state";
        // The umask belongs to the whole process. It is put back before the first assertion, which
        // could otherwise leave the test with the changed mask still in force for the tests after
        // it.
        mode_t before = umask(mask);
        bool written = nightstateWrite(stateHome + "/nightcone/night", 2, problem);
        umask(before);
        ASSERT_TRUE(written) << problem;
        for (const std::string& made : {stateHome, stateHome + "/nightcone"})
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all)
                << made << " under umask " << mask;
        EXPECT_EQ(fs::status(folder).permissions(), SHARED) << "not the game's to change";
    }
}

// Another game writing its night at the same moment holds its new file locked: only new files
// that nobody holds are leftovers, and only the night's own.
TEST_F(Nightstate, ALeftoverGoesAndAWriteUnderWayStays) {
    keep("4\n");
    std::string nightcone = folder + "/nightcone";
    // Only "night." with exactly six characters after it counts as the night's own new file, so
    // night.Ab12Yz goes. The other three stay: "bak" has three characters, "x1y2z3w" has seven,
    // and "nights" is another name.
    for (const char* name : {"night.Ab12Yz", "night.bak", "night.x1y2z3w", "nights.Ab12Yz"})
        std::ofstream(nightcone + "/" + name) << "9\n";
    std::string underWay = nightcone + "/night.Q7r8S9";
    std::ofstream(underWay) << "";
    // A flock lock belongs to the open file, not to the process, so the write meets this one as if
    // another game held it. It must stay open until the write has returned, as closing it gives up
    // the lock.
    int held = open(underWay.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_TRUE(nightstateWrite(path, 8, problem)) << problem;
    close(held);
    EXPECT_EQ(filesIn(nightcone), (std::vector<std::string>{"night", "night.Q7r8S9", "night.bak",
                                                            "night.x1y2z3w", "nights.Ab12Yz"}));
    EXPECT_EQ(read(), 8) << problem;
}

} // namespace
