#pragma once

// The game's picture and the rate of its frames, which every layer counts in.

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;

// Every duration in the game is counted in frames of this rate.
constexpr int FRAMES_PER_SECOND = 25;
constexpr int FRAME_MILLISECONDS = 1000 / FRAMES_PER_SECOND;
