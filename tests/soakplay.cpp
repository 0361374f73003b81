#include "soakplay.h"

#include "autoplayer.h"
#include "check.h"
#include "inputscript.h"
#include "intromenu.h"
#include "scene.h"
#include "wallclock.h"

#include <sstream>
#include <vector>

namespace {
constexpr int LAST_LEVEL = 19;
constexpr int FORCED_PAUSES = 3; // one for each row of the pause menu, in row order

// Where a person would click: the middle of each place, and the selector's arms.
struct Point {
    int x, y;
};
const Point CLICK_POINTS[] = {
    {71, 60},   {125, 60},  {180, 60},  {238, 60},  {267, 95},  {267, 131},
    {267, 178}, {212, 196}, {90, 185},  {44, 180},  {44, 136},  {44, 102},
    {137, 145}, {183, 145}, {160, 122}, {160, 169}, {160, 145},
};
constexpr Point PLAY_BUTTON{60, 120};
constexpr Point QUIT_BUTTON{60, 150};
// Inside the popups' pointer zone, on each pause menu row.
int pauseRowY(int row) {
    return 95 + 30 * row;
}

const char* const DIRECTIONS[] = {"up", "down", "left", "right", "0", "2", "4", "6"};
// Keys the game does not map, the volume keys, and the switch between window and fullscreen.
const char* const OTHER_KEYS[] = {"1",         "3",   "32",  "97",        "300",  "321",
                                  "backspace", "tab", "f11", "alt+enter", "enter"};
constexpr int OTHER_KEY_COUNT = sizeof(OTHER_KEYS) / sizeof(OTHER_KEYS[0]);

std::string line(long frame, const std::string& event) {
    return std::to_string(frame) + " " + event + "\n";
}

// A click at "X Y".
std::string clickAt(long frame, const std::string& position) {
    return line(frame, "motion " + position) + line(frame, "press") + line(frame, "release");
}
} // namespace

Soakplay::Soakplay(Gameengine& engine, SDL_Surface* screen, std::optional<int> startLevel,
                   unsigned seed)
    : engine(engine), popup(screen, 0, 0), startLevelFromFile(startLevel), random(seed) {}

Soakplay::~Soakplay() = default;

std::string Soakplay::play(const Goals& wanted) {
    goals = wanted;
    // However the play goes, it ends: past this the writer only heads for the credits.
    // A campaign lasts twenty levels of up to 7000 frames each.
    const long cap = goals.frames * 4 + (goals.campaign ? 250000 : 40000);
    std::string script;
    for (long frame = 0; !quitRequested; frame++) {
        currentFrame = frame;
        wallclockSetFrame(frame);
        bool ending = frame >= cap || goalsMet();
        std::string lines;
        if (screenState == SCREEN_GAME && plan.autoplay && !ending) {
            autoplayer->clockFrame = frame;
            autoplayer->transcript = &lines;
            GameState state = autoplayer->playFrame();
            fold(lines);
            afterGameUpdate(state);
        } else {
            switch (screenState) {
            case SCREEN_INTRO:
                lines = introEvents(frame, ending);
                break;
            case SCREEN_GAME:
                lines = gameEvents(frame, ending);
                break;
            case SCREEN_POPUP:
                lines = popupEvents(frame, ending);
                break;
            default:
                lines = creditsEvents(frame);
                break;
            }
            fold(lines);
            runScreen();
        }
        if (engine.GetScene().selectorActive)
            seen.selectorFrames++;
        script += lines;
        seen.lastFrame = frame;
    }
    return script;
}

bool Soakplay::goalsMet() const {
    for (int chosen : seen.pauseChoices)
        if (chosen == 0)
            return false;
    int outcomes = seen.levelsComplete + seen.levelsFailed;
    return currentFrame >= goals.frames && seen.selectorFrames > 0 &&
           (!goals.outcomes || outcomes > 0) && (!goals.levelWon || seen.levelsComplete > 0) &&
           ((!goals.gameWon && !goals.campaign) || seen.gamesComplete > 0) &&
           (!goals.levelLost || seen.levelsFailed > 0);
}

