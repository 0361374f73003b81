#pragma once

#include <SDL/SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The scene fuzzer's input: a start level, then frames of SDL events as a player's hands give
// them: keys pressed and let go, pointer moves, presses, releases and whole clicks, several in
// one frame, anywhere on or off the screen.
//
//   byte 0        the start level, modulo the level count
//   then          events, each frame closed by a frame end
//   event         top bit clear. Bits 0-2: 0, 1 key down; 2 key up; 3, 4 pointer move; 5 press;
//                 6 release; 7 click (move, press, release). Bits 3-5: the key, for key events
//   position      after a move or a click: x and y, two bytes each, high first. With the top
//                 bit of x clear the point is folded onto the screen and a margin around it;
//                 otherwise it is taken as it is, far off
//   frame end     top bit set. Bits 0-2: the frame is followed by that many empty frames. All
//                 bits set: by 32 times the next byte, long enough for a shift to run out, but
//                 rare in random bytes, so that most inputs play quickly
// A frame end between two events is all that parts them, so the fuzzer's small changes move
// events into one frame and out of it again.

struct SceneFrame {
    std::vector<SDL_Event> events;
    long emptyFramesAfter = 0;
};

struct ScenePlay {
    int startLevel = 0;
    std::vector<SceneFrame> frames;
};

// Any bytes make a play; bytes cut short end it.
ScenePlay scenebytesDecode(const uint8_t* data, size_t size);

// The bytes of a play whose events are all of the kinds above.
std::string scenebytesEncode(const ScenePlay& play);
