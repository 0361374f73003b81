#pragma once

#include "platform/surfaceptr.h"

#include <SDL/SDL.h>
#include <string>

// Loads a BMP or PNG into the game picture's format, keyed on magenta; null on failure.
// The caller owns the surface.
SDL_Surface* load_image(std::string path);

// Blits a rectangle of src onto dst; the library clips both rectangles.
void drawSprite(SDL_Surface* src, SDL_Surface* dst, int srcX, int srcY, int dstX, int dstY,
                int width, int height);

// Draws a whole picture with its top-left corner at (x, y); a picture that failed to load (null)
// is simply not drawn.
void drawPicture(SDL_Surface* picture, SDL_Surface* dst, int x, int y);

// Draws one line of text in the game font with its top-left corner at (x, y).
void drawText(SDL_Surface* dst, const char* text, int x, int y, int red, int green, int blue);

// One line of text in the game font, for the caller to free; null without a font, for an empty
// text or when the font cannot render it.
SDL_Surface* renderText(const char* text, SDL_Color colour);

// Counts the times the font was opened or closed: a text rendered under another count is stale.
int fontGeneration();

void fontInit();
void fontQuit();
