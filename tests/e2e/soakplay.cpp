#include "soakplay.h"

#include "autoplayer.h"
#include "base/check.h"
#include "base/wallclock.h"
#include "platform/bindings.h"
#include "rules/leveldata.h"
#include "scene/actiondispatch.h"
#include "scene/scene.h"
#include "shell/inputscript.h"
#include "shell/intromenu.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {
constexpr int FORCED_PAUSES = 3; // one for each row of the pause menu, in row order

// Where a person would click: the middle of each place, each selector arm, and the selector's
// middle between its arms.
constexpr int CLICK_POINTS = placesCount + SELECTOR_SLOTS + 1;
ScreenPoint clickPoint(int index) {
    if (index < placesCount)
        return placeCentre(index);
    if (index < placesCount + SELECTOR_SLOTS) {
        const SelectorArm& arm = selectorArmOf(static_cast<SelectorSlot>(index - placesCount));
        return {arm.clickX, arm.clickY};
    }
    return {selectorArmOf(SELECTOR_SLOT_UP).clickX, selectorArmOf(SELECTOR_SLOT_LEFT).clickY};
}
constexpr ScreenPoint PLAY_BUTTON{60, 120};
constexpr ScreenPoint QUIT_BUTTON{60, 150};
// Inside the popups' pointer zone, on each pause menu row.
int pauseRowY(int row) {
    return 95 + 30 * row;
}

const char* const DIRECTIONS[] = {"up", "down", "left", "right", "0", "2", "4", "6"};
// Keys that decide nothing: those of a few codes that no binding holds (the keypad's Enter, 271,
// is not Enter), the volume keys, and the switch between window and fullscreen.
const std::vector<std::string>& otherKeys() {
    static const std::vector<std::string> names = [] {
        const int CANDIDATES[] = {1, 3, 33, 97, 300, 321, 271};
        std::vector<std::string> unmapped;
        for (int code : CANDIDATES) {
            SDL_keysym keysym = {};
            keysym.sym = static_cast<SDLKey>(code);
            if (!bindingsActionOf(bindingsDefaults(), keysym))
                unmapped.push_back(bindingsKeyName({code}));
        }
        for (BindingAction action :
             {BINDING_ACTION_VOLUME_UP, BINDING_ACTION_VOLUME_DOWN, BINDING_ACTION_FULLSCREEN})
            for (const BoundKey& key : bindingsRow(action).keys)
                unmapped.push_back(bindingsKeyName(key));
        return unmapped;
    }();
    return names;
}

// How many of them there are, for chance().
int otherKeyCount() {
    return static_cast<int>(otherKeys().size());
}

std::string line(long frame, const std::string& event) {
    return std::to_string(frame) + " " + event + "\n";
}

// A click at "X Y".
std::string clickAt(long frame, const std::string& position) {
    return line(frame, "motion " + position) + line(frame, "press") + line(frame, "release");
}

// A start level file naming the level, or a path where there is none.
std::string startLevelFileOf(std::optional<int> level) {
    std::string path = makeTempDir() + "/start_level.txt";
    if (level)
        std::ofstream(path) << *level << "\n";
    return path;
}
} // namespace

Soakplay::Soakplay(Gameengine& engine, SDL_Surface* screen, Soundplayer& soundplayer,
                   std::optional<int> startLevel, unsigned seed)
    : engine(engine), popup(screen, 0, 0), startLevelFile(startLevelFileOf(startLevel)),
      shell(screen, ShellPictures(), engine, popup, soundplayer, startLevelFile), random(seed) {}

Soakplay::~Soakplay() = default;

