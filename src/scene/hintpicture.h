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

// mouseToo: a key player is told that a click does it too.
HintCaption hintCaption(const Hint& hint, InputKind kind, bool mouseToo = false);
// The caption as one line, "TAP: TAKE THE ORDER".
std::string hintCaptionText(const Hint& hint, InputKind kind, bool mouseToo = false);

// Draws the current hint: the pointer over its point, bobbing with the frames it has shown, and
// its caption beside it, kept on the screen. Nothing without a hint.
void hintDraw(SDL_Surface* screen, const Hints& hints, InputKind kind);
