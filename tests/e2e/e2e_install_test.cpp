#include "e2erun.h"
#include "standins.h"
#include "testsupport.h"

#include <SDL/SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A player installs the game with "cmake --install" and starts it from the desktop's menu, in
// whatever folder the menu chooses; one install into a fresh prefix serves every check.
class InstalledGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix = new std::string(makeTempDir() + "/prefix");
        log = new std::string(makeTempDir() + "/install.log");
        std::string command = std::string("\"") + CMAKE_COMMAND + "\" --install \"" +
                              NIGHTCONE_BUILD_DIR + "\" --prefix \"" + *prefix + "\" >\"" + *log +
                              "\" 2>&1";
        installStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        delete prefix;
        delete log;
    }
    void SetUp() override {
        ASSERT_TRUE(gameAssetsBuilt());
        ASSERT_EQ(installStatus, 0) << readFile(*log);
    }
    fs::path installed(const std::string& relative) const { return fs::path(*prefix) / relative; }
    fs::path installedGame() const { return installed(NIGHTCONE_INSTALL_BINDIR "/nightcone"); }

    static std::string* prefix;
    static std::string* log;
    static int installStatus;
};

std::string* InstalledGame::prefix = nullptr;
std::string* InstalledGame::log = nullptr;
int InstalledGame::installStatus = -1;

TEST_F(InstalledGame, PutsEachFileWhereTheDesktopLooksForIt) {
    EXPECT_TRUE(fs::exists(installedGame()));
    EXPECT_TRUE(fs::exists(installed("share/nightcone/assets/bg/intro.bmp")));
    EXPECT_TRUE(fs::exists(installed("share/nightcone/assets/font/shlop.ttf")));
    EXPECT_TRUE(fs::exists(installed("share/applications/nightcone.desktop")));
    // the window's own icon, which the game sets before it opens the window
    EXPECT_TRUE(fs::exists(installed("share/nightcone/assets/icon/nightcone_64.png")));
    // the build's bookkeeping stays out of the game's folder
    EXPECT_FALSE(fs::exists(installed("share/nightcone/assets/.stamp")));
}

TEST_F(InstalledGame, HasTheIconInEachSize) {
    for (int size : {32, 64, 128}) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        fs::path icon = installed("share/icons/hicolor/" + name + "/apps/nightcone.png");
        SDL_Surface* picture = IMG_Load(icon.c_str());
        ASSERT_TRUE(picture) << icon << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
        SDL_FreeSurface(picture);
    }
}

// The menu entry starts this install's binary at a comfortable size, going on from the night
// last played, offers a start from the first night, and passes the desktop's own check.
TEST_F(InstalledGame, MenuEntryStartsTheInstalledGameAndValidates) {
    fs::path entry = installed("share/applications/nightcone.desktop");
    std::string text = readFile(entry);
    std::string exec = "Exec=\"" + installedGame().string() + "\" --scale auto --continue";
    EXPECT_NE(text.find("\n" + exec + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nActions=start-from-night-1;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n[Desktop Action start-from-night-1]\nName=Start from night 1\n" + exec +
                        " --level 1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Icon=nightcone\n"), std::string::npos) << text;
    if (!commandExists("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    std::string report = makeTempDir() + "/validate.txt";
    int status = std::system(
        ("desktop-file-validate \"" + entry.string() + "\" >\"" + report + "\" 2>&1").c_str());
    EXPECT_EQ(status, 0) << readFile(report);
    EXPECT_EQ(readFile(report), "") << "hints and warnings count too";
}

// Started from an empty folder, the installed game plays with its own installed assets: a
// marked intro picture in the install shows on its screen.
TEST_F(InstalledGame, RunsFromAnyFolderWithItsInstalledAssets) {
    writeFlatBmp(installed("share/nightcone/assets/bg/intro.bmp"), 320, 240, testcolour::CREDITS);
    E2eRun game = E2eRun::inEmptyDir();
    game.binary = installedGame();
    std::string intro = makeTempDir() + "/intro.bmp";
    E2eResult result = game.run({"--fast", "--frames", "3", "--screenshot", "1:" + intro});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(intro, 300, 10), inScreenshot(testcolour::CREDITS));
}

// Started in a folder that holds an assets/ of other pictures and another start level file (an
// unpacked archive, /tmp), the installed game shows its own and starts at its own first night;
// a folder the player chooses with --assets or NIGHTCONE_ASSETS serves both instead.
TEST_F(InstalledGame, ReadsOnlyItsOwnAssetsUnlessThePlayerChoosesOthers) {
    writeFlatBmp(installed("share/nightcone/assets/bg/intro.bmp"), 320, 240, testcolour::CREDITS);
    E2eRun stranger = E2eRun::withGameAssets("5");
    // Its pictures are its own copy, not the build's that the folder links to.
    fs::remove(stranger.path("assets/bg"));
    fs::copy(std::string(NIGHTCONE_BUILD_DIR) + "/assets/bg", stranger.path("assets/bg"));
    writeFlatBmp(stranger.path("assets/bg/intro.bmp"), 320, 240, testcolour::WORLD);
    const std::string script = "1 key lctrl\n";
    const std::vector<std::string> run = {"--frames", "30", "--clock", "1700000000"};
    auto play = [&](E2eRun& game, std::vector<std::string> extra) {
        extra.insert(extra.end(), run.begin(), run.end());
        E2eResult result = game.runScript(script, extra);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return result;
    };
    E2eRun ownFolder = E2eRun::inEmptyDir();
    ownFolder.binary = installedGame();
    std::string firstNight = play(ownFolder, {}).out;
    std::string fifthNight = play(stranger, {}).out;
    ASSERT_NE(firstNight, fifthNight);

    struct Case {
        std::vector<std::string> options;
        std::string environment;
        Rgb intro;
        const std::string& trace;
    };
    const Case cases[] = {
        {{}, "", testcolour::CREDITS, firstNight},
        {{"--assets", stranger.workDir}, "", testcolour::WORLD, fifthNight},
        {{"--assets", "."}, "", testcolour::WORLD, fifthNight},
        {{}, "NIGHTCONE_ASSETS=" + stranger.workDir, testcolour::WORLD, fifthNight},
    };
    stranger.binary = installedGame();
    for (const Case& c : cases) {
        stranger.environment = {c.environment.empty() ? "NIGHTCONE_ASSETS=" : c.environment};
        std::string intro = makeTempDir() + "/intro.bmp";
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--screenshot", "0:" + intro});
        E2eResult result = play(stranger, options);
        EXPECT_EQ(bmpPixel(intro, 300, 10), inScreenshot(c.intro)) << c.environment;
        EXPECT_TRUE(result.out == c.trace) << "not the night of the folder in use";
    }
}

} // namespace
