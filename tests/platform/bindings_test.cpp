#include "platform/bindings.h"

#include "testsupport.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

// The binding table against itself and against every place that repeats it: the README's and
// the page's controls, the page's key and pad tables and the fuzzer's dictionary. The input
// mapping, the pad, --help, the script's key names and the soak's unmapped keys are made from it.
namespace {

std::string sourceFile(const std::string& relative) {
    return readFile(std::string(NIGHTCONE_SOURCE_DIR) + "/" + relative);
}

bool isDirection(const BindingRow& row) {
    return row.hat != 0;
}

TEST(Bindings, EveryActionHasOneRowAndKeysOfItsOwn) {
    ASSERT_EQ(bindingsTable().size(), static_cast<size_t>(BINDING_ACTION__COUNT));
    std::map<std::pair<int, bool>, std::string> owner;
    for (const BindingRow& row : bindingsTable()) {
        EXPECT_EQ(&bindingsRow(row.action), &row) << row.name;
        EXPECT_EQ(bindingsActionNamed(row.name), row.action) << row.name;
        EXPECT_FALSE(row.keys.empty()) << row.name;
        for (const BoundKey& key : row.keys) {
            auto [at, fresh] = owner.emplace(std::make_pair(key.code, key.alt), row.name);
            EXPECT_TRUE(fresh) << bindingsKeyName(key) << " is " << at->second << "'s and "
                               << row.name << "'s";
        }
    }
}

// A recording writes every key by the name a script line and the keys file read back.
TEST(Bindings, EveryKeyIsNamedAsItIsRead) {
    for (int code = 0; code < SDLK_LAST; code++) {
        for (bool alt : {false, true}) {
            BoundKey key{code, alt};
            BoundKey read;
            ASSERT_TRUE(bindingsParseKey(bindingsKeyName(key), read)) << bindingsKeyName(key);
            EXPECT_EQ(read, key) << bindingsKeyName(key);
        }
    }
    BoundKey x;
    EXPECT_TRUE(bindingsParseKey("x", x));
    EXPECT_EQ(x.code, SDLK_x);
    for (const char* bad : {"", "alt+", "X", "ctrl+x", "-1", "99999", "f16"})
        EXPECT_FALSE(bindingsParseKey(bad, x)) << bad;
}

// The cells of the table rows in the README's Controls section.
std::vector<std::vector<std::string>> readmeControls() {
    std::string readme = sourceFile("README.md");
    size_t start = readme.find("## Controls");
    std::istringstream section(readme.substr(start, readme.find("\n## ", start + 1) - start));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(section, line);) {
        if (line.rfind("| ", 0) != 0)
            continue;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');)
            cells.push_back(std::regex_replace(cell, std::regex("^ +| +$"), ""));
        rows.push_back(cells);
    }
    return rows;
}

TEST(Bindings, TheReadmeShowsEveryBinding) {
    auto rows = readmeControls();
    auto hasRow = [&](const std::string& keys, const std::string& pad) {
        for (const auto& cells : rows)
            if (cells.size() >= 2 && cells[0] == keys && cells[1] == pad)
                return true;
        return false;
    };
    EXPECT_TRUE(hasRow(bindingsDirectionsLabel(), "directional pad or left stick"))
        << bindingsDirectionsLabel();
    for (const BindingRow& row : bindingsTable()) {
        if (isDirection(row))
            continue;
        EXPECT_TRUE(hasRow(bindingsKeysLabel(row), bindingsPadLabel(row)))
            << "| " << bindingsKeysLabel(row) << " | " << bindingsPadLabel(row) << " |";
    }
}

// The page's list names each key of the game it passes on; the browser keeps F11 for itself.
TEST(Bindings, ThePageShowsEveryKeyBinding) {
    std::string page = sourceFile("web/index.html");
    EXPECT_NE(page.find("<dt>Arrow keys</dt>"), std::string::npos);
    for (const BindingRow& row : bindingsTable()) {
        if (isDirection(row) || row.action == BINDING_ACTION_FULLSCREEN)
            continue;
        EXPECT_NE(page.find("data-action=\"" + std::string(row.name) + "\">" +
                            bindingsKeysLabel(row) + "</"),
                  std::string::npos)
            << row.name << ": " << bindingsKeysLabel(row);
    }
}

