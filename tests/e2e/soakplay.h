#pragma once

#include "scene/gamescene.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "standcheck.h"

#include <memory>
#include <optional>
#include <random>
#include <string>

class Autoplayer;
class Soundplayer;

// Writes a long input script of seeded random play for the game binary: keys, pointer motions,
// presses and releases, often several in one frame, through the intro, the levels, the
// selector, the pause menu, every popup and the credits. The game's own shell runs in this
// process on the same input and the same pinned clock, so the writer always knows where the
// game is and can steer it: pause and choose each row of the pause menu, let levels run out, win
// levels with the automatic player, and end through the credits at a frame it knows.
class Soakplay {
  public:
    struct Goals {
        long frames = 0;          // play at least this long before ending through the credits
        bool outcomes = false;    // also see a level end, survived or failed
        bool levelWon = false;    // also survive a level (the automatic player plays)
        bool gameWon = false;     // also survive the last level
        bool campaign = false;    // also survive every level from the start level to the last
        bool levelLost = false;   // also fail a level (random play runs out of time)
        bool windowClose = false; // end by closing the window, else by the intro's quit button
    };

    // What the shell in this process went through. The binary must show the same.
    struct Seen {
        int levelsCreated = 0;
        int levelsComplete = 0;
        int levelsFailed = 0;
        int gamesComplete = 0;
        int pauses = 0;
        int pauseChoices[3] = {0, 0, 0}; // resumed, restarted, exited
        int selectorFrames = 0;
        int introVisits = 0; // besides the first
        int credits = 0;
        long lastFrame = -1; // the frame whose credits confirmation ends the program
    };

    // startLevel is the level the game's start level file names, or nothing when it names none
    // and every game starts where the last one ended.
    Soakplay(Gameengine& engine, SDL_Surface* screen, Soundplayer& soundplayer,
             std::optional<int> startLevel, unsigned seed);
    virtual ~Soakplay();

    // Plays until the goals are met (or a cap of frames is reached) and the credits are
    // confirmed; returns the script.
    std::string play(const Goals& goals);

    Seen seen;

  private:
    struct Plan {
        bool autoplay = false; // the automatic player plays the level
        int pauseRow = 0;      // the pause menu row to choose
        long nextPause = 0;    // when to press back, while pauses are still wanted
        int linger = 0;        // frames of noise on a popup, the intro or the credits first
    };

    bool goalsMet() const;
    // The script lines of one frame, by the screen the shell is on.
    std::string frameEvents(long frame, bool ending);
    std::string gameEvents(long frame, bool ending);
    std::string autoplayEvents(long frame);
    std::string severalEvents(long frame);
    std::string popupEvents(long frame, bool ending);
    std::string introEvents(long frame, bool ending);
    std::string creditsEvents(long frame);
    std::string closeWindow(long frame);
    std::string noise(long frame);
    std::string anyKey();
    std::string clickOnTheStand(long frame);
    // "X Y", each drawn from its span.
    std::string position(int x, int xSpan, int y, int ySpan);

    // Holds the stand to its rules after a frame the scene played, and starts afresh on a new
    // level.
    void checkStand(ShellChange change, bool scenePlayed);
    // The events of a frame reach the shell as the game polls them.
    void fold(const std::string& lines);
    // Keeps count of what the shell did and plans what comes next.
    void follow(ShellChange change, PopupText shown);
    void levelCreated();
    void popupOpened();
    void creditsOpened();

    int chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random); }

    Gameengine& engine;
    Popup popup;
    std::string startLevelFile;
    Shell shell;
    std::mt19937 random;
    std::unique_ptr<Autoplayer> autoplayer;
    Standcheck standcheck;
    Plan plan;
    Goals goals;
    long currentFrame = 0;
};
