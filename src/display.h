#pragma once

#include <SDL/SDL.h>

// The window and the one 320x240 16-bit surface the whole game draws on. Everything that
// reaches the player's eyes goes through displayPresent.

// Opens the window with its caption; returns the game surface, or null when the video mode
// cannot be set.
SDL_Surface* displayOpen();

// Shows the game surface's picture in the window.
void displayPresent();
