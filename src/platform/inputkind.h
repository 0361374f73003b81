#pragma once

#include <SDL/SDL.h>

// How the player last played: the captions that name an input speak the player's own.
enum InputKind {
    INPUT_KIND_KEYS,
    INPUT_KIND_PAD,
    INPUT_KIND_POINTER,
    INPUT_KIND_TOUCH,
};

// The kind after one more event, watched beside the frame's input and taking nothing from it.
// Only a press counts: a key (the back key aside, which every kind has, on the web page as its
// Back button), a pad's button or push, a pointer's button. Motion, releases and the rest leave
// the kind as it was.
InputKind inputkindAfter(InputKind kind, const SDL_Event& event);

// The web page turns a finger into a mouse and a pad into keys before the game sees them; it
// says so first, and the next press counts as that kind. A key said to come from a pad is
// taken as a pad's; a pointer press said to come from a finger as a touch.
void inputkindNextPressFrom(InputKind kind);