std::string Soakplay::play(const Goals& wanted) {
    goals = wanted;
    // However the play goes, it ends: past this the writer only heads for the credits.
    // A campaign lasts twenty levels of up to 7000 frames each.
    const long cap = goals.frames * 4 + (goals.campaign ? 250000 : 40000);
    std::string script;
    for (long frame = 0; !shell.QuitRequested(); frame++) {
        currentFrame = frame;
        wallclockSetFrame(frame);
        std::string lines = frameEvents(frame, frame >= cap || goalsMet());
        PopupText shown = popup.currentText;
        fold(lines);
        bool scenePlays = shell.GetScreen() == SCREEN_GAME;
        ShellChange change = shell.RunFrame();
        checkStand(change, scenePlays);
        follow(change, shown);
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

std::string Soakplay::frameEvents(long frame, bool ending) {
    switch (shell.GetScreen()) {
    case SCREEN_INTRO:
        return introEvents(frame, ending);
    case SCREEN_GAME:
        return plan.autoplay && !ending ? autoplayEvents(frame) : gameEvents(frame, ending);
    case SCREEN_POPUP:
        return popupEvents(frame, ending);
    default:
        return creditsEvents(frame);
    }
}

// Random play: a third of the frames carry several events, half the rest nothing; then the
// directions, the action key and clicks on the stand, and now and then the pointer elsewhere,
// a held button, a released key or an unmapped key.
std::string Soakplay::gameEvents(long frame, bool ending) {
    if (ending)
        return goals.windowClose ? closeWindow(frame) : line(frame, "key escape");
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
    if (roll < 33)
        return severalEvents(frame);
    if (roll < 63)
        return "";
    if (roll < 73)
        return line(frame, std::string("key ") + DIRECTIONS[chance(8)]);
    if (roll < 81)
        return line(frame, "key lctrl");
    if (roll < 87)
        return clickOnTheStand(frame);
    if (roll < 90)
        return line(frame, "motion " + position(0, 320, 0, 240));
    if (roll < 92)
        return line(frame, "press");
    if (roll < 94)
        return line(frame, "release");
    if (roll < 96)
        return line(frame, "motion " + position(320, 65216, 0, 65536));
    if (roll < 97)
        return line(frame, std::string("keyup ") + DIRECTIONS[chance(8)]);
    return line(frame, "key " + otherKeys()[chance(otherKeyCount())]);
}

std::string Soakplay::autoplayEvents(long frame) {
    std::string lines;
    autoplayer->clockFrame = frame;
    autoplayer->transcript = &lines;
    autoplayer->decideFrame();
    return lines;
}

// What a player's hands put into one 40 ms frame: a key and a whole click in either order, a
// key as a held click completes, two keys, a key pressed and let go, F11 with a click.
std::string Soakplay::severalEvents(long frame) {
    std::string key = anyKey();
    std::string keyLine = line(frame, "key " + key);
    switch (chance(6)) {
    case 0:
        return keyLine + clickOnTheStand(frame);
    case 1:
        return clickOnTheStand(frame) + keyLine;
    case 2:
        if (shell.GetInput().mouseDown)
            return keyLine + line(frame, "release");
        return keyLine + line(frame, "motion " + position(0, 320, 0, 240)) + line(frame, "press");
    case 3:
        return keyLine + line(frame, "key " + anyKey());
    case 4:
        return keyLine + line(frame, "keyup " + key);
    default:
        return chance(2) ? line(frame, "key f11") + clickOnTheStand(frame)
                         : clickOnTheStand(frame) + line(frame, "key f11");
    }
}

// Mostly the action key, which opens the selector; escape only where it backs out of the
// selector rather than pausing.
std::string Soakplay::anyKey() {
    int roll = chance(engine.GetScene().selectorActive ? 12 : 11);
    if (roll < 8)
        return DIRECTIONS[roll];
    return roll < 11 ? "lctrl" : "escape";
}

// Where a person would click on the stand, a little off the middle.
std::string Soakplay::clickOnTheStand(long frame) {
    ScreenPoint point = clickPoint(chance(CLICK_POINTS));
    return clickAt(frame, position(point.x - 3, 7, point.y - 3, 7));
}

// The window's close request, alone or together with a key before or after it.
std::string Soakplay::closeWindow(long frame) {
    std::string close = line(frame, "quit");
    switch (chance(3)) {
    case 0:
        return close;
    case 1:
        return line(frame, "key " + anyKey()) + close;
    default:
        return close + line(frame, "key " + anyKey());
    }
}

// Draws in the order written, so that a seed writes the same script whatever the compiler.
std::string Soakplay::position(int x, int xSpan, int y, int ySpan) {
    int drawnX = x + chance(xSpan);
    int drawnY = y + chance(ySpan);
    return std::to_string(drawnX) + " " + std::to_string(drawnY);
}

// Keys and pointer moves that decide nothing on a popup, the intro or the credits.
std::string Soakplay::noise(long frame) {
    std::string direction = DIRECTIONS[chance(8)];
    switch (chance(6)) {
    case 0:
        return line(frame, "key " + direction);
    case 1:
        return line(frame, "key " + otherKeys()[chance(otherKeyCount())]);
    case 2:
        return line(frame, "motion " + position(0, 320, 0, 240));
    case 3:
        return line(frame, "keyup " + direction);
    case 4:
        return line(frame, "key " + direction) + line(frame, "keyup " + direction);
    default:
        return "";
    }
}

std::string Soakplay::popupEvents(long frame, bool ending) {
    if (ending && goals.windowClose)
        return closeWindow(frame);
    // A held button would keep the popup from reading keys: let go outside its pointer zone.
    if (shell.GetInput().mouseDown)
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
    // The outcome popups: any of the three ways on, or a click and the action key at once.
    switch (chance(4)) {
    case 0:
        return line(frame, "key lctrl");
    case 1:
        return line(frame, "key escape");
    case 2:
        return clickAt(frame, position(100, 100, 60, 100));
    default:
        return clickAt(frame, position(100, 100, 60, 100)) + line(frame, "key lctrl");
    }
}

std::string Soakplay::introEvents(long frame, bool ending) {
    if (ending && goals.windowClose)
        return closeWindow(frame);
    if (shell.GetInput().mouseDown)
        return line(frame, "motion 200 60") + line(frame, "release");
    if (plan.linger > 0) {
        plan.linger--;
        return noise(frame);
    }
    int wanted = ending ? INTRO_BUTTON_QUIT : INTRO_BUTTON_PLAY;
    if (shell.GetMenuSelection() != wanted)
        return line(frame, wanted == INTRO_BUTTON_QUIT ? "key down" : "key up");
    if (chance(2))
        return line(frame, "key lctrl");
    const ScreenPoint& button = ending ? QUIT_BUTTON : PLAY_BUTTON;
    std::string click = clickAt(frame, position(button.x, 1, button.y, 1));
    return chance(3) ? click : line(frame, "key f11") + click;
}

std::string Soakplay::creditsEvents(long frame) {
    if (plan.linger > 0) {
        plan.linger--;
        return chance(4) ? noise(frame) : line(frame, "key escape");
    }
    return chance(2) ? line(frame, "key lctrl") : line(frame, "press") + line(frame, "release");
}

void Soakplay::checkStand(ShellChange change, bool scenePlayed) {
    const Scene& scene = engine.GetScene();
    if (change == SHELL_CHANGE_GAME_STARTED || change == SHELL_CHANGE_LEVEL_CREATED)
        standcheck.watch(scene);
    else if (scenePlayed)
        for (const std::string& rule : standcheck.afterFrame(scene, scene.gameState))
            ADD_FAILURE() << "frame " << currentFrame << ": " << rule;
}

void Soakplay::fold(const std::string& lines) {
    std::istringstream in(lines);
    std::vector<ScriptEvent> events;
    std::string error;
    CHECK(inputscriptParse(in, "soak", events, error));
    shell.StartFrame();
    for (const ScriptEvent& scripted : events)
        if (shell.HandleEvent(scripted.event) == INPUT_REQUEST_CLOSE)
            creditsOpened();
}

void Soakplay::follow(ShellChange change, PopupText shown) {
    bool fromPause = shown == POPUP_TEXT_QUIT;
    switch (change) {
    case SHELL_CHANGE_GAME_STARTED:
        levelCreated();
        break;
    case SHELL_CHANGE_LEVEL_CREATED:
        seen.pauseChoices[1] += fromPause ? 1 : 0;
        levelCreated();
        break;
    case SHELL_CHANGE_RESUMED:
        seen.pauseChoices[0] += fromPause ? 1 : 0;
        break;
    case SHELL_CHANGE_BACK_TO_INTRO:
        seen.pauseChoices[2] += fromPause ? 1 : 0;
        seen.introVisits++;
        plan.linger = chance(40);
        break;
    case SHELL_CHANGE_LEVEL_FAILED:
        seen.levelsFailed++;
        popupOpened();
        break;
    case SHELL_CHANGE_GAME_COMPLETE:
        seen.gamesComplete++;
        seen.levelsComplete++;
        popupOpened();
        break;
    case SHELL_CHANGE_LEVEL_COMPLETE:
        seen.levelsComplete++;
        popupOpened();
        break;
    case SHELL_CHANGE_PAUSED:
        seen.pauses++;
        popupOpened();
        // The first pauses take each row in turn; later ones mostly go back to the game.
        if (seen.pauses <= FORCED_PAUSES)
            plan.pauseRow = seen.pauses - 1;
        else
            plan.pauseRow = chance(8) < 5 ? 0 : (chance(3) ? 1 : 2);
        break;
    case SHELL_CHANGE_CREDITS:
        creditsOpened();
        break;
    default:
        break;
    }
}

void Soakplay::popupOpened() {
    plan.linger = chance(40);
}

void Soakplay::creditsOpened() {
    seen.credits++;
    plan.linger = chance(10);
}

// A new level is played by the automatic player where a goal needs a level survived, and now
// and then for variety once the pause menu has been seen, unless a lost level is still wanted;
// else at random.
void Soakplay::levelCreated() {
    seen.levelsCreated++;
    int gameLevel = shell.GetLevel();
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
