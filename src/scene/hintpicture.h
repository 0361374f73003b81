#pragma once

#include "platform/inputkind.h"
#include "scene/hints.h"
#include "scene/hintwords.h"

#include <SDL/SDL.h>
#include <string>

// A hint's caption: what to press, in the input the player last used, and what for. Something
// new names no input (word is null).
struct HintCaption {
    const HintWords* word;
    const HintWords* phrase;
};

HintCaption hintCaption(const Hint& hint, InputKind kind);
// The caption as one line, "TAP: TAKE THE ORDER".
std::string hintCaptionText(const Hint& hint, InputKind kind);

// Draws the pointer over the hint's point, bobbing with the frames it has shown, and its
// caption beside it, kept on the screen.
void hintDraw(SDL_Surface* screen, const Hint& hint, InputKind kind, int shownFrames);
