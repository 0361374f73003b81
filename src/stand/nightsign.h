#pragma once

#include <SDL/SDL.h>

// How long the banner of a night shows at its start: about three seconds of the shift.
constexpr int NIGHT_BANNER_FRAMES = 75;

// The signs of the night over the stand: for the first NIGHT_BANNER_FRAMES of a shift a banner
// over the sky with the night's number, goal, hours and news, and all the shift long the
// night's number beside the money. It only draws: it reads the frame count it is given.
void nightsignDraw(SDL_Surface* screen, int level, int elapsedFrames);
