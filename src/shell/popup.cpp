/*
 * Draws the message popups, the pause menu and the credits, and turns keys and pointer input on
 * them into the next screen. The texts, the menu cursor and the touch wording are file-wide state,
 * shared by the Popup methods and the free functions at the end. To put up a popup, SetText
 * chooses the layout and the matching ...SetText method fills in the words; neither does the
 * other's part. Show then draws from both, and Update moves the cursor or returns the screen to go
 * to, SCREEN_POPUP meaning that the popup stays.
 */
#include "shell/popup.h"

#include "platform/assetdir.h"
#include "platform/draw.h"
#include "platform/drawntext.h"
#include "platform/sprite.h"
#include "shell/resultfigures.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace {
constexpr int LINE_SIZE = 100;
constexpr int MENU_ROWS = 3;
constexpr int menuX = 90;
constexpr int menuY[MENU_ROWS] = {80, 110, 140};
// A finger's rows, bounds included: the middle one reaches from just below the first row's text
// to the third's, as tall as a fingertip needs, and the outer two take the room beyond.
struct RowBand {
    int top, bottom;
};
// The bands touch without overlapping, so a finger between y 46 and 185 always finds a row.
constexpr RowBand FINGER_ROWS[MENU_ROWS] = {{46, 100}, {101, 139}, {140, 185}};
constexpr SDL_Color TEXT_COLOUR = {100, 160, 230, 0};

const char* popupTitle = "";
// The lines are buffers because some are formatted with a level number; title and footer only ever
// point at string literals.
char popupLine1[LINE_SIZE] = "";
char popupLine2[LINE_SIZE] = "";
char popupLine3[LINE_SIZE] = "";
const char* popupFooter = "";
int menuCursor = 0;
bool touchWording = false;

// A touch player has no B to press: the popups say the touch way, where a tap on the message
// or on a line of the menu answers as the key would.
struct TouchFooter {
    const char* keys;
    const char* touch;
    int x;
};
// Entries are found by comparing the whole key wording, so a footer changed in a ...SetText method
// must be changed here too, or touch players get the key wording. The x replaces the layout's, as
// the two wordings differ in length.
const TouchFooter TOUCH_FOOTERS[] = {
    {"Press B to continue.", "Tap the message to continue.", 67},
    {"Press B to retry.", "Tap the message to retry.", 78},
    {"Use ARROWS and select with B", "Tap a line to choose it.", 88},
};

const TouchFooter* touchFooterOf(const char* footer) {
    for (const TouchFooter& entry : TOUCH_FOOTERS)
        if (std::strcmp(entry.keys, footer) == 0)
            return &entry;
    return nullptr;
}

struct TextPosition {
    bool drawn;
    int x;
    int y;
};

// Where each popup puts its texts; the credits are a picture only.
struct PopupLayout {
    bool credits; // the credits picture, else the popup frame
    TextPosition title;
    TextPosition line1;
    TextPosition line2;
    TextPosition line3;
    TextPosition footer;
};

// Indexed by PopupText, so the order must follow the enum.
const PopupLayout LAYOUTS[] = {
    // POPUP_TEXT_LEVEL_COMPLETE
    {false, {true, 127, 20}, {true, 95, 80}, {true, 95, 110}, {false, 0, 0}, {true, 90, 200}},
    // POPUP_TEXT_LEVEL_FAILED
    {false, {true, 124, 20}, {true, 78, 80}, {true, 44, 110}, {false, 0, 0}, {true, 103, 200}},
    // POPUP_TEXT_GAME_COMPLETE
    {false, {true, 80, 20}, {true, 20, 80}, {true, 20, 110}, {false, 0, 0}, {true, 65, 200}},
    // POPUP_TEXT_QUIT
    {false, {true, 60, 20}, {true, 90, 80}, {true, 90, 110}, {true, 90, 140}, {true, 60, 200}},
    // POPUP_TEXT_CREDITS
    {true, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
};

// Text beyond 99 characters is cut off, and the line always ends in a terminator.
void setLine(char* line, const char* text) {
    snprintf(line, LINE_SIZE, "%s", text);
}

// One for each of the five texts, in drawing order: each is rendered again only when it changes.
DrawnText drawnLines[5];

// Each text must keep its own DrawnText: sharing one between texts would make it render again on
// every frame.
void drawLine(SDL_Surface* screen, DrawnText& drawn, const char* text, TextPosition at) {
    if (at.drawn)
        drawn.draw(screen, text, at.x, at.y, TEXT_COLOUR);
}
} // namespace

