#pragma once

#include <SDL/SDL.h>
#include <string>

// A sheet of every ingredient, a few orders in their bubbles and products on their cones, drawn
// on the screen by the game's code from ./assets, then once more for each way a player may see
// them: protanopia, deuteranopia, tritanopia and a grey screen, panel under panel at 3x.
bool writeColourVisionSheet(SDL_Surface* screen, const std::string& path);
