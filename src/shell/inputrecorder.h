#pragma once

#include "platform/input.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <memory>
#include <string>

// Writes a player's session as a script that --script replays to the same trace: the clock the
// session reads, then every event as the game took it. A frame's lines reach the disk before the
// frame runs, so a crash keeps what led to it.
class InputRecorder {
  public:
    // Null, with the reason in error, when the file cannot be written.
    static std::unique_ptr<InputRecorder> Open(const std::string& path, long long clockSeconds,
                                               std::string& error);
    virtual ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // An event the game has just handled in frame, with the frame's input as it made it.
    void EventTaken(long frame, const SDL_Event& event, const FrameInput& input);
    // The frame's events are all taken: they go to the disk now.
    void FrameEventsTaken();

  private:
    InputRecorder(FILE* file, std::string path);
    void write(const std::string& text);
    void fail();

    FILE* file;
    std::string path;
    bool failed = false; // a write failed and was reported; the rest is not written
};
