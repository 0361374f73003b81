#include "platform/assetdir.h"
#include "standins.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Run from its build folder, the working directory wins, so a tester's own assets/ is never
// overruled; then the build's folder beside the program, then the install.
TEST(AssetDir, LooksInTheWorkingDirectoryThenBesideTheProgramThenTheInstall) {
    std::string workDir = makeTempDir();
    ScopedWorkingDir inDir(workDir);
    std::vector<fs::path> candidates = assetdirCandidates("/nonexistent/game/bin");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_TRUE(fs::equivalent(candidates[0], workDir));
    EXPECT_EQ(candidates[1], fs::path("/nonexistent/game/bin"));
    EXPECT_EQ(candidates[2], fs::path(assetdirInstalled()));
}

// An installed game, with assets/ in share/nightcone beside its bin/, reads only those: an
// assets/ in the folder it is started in is a stranger's. A folder the player chose is the
// only one, installed or not.
TEST(AssetDir, AnInstalledGameTriesOnlyItsOwnFolderOrTheChosenOne) {
    std::string prefix = makeTempDir(), workDir = makeTempDir();
    fs::create_directories(prefix + "/share/nightcone/assets");
    fs::create_directories(workDir + "/assets");
    ScopedWorkingDir inDir(workDir);
    EXPECT_EQ(assetdirCandidates(prefix + "/games"),
              std::vector<fs::path>{prefix + "/share/nightcone"});
    EXPECT_EQ(assetdirCandidates(prefix + "/games", "/my/pictures"),
              std::vector<fs::path>{"/my/pictures"});
    EXPECT_EQ(assetdirCandidates("", "mine"), std::vector<fs::path>{"mine"});
}

TEST(AssetDir, WithoutTheProgramsFolderTriesTheWorkingDirectoryAndTheInstall) {
    std::vector<fs::path> candidates = assetdirCandidates("");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[1], fs::path(assetdirInstalled()));
}

TEST(AssetDir, TheRunningProgramsFolderIsKnown) {
    EXPECT_TRUE(fs::is_directory(assetdirProgramDir()));
}

// A folder named like the candidate but without assets/, or with a file called assets, is
// passed over.
TEST(AssetDir, EntersTheFirstFolderThatHoldsAssets) {
    std::string start = makeTempDir();
    std::string empty = makeTempDir(), fileOnly = makeTempDir(), first = makeTempDir(),
                second = makeTempDir();
    writeFlatBmp(fileOnly + "/assets", 1, 1, testcolour::BLACK);
    fs::create_directory(first + "/assets");
    fs::create_directory(second + "/assets");
    ScopedWorkingDir inDir(start);

    std::optional<fs::path> entered =
        assetdirEnter({empty + "/missing", empty, fileOnly, first, second});
    ASSERT_TRUE(entered);
    EXPECT_EQ(*entered, fs::path(first));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), first));
}

TEST(AssetDir, WithoutAnyAssetsTheWorkingDirectoryStays) {
    std::string start = makeTempDir(), empty = makeTempDir();
    ScopedWorkingDir inDir(start);
    EXPECT_FALSE(assetdirEnter({empty, empty + "/gone"}));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), start));
}

} // namespace
