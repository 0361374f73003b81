#pragma once

// The review's mock scenes and sheets are put together by the game's own drawing code: its
// sprites and anchors, its product layouts, from the pictures in ./assets.
#include "platform/sprite.h"
#include "platform/surfaceptr.h"

#include <SDL/SDL.h>
#include <memory>
#include <string>
#include <vector>

// A picture of the assets' osd folder, loaded and anchored as the game's sprites are.
void drawOsd(SDL_Surface* screen, const std::string& name, SpriteAlign anchor, int x, int y);
// A product stacked upward from (x, y), as in a machine or the seller's hands.
void drawProduct(SDL_Surface* screen, const std::vector<int>& ingredients, int x, int y);
// An order as the row of icons in a speech bubble, centred on (x, y).
void drawOrder(SDL_Surface* screen, const std::vector<int>& ingredients, int x, int y);
// A full-screen picture of the assets folder, at the top left.
void drawBackground(SDL_Surface* screen, const std::string& path);
