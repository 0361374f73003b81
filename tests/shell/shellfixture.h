#pragma once

#include "scenefixture.h"
#include "shell/shell.h"

#include <memory>
#include <string>
#include <vector>

class Popup;

// The shell on the real scene, popup and sound player with the stand-in pictures and sounds,
// fed one frame at a time as the game's loop feeds it.
class ShellFixture : public SceneTest {
  protected:
    ShellFixture();
    ~ShellFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The start level file the shell reads; none is there until nameStartLevel writes it.
    void nameStartLevel(int level);

    // One frame of events, written as an input script's events, one a line: "key lctrl",
    // "motion 60 120", "press", "release", "quit".
    ShellChange runFrame(const std::string& events = "");
    // Frames in turn; the change of the last.
    ShellChange runFrames(const std::vector<std::string>& frames);

    std::unique_ptr<Popup> popup;
    std::unique_ptr<Shell> shell;
    std::string startLevelFile;
    std::vector<InputRequest> requests; // what the last frame's events asked of the caller
};

// The shell's own pictures in the test colours, loaded once for the test binary.
const ShellPictures& testPictures();