// The browser's names (KeyboardEvent.code) of the keys the page knows but the letters ("KeyB"),
// and the game's keys they are.
const std::map<std::string, int> BROWSER_KEYS = {
    {"ArrowUp", SDLK_UP},        {"ArrowDown", SDLK_DOWN},
    {"ArrowLeft", SDLK_LEFT},    {"ArrowRight", SDLK_RIGHT},
    {"ControlLeft", SDLK_LCTRL}, {"Space", SDLK_SPACE},
    {"Enter", SDLK_RETURN},      {"KeyB", SDLK_b},
    {"Escape", SDLK_ESCAPE},     {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
};

int gameKeyOf(const std::string& browserCode) {
    if (browserCode.size() == 4 && browserCode.rfind("Key", 0) == 0)
        return SDLK_a + (browserCode[3] - 'A');
    auto known = BROWSER_KEYS.find(browserCode);
    return known == BROWSER_KEYS.end() ? -1 : known->second;
}

// The page presses, for each action but fullscreen, the handheld's key of it.
TEST(Bindings, ThePagesKeysAreTheHandheldsKeys) {
    std::string keys = sourceFile("web/gamekeys.js");
    std::regex entry("'?([a-z-]+)'?: \\{key: '[A-Za-z]+', code: '([A-Za-z]+)'");
    std::map<std::string, int> sent;
    for (std::sregex_iterator at(keys.begin(), keys.end(), entry), end; at != end; ++at)
        sent[(*at)[1]] = gameKeyOf((*at)[2]);
    std::map<std::string, int> expected;
    for (const BindingRow& row : bindingsTable())
        if (row.action != BINDING_ACTION_FULLSCREEN)
            expected[row.name] = row.keys.front().code;
    EXPECT_EQ(sent, expected);
}

// The page's own keys for the actions its Controls list rebinds are the game's.
TEST(Bindings, ThePageRebindsTheGamesKeys) {
    std::string page = sourceFile("web/keybindings.js");
    std::regex entry("'?([a-z-]+)'?: \\[([^\\]]*)\\]");
    std::map<std::string, std::vector<int>> read;
    for (std::sregex_iterator at(page.begin(), page.end(), entry), end; at != end; ++at) {
        std::string codes = (*at)[2];
        std::regex quoted("'([A-Za-z]+)'");
        for (std::sregex_iterator code(codes.begin(), codes.end(), quoted); code != end; ++code)
            read[(*at)[1]].push_back(gameKeyOf((*code)[1]));
    }
    std::map<std::string, std::vector<int>> expected;
    for (const BindingRow& row : bindingsTable()) {
        if (isDirection(row) || row.action == BINDING_ACTION_FULLSCREEN)
            continue;
        for (const BoundKey& key : row.keys)
            expected[row.name].push_back(key.code);
    }
    EXPECT_EQ(read, expected);
}

TEST(Bindings, ThePagesPadIsTheGamesPad) {
    std::string pad = sourceFile("web/pad.js");
    std::regex entry("\\{button: ([0-9]+), key: '([a-z-]+)'\\}");
    std::set<std::pair<int, std::string>> read;
    for (std::sregex_iterator at(pad.begin(), pad.end(), entry), end; at != end; ++at)
        read.emplace(std::stoi((*at)[1]), (*at)[2]);
    std::set<std::pair<int, std::string>> expected;
    for (const BindingRow& row : bindingsTable())
        for (const PadButton& button : row.padButtons)
            expected.emplace(button.web, row.name);
    EXPECT_EQ(read, expected);
}

// The fuzzer reads a key as its index in the table, times 8; fullscreen is no key of the scene.
TEST(Bindings, TheFuzzersDictionaryNamesTheKeysOfTheTable) {
    std::string dictionary = sourceFile("fuzz/scene.dict");
    std::regex entry("\nkey_([a-z_]+)=\"\\\\x([0-9a-f]{2})\"");
    std::map<std::string, int> read;
    for (std::sregex_iterator at(dictionary.begin(), dictionary.end(), entry), end; at != end; ++at)
        read[(*at)[1]] = std::stoi((*at)[2], nullptr, 16);
    std::map<std::string, int> expected;
    for (const BindingRow& row : bindingsTable())
        if (row.action != BINDING_ACTION_FULLSCREEN)
            expected[std::regex_replace(row.name, std::regex("-"), "_")] = row.action << 3;
    EXPECT_EQ(read, expected);
}

} // namespace
