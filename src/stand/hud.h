#pragma once

#include <SDL/SDL.h>

// A blink alternates a text between its own colour and a flash colour, one phase of this many
// frames at a time; a blink's duration counts phases.
constexpr int HUD_BLINK_PHASE_FRAMES = 5;

// The four numbers of the game screen: money earned, money goal, clock time and end time. The
// texts live at file level in hud.cpp; one HUD exists.
class Hud {
  public:
    explicit Hud(SDL_Surface* screen);
    virtual ~Hud();

    // Money and goal 0, both times 00:00, no blink.
    void Reset();
    void SetMoney(int money);
    void SetMoneyGoal(int goal);
    void SetTime(int hour, int minute);
    void SetTimeEnd(int hour, int minute);
    // The money flashes for this many phases: the goal is reached.
    void BlinkMoney(int duration);
    // The clock flashes for this many phases: the shift is nearly over.
    void BlinkTimer(int duration);
    // Once per frame: advances the blinks.
    void Update();
    // The texts are drawn every frame anyway; nothing to hide.
    void Hide();
    void Show();

    SDL_Surface* screen; // not owned
};

// The values the blinks were last asked for; 0 after Reset.
int hudMoneyBlinkDuration();
int hudTimerBlinkDuration();
// How many times the HUD has rendered a text's picture in this run.
int hudTextRenders();
