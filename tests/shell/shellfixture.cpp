/*
 * Runs the shell frame by frame for tests, on a popup and start level path made afresh in SetUp.
 * Event text becomes a parsed input script, whose events go to the shell between StartFrame and
 * RunFrame.
 */
#include "shellfixture.h"

#include "platform/draw.h"
#include "shell/inputscript.h"
#include "shell/popup.h"
#include "testsupport.h"

#include <fstream>
#include <sstream>

const ShellPictures& testPictures() {
    static const ShellPictures pictures = [] {
        std::string dir = makeTempDir();
        writeFlatBmp(dir + "/intro.bmp", 320, 240, testcolour::INTRO);
        writeFlatBmp(dir + "/world.bmp", 320, 240, testcolour::WORLD);
        writeFlatBmp(dir + "/play.bmp", 76, 24, testcolour::PLAY_BUTTON);
        writeFlatBmp(dir + "/quit.bmp", 76, 24, testcolour::QUIT_BUTTON);
        return ShellPictures{load_image(dir + "/intro.bmp"), load_image(dir + "/world.bmp"),
                             load_image(dir + "/play.bmp"), load_image(dir + "/quit.bmp")};
    }();
    return pictures;
}

// Defined here, where popup.h is included: unique_ptr needs the complete Popup to destroy it, and
// the header only declares it.
ShellFixture::ShellFixture() = default;
ShellFixture::~ShellFixture() = default;

void ShellFixture::SetUp() {
    SceneTest::SetUp();
    popup = std::make_unique<Popup>(testScreen(), 0, 0);
    startLevelFile = makeTempDir() + "/start_level.txt";
    shell = std::make_unique<Shell>(testScreen(), testPictures(), *engine, *popup, *soundplayer,
                                    startLevelFile);
}

void ShellFixture::TearDown() {
    // The shell was built on the popup and the engine, so it goes before them.
    shell.reset();
    popup.reset();
    SceneTest::TearDown();
}

void ShellFixture::nameStartLevel(int level) {
    // The temporary stream closes at the end of the statement, so the level is on disk before the
    // next frame; a second call replaces the first.
    std::ofstream(startLevelFile) << level << "\n";
}

ShellChange ShellFixture::runFrame(const std::string& events) {
    std::string lines;
    std::istringstream in(events);
    // Each event gets frame number 0: "press" becomes "0 press". An empty string yields no events,
    // yet the frame still runs.
    for (std::string event; std::getline(in, event);)
        lines += "0 " + event + "\n";
    std::istringstream script(lines);
    std::vector<ScriptEvent> parsed;
    std::string error;
    // A parse error fails the test but does not stop the frame.
    EXPECT_TRUE(inputscriptParse(script, "frame", parsed, error)) << error;
    requests.clear();
    shell->StartFrame();
    for (const ScriptEvent& scripted : parsed)
        requests.push_back(shell->HandleEvent(scripted.event));
    return shell->RunFrame();
}

ShellChange ShellFixture::runFrames(const std::vector<std::string>& frames) {
    // Returned unchanged when the list is empty.
    ShellChange change = SHELL_CHANGE_NONE;
    for (const std::string& events : frames)
        change = runFrame(events);
    return change;
}
