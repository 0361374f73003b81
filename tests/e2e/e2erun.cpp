/*
 * Starts the game as a child process with its own arguments, environment and working directory,
 * and turns the way it ends into an E2eResult. An E2eRun holds the setup and can start several
 * games; each start gives a RunningGame that owns one process id. Output goes to files in a fresh
 * temporary folder, not to pipes, so the child never blocks on a full pipe and a test can read it
 * while the game runs. finish() reaps the process and gives up the id, and the destructor handles
 * a game that was never finished.
 */
#include "e2erun.h"

#include "standins.h"
#include "testsupport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
// Multiplies the timeout in finish(): the default 60 seconds become 300 under an emulator.
constexpr int EMULATED_SLOWDOWN = 5;

// "SDL_AUDIODRIVER=dummy" gives "SDL_AUDIODRIVER"; a string without '=' comes back whole, since
// substr then takes everything.
std::string nameOf(const std::string& setting) {
    return setting.substr(0, setting.find('='));
}

// This process's environment with the dummy drivers, no keys file of the developer's, and then
// the test's own settings, each replacing a setting of the same name.
std::vector<std::string> gameEnvironment(const std::vector<std::string>& overrides) {
    std::map<std::string, std::string> own = {{"SDL_VIDEODRIVER", "SDL_VIDEODRIVER=dummy"},
                                              {"SDL_AUDIODRIVER", "SDL_AUDIODRIVER=dummy"},
                                              {"XDG_CONFIG_HOME", "XDG_CONFIG_HOME=/nonexistent"}};
    for (const std::string& setting : overrides)
        own[nameOf(setting)] = setting;
    std::vector<std::string> env;
    // An inherited entry is dropped when its name is in the map, so no name stands twice with two
    // values, where the child might read the wrong one.
    for (char** entry = environ; *entry; entry++)
        if (own.count(nameOf(*entry)) == 0)
            env.push_back(*entry);
    for (const auto& [name, setting] : own)
        env.push_back(setting);
    return env;
}

// The pointers borrow the strings' own buffers: the vector passed in must outlive them and stay
// unchanged. The closing null is how posix_spawn finds the end of argv and envp.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Follows the shell's convention: exit 3 gives 3, an end by SIGTERM (15) gives 143.
int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}
} // namespace

::testing::AssertionResult gameAssetsBuilt() {
    // The build touches the stamp after the generator has written every file.
    std::string stamp = std::string(NIGHTCONE_BUILD_DIR) + "/assets/.stamp";
    if (std::filesystem::exists(stamp))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no generated assets: " << stamp << " is missing (build the assets target)";
}

std::vector<std::string> gameCommand(const std::string& binary) {
    // A cross build's game runs here under the emulator its tests run under; the emulated test
    // process cannot start the target's programs by itself.
    std::string emulator = NIGHTCONE_EMULATOR;
    if (emulator.empty())
        return {binary};
    return {emulator, binary};
}

E2eRun::E2eRun(std::string workDir) : workDir(std::move(workDir)), binary(NIGHTCONE_BINARY) {}

E2eRun::~E2eRun() = default;

E2eRun E2eRun::withTestAssets() {
    E2eRun run(makeTempDir());
    copyShellAssets(run.workDir);
    return run;
}

E2eRun E2eRun::inEmptyDir() {
    return E2eRun(makeTempDir());
}

E2eRun E2eRun::inBuildDir() {
    return E2eRun(NIGHTCONE_BUILD_DIR);
}

E2eRun E2eRun::withGameAssets(const std::string& startLevelFile) {
    E2eRun run(makeTempDir());
    std::filesystem::create_directories(run.path("assets"));
    // Only the four folders are links; assets itself is a real directory. So the start level file
    // lands in the temporary folder, and a test can remove a link without touching the build's
    // assets.
    for (const char* part : {"bg", "osd", "sfx", "font"})
        std::filesystem::create_directory_symlink(
            std::string(NIGHTCONE_BUILD_DIR) + "/assets/" + part, run.path("assets/") + part);
    std::ofstream(run.path("assets/start_level.txt")) << startLevelFile;
    return run;
}

std::string E2eRun::path(const std::string& relative) const {
    return workDir + "/" + relative;
}

std::string E2eRun::writeScript(const std::string& text, const std::string& name) const {
    std::string scriptPath = makeTempDir() + "/" + name;
    std::ofstream(scriptPath) << text;
    return scriptPath;
}

E2eResult E2eRun::run(const std::vector<std::string>& args, int timeoutSeconds) const {
    return start(args).finish(timeoutSeconds);
}

RunningGame E2eRun::start(const std::vector<std::string>& args) const {
    std::string outPath = makeTempDir() + "/out";
    std::string errPath = outPath + "-err";
    std::vector<std::string> argStrings = gameCommand(binary);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = gameEnvironment(environment);
    std::vector<char*> argv = pointersTo(argStrings);
    std::vector<char*> envp = pointersTo(envStrings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes directory in the child alone; the test process keeps its own, which all its threads
    // share.
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, so the message below is made
    // from the return value.
    int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    RunningGame game(spawnError == 0 ? pid : -1, outPath, errPath);
    if (spawnError != 0)
        game.startError = std::string("cannot start ") + argv[0] + ": " + strerror(spawnError);
    return game;
}

RunningGame::RunningGame(pid_t pid, std::string outPath, std::string errPath)
    : process(pid), outPath(std::move(outPath)), errPath(std::move(errPath)) {}

RunningGame::RunningGame(RunningGame&& other) noexcept
    : process(other.process), outPath(std::move(other.outPath)), errPath(std::move(other.errPath)),
      startError(std::move(other.startError)) {
    // The moved-from object must let go of the process, or its destructor would kill the game the
    // new object now owns.
    other.process = -1;
}

RunningGame::~RunningGame() {
    // The check matters: kill() with -1 would signal every process the user may signal, and with 0
    // the test's own group.
    if (process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

std::string RunningGame::out() const {
    return readFile(outPath);
}

E2eResult RunningGame::finish(int timeoutSeconds) {
    E2eResult result;
    // Reached when the start failed, and also on a second finish(): the result keeps exit status
    // -1, with the start error, if there was one, as its err.
    if (process <= 0) {
        result.err = startError;
        return result;
    }

    // An emulated game runs many times slower than the build machine's own would.
    if (!std::string(NIGHTCONE_EMULATOR).empty())
        timeoutSeconds *= EMULATED_SLOWDOWN;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int waitStatus = 0;
    struct rusage usage = {};
    // WNOHANG makes wait4 return 0 while the game still runs, so the loop can watch the deadline.
    // wait4 also reports the resources of this one child.
    while (wait4(process, &waitStatus, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            kill(process, SIGKILL);
            // Blocks until the killed game is reaped; the result then shows timedOut, signal 9 and
            // exit status 137.
            wait4(process, &waitStatus, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Once reaped, the id may be given to another process, so the destructor must not signal it.
    process = -1;
    result.exitStatus = statusOf(waitStatus);
    result.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    result.maxResidentKilobytes = usage.ru_maxrss;
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

E2eResult E2eRun::runScript(const std::string& script,
                            const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {"--fast", "--script", writeScript(script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
}
