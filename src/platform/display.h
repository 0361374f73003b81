#pragma once

#include <SDL/SDL.h>

// The window and the one 320x240 16-bit surface the whole game draws on. Everything that
// reaches the player's eyes goes through displayPresent, which enlarges the game's picture into
// the window by a whole number, so the pixel art stays sharp. The game never sees the window:
// it keeps its surface whatever the window does.

constexpr int DISPLAY_MAX_SCALE = 8;
// Asks for the largest window that fits the desktop.
constexpr int DISPLAY_SCALE_AUTO = 0;

// How the player wants the game shown.
struct DisplaySettings {
    int scale = 1; // 1 to DISPLAY_MAX_SCALE, or DISPLAY_SCALE_AUTO
    bool fullscreen = false;
};

// Where the game's picture lies in the window: its top-left corner and how many window pixels
// one game pixel covers each way.
struct Viewport {
    int scale = 1;
    int left = 0;
    int top = 0;
};

// The largest whole scale whose picture fits width by height; at least 1.
int displayFittingScale(int width, int height);
// The window scale for --scale auto: the largest that fits the desktop with room for the
// window's frame and the desktop's panels, at most DISPLAY_MAX_SCALE; 1 when the desktop's size
// is unknown (0 by 0, as the headless video driver reports it).
int displayAutoScale(int desktopWidth, int desktopHeight);
// The largest whole-scale picture centred in a screen of width by height.
Viewport displayCentredViewport(int width, int height);

// The pixel format of the game's picture, 16-bit 5-6-5 whatever the window's depth. Pictures
// loaded in it blit onto the game's picture without a conversion.
SDL_PixelFormat* displayPictureFormat();

// Draws picture into window, enlarged at the viewport, and black around it, converting each pixel
// to the window's format on the way; the enlarged picture lies inside the window. A picture in
// another format than the window's is 16-bit.
void displayEnlarge(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport);

// Opens the window, at the desktop's own depth, with its caption; returns the game surface, or
// null when the video mode cannot be set. Fullscreen falls back to the window when the screen
// refuses it. Opened again, the window changes and the game surface stays the same.
SDL_Surface* displayOpen(const DisplaySettings& settings);

// Shows the game surface's picture in the window.
void displayPresent();

// Switches between the window and fullscreen. The game surface, and the picture on it, stay
// as they are; when the new mode cannot be set the old one is kept.
void displayToggleFullscreen();

// Where the game's picture lies in the window now.
Viewport displayViewport();

// The window's own surface, as the player sees it after displayPresent.
SDL_Surface* displayWindow();
