#pragma once

#include "platform/input.h"
#include "shell/inputscript.h"

#include <SDL/SDL.h>
#include <memory>
#include <string>
#include <sys/types.h>

// Writes a player's session as a script that --script replays to the same trace: the clock the
// session reads, then every event as the game took it. A frame's lines reach the disk before the
// frame runs, so a crash keeps what led to it. A write that fails (a full disk) cuts the file back
// to its last whole line, which replays, says so once and ends the recording.
class InputRecorder {
  public:
    // Null, with the reason in error, when the file cannot be written.
    // The recording starts with the lines of the settings the session reads (its clock).
    static std::unique_ptr<InputRecorder> Open(const std::string& path,
                                               const ScriptSettings& settings, std::string& error);
    virtual ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // An event the game has just handled in frame, with the frame's input as it made it.
    void EventTaken(long frame, const SDL_Event& event, const FrameInput& input);
    // The frame's events are all taken: they go to the disk now.
    void FrameEventsTaken();

  private:
    InputRecorder(int file, std::string path);
    // Writes the lines not written yet; false, with errno, when the disk took only part of them.
    bool writePending();
    void keepWholeLines(size_t reached);
    void stop(int error);

    int file;
    std::string path;
    std::string pending;   // whole lines not on the disk yet
    off_t written = 0;     // bytes on the disk, all of them whole lines
    long linesWritten = 0; // the lines those bytes hold
    bool stopped = false;  // a write failed and was reported; the rest is not written
};
