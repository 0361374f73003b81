/*
 * Drives a windowed game through command-line tools run against a private X server. showOn points
 * the game at that server, waitForWindow polls until its window appears, and the id it returns can
 * go into the arguments of xdotool. Ask missing() first: with an empty display string, env sets
 * nothing and the tools would use whatever DISPLAY the test inherited. The free functions wait for
 * screenshots and compare them.
 */
#include "xsession.h"

#include "testsupport.h"

#include <SDL/SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

XSession::XSession() : server("1024x768x24") {}

std::string XSession::missing() const {
    if (!commandExists("Xvfb") || !commandExists("xdotool") || !commandExists("xwininfo"))
        return "no Xvfb, xdotool or xwininfo (Debian: xvfb, xdotool, x11-utils)";
    if (server.display().empty())
        return "Xvfb did not start";
    return "";
}

void XSession::showOn(E2eRun& run) const {
    run.environment.push_back(server.display());
    run.environment.push_back("SDL_VIDEODRIVER=x11");
}

namespace {
std::string firstLineOf(const std::string& command) {
    std::string dir = makeTempDir();
    // The redirection binds to the last command of a pipeline. The exit status is dropped, so a
    // command that fails without output gives an empty string.
    std::system((command + " >" + dir + "/out 2>/dev/null").c_str());
    std::vector<std::string> lines = linesOf(readFile(dir + "/out"));
    return lines.empty() ? "" : lines[0];
}
} // namespace

std::string XSession::waitForWindow(int timeoutSeconds) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::string window =
            firstLineOf("env " + server.display() + " xdotool search --name '^Nightcone$'");
        if (!window.empty())
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

bool XSession::xdotool(const std::string& arguments) const {
    std::string command = "env " + server.display() + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string XSession::rootWindow() const {
    // xwininfo prints a blank line first, which firstLineOf would return without the grep.
    std::string line =
        firstLineOf("env " + server.display() + " xwininfo -root | grep 'Window id'");
    // "xwininfo: Window id: 0x50d (the root window) ..."
    size_t at = line.find("0x");
    // In that line the id starts at 21 and the next space is at 26, so five characters, 0x50d, are
    // cut out.
    return at == std::string::npos ? "" : line.substr(at, line.find(' ', at) - at);
}

std::string compatOnXSkipReason() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return "sdl12-compat under X is left to the runs without the sanitizers";
#endif
#endif
    return "";
}

std::string compatLibraryDir() {
    const char* dir = "/usr/lib/x86_64-linux-gnu/sdl12-compat";
    return std::filesystem::exists(std::string(dir) + "/libSDL-1.2.so.0") ? dir : "";
}

bool waitForFile(const std::string& path, int timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        // On error file_size returns the largest uintmax_t, which passes the size test, so only
        // the error code tells that the file is not there yet.
        if (std::filesystem::file_size(path, error) > 0 && !error)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

::testing::AssertionResult sameArea(const std::string& shotA, const std::string& shotB, int left,
                                    int top, int right, int bottom) {
    SDL_Surface* a = SDL_LoadBMP(shotA.c_str());
    SDL_Surface* b = SDL_LoadBMP(shotB.c_str());
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (!a || !b)
        result = ::testing::AssertionFailure() << "cannot read " << shotA << " or " << shotB;
    // Right and bottom are exclusive: 0 to 320 compares columns 0 to 319. A failed load has
    // already made result false, so the loops never touch a null surface, and the first difference
    // ends both.
    for (int y = top; result && y < bottom; y++) {
        for (int x = left; result && x < right; x++) {
            if (!(pixelAt(a, x, y) == pixelAt(b, x, y)))
                result = ::testing::AssertionFailure()
                         << "they differ at (" << x << ", " << y << ")";
        }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return result;
}
