#include "platform/assetdir.h"
#include "standins.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The working directory always wins, so a tester's own assets/ is never overruled; then the
// build's folder beside the program, then an install's share/nightcone.
TEST(AssetDir, LooksInTheWorkingDirectoryThenBesideTheProgramThenTheInstall) {
    std::string workDir = makeTempDir();
    ScopedWorkingDir inDir(workDir);
    std::vector<fs::path> candidates = assetdirCandidates("/opt/game/bin");
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_TRUE(fs::equivalent(candidates[0], workDir));
    EXPECT_EQ(candidates[1], fs::path("/opt/game/bin"));
    EXPECT_EQ(candidates[2], fs::path("/opt/game/share/nightcone"));
    EXPECT_EQ(candidates[3], fs::path(assetdirInstalled()));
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
