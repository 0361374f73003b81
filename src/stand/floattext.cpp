#include "stand/floattext.h"

#include "base/check.h"
#include "base/gameframe.h"

#include <cstdio>

namespace {
bool initialized = false;

// Sways on the remainder of the height: seven steps one way, five the other, so the text
// drifts slowly left as it rises.
constexpr int SWAY_PERIOD = 12;
constexpr int SWAY_LEFT_STEPS = 7;
} // namespace

Floattext::Floattext(SDL_Surface* screen)
    : textsprite(std::make_unique<Textsprite>()), screen(screen) {
    CHECK(!initialized);
    initialized = true;
}

Floattext::~Floattext() {
    initialized = false;
}

void Floattext::Spawn(std::string text, FloatTextType newType, int newX, int newY, int newDuration,
                      int, int) {
    CHECK(initialized);
    CHECK(newType >= 0 && newType < FLOAT_TEXT__COUNT);
    CHECK(newX >= 0 && newX <= SCREEN_WIDTH);
    CHECK(newY >= 0 && newY <= SCREEN_HEIGHT);
    CHECK(newDuration > 0);
    duration = newDuration;
    type = newType;
    elapsed = 0;
    x = newX;
    y = newY;
    textsprite->setAlignment(TEXT_ALIGN_FLOAT);
    textsprite->setText(text);
    textsprite->setXY(x, y);
    textsprite->show();
}

void Floattext::Update(int timestep) {
    CHECK(initialized);
    CHECK(timestep > 0);
    elapsed += timestep;
    if (elapsed > duration) {
        textsprite->hide();
        return;
    }
    switch (type) {
    case FLOAT_TEXT_STILL:
        return;
    case FLOAT_TEXT_RISE:
        y -= timestep;
        break;
    case FLOAT_TEXT_SWAY:
        y -= timestep;
        // The remainder of a negative y is never above 0: up there the text only drifts left.
        if (y % SWAY_PERIOD < SWAY_LEFT_STEPS)
            x -= timestep;
        else
            x += timestep;
        break;
    default:
        fprintf(stderr, "FloatText struct corrupt, type unknown! %d\n", static_cast<int>(type));
        return;
    }
    textsprite->setXY(x, y);
}

void Floattext::Show() {
    CHECK(initialized);
    textsprite->draw(screen);
}

void Floattext::Hide() {
    textsprite->hide();
}

void Floattext::Clear() {}
