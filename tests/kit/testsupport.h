#pragma once

#include "rules/product.h"
#include "standins.h"

#include <SDL/SDL.h>
#include <string>
#include <vector>

// The 320x240x16 screen the whole test binary shares (dummy video driver).
SDL_Surface* testScreen();

// A fresh temporary directory, removed at process exit.
std::string makeTempDir();

// The screen pixel at (x, y) as red, green, blue.
void readPixel(SDL_Surface* surface, int x, int y, Uint8* r, Uint8* g, Uint8* b);

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// How often part occurs in text, overlapping occurrences included.
int countOf(const std::string& text, const std::string& part);

// The text's lines, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// Whether a command of this name is on the PATH.
bool commandExists(const std::string& name);

// A product of the given ingredients, built without the trace its additions print.
Product makeProduct(const std::vector<int>& ingredients);
