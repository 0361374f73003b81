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
// Back button), a pad's button or push, a pointer's button, which is a touch when it is the
// finger's button. Motion, releases and the rest leave the kind as it was.
InputKind inputkindAfter(InputKind kind, const SDL_Event& event);

// The web page turns a pad into keys before the game sees them; it says so first, and the next
// key pressed counts as the pad's.
void inputkindNextPressFrom(InputKind kind);
