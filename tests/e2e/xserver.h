#pragma once

#include <string>
#include <sys/types.h>

// An X server of the test's own (Xvfb), as a desktop runs one, for the tests that show the real
// game in a window. It keeps running between its clients (-noreset): SDL connects once to see
// that X is there and again to open the window, and a server that resets in between refuses the
// second connection. The server dies with the test binary.
class XServer {
  public:
    // screen is "WIDTHxHEIGHTxDEPTH". When Xvfb is missing or fails, display() is empty.
    explicit XServer(const std::string& screen);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // "DISPLAY=:N", for the game's environment.
    const std::string& display() const { return displaySetting; }
    // Ends the server at once, as a crash does, or a logout that closes the display first.
    void kill();

  private:
    pid_t server = -1;
    std::string displaySetting;
};
