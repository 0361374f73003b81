// Writes the game's bindings as the web page needs them, from the one binding table, so that the
// page holds no copy of its own. Run by the web build (cmake/modules/web.cmake):
//   webbindings script   the keys and pad buttons of each action, as a script for the page
//   webbindings list     the Controls list's texts, one NAME=TEXT a line, for the page's source
// The page passes on every action but fullscreen, which the browser keeps (F11) and the page
// offers as a button of its own.

#include "platform/bindings.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool isOnThePage(const BindingRow& row) {
    return row.action != BINDING_ACTION_FULLSCREEN;
}

bool isDirection(const BindingRow& row) {
    return row.hat != 0;
}

// The text with each character of `special` written as its `with`.
std::string escaped(const std::string& text, const char* special, const char* const* with) {
    std::string out;
    for (char c : text) {
        const char* at = std::strchr(special, c);
        out += at ? with[at - special] : std::string(1, c);
    }
    return out;
}

std::string jsString(const std::string& text) {
    static const char* const WITH[] = {"\\\\", "\\'"};
    return "'" + escaped(text, "\\'", WITH) + "'";
}

std::string htmlText(const std::string& text) {
    static const char* const WITH[] = {"&amp;", "&lt;", "&gt;"};
    return escaped(text, "&<>", WITH);
}

// The keys of a row that the browser can send, as the page names them.
std::string pageKeysLabel(const BindingRow& row) {
    std::vector<std::string> labels;
    for (const BoundKey& key : row.keys)
        if (bindingsBrowserKey(key))
            labels.push_back(bindingsKeyLabel(key));
    return bindingsList(labels);
}

void writeScript() {
    std::printf("// Written by the build from the game's binding table: by action, its keys as the "
                "browser sends them\n// (the first is the one the page presses), its buttons in "
                "the standard mapping, its stick direction.\nvar gameBindings = {\n");
    for (const BindingRow& row : bindingsTable()) {
        if (!isOnThePage(row))
            continue;
        std::string keys;
        for (const BoundKey& key : row.keys) {
            if (auto browser = bindingsBrowserKey(key))
                keys += (keys.empty() ? "" : ", ") + std::string("{code: ") +
                        jsString(browser->code) + ", key: " + jsString(browser->key) +
                        ", keyCode: " + std::to_string(browser->keyCode) +
                        ", location: " + std::to_string(browser->location) + "}";
        }
        std::string buttons;
        for (const PadButton& button : row.padButtons)
            buttons += (buttons.empty() ? "" : ", ") + std::to_string(button.web);
        std::string stick = row.stickAxis < 0
                                ? "null"
                                : "{axis: " + std::to_string(row.stickAxis) +
                                      ", sign: " + std::to_string(row.stickSign) + "}";
        std::printf("  %s: {keys: [%s], padButtons: [%s], stick: %s},\n",
                    jsString(row.name).c_str(), keys.c_str(), buttons.c_str(), stick.c_str());
    }
    std::printf("};\n");
}

// The directions as one entry, each other action's keys by its name, and the pad in a sentence:
// "directional pad or left stick: move; south button (A): act; ...".
void writeList() {
    std::string pad = bindingsPadDirectionsLabel() + ": move";
    for (const BindingRow& row : bindingsTable()) {
        if (!isOnThePage(row) || isDirection(row))
            continue;
        std::printf("%s=%s\n", row.name, htmlText(pageKeysLabel(row)).c_str());
        if (!row.padButtons.empty()) {
            std::string does = row.name;
            for (char& c : does)
                c = c == '-' ? ' ' : c;
            pad += "; " + bindingsPadLabel(row) + ": " + does;
        }
    }
    std::printf("directions=%s\ngamepad=%s\n", htmlText(bindingsDirectionsLabel()).c_str(),
                htmlText(pad).c_str());
}
} // namespace

int main(int argc, char** argv) {
    std::string what = argc == 2 ? argv[1] : "";
    if (what == "script")
        writeScript();
    else if (what == "list")
        writeList();
    else {
        std::fprintf(stderr, "usage: webbindings script|list\n");
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