Popup::Popup(SDL_Surface* screen, int, int)
    : screen(screen), frameBitmap(load_image(ASSETS_DIR "osd/popup.bmp")),
      creditsBitmap(load_image(ASSETS_DIR "bg/credits.bmp")),
      arrowSprite(std::make_unique<Sprite>(ASSETS_DIR "osd/popup_arrowright.bmp",
                                           SPRITE_ALIGN_CENTER, menuX, menuY[0])) {}

Popup::~Popup() = default;

// Puts the cursor back on the first row, so a pause menu never opens on the row chosen last time.
void Popup::SetText(PopupText text) {
    currentText = text;
    menuCursor = 0;
}

void Popup::QuitSetText() {
    popupTitle = "Game Paused";
    setLine(popupLine1, "Return to Game");
    setLine(popupLine2, "Restart Level");
    setLine(popupLine3, "Exit Game");
    popupFooter = "Use ARROWS and select with B";
}

// The shell passes the level index after advancing it, which is the completed level's number.
void Popup::LevelCompleteSetText(int level) {
    popupTitle = "Survived!";
    setLine(popupLine1, "");
    // The third line keeps what an earlier popup wrote; the layout for this popup does not draw
    // it.
    snprintf(popupLine2, LINE_SIZE, "Level  %d Complete!", level);
    popupFooter = "Press B to continue.";
}

void Popup::LevelFailedSetText(int level) {
    popupTitle = "Bad Luck!";
    setLine(popupLine1, "You did not make enough");
    // Here the level is still counted from 0, so level 3 reads "complete level 4."
    snprintf(popupLine2, LINE_SIZE, "bloody palms to complete level %d.", level + 1);
    popupFooter = "Press B to retry.";
}

void Popup::GameCompleteSetText() {
    popupTitle = "Congratulations!";
    setLine(popupLine1, "You survived until dawn.");
    setLine(popupLine2, "GOD knows what will happen tomorrow ...");
    popupFooter = "Press B to continue.";
}

void Popup::CreditsSetText() {
    popupTitle = "";
    setLine(popupLine1, "");
    setLine(popupLine2, "");
    setLine(popupLine3, "");
    popupFooter = "";
}

void Popup::Show() {
    // LAYOUTS has no entry outside this range, so such a value draws nothing.
    if (currentText < POPUP_TEXT_LEVEL_COMPLETE || currentText > POPUP_TEXT_CREDITS)
        return;
    const PopupLayout& layout = LAYOUTS[currentText];
    SDL_Surface* background = layout.credits ? creditsBitmap.get() : frameBitmap.get();
    // When a picture is not there, the texts are still drawn, over whatever the screen holds.
    if (background)
        drawSprite(background, screen, 0, 0, 0, 0, background->w, background->h);
    if (currentText == POPUP_TEXT_QUIT) {
        arrowSprite->setXY(menuX - 30, menuY[menuCursor] + 10);
        arrowSprite->draw(screen);
    }
    drawLine(screen, drawnLines[0], popupLine1, layout.line1);
    drawLine(screen, drawnLines[1], popupLine2, layout.line2);
    drawLine(screen, drawnLines[2], popupLine3, layout.line3);
    drawLine(screen, drawnLines[3], popupTitle, layout.title);
    // A copy, because the layout table is constant and the touch wording may need another x.
    TextPosition footerAt = layout.footer;
    const TouchFooter* touch = touchWording ? touchFooterOf(popupFooter) : nullptr;
    if (touch)
        footerAt.x = touch->x;
    drawLine(screen, drawnLines[4], popupGetFooter(), footerAt);
    if (!layout.credits)
        resultfiguresDraw(screen);
}

