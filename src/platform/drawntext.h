#pragma once

#include "platform/draw.h"

#include <SDL/SDL.h>
#include <string>

// One line of text in the game font that is drawn again and again: it is rendered only when
// its text, its colour or the font changes, and the same picture is drawn in between.
class DrawnText {
  public:
    // Draws text with its top-left corner at (x, y), as drawText does.
    void draw(SDL_Surface* dst, const char* text, int x, int y, SDL_Color colour);
    // How many times a picture was rendered: a frame with nothing changed renders none.
    int renders() const { return renderCount; }

  private:
    SurfacePtr picture; // null: nothing to draw
    std::string text;
    SDL_Color colour{};
    int generation = -1; // the font's when rendered; never one before the first render
    int renderCount = 0;
};
