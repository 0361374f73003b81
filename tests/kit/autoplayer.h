#pragma once

#include "rules/ingredient.h"
#include "scene/gamescene.h"
#include "scene/scene.h"
#include "standcheck.h"

#include <string>
#include <vector>

// The first key of the shortest walk of the cursor to the target, or none when it is there.
GameKey firstKeyTowards(Scene& scene, Place* target);

// A player made of code: it plays the level the scene has set up as a person would, seeing
// only what the screen shows (the orders in the speech bubbles, the machines and what they
// hold, the seller's hands, the open selector) and answering with one key or one click now and
// then, through Gameengine::Update alone.
class Autoplayer {
  public:
    enum Style {
        STYLE_KEYS,   // walks the cursor with the arrow keys and picks with them
        STYLE_CLICKS, // clicks places and selector arms
    };

    // A person needs a few frames between two presses.
    Autoplayer(Gameengine& engine, Style style, int framesBetweenInputs = 6);
    virtual ~Autoplayer();

    // Plays until the level is complete or failed, or until maxFrames have passed; returns the
    // last state. Each frame is drawn, and the pinned clock moves on with it.
    GameState playLevel(int maxFrames);
    // One frame of play, within a level begun by playLevel or just created.
    GameState playFrame();
    // One frame with this key in place of the player's own choice, as a slip of the hand.
    GameState playFrame(GameKey key);
    // Decides one frame's input and only writes it down, for a caller that plays the frame
    // itself, as the game would, and keeps clockFrame.
    void decideFrame();

    Style style;
    // What the last level earned, before a failed level took it away.
    int moneyEarned = 0;
    int customersServed = 0;
    int tipsEarned = 0;
    int framesPlayed = 0;
    // The frame the pinned clock reads at the next update, as the game's frame counter would.
    long clockFrame = 0;
    // When set, each input is also written down as lines of an input script for the game
    // binary, at the clock's frame, so the binary can replay the same play.
    std::string* transcript = nullptr;
    // What the transcript's keys are pressed on. On the gamepad each key is the press and
    // release of the button that stands for it, and the directions alternate between the
    // directional pad and the left stick, pushed to its end and let go.
    enum Device {
        DEVICE_KEYBOARD,
        DEVICE_GAMEPAD,
    } device = DEVICE_KEYBOARD;
    // What the served products had, over every level played.
    struct Served {
        int doubleCones = 0;
        int toppingsA = 0;
        int toppingsB = 0;
        int extras = 0;
    } servedInAllLevels;
    // The stand's rules that a frame broke, each with its frame, in the order they broke.
    std::vector<std::string> brokenRules;

  protected:
    // Called for each broken rule as it is found, after it is written down.
    virtual void ruleBroken(const std::string& rule);

  private:
    struct Input {
        GameKey key = GAME_KEY_NONE;
        int x = -1;
        int y = -1;
    };

    // The input of this frame: none while a person would still be waiting.
    Input nextInput();
    GameState play(const Input& input);
    Input decide();
    void countServed(const std::vector<enIngredientType>& product);
    void writeDown(const Input& input);
    std::vector<std::string> padEventsFor(GameKey key);
    Input pickInSelector();
    // Works at the place: walks there first with the keys, or clicks it.
    Input actAt(int place, std::vector<enIngredientType> picks = {});

    Gameengine& engine;
    Scene& scene; // the engine's, watched as a person watches the screen
    int framesBetweenInputs;
    int framesToWait = 0;
    int padDirectionsWritten = 0;
    // What to pick once the selector the last action opened is up.
    std::vector<enIngredientType> plannedPicks;
    // Every frame played must leave the stand making sense.
    Standcheck standcheck;
};