namespace {
// The menu row under the pointer, or -1 beside the rows.
int rowAt(int x, int y, bool byFinger) {
    if (x < menuX - 9 || x > menuX + 119)
        return -1;
    if (!byFinger) {
        // The rows are 30 apart. Division rounds towards zero, so the first row also takes the
        // space above its text: y 51 to 109 is row 0, 110 to 139 row 1 and 140 to 169 row 2. At y
        // 50 the result is -1 and at 170 it is 3, both outside.
        int row = (y - menuY[0]) / ((menuY[2] - menuY[0]) / 2);
        return row < 0 || row > 2 ? -1 : row;
    }
    for (int row = 0; row < MENU_ROWS; row++)
        if (y >= FINGER_ROWS[row].top && y <= FINGER_ROWS[row].bottom)
            return row;
    return -1;
}
} // namespace

// A pointer is handled first and a key after it. A held pointer only moves the cursor, and a click
// also counts as the action key: a mouse click at (100, 150) gives row (150 - 80) / 30 = 2, which
// in the pause menu is Exit Game and returns SCREEN_INTRO. The row test applies to the message
// popups too.
ScreenState Popup::Update(GameKey key, int x, int y, bool held, bool clicked, bool byFinger) {
    if (held || clicked) {
        // Outside the rows the pointer swallows the frame, keys included.
        int row = rowAt(x, y, byFinger);
        if (row < 0)
            return SCREEN_POPUP;
        menuCursor = row;
        if (clicked)
            key = GAME_KEY_ACTION;
    }

    switch (key) {
    case GAME_KEY_UP:
        if (menuCursor > 0)
            menuCursor--;
        return SCREEN_POPUP;
    case GAME_KEY_DOWN:
        if (menuCursor < MENU_ROWS - 1)
            menuCursor++;
        return SCREEN_POPUP;
    case GAME_KEY_BACK:
        if (currentText == POPUP_TEXT_QUIT)
            return SCREEN_RESUME;
        if (currentText == POPUP_TEXT_GAME_COMPLETE)
            return SCREEN_INTRO;
        return SCREEN_GAME;
    case GAME_KEY_ACTION:
        switch (currentText) {
        case POPUP_TEXT_QUIT: {
            // In the order of the lines that QuitSetText writes; moving one there means moving its
            // screen here.
            static const ScreenState PAUSE_MENU_ROWS[MENU_ROWS] = {SCREEN_RESUME, SCREEN_GAME,
                                                                   SCREEN_INTRO};
            return PAUSE_MENU_ROWS[menuCursor];
        }
        case POPUP_TEXT_CREDITS:
            return SCREEN_QUIT;
        case POPUP_TEXT_GAME_COMPLETE:
            return SCREEN_INTRO;
        case POPUP_TEXT_LEVEL_COMPLETE:
        case POPUP_TEXT_LEVEL_FAILED:
            return SCREEN_GAME;
        }
        return SCREEN_POPUP;
    default:
        return SCREEN_POPUP;
    }
}

const char* popupGetTitle() {
    return popupTitle;
}

const char* popupGetLine(int row) {
    assert(row >= 0 && row < MENU_ROWS);
    // The array holds only pointers to the file-wide buffers, so the result outlives the call, but
    // its text changes when the next popup is filled in.
    const char* lines[MENU_ROWS] = {popupLine1, popupLine2, popupLine3};
    return lines[row];
}

// Show draws through this as well, so the footer reported is the one on the screen.
const char* popupGetFooter() {
    const TouchFooter* touch = touchWording ? touchFooterOf(popupFooter) : nullptr;
    return touch ? touch->touch : popupFooter;
}

// popupFooter keeps the key wording and the choice is made when it is read, so a switch also
// changes a popup that is already open.
void popupSpeakTouch(bool touch) {
    touchWording = touch;
}

int popupGetMenuCursor() {
    return menuCursor;
}
