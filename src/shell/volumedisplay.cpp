/*
 * Shows a volume bar for a limited number of frames and restores the picture beneath it. Show
 * picks the bitmap and restarts the count, Draw saves the covered area before painting, and Erase
 * puts it back. Erase must come before the next Draw, or the saved area would contain the bar
 * itself.
 */
#include "shell/volumedisplay.h"

#include "base/gameframe.h"
#include "platform/assetdir.h"
#include "platform/draw.h"
#include "platform/soundplayer.h"

#include <string>

namespace {
constexpr int BAR_STEPS = 8;
constexpr int SHOWN_FRAMES = FRAMES_PER_SECOND * 3 / 2;
// Clear of the menu entries, the HUD and, but for their top rim, the speech bubbles.
constexpr int DISPLAY_X = 262;
constexpr int DISPLAY_Y = 2;
} // namespace

int volumedisplaySteps(int volume) {
    if (volume <= 0)
        return 0;
    // Rounds to the nearest step: with a maximum of 128, volume 20 gives (160 + 64) / 128 = 1,
    // while volume 4 gives 0 and is raised to 1 below.
    int steps = (volume * BAR_STEPS + SOUND_VOLUME_MAX / 2) / SOUND_VOLUME_MAX;
    return steps < 1 ? 1 : steps > BAR_STEPS ? BAR_STEPS : steps;
}

Volumedisplay::Volumedisplay() {
    sprite.setXY(DISPLAY_X, DISPLAY_Y);
}

Volumedisplay::~Volumedisplay() = default;

void Volumedisplay::Show(int volume) {
    sprite.setBitmap(ASSETS_DIR "osd/volume" + std::to_string(volumedisplaySteps(volume)) + ".bmp");
    framesLeft = SHOWN_FRAMES;
}

void Volumedisplay::Erase(SDL_Surface* screen) {
    if (!covered)
        return;
    drawSprite(covered.get(), screen, 0, 0, DISPLAY_X, DISPLAY_Y, covered->w, covered->h);
    covered.reset();
}

void Volumedisplay::Draw(SDL_Surface* screen) {
    if (framesLeft == 0 || !sprite.bitmap)
        return;
    framesLeft--;
    SDL_Surface* bitmap = sprite.bitmap;
    covered.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, bitmap->w, bitmap->h,
                                       screen->format->BitsPerPixel, screen->format->Rmask,
                                       screen->format->Gmask, screen->format->Bmask, 0));
    // Without a copy the bar is still drawn, but Erase then has nothing to restore.
    if (covered)
        drawSprite(screen, covered.get(), DISPLAY_X, DISPLAY_Y, 0, 0, bitmap->w, bitmap->h);
    sprite.draw(screen);
}
