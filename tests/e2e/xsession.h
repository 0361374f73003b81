#pragma once

#include "e2erun.h"
#include "xserver.h"

#include <string>

// The real game in a window of its own X server, worked with real X input as a player's desktop
// sends it (xdotool): keys, the pointer, the keyboard's focus and the window's mapping.
class XSession {
  public:
    XSession();

    // Why the session cannot run here (no Xvfb or xdotool), empty when it can.
    std::string missing() const;
    // Sets the game's environment to show its window on this server.
    void showOn(E2eRun& run) const;
    // The game's window, once it is there; empty after timeoutSeconds without one.
    std::string waitForWindow(int timeoutSeconds = 30) const;
    // Runs xdotool with these arguments on this server; whether it succeeded.
    bool xdotool(const std::string& arguments) const;
    // The root window, to give the keyboard to as a player does who turns to another program.
    std::string rootWindow() const;

  private:
    XServer server;
};

// The folder of SDL 1.2 built on SDL 2 where it is installed beside the classic library, for
// LD_LIBRARY_PATH; empty where it is not.
std::string compatLibraryDir();

// Why sdl12-compat under X cannot run in this build, or empty where it can. Under the
// sanitizers, SDL 2 leaves a few bytes under X in a library it has unloaded by the end, which
// LeakSanitizer reports with no name to suppress; the ordinary runs play those cases.
std::string compatOnXSkipReason();

// Waits until the file exists and is not empty: the game's screenshot of a frame tells that it
// has run that far.
bool waitForFile(const std::string& path, int timeoutSeconds = 30);

// Whether two screenshots show the same pixels in the rectangle, as BMP files of any depth.
::testing::AssertionResult sameArea(const std::string& shotA, const std::string& shotB, int left,
                                    int top, int right, int bottom);
