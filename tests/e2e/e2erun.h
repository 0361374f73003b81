#pragma once

#include <gtest/gtest.h>
#include <string>
#include <sys/types.h>
#include <vector>

// Runs the real game binary headless (dummy video and audio) in a working directory of the
// test's choice, and collects what a player and a tester would see of it.

// The build has generated the game's own assets. Tests that play with them fail without them:
// a build that lost its assets must not pass by skipping.
::testing::AssertionResult gameAssetsBuilt();

// The command line that starts this game binary on the build machine.
std::vector<std::string> gameCommand(const std::string& binary);

struct E2eResult {
    int exitStatus = -1; // the process's exit status; 128 + signal when killed
    int signal = 0;      // the signal that ended the process, 0 when it exited
    bool timedOut = false;
    long maxResidentKilobytes = 0; // the most memory it held at once
    std::string out;
    std::string err;
};

// A game started by E2eRun::start, running beside the test; killed if the test leaves it.
class RunningGame {
  public:
    RunningGame(pid_t pid, std::string outPath, std::string errPath);
    virtual ~RunningGame();
    RunningGame(RunningGame&& other) noexcept;
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t pid() const { return process; }
    // What it printed so far.
    std::string out() const;
    // Waits for its end; kills it after timeoutSeconds.
    E2eResult finish(int timeoutSeconds = 60);

  private:
    pid_t process;
    std::string outPath;
    std::string errPath;
    std::string startError; // why it did not start; pid is -1 then
    friend class E2eRun;
};

class E2eRun {
  public:
    // The game runs in workDir, so "./assets/..." means workDir/assets.
    explicit E2eRun(std::string workDir);
    virtual ~E2eRun();

    // A fresh temporary folder with a copy of the stand-ins of the shell and the popups.
    static E2eRun withTestAssets();
    // An empty temporary folder; the test lays out what it needs.
    static E2eRun inEmptyDir();
    // The build folder, with the game's own generated assets.
    static E2eRun inBuildDir();
    // A fresh temporary folder with the game's own generated assets and a start level file of
    // its own with this content.
    static E2eRun withGameAssets(const std::string& startLevelFile);

    // A path inside the working directory.
    std::string path(const std::string& relative) const;
    // Writes an input script into a temporary folder of its own; returns its path.
    std::string writeScript(const std::string& text, const std::string& name = "script.txt") const;
    // Runs the binary with args; kills it after timeoutSeconds.
    E2eResult run(const std::vector<std::string>& args, int timeoutSeconds = 60) const;
    // Starts the binary with args and leaves it running.
    RunningGame start(const std::vector<std::string>& args) const;
    // run() with --fast and --script of the given script text, plus extra args.
    E2eResult runScript(const std::string& script,
                        const std::vector<std::string>& extra = {}) const;

    std::string workDir;
    // The game binary to run: the build's own unless a test installed another.
    std::string binary;
    // Settings such as "SDL_AUDIODRIVER=..." that replace the game's headless defaults.
    std::vector<std::string> environment;
};
