#include "display.h"

#include "gametypes.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int SCREEN_BITS = 16;
// Room a window needs beside its picture: the window manager's title bar and borders, and the
// desktop's own panels.
constexpr int WINDOW_FRAME_ROOM_X = 32;
constexpr int WINDOW_FRAME_ROOM_Y = 96;

SDL_Surface* gameSurface = nullptr;
SDL_Surface* window = nullptr;
Viewport viewport;
bool fullscreen = false;
int windowScale = 1;
// The desktop's size as it was before the game opened its window; 0 by 0 when unknown.
int desktopWidth = 0;
int desktopHeight = 0;

bool desktopKnown() {
    return desktopWidth >= SCREEN_WIDTH && desktopHeight >= SCREEN_HEIGHT;
}

// Fullscreen covers the whole desktop at its own size, so the monitor keeps its mode; without a
// known desktop it takes the window's size.
bool setMode(bool full) {
    int width = SCREEN_WIDTH * windowScale;
    int height = SCREEN_HEIGHT * windowScale;
    Uint32 flags = SDL_SWSURFACE;
    if (full) {
        flags |= SDL_FULLSCREEN;
        if (desktopKnown()) {
            width = desktopWidth;
            height = desktopHeight;
        }
    }
    // A failed mode change may already have closed the old window.
    window = SDL_SetVideoMode(width, height, SCREEN_BITS, flags);
    if (!window)
        return false;
    fullscreen = full;
    viewport = full ? displayCentredViewport(width, height) : Viewport{windowScale, 0, 0};
    return true;
}
} // namespace

int displayFittingScale(int width, int height) {
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

int displayAutoScale(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return 1;
    int scale = displayFittingScale(desktopWidth - WINDOW_FRAME_ROOM_X,
                                    desktopHeight - WINDOW_FRAME_ROOM_Y);
    return std::min(scale, DISPLAY_MAX_SCALE);
}

Viewport displayCentredViewport(int width, int height) {
    int scale = displayFittingScale(width, height);
    return {scale, std::max(0, (width - SCREEN_WIDTH * scale) / 2),
            std::max(0, (height - SCREEN_HEIGHT * scale) / 2)};
}

void displayEnlarge(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport) {
    const int bytes = picture->format->BytesPerPixel;
    assert(bytes == window->format->BytesPerPixel && "picture and window share a pixel format");
    const int scale = viewport.scale;
    assert(scale >= 1 && viewport.left >= 0 && viewport.top >= 0 &&
           viewport.left + picture->w * scale <= window->w &&
           viewport.top + picture->h * scale <= window->h && "the picture lies inside the window");

    bool covered = viewport.left == 0 && viewport.top == 0 && picture->w * scale == window->w &&
                   picture->h * scale == window->h;
    if (!covered)
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));

    SDL_LockSurface(picture);
    SDL_LockSurface(window);
    const size_t rowBytes = static_cast<size_t>(picture->w * scale * bytes);
    for (int y = 0; y < picture->h; y++) {
        const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        Uint8* firstRow = static_cast<Uint8*>(window->pixels) +
                          (viewport.top + y * scale) * window->pitch + viewport.left * bytes;
        if (scale == 1) {
            // The common window: a row is copied whole, not pixel by pixel.
            std::memcpy(firstRow, from, rowBytes);
            continue;
        }
        Uint8* to = firstRow;
        for (int x = 0; x < picture->w; x++, from += bytes)
            for (int copy = 0; copy < scale; copy++, to += bytes)
                std::memcpy(to, from, static_cast<size_t>(bytes));
        for (int copy = 1; copy < scale; copy++)
            std::memcpy(firstRow + copy * window->pitch, firstRow, rowBytes);
    }
    SDL_UnlockSurface(window);
    SDL_UnlockSurface(picture);
}

SDL_Surface* displayOpen(const DisplaySettings& settings) {
    // Only the desktop's size before the first mode is the desktop's: after it SDL reports the
    // window's.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    desktopWidth = info ? info->current_w : 0;
    desktopHeight = info ? info->current_h : 0;
    windowScale = settings.scale == DISPLAY_SCALE_AUTO
                      ? displayAutoScale(desktopWidth, desktopHeight)
                      : settings.scale;
    assert(windowScale >= 1 && windowScale <= DISPLAY_MAX_SCALE && "window scale in range");

    // A window coming back from fullscreen lands in the middle, not in a corner.
    setenv("SDL_VIDEO_CENTERED", "1", 0);
    if (!setMode(settings.fullscreen) && !(settings.fullscreen && setMode(false)))
        return nullptr;
    SDL_WM_SetCaption("Nightcone", nullptr);

    const SDL_PixelFormat* format = window->format;
    gameSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS,
                                       format->Rmask, format->Gmask, format->Bmask, 0);
    return gameSurface;
}

void displayPresent() {
    if (!window)
        return;
    displayEnlarge(gameSurface, window, viewport);
    SDL_Flip(window);
}

void displayToggleFullscreen() {
    if (setMode(!fullscreen))
        return;
    fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
    // The old mode worked a moment ago; without any there is nothing to show the game on.
    if (!setMode(fullscreen))
        fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
}

Viewport displayViewport() {
    return viewport;
}

SDL_Surface* displayWindow() {
    return window;
}
