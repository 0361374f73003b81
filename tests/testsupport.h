#pragma once

#include <SDL/SDL.h>
#include <string>

// The 320x240x16 screen the whole test binary shares (dummy video driver).
SDL_Surface* testScreen();

// A fresh temporary directory, removed at process exit.
std::string makeTempDir();

// Writes a small BMP of w x h filled with one colour; returns the path.
std::string writeSolidBmp(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b);

// The screen pixel at (x, y) as red, green, blue.
void readPixel(SDL_Surface* surface, int x, int y, Uint8* r, Uint8* g, Uint8* b);

// How often part occurs in text.
int countOf(const std::string& text, const std::string& part);

// A whole text file; empty when it cannot be read.
std::string fileText(const std::string& path);

// Whether a command of this name is on the PATH.
bool commandExists(const std::string& name);
