#pragma once

#include "platform/input.h"
#include "platform/inputkind.h"
#include "shell/bestpalms.h"
#include "shell/intromenu.h"
#include "shell/popup.h"
#include "shell/screenstate.h"
#include "shell/volumedisplay.h"

#include <SDL/SDL.h>
#include <optional>
#include <string>

class Gameengine;
class Hints;
class Soundplayer;

// The pictures the shell draws itself, all at their full size; a missing one is not drawn.
struct ShellPictures {
    SDL_Surface* introBackground = nullptr;
    SDL_Surface* gameBackground = nullptr;
    SDL_Surface* playButton = nullptr; // the highlighted play button
    SDL_Surface* quitButton = nullptr; // the highlighted quit button
};

// What a frame's screen did beyond its own drawing, for whoever follows the shell from outside.
enum ShellChange {
    SHELL_CHANGE_NONE,
    SHELL_CHANGE_MENU_MOVED,   // the intro's highlight moved by a key
    SHELL_CHANGE_GAME_STARTED, // play in the intro menu created the level
    SHELL_CHANGE_PAUSED,
    SHELL_CHANGE_LEVEL_FAILED,
    SHELL_CHANGE_LEVEL_COMPLETE, // the next level is chosen
    SHELL_CHANGE_GAME_COMPLETE,  // the last level was survived
    SHELL_CHANGE_RESUMED,
    SHELL_CHANGE_LEVEL_CREATED, // a popup started the level afresh: retry, restart or next level
    SHELL_CHANGE_BACK_TO_INTRO,
    SHELL_CHANGE_CREDITS, // the intro's quit button opened the credits
    SHELL_CHANGE_QUIT,    // the credits were confirmed: the program ends
};

// The screens of the game and the switching between them: the intro menu, the game, a popup over
// the last game picture, and the credits. The caller drives it a frame at a time: StartFrame,
// HandleEvent for each event of the frame, then RunFrame. The shell calls on the scene, the popup
// and the sound player; it neither owns them nor knows the window.
class Shell {
  public:
    // startLevelFile names the level each new game starts at; without it a game starts where
    // the last one ended, at first level 0. A chosenLevel, the player's choice for this run,
    // holds over the file.
    Shell(SDL_Surface* screen, const ShellPictures& pictures, Gameengine& engine, Popup& popup,
          Soundplayer& soundplayer, std::string startLevelFile,
          std::optional<int> chosenLevel = std::nullopt);
    virtual ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The key and the click belong to one frame; the pointer position and button carry over.
    void StartFrame();
    // Folds one event into the frame's input and does at once what it asks of the shell: the
    // volume keys change the volume on every screen, the window's close request opens the
    // credits, and a window put away pauses a shift once the frame has run. Returns the
    // request; the switch between window and fullscreen is the caller's, who owns the window.
    InputRequest HandleEvent(const SDL_Event& event, const Viewport& viewport = Viewport());
    // Runs the active screen on the frame's input, with the volume over it after a change.
    ShellChange RunFrame();
    // Opens the pause popup over a shift under way, as the back key does, when the player turns
    // away from the game; other screens stay as they are. Returns whether the shift paused.
    bool PauseShift();
    // Sets the one volume of effects and music to a level, as the volume keys change it, and
    // shows it.
    void SetVolume(int level);
    const Volumedisplay& GetVolumedisplay() const { return volumedisplay; }

    // Goes on from where an earlier run left off: the first game starts at level, unless a start
    // level file or a chosen level says otherwise.
    void ContinueAt(int level) { gameLevel = level; }
    // The title names the night PLAY starts, as a player going on from an earlier run needs.
    void NameNightOnTitle() { nightOnTitle = true; }
    // The player's best palms of each night, shown beside a result and counted with each.
    void KeepBestPalms(const BestPalms& best) { bestPalms = best; }
    const BestPalms& GetBestPalms() const { return bestPalms; }

    ScreenState GetScreen() const { return screenState; }
    // The level played now, or the one the next game starts at without a start level file.
    int GetLevel() const { return gameLevel; }
    int GetMenuSelection() const { return menuSelection; }
    const FrameInput& GetInput() const { return input; }
    // The kind of input the player pressed last, which the captions speak.
    InputKind GetInputKind() const { return inputKind; }
    // Shows these hints over the shifts, and tells them of every night survived; none without.
    void UseHints(Hints* guide) { hints = guide; }
    bool QuitRequested() const { return quitRequested; }

  private:
    void openCredits();
    void openPopup(PopupText text);
    void openPausePopup();
    void createLevel();
    std::optional<int> levelAskedFor() const;
    void showShiftResult(bool lost);
    ShellChange runIntro();
    ShellChange runGame();
    void showHint();
    ShellChange runPopup();
    ShellChange runCredits();
    ShellChange runScreen();

    SDL_Surface* screen;
    ShellPictures pictures;
    Gameengine& engine;
    Popup& popup;
    Soundplayer& soundplayer;
    std::string startLevelFile;
    std::optional<int> chosenLevel;

    FrameInput input;
    InputKind inputKind = INPUT_KIND_KEYS;
    Hints* hints = nullptr;
    ScreenState screenState = SCREEN_INTRO;
    int gameLevel = 0;
    int menuSelection = INTRO_BUTTON_PLAY;
    bool quitRequested = false;
    bool nightOnTitle = false;
    BestPalms bestPalms = bestpalmsNone();
    Volumedisplay volumedisplay;
};
