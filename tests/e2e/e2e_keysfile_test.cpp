#include "e2erun.h"
#include "platform/bindings.h"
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

// The letter the keys file makes the back key: the last that no binding has by default, so that
// without the file it does nothing. Written FREE in the cases below.
std::string withFreeLetter(std::string text) {
    std::string letter;
    for (char candidate = 'z'; letter.empty(); candidate--) {
        SDL_keysym keysym{};
        keysym.sym = static_cast<SDLKey>(SDLK_a + (candidate - 'a'));
        if (!bindingsActionOf(bindingsDefaults(), keysym))
            letter = candidate;
    }
    for (size_t at; (at = text.find("FREE")) != std::string::npos;)
        text.replace(at, 4, letter);
    return text;
}

// A player's keys file in a config folder of its own, and the game run with that folder.
E2eRun withKeysFile(const std::optional<std::string>& text) {
    E2eRun game = E2eRun::withTestAssets();
    std::string config = makeTempDir();
    if (text) {
        std::filesystem::create_directories(config + "/nightcone");
        std::ofstream(config + "/nightcone/keys") << withFreeLetter(*text);
    }
    game.environment.push_back("XDG_CONFIG_HOME=" + config);
    return game;
}

// Left Ctrl on the intro, x a frame later, the free letter in the shift, Escape in what that made
// of it: with the file x starts the game and the letter pauses it, without it Left Ctrl starts and
// Escape pauses.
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
        game.runScript(withFreeLetter("1 key lctrl\n2 key x\n5 key FREE\n7 key escape\n"),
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
    EXPECT_EQ(bmpPixel(shift, 5, 5), c.rebound ? popup : world)
        << "the letter pauses only when bound";
    // Bound, the letter paused and Escape, no back key now, leaves the pause menu open; else Escape
    // pauses.
    EXPECT_EQ(bmpPixel(later, 5, 5), popup) << "Escape resumes only as the back key";
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeysFileEndToEnd,
    ::testing::Values(KeysFileRun{"RebindsActAndBack", "act = x\nback = FREE\n", true, ""},
                      KeysFileRun{"WithoutTheFileNothingChanges", std::nullopt, false, ""},
                      KeysFileRun{
                          "ABadLineIsNamedAndIgnored", "act = x\nback = FREE\nup = \x1b]0;\n", true,
                          "nightcone: CONFIG/nightcone/keys:3: unknown key '\\x1b]0;': the default "
                          "keys of 'up' stay\n"}),
    [](const ::testing::TestParamInfo<KeysFileRun>& info) { return info.param.name; });

// --print-keys writes the keys in force, those of the file among them, and plays nothing.
TEST(KeysFileEndToEnd, PrintKeysWritesTheKeysInForce) {
    E2eRun game = withKeysFile("back = FREE\n");
    E2eResult result = game.run({"--print-keys"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find(withFreeLetter("\nback = FREE\n")), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nact = lctrl\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("escape"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("*****"), std::string::npos) << "no game ran";
}

} // namespace
