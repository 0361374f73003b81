#include "stand/hud.h"

#include "base/check.h"
#include "platform/drawntext.h"

#include <cstdio>

namespace {
constexpr size_t TEXT_SIZE = 32;
char moneyText[TEXT_SIZE];
char moneyGoalText[TEXT_SIZE];
char timeText[TEXT_SIZE];
char timeEndText[TEXT_SIZE];
int moneyBlinkDuration = 0;
int timerBlinkDuration = 0;

// Frames of blinking still to show.
int moneyBlinkLeft = 0;
int timerBlinkLeft = 0;

typedef SDL_Color Colour;

struct HudText {
    const char* text;
    int x, y;
    Colour colour;
    // The blink that flashes this text, if any: frames left and the duration asked for.
    const int* blinkLeft;
    const int* blinkDuration;
    Colour flashColour;
};

// Gold for the goal reached, red for the time running out: both read on their panels.
constexpr Colour MONEY_FLASH = {255, 217, 4, 0};
constexpr Colour CLOCK_FLASH = {220, 24, 24, 0};

// In drawing order.
const HudText hudTexts[] = {
    {moneyText, 68, 213, {240, 240, 240, 0}, &moneyBlinkLeft, &moneyBlinkDuration, MONEY_FLASH},
    {timeText, 142, 188, {62, 49, 40, 0}, &timerBlinkLeft, &timerBlinkDuration, CLOCK_FLASH},
    {timeEndText, 146, 215, {105, 97, 97, 0}, nullptr, nullptr, {}},
    {moneyGoalText, 255, 213, {240, 240, 240, 0}, nullptr, nullptr, {}},
};
constexpr int HUD_TEXTS = sizeof hudTexts / sizeof hudTexts[0];

// The texts change a few times a second at most: each is rendered again only then.
DrawnText drawnTexts[HUD_TEXTS];

void formatClock(char* text, int hour, int minute) {
    CHECK(hour >= 0 && hour <= 23);
    CHECK(minute >= 0 && minute <= 59);
    snprintf(text, TEXT_SIZE, "%02d:%02d", hour, minute);
}

// A blink starts with a flash and then alternates phase by phase until it runs out.
bool isFlashing(int blinkLeft, int blinkDuration) {
    if (blinkLeft <= 0)
        return false;
    int phase = (blinkDuration * HUD_BLINK_PHASE_FRAMES - blinkLeft) / HUD_BLINK_PHASE_FRAMES;
    return phase % 2 == 0;
}
} // namespace

Hud::Hud(SDL_Surface* screen) : screen(screen) {
    Reset();
}

Hud::~Hud() = default;

void Hud::Reset() {
    moneyBlinkDuration = 0;
    timerBlinkDuration = 0;
    moneyBlinkLeft = 0;
    timerBlinkLeft = 0;
    SetMoney(0);
    SetMoneyGoal(0);
    SetTime(0, 0);
    SetTimeEnd(0, 0);
}

void Hud::SetMoney(int money) {
    snprintf(moneyText, TEXT_SIZE, "%d", money);
}

void Hud::SetMoneyGoal(int goal) {
    snprintf(moneyGoalText, TEXT_SIZE, "%d", goal);
}

void Hud::SetTime(int hour, int minute) {
    formatClock(timeText, hour, minute);
}

void Hud::SetTimeEnd(int hour, int minute) {
    formatClock(timeEndText, hour, minute);
}

void Hud::BlinkMoney(int duration) {
    CHECK(duration > 0);
    moneyBlinkDuration = duration;
    moneyBlinkLeft = duration * HUD_BLINK_PHASE_FRAMES;
}

void Hud::BlinkTimer(int duration) {
    CHECK(duration > 0);
    timerBlinkDuration = duration;
    timerBlinkLeft = duration * HUD_BLINK_PHASE_FRAMES;
}

void Hud::Update() {
    if (moneyBlinkLeft > 0)
        moneyBlinkLeft--;
    if (timerBlinkLeft > 0)
        timerBlinkLeft--;
}

void Hud::Hide() {}

void Hud::Show() {
    for (int i = 0; i < HUD_TEXTS; i++) {
        const HudText& hudText = hudTexts[i];
        bool flashing = hudText.blinkLeft && isFlashing(*hudText.blinkLeft, *hudText.blinkDuration);
        drawnTexts[i].draw(screen, hudText.text, hudText.x, hudText.y,
                           flashing ? hudText.flashColour : hudText.colour);
    }
}

int hudMoneyBlinkDuration() {
    return moneyBlinkDuration;
}

int hudTimerBlinkDuration() {
    return timerBlinkDuration;
}

int hudTextRenders() {
    int renders = 0;
    for (const DrawnText& drawn : drawnTexts)
        renders += drawn.renders();
    return renders;
}