// Random play: mostly nothing, then the directions, the action key and clicks on the stand, and
// now and then the pointer elsewhere, a held button, a released key, an unmapped key or two keys
// in one frame.
std::string Soakplay::gameEvents(long frame, bool ending) {
    if (ending)
        return line(frame, goals.windowClose ? "quit" : "key escape");
    // Once the pause menu has been seen, pauses are rare, and none while a lost level is wanted.
    bool loseWanted = goals.levelLost && seen.levelsFailed == 0;
    bool pauseWanted =
        seen.pauses < FORCED_PAUSES ? frame >= plan.nextPause : !loseWanted && chance(3000) == 0;
    if (pauseWanted) {
        plan.nextPause = frame + 100 + chance(600);
        return line(frame, "key escape");
    }
    if (engine.GetScene().selectorActive && chance(40) == 0)
        return line(frame, "key escape");
    int roll = chance(100);
    if (roll < 50)
        return "";
    if (roll < 62)
        return line(frame, std::string("key ") + DIRECTIONS[chance(8)]);
    if (roll < 72)
        return line(frame, "key lctrl");
    if (roll < 80) {
        const Point& point = CLICK_POINTS[chance(sizeof(CLICK_POINTS) / sizeof(CLICK_POINTS[0]))];
        return clickAt(frame, position(point.x - 3, 7, point.y - 3, 7));
    }
    if (roll < 84)
        return line(frame, "motion " + position(0, 320, 0, 240));
    if (roll < 86)
        return line(frame, "press");
    if (roll < 88)
        return line(frame, "release");
    if (roll < 90)
        return line(frame, "motion " + position(320, 65216, 0, 65536));
    if (roll < 92)
        return line(frame, std::string("keyup ") + DIRECTIONS[chance(8)]);
    if (roll < 95)
        return line(frame, std::string("key ") + OTHER_KEYS[chance(OTHER_KEY_COUNT)]);
    if (roll < 97) {
        std::string key = DIRECTIONS[chance(8)];
        return line(frame, "key " + key) + line(frame, "keyup " + key);
    }
    std::string first = line(frame, std::string("key ") + DIRECTIONS[chance(8)]);
    return first +
           line(frame, chance(2) ? "key lctrl" : std::string("key ") + DIRECTIONS[chance(8)]);
}

// Draws in the order written, so that a seed writes the same script whatever the compiler.
std::string Soakplay::position(int x, int xSpan, int y, int ySpan) {
    int drawnX = x + chance(xSpan);
    int drawnY = y + chance(ySpan);
    return std::to_string(drawnX) + " " + std::to_string(drawnY);
}

// Keys and pointer moves that decide nothing on a popup, the intro or the credits.
std::string Soakplay::noise(long frame) {
    switch (chance(6)) {
    case 0:
        return line(frame, std::string("key ") + DIRECTIONS[chance(8)]);
    case 1:
        return line(frame, std::string("key ") + OTHER_KEYS[chance(OTHER_KEY_COUNT)]);
    case 2:
        return line(frame, "motion " + position(0, 320, 0, 240));
    case 3:
        return line(frame, std::string("keyup ") + DIRECTIONS[chance(8)]);
    default:
        return "";
    }
}

std::string Soakplay::popupEvents(long frame, bool ending) {
    if (ending && goals.windowClose)
        return line(frame, "quit");
    // A held button would keep the popup from reading keys: let go outside its pointer zone.
    if (input.mouseDown)
        return line(frame, "motion 20 20") + line(frame, "release");
    if (plan.linger > 0) {
        plan.linger--;
        return noise(frame);
    }
    if (popup.currentText == POPUP_TEXT_QUIT) {
        int row = ending ? 2 : plan.pauseRow;
        int cursor = popupGetMenuCursor();
        if (cursor < row)
            return line(frame, chance(2) ? "key down" : "key 4");
        if (cursor > row)
            return line(frame, chance(2) ? "key up" : "key 0");
        if (chance(2))
            return clickAt(frame, position(100, 100, pauseRowY(row) - 10, 20));
        return line(frame, row == 0 && chance(2) ? "key escape" : "key lctrl");
    }
    // The outcome popups: any of the three ways on.
    switch (chance(3)) {
    case 0:
        return line(frame, "key lctrl");
    case 1:
        return line(frame, "key escape");
    default:
        return clickAt(frame, position(100, 100, 60, 100));
    }
}

std::string Soakplay::introEvents(long frame, bool ending) {
    if (ending && goals.windowClose)
        return line(frame, "quit");
    if (input.mouseDown)
        return line(frame, "motion 200 60") + line(frame, "release");
    if (plan.linger > 0) {
        plan.linger--;
        return noise(frame);
    }
    int wanted = ending ? INTRO_BUTTON_QUIT : INTRO_BUTTON_PLAY;
    if (menuSelection != wanted)
        return line(frame, wanted == INTRO_BUTTON_QUIT ? "key down" : "key up");
    if (chance(2))
        return line(frame, "key lctrl");
    const Point& button = ending ? QUIT_BUTTON : PLAY_BUTTON;
    return clickAt(frame, position(button.x, 1, button.y, 1));
}

std::string Soakplay::creditsEvents(long frame) {
    if (plan.linger > 0) {
        plan.linger--;
        return chance(4) ? noise(frame) : line(frame, "key escape");
    }
    return chance(2) ? line(frame, "key lctrl") : line(frame, "press") + line(frame, "release");
}

