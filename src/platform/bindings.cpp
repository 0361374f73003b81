#include "platform/bindings.h"

#include "base/decimal.h"

#include <cassert>
#include <string_view>

namespace {
// The handheld's direction codes have no SDL key name; they count beside the arrows. Space,
// Enter and B act too: Left Ctrl is awkward on laptops, and the popups say "B", the handheld's
// name for its action button. On a pad, south acts, east and Start go back (Start pauses during
// a shift) and the shoulders set the volume. F11 and Alt+Enter switch between window and
// fullscreen, as on most desktop games.
// One row an action: action, name, what it does, the frame's key; its keys; its pad buttons (SDL's
// number, the browser's, the README's name); its hat direction, stick axis and sign.
// clang-format off
const std::vector<BindingRow> TABLE = {
    {BINDING_ACTION_UP, "up", "move up", GAME_KEY_UP,
     {{SDLK_UP}, {0}}, {{-1, 12, "directional pad up"}}, SDL_HAT_UP, 1, -1},
    {BINDING_ACTION_DOWN, "down", "move down", GAME_KEY_DOWN,
     {{SDLK_DOWN}, {4}}, {{-1, 13, "directional pad down"}}, SDL_HAT_DOWN, 1, +1},
    {BINDING_ACTION_LEFT, "left", "move left", GAME_KEY_LEFT,
     {{SDLK_LEFT}, {2}}, {{-1, 14, "directional pad left"}}, SDL_HAT_LEFT, 0, -1},
    {BINDING_ACTION_RIGHT, "right", "move right", GAME_KEY_RIGHT,
     {{SDLK_RIGHT}, {6}}, {{-1, 15, "directional pad right"}}, SDL_HAT_RIGHT, 0, +1},
    {BINDING_ACTION_ACT, "act", "act", GAME_KEY_ACTION,
     {{SDLK_LCTRL}, {SDLK_SPACE}, {SDLK_RETURN}, {SDLK_b}}, {{0, 0, "south button (A)"}}, 0, -1, 0},
    {BINDING_ACTION_BACK, "back", "go back and pause a shift", GAME_KEY_BACK,
     {{SDLK_ESCAPE}}, {{1, 1, "east button (B)"}, {7, 9, "Start"}}, 0, -1, 0},
    {BINDING_ACTION_VOLUME_UP, "volume-up", "turn the volume up", GAME_KEY_NONE,
     {{SDLK_BACKSPACE}}, {{5, 5, "right shoulder button"}}, 0, -1, 0},
    {BINDING_ACTION_VOLUME_DOWN, "volume-down", "turn the volume down", GAME_KEY_NONE,
     {{SDLK_TAB}}, {{4, 4, "left shoulder button"}}, 0, -1, 0},
    {BINDING_ACTION_FULLSCREEN, "fullscreen", "switch between window and fullscreen", GAME_KEY_NONE,
     {{SDLK_F11}, {SDLK_RETURN, true}}, {}, 0, -1, 0},
};
// clang-format on

struct KeyName {
    std::string name;
    int code;
    std::string label;
    BrowserKey browser;
};

// The named keys but the letters and F1 to F15, which follow them: the name, the key, its label,
// and the browser's code, key and legacy key code of it, with the side of a key that has two.
const KeyName SPECIAL_KEYS[] = {
    {"up", SDLK_UP, "Up", {"ArrowUp", "ArrowUp", 38, 0}},
    {"down", SDLK_DOWN, "Down", {"ArrowDown", "ArrowDown", 40, 0}},
    {"left", SDLK_LEFT, "Left", {"ArrowLeft", "ArrowLeft", 37, 0}},
    {"right", SDLK_RIGHT, "Right", {"ArrowRight", "ArrowRight", 39, 0}},
    {"escape", SDLK_ESCAPE, "Escape", {"Escape", "Escape", 27, 0}},
    {"lctrl", SDLK_LCTRL, "Left Ctrl", {"ControlLeft", "Control", 17, 1}},
    {"rctrl", SDLK_RCTRL, "Right Ctrl", {"ControlRight", "Control", 17, 2}},
    {"lshift", SDLK_LSHIFT, "Left Shift", {"ShiftLeft", "Shift", 16, 1}},
    {"rshift", SDLK_RSHIFT, "Right Shift", {"ShiftRight", "Shift", 16, 2}},
    {"lalt", SDLK_LALT, "Left Alt", {"AltLeft", "Alt", 18, 1}},
    {"backspace", SDLK_BACKSPACE, "Backspace", {"Backspace", "Backspace", 8, 0}},
    {"tab", SDLK_TAB, "Tab", {"Tab", "Tab", 9, 0}},
    {"enter", SDLK_RETURN, "Enter", {"Enter", "Enter", 13, 0}},
    {"space", SDLK_SPACE, "Space", {"Space", " ", 32, 0}},
    {"insert", SDLK_INSERT, "Insert", {"Insert", "Insert", 45, 0}},
    {"delete", SDLK_DELETE, "Delete", {"Delete", "Delete", 46, 0}},
    {"home", SDLK_HOME, "Home", {"Home", "Home", 36, 0}},
    {"end", SDLK_END, "End", {"End", "End", 35, 0}},
    {"pageup", SDLK_PAGEUP, "Page Up", {"PageUp", "PageUp", 33, 0}},
    {"pagedown", SDLK_PAGEDOWN, "Page Down", {"PageDown", "PageDown", 34, 0}},
};
// The browser counts the letters and function keys in its legacy key codes from these.
constexpr int BROWSER_KEY_CODE_A = 65;
constexpr int BROWSER_KEY_CODE_F1 = 112;
constexpr int FUNCTION_KEYS = 15;

const std::vector<KeyName>& keyNames() {
    static const std::vector<KeyName> names = [] {
        std::vector<KeyName> all(std::begin(SPECIAL_KEYS), std::end(SPECIAL_KEYS));
        for (int letter = 0; letter < 26; letter++) {
            std::string lower(1, static_cast<char>('a' + letter));
            std::string upper(1, static_cast<char>('A' + letter));
            all.push_back({lower,
                           SDLK_a + letter,
                           upper,
                           {"Key" + upper, lower, BROWSER_KEY_CODE_A + letter, 0}});
        }
        for (int number = 1; number <= FUNCTION_KEYS; number++) {
            std::string label = "F" + std::to_string(number);
            all.push_back({"f" + std::to_string(number),
                           SDLK_F1 + number - 1,
                           label,
                           {label, label, BROWSER_KEY_CODE_F1 + number - 1, 0}});
        }
        return all;
    }();
    return names;
}

const KeyName* nameOf(int code) {
    for (const KeyName& known : keyNames())
        if (known.code == code)
            return &known;
    return nullptr;
}

// A key is pressed with Alt held when its name starts with this.
constexpr std::string_view ALT_PREFIX = "alt+";

BindingKeys current = bindingsDefaults();

// The browser's SDL counts the arrows in another order than the desktop's.
bool isArrow(const BoundKey& key) {
    return !key.alt && (key.code == SDLK_UP || key.code == SDLK_DOWN || key.code == SDLK_LEFT ||
                        key.code == SDLK_RIGHT);
}
} // namespace

