#pragma once

#include "base/gamekey.h"

#include <SDL/SDL.h>
#include <array>
#include <optional>
#include <string>
#include <vector>

// Every binding of the game in one table: which keys, pad buttons and pad directions do what,
// with the names the keys file, a script line and --help give them. The input mapping, the pad,
// the script reader, the usage and the web page's tables are made from it or checked against it.

enum BindingAction {
    BINDING_ACTION_UP,
    BINDING_ACTION_DOWN,
    BINDING_ACTION_LEFT,
    BINDING_ACTION_RIGHT,
    BINDING_ACTION_ACT,
    BINDING_ACTION_BACK,
    BINDING_ACTION_VOLUME_UP,
    BINDING_ACTION_VOLUME_DOWN,
    BINDING_ACTION_FULLSCREEN,
    BINDING_ACTION__COUNT,
};

// A key as a binding names it: its code, and whether Alt is held with it.
struct BoundKey {
    int code = 0;
    bool alt = false;
    bool operator==(const BoundKey& other) const { return code == other.code && alt == other.alt; }
};

// A pad button by its number in SDL's layout of Xbox-style pads on Linux and in the browser's
// standard mapping, which count differently. SDL's pads give their directional pad as a hat.
struct PadButton {
    int sdl; // -1 for a button SDL does not have
    int web;
    const char* label; // as the README and the page name it
};

// A key as the browser's keyboard events give it (KeyboardEvent.code, .key, the legacy .keyCode
// and .location), for the web page, which is made from this table.
struct BrowserKey {
    std::string code;
    std::string key;
    int keyCode;
    int location;
};

struct BindingRow {
    BindingAction action;
    const char* name; // as the keys file, --print-keys and the web page name the action
    const char* does; // what the action does, for --help
    GameKey key;      // the frame's key it gives; GAME_KEY_NONE for a request of the shell
    std::vector<BoundKey> keys; // the keys by default, the handheld's own first
    std::vector<PadButton> padButtons;
    Uint8 hat;     // the pad's direction (SDL_HAT_UP ...) on its first hat; 0 for none
    int stickAxis; // the left stick's axis (0 is x, 1 is y) that gives it, -1 for none
    int stickSign; // which way along that axis: -1 or +1
};

// The rows in the order --help and --print-keys show them, one for each BindingAction.
const std::vector<BindingRow>& bindingsTable();
const BindingRow& bindingsRow(BindingAction action);
std::optional<BindingAction> bindingsActionNamed(const std::string& name);

// The keys of each action, by BindingAction.
using BindingKeys = std::array<std::vector<BoundKey>, BINDING_ACTION__COUNT>;
BindingKeys bindingsDefaults();
// The keys the player's keys are read with: the defaults until bindingsUse() changes them.
const BindingKeys& bindingsCurrent();
void bindingsUse(const BindingKeys& keys);

// The action a key press stands for: a binding with Alt when Alt is held, else the key's own.
std::optional<BindingAction> bindingsActionOf(const BindingKeys& keys, const SDL_keysym& keysym);

// One list of key names for the keys file, script lines and recordings: "space", "alt+enter",
// or a decimal key code for a key without a name (the handheld's directions 0, 2, 4 and 6).
bool bindingsParseKey(std::string text, BoundKey& key);
std::string bindingsKeyName(const BoundKey& key);
// The key as a player reads it: "Left Ctrl", "Alt+Enter", "B".
std::string bindingsKeyLabel(const BoundKey& key);
// The browser's key of a named key without Alt; none for a key the browser cannot send.
std::optional<BrowserKey> bindingsBrowserKey(const BoundKey& key);
// The names a key may be given, for --help: "up down ... space, a to z, f1 to f15".
std::string bindingsKeyNames();

// "A, B or C", as the usage and the README list things.
std::string bindingsList(const std::vector<std::string>& items);
// The keys of a row as the README's and the page's controls name them ("Left Ctrl, Space, Enter
// or B"); the four directions' named keys as one: "Arrow keys".
std::string bindingsKeysLabel(const BindingRow& row);
std::string bindingsDirectionsLabel();
// A row's pad buttons ("east button (B) or Start"); the four directions' as one.
std::string bindingsPadLabel(const BindingRow& row);
std::string bindingsPadDirectionsLabel();
