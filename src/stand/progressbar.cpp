/*
 * Turns a count of Update calls into steps of a nine-picture timer. Start resets the counters,
 * Update loads the next bitmap when the countdown runs out, and IsDone reports the end. Show only
 * draws the sprite and changes no counter.
 */
#include "stand/progressbar.h"

#include "platform/assetdir.h"

#include <string>

namespace {
const std::string timerFrames[PROGRESSBAR_FRAMES] = {
    ASSETS_DIR "osd/timer0.bmp", ASSETS_DIR "osd/timer1.bmp", ASSETS_DIR "osd/timer2.bmp",
    ASSETS_DIR "osd/timer3.bmp", ASSETS_DIR "osd/timer4.bmp", ASSETS_DIR "osd/timer5.bmp",
    ASSETS_DIR "osd/timer6.bmp", ASSETS_DIR "osd/timer7.bmp", ASSETS_DIR "osd/timer8.bmp",
};
constexpr int LAST_FRAME = PROGRESSBAR_FRAMES - 1;
} // namespace

Progressbar::Progressbar(int x, int y, SDL_Surface* screen)
    : x(x), y(y), screen(screen),
      sprite(std::make_unique<Sprite>(timerFrames[0], SPRITE_ALIGN_CENTER, x, y)) {
    sprite->hide();
}

Progressbar::~Progressbar() = default;

void Progressbar::Start(int newStepDuration) {
    stepDuration = newStepDuration;
    countdown = 0;
    frameIndex = 0;
    done = false;
    sprite->show();
}

void Progressbar::Update() {
    countdown--;
    if (countdown > 0)
        return;
    sprite->setBitmap(timerFrames[frameIndex]);
    // Done is set in the same update that loads the last frame: after Start(10), frame 0 loads at
    // update 1 and frame 8 at update 81.
    if (frameIndex < LAST_FRAME)
        frameIndex++;
    else
        done = true;
    countdown = stepDuration;
}

bool Progressbar::IsDone() {
    return done;
}

void Progressbar::Show() {
    sprite->draw(screen);
}

void Progressbar::Hide() {
    sprite->hide();
}
