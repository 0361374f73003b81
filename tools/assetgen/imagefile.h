#pragma once

#include "canvas.h"

#include <SDL/SDL.h>
#include <string>

// A 24-bit surface of the canvas, KEY as exact magenta; the caller frees it.
SDL_Surface* canvasSurface(const Canvas& canvas);

// Writes a BMP or, for a path ending in .png, a PNG; false with a message on failure.
bool saveCanvas(const Canvas& canvas, const std::string& path);
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);
// A PNG whose KEY pixels are fully transparent instead of magenta, for pictures shown outside
// the game, such as the desktop icon.
bool saveCanvasSeeThroughPng(const Canvas& canvas, const std::string& path);