const std::vector<BindingRow>& bindingsTable() {
    return TABLE;
}

const BindingRow& bindingsRow(BindingAction action) {
    assert(TABLE[action].action == action);
    return TABLE[action];
}

std::optional<BindingAction> bindingsActionNamed(const std::string& name) {
    for (const BindingRow& row : TABLE)
        if (name == row.name)
            return row.action;
    return std::nullopt;
}

BindingKeys bindingsDefaults() {
    BindingKeys keys;
    for (const BindingRow& row : TABLE)
        keys[row.action] = row.keys;
    return keys;
}

const BindingKeys& bindingsCurrent() {
    return current;
}

void bindingsUse(const BindingKeys& keys) {
    current = keys;
}

std::optional<BindingAction> bindingsActionOf(const BindingKeys& keys, const SDL_keysym& keysym) {
    bool alt = (keysym.mod & KMOD_ALT) != 0;
    for (bool withAlt : {true, false}) {
        if (withAlt && !alt)
            continue;
        for (size_t action = 0; action < keys.size(); action++)
            for (const BoundKey& key : keys[action])
                if (key.code == keysym.sym && key.alt == withAlt)
                    return static_cast<BindingAction>(action);
    }
    return std::nullopt;
}

bool bindingsParseKey(std::string text, BoundKey& key) {
    key = BoundKey();
    if (text.rfind(ALT_PREFIX, 0) == 0) {
        key.alt = true;
        text.erase(0, ALT_PREFIX.size());
    }
    for (const KeyName& known : keyNames()) {
        if (text == known.name) {
            key.code = known.code;
            return true;
        }
    }
    long long code = 0;
    if (!decimalParse(text, 0, SDLK_LAST - 1, code))
        return false;
    key.code = static_cast<int>(code);
    return true;
}

std::string bindingsKeyName(const BoundKey& key) {
    std::string alt = key.alt ? std::string(ALT_PREFIX) : "";
    const KeyName* known = nameOf(key.code);
    return alt + (known ? known->name : std::to_string(key.code));
}

std::string bindingsKeyLabel(const BoundKey& key) {
    const KeyName* known = nameOf(key.code);
    return (key.alt ? "Alt+" : "") + (known ? known->label : std::to_string(key.code));
}

std::optional<BrowserKey> bindingsBrowserKey(const BoundKey& key) {
    const KeyName* known = nameOf(key.code);
    if (key.alt || !known)
        return std::nullopt;
    return known->browser;
}

std::string bindingsKeyNames() {
    std::string names;
    for (const KeyName& special : SPECIAL_KEYS)
        names += special.name + " ";
    names.back() = ',';
    return names + " a to z, f1 to f" + std::to_string(FUNCTION_KEYS);
}

std::string bindingsList(const std::vector<std::string>& items) {
    std::string list;
    for (size_t i = 0; i < items.size(); i++)
        list += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return list;
}

std::string bindingsKeysLabel(const BindingRow& row) {
    std::vector<std::string> labels;
    for (const BoundKey& key : row.keys)
        labels.push_back(bindingsKeyLabel(key));
    return bindingsList(labels);
}

// The arrows and any other key the four share by name.
std::string bindingsDirectionsLabel() {
    std::string label = "Arrow keys";
    for (BindingAction action :
         {BINDING_ACTION_UP, BINDING_ACTION_DOWN, BINDING_ACTION_LEFT, BINDING_ACTION_RIGHT})
        for (const BoundKey& key : bindingsRow(action).keys)
            if (!isArrow(key) && nameOf(key.code))
                label += ", " + bindingsKeyLabel(key);
    return label;
}

std::string bindingsPadDirectionsLabel() {
    bool stick = false;
    for (const BindingRow& row : TABLE)
        stick = stick || (row.hat != 0 && row.stickAxis >= 0);
    return stick ? "directional pad or left stick" : "directional pad";
}

std::string bindingsPadLabel(const BindingRow& row) {
    std::vector<std::string> labels;
    for (const PadButton& button : row.padButtons)
        labels.push_back(button.label);
    return bindingsList(labels);
}