// The events of a frame reach the shell as the game polls them.
void Soakplay::fold(const std::string& lines) {
    std::istringstream in(lines);
    std::vector<ScriptEvent> events;
    std::string error;
    CHECK(inputscriptParse(in, "soak", events, error));
    inputStartFrame(input);
    for (const ScriptEvent& scripted : events)
        if (inputHandleEvent(input, scripted.event) == INPUT_REQUEST_CLOSE)
            openCredits();
}

void Soakplay::runScreen() {
    switch (screenState) {
    case SCREEN_INTRO:
        switch (intromenuUpdate(menuSelection, input)) {
        case INTRO_ACTION_PLAY:
            engine.ClearLevel();
            gameLevel = startLevelFromFile.value_or(gameLevel);
            createLevel();
            break;
        case INTRO_ACTION_QUIT:
            openCredits();
            break;
        default:
            break;
        }
        break;
    case SCREEN_GAME: {
        bool clicked = input.mouseClicked;
        GameState state =
            engine.Update(input.key, clicked ? input.mouseX : -1, clicked ? input.mouseY : -1);
        engine.Show();
        afterGameUpdate(state);
        break;
    }
    case SCREEN_POPUP:
        runPopup();
        break;
    case SCREEN_CREDITS: {
        GameKey key = input.mouseClicked ? GAME_KEY_ACTION : input.key;
        if (popup.Update(key, -1, -1, false, false) == SCREEN_QUIT)
            quitRequested = true;
        break;
    }
    default:
        break;
    }
}

void Soakplay::afterGameUpdate(GameState state) {
    switch (state) {
    case GAME_STATE_LEVEL_FAILED:
        openPopup(POPUP_TEXT_LEVEL_FAILED);
        popup.LevelFailedSetText(gameLevel);
        seen.levelsFailed++;
        break;
    case GAME_STATE_LEVEL_COMPLETE:
        seen.levelsComplete++;
        if (gameLevel == LAST_LEVEL) {
            openPopup(POPUP_TEXT_GAME_COMPLETE);
            popup.GameCompleteSetText();
            seen.gamesComplete++;
        } else {
            gameLevel++;
            openPopup(POPUP_TEXT_LEVEL_COMPLETE);
            popup.LevelCompleteSetText(gameLevel);
        }
        break;
    case GAME_STATE_PAUSE:
        openPopup(POPUP_TEXT_QUIT);
        popup.QuitSetText();
        seen.pauses++;
        // The first pauses take each row in turn; later ones mostly go back to the game.
        if (seen.pauses <= FORCED_PAUSES)
            plan.pauseRow = seen.pauses - 1;
        else
            plan.pauseRow = chance(8) < 5 ? 0 : (chance(3) ? 1 : 2);
        break;
    default:
        break;
    }
}

void Soakplay::runPopup() {
    PopupText shown = popup.currentText;
    ScreenState result =
        popup.Update(input.key, input.mouseX, input.mouseY, input.mouseDown, input.mouseClicked);
    screenState = result;
    if (shown == POPUP_TEXT_QUIT && result != SCREEN_POPUP)
        seen.pauseChoices[result == SCREEN_RESUME ? 0 : result == SCREEN_GAME ? 1 : 2]++;
    switch (result) {
    case SCREEN_INTRO:
        seen.introVisits++;
        plan.linger = chance(40);
        break;
    case SCREEN_GAME:
        engine.ClearLevel();
        createLevel();
        break;
    case SCREEN_RESUME:
        screenState = SCREEN_GAME;
        engine.Show();
        break;
    default:
        break;
    }
}

void Soakplay::openPopup(PopupText text) {
    screenState = SCREEN_POPUP;
    popup.SetText(text);
    plan.linger = chance(40);
}

void Soakplay::openCredits() {
    screenState = SCREEN_CREDITS;
    popup.SetText(POPUP_TEXT_CREDITS);
    popup.CreditsSetText();
    seen.credits++;
    plan.linger = chance(10);
}

// A new level is played by the automatic player where a goal needs a level survived, and now
// and then for variety once the pause menu has been seen, unless a lost level is still wanted;
// else at random.
void Soakplay::createLevel() {
    engine.CreateLevel(gameLevel);
    engine.Show();
    screenState = SCREEN_GAME;
    seen.levelsCreated++;
    bool winWanted = (goals.levelWon && seen.levelsComplete == 0) ||
                     (goals.gameWon && gameLevel == LAST_LEVEL && seen.gamesComplete == 0) ||
                     (goals.campaign && seen.gamesComplete == 0);
    bool loseWanted = goals.levelLost && seen.levelsFailed == 0;
    plan.autoplay = winWanted || (!loseWanted && seen.pauses >= FORCED_PAUSES && chance(6) == 0);
    if (plan.autoplay)
        autoplayer = std::make_unique<Autoplayer>(engine, chance(2) ? Autoplayer::STYLE_KEYS
                                                                    : Autoplayer::STYLE_CLICKS);
    plan.nextPause = currentFrame + 100 + chance(600);
}
