#include "platform/bindings.h"

#include "testsupport.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

// The binding table against itself and against the places that repeat it by hand: the README's
// controls and the fuzzer's dictionary. The input mapping, the pad, --help, the script's key
// names, the soak's unmapped keys and the web page's keys, pad and Controls list are made from it.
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

// The web page presses and lists keys by the browser's names of them, the game reads them by the
// legacy key code and side: each must stand for one key only.
TEST(Bindings, EveryNamedKeyIsOneKeyOfTheBrowser) {
    std::map<std::string, int> byCode;
    std::map<std::pair<int, int>, int> byKeyCode;
    for (int code = 0; code < SDLK_LAST; code++) {
        auto browser = bindingsBrowserKey({code, false});
        if (!browser)
            continue;
        EXPECT_TRUE(byCode.emplace(browser->code, code).second) << browser->code;
        EXPECT_TRUE(
            byKeyCode.emplace(std::make_pair(browser->keyCode, browser->location), code).second)
            << browser->code;
    }
    EXPECT_EQ(bindingsBrowserKey({SDLK_q, false})->code, "KeyQ");
    EXPECT_FALSE(bindingsBrowserKey({SDLK_RETURN, true}));
    EXPECT_FALSE(bindingsBrowserKey({0, false})) << "the handheld's up";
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

// The items of a README cell: "Left Ctrl, Space, Enter or B"; none in an empty one.
std::vector<std::string> items(const std::string& cell) {
    std::vector<std::string> split;
    std::regex separator(", | or ");
    for (std::sregex_token_iterator at(cell.begin(), cell.end(), separator, -1), end; at != end;
         ++at)
        if (at->length() > 0)
            split.push_back(*at);
    return split;
}

// The README names each action by its first key and may leave out the others (`--print-keys`
// lists them all), so a key more needs no new README; what it names must be the action's own.
TEST(Bindings, TheReadmeShowsEveryBinding) {
    auto rows = readmeControls();
    auto rowStartingWith = [&](const std::string& key) -> const std::vector<std::string>* {
        for (const auto& cells : rows)
            if (cells.size() >= 2 && !items(cells[0]).empty() && items(cells[0]).front() == key)
                return &cells;
        return nullptr;
    };
    // The directions' row goes on with the handheld's codes in brackets.
    bool directions = false;
    for (const auto& cells : rows)
        directions =
            directions || (cells.size() >= 2 && cells[0].rfind(bindingsDirectionsLabel(), 0) == 0 &&
                           cells[1] == bindingsPadDirectionsLabel());
    EXPECT_TRUE(directions) << "| " << bindingsDirectionsLabel() << " | "
                            << bindingsPadDirectionsLabel() << " |";
    for (const BindingRow& row : bindingsTable()) {
        if (isDirection(row))
            continue;
        const auto* cells = rowStartingWith(bindingsKeyLabel(row.keys.front()));
        if (!cells) {
            ADD_FAILURE() << "no row for " << row.name << ": | " << bindingsKeysLabel(row) << " | "
                          << bindingsPadLabel(row) << " |";
            continue;
        }
        std::set<std::string> keys, buttons;
        for (const BoundKey& key : row.keys)
            keys.insert(bindingsKeyLabel(key));
        for (const PadButton& button : row.padButtons)
            buttons.insert(button.label);
        for (const std::string& key : items((*cells)[0]))
            EXPECT_EQ(keys.count(key), 1u) << row.name << " has no key " << key;
        auto shownButtons = items((*cells)[1]);
        EXPECT_EQ(shownButtons.empty() ? "" : shownButtons.front(),
                  row.padButtons.empty() ? "" : row.padButtons.front().label)
            << row.name << "'s first pad button";
        for (const std::string& button : shownButtons)
            EXPECT_EQ(buttons.count(button), 1u) << row.name << " has no pad button " << button;
    }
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
