#pragma once

#include "base/gamekey.h"
#include "platform/surfaceptr.h"
#include "shell/screenstate.h"

#include <SDL/SDL.h>
#include <memory>

class Sprite;

enum PopupText {
    POPUP_TEXT_LEVEL_COMPLETE = 0,
    POPUP_TEXT_LEVEL_FAILED = 1,
    POPUP_TEXT_GAME_COMPLETE = 2,
    POPUP_TEXT_QUIT = 3,
    POPUP_TEXT_CREDITS = 4,
};

// The screen over the frozen game picture: the pause menu, the level outcomes, the game-complete
// message and the credits. Open one with SetText and then its text function; every frame call
// Show and then Update. The popup owns its pictures; the texts and the menu cursor live at file
// level in popup.cpp, so only one popup may exist at a time.
class Popup {
  public:
    // The two integers are not used.
    Popup(SDL_Surface* screen, int, int);
    virtual ~Popup();
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    // Chooses the popup and puts the menu cursor back on the first row.
    void SetText(PopupText text);
    void QuitSetText();
    void LevelCompleteSetText(int level);
    void LevelFailedSetText(int level);
    void GameCompleteSetText();
    void CreditsSetText();

    void Show();
    // The pointer is looked at before any key; SCREEN_POPUP means no decision yet. A finger's
    // press answers in taller rows than a mouse's.
    ScreenState Update(GameKey key, int x, int y, bool held, bool clicked, bool byFinger = false);

    SDL_Surface* screen;
    PopupText currentText = POPUP_TEXT_LEVEL_COMPLETE;

  private:
    SurfacePtr frameBitmap; // null when missing: nothing is drawn under the texts
    SurfacePtr creditsBitmap;
    std::unique_ptr<Sprite> arrowSprite;
};

// What the popup shows now; row 0..2 names the body lines.
const char* popupGetTitle();
const char* popupGetLine(int row);
const char* popupGetFooter();
// Whether the footers speak to a touch player ("Tap the message to retry.") rather than name a
// key; off at first.
void popupSpeakTouch(bool touch);
int popupGetMenuCursor();
