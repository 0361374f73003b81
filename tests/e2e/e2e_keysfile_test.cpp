#include "e2erun.h"
#include "standinwriter.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string CREATE_LEVEL = "********** GAME ENGINE: CREATE LEVEL **********";

// The game's own lines of standard error; the test assets' missing sounds say more.
std::string gameMessages(const std::string& err) {
    std::istringstream lines(err);
    std::string own;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("nightcone: ", 0) == 0)
            own += line + "\n";
    return own;
}

// A player's keys file in a config folder of its own, and the game run with that folder.
E2eRun withKeysFile(const std::optional<std::string>& text) {
    E2eRun game = E2eRun::withTestAssets();
    std::string config = makeTempDir();
    if (text) {
        std::filesystem::create_directories(config + "/nightcone");
        std::ofstream(config + "/nightcone/keys") << *text;
    }
    game.environment.push_back("XDG_CONFIG_HOME=" + config);
    return game;
}

// Left Ctrl on the intro, x a frame later, q in the shift, Escape in what q made of it: with the
// file x starts the game and q pauses it, without it Left Ctrl starts and Escape pauses.
struct KeysFileRun {
    const char* name;
    std::optional<std::string> file;
    bool rebound;
    const char* error; // the game's messages, empty for none
};

void PrintTo(const KeysFileRun& c, std::ostream* out) {
    *out << c.name;
}

class KeysFileEndToEnd : public ::testing::TestWithParam<KeysFileRun> {};

TEST_P(KeysFileEndToEnd, RebindsActAndBackOrChangesNothing) {
    const KeysFileRun& c = GetParam();
    E2eRun game = withKeysFile(c.file);
    std::string intro = makeTempDir() + "/intro.bmp";
    std::string shift = makeTempDir() + "/shift.bmp";
    std::string later = makeTempDir() + "/later.bmp";
    E2eResult result =
        game.runScript("1 key lctrl\n2 key x\n5 key q\n7 key escape\n",
                       {"--frames", "10", "--clock", "1700000000", "--screenshot", "2:" + intro,
                        "--screenshot", "6:" + shift, "--screenshot", "8:" + later});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::string error = c.error;
    size_t folder = error.find("CONFIG");
    if (folder != std::string::npos)
        error.replace(folder, 6,
                      game.environment.back().substr(std::string("XDG_CONFIG_HOME=").size()));
    EXPECT_EQ(gameMessages(result.err), error);
    EXPECT_EQ(countOf(result.out, CREATE_LEVEL), 1) << result.out;
    Rgb popup = inScreenshot(testcolour::POPUP);
    EXPECT_EQ(bmpPixel(intro, 5, 5) == inScreenshot(testcolour::INTRO), c.rebound)
        << "Left Ctrl starts the game only as an action key";
    Rgb world = inScreenshot(testcolour::WORLD);
    EXPECT_EQ(bmpPixel(shift, 5, 5), c.rebound ? popup : world) << "q pauses only when bound";
    // Bound, q paused and Escape, no back key now, leaves the pause menu open; else Escape
    // pauses.
    EXPECT_EQ(bmpPixel(later, 5, 5), popup) << "Escape resumes only as the back key";
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeysFileEndToEnd,
    ::testing::Values(KeysFileRun{"RebindsActAndBack", "act = x\nback = q\n", true, ""},
                      KeysFileRun{"WithoutTheFileNothingChanges", std::nullopt, false, ""},
                      KeysFileRun{
                          "ABadLineIsNamedAndIgnored", "act = x\nback = q\nup = \x1b]0;\n", true,
                          "nightcone: CONFIG/nightcone/keys:3: unknown key '\\x1b]0;': the default "
                          "keys of 'up' stay\n"}),
    [](const ::testing::TestParamInfo<KeysFileRun>& info) { return info.param.name; });

// --print-keys writes the keys in force, those of the file among them, and plays nothing.
TEST(KeysFileEndToEnd, PrintKeysWritesTheKeysInForce) {
    E2eRun game = withKeysFile("back = q\n");
    E2eResult result = game.run({"--print-keys"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("\nback = q\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nact = lctrl\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("escape"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("*****"), std::string::npos) << "no game ran";
}

} // namespace
