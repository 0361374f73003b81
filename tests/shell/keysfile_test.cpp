/*
 * Checks how a keys file changes the default key bindings and what it reports about lines it
 * cannot use. Each table row gives a file, the actions that end up with other keys and the
 * expected problems; the test lays those changes over the defaults and compares every row of the
 * bindings table, so a change nobody listed fails too. Two further tests read printed bindings
 * back and try a path without a usable file.
 */
#include "shell/keysfile.h"

#include "testsupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A name that cannot be read fails the calling test but does not stop it, so the test goes on with
// whatever the key holds then.
BoundKey key(const std::string& name) {
    BoundKey read;
    EXPECT_TRUE(bindingsParseKey(name, read)) << name;
    return read;
}

std::vector<BoundKey> keys(const std::vector<std::string>& names) {
    std::vector<BoundKey> read;
    for (const std::string& name : names)
        read.push_back(key(name));
    return read;
}

struct KeysCase {
    const char* name;
    const char* file;
    // The actions whose keys differ from the defaults, with their keys.
    std::vector<std::pair<BindingAction, std::vector<std::string>>> changed;
    // What the problems say, in order; none for a good file.
    std::vector<std::string> problems;
};

void PrintTo(const KeysCase& c, std::ostream* out) {
    *out << c.name;
}

class KeysFile : public ::testing::TestWithParam<KeysCase> {};

TEST_P(KeysFile, GivesEachActionItsKeys) {
    const KeysCase& c = GetParam();
    std::istringstream in(c.file);
    std::vector<std::string> problems;
    BindingKeys read = keysfileParse(in, "/home/p/.config/nightcone/keys", problems);
    BindingKeys expected = bindingsDefaults();
    // The listed keys replace the defaults of their action instead of adding to them, as a keys
    // file does.
    for (const auto& [action, names] : c.changed)
        expected[action] = keys(names);
    for (const BindingRow& row : bindingsTable())
        EXPECT_EQ(read[row.action], expected[row.action]) << row.name;
    // The counts must agree before the loop below may index both lists with one counter.
    ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
    // A problem in the table starts right after the path and its colon. One about a line goes on
    // with the number, as in "2: unknown key"; one about the whole file has no number and so
    // starts with a space.
    for (size_t i = 0; i < problems.size(); i++)
        EXPECT_EQ(problems[i], "/home/p/.config/nightcone/keys:" + c.problems[i]);
}

// One bad line drops the whole action: after "act = x" and "act = jump" the x is lost too and act
// keeps its defaults. A key given to a new action leaves its old one, so "back = space" leaves act
// with lctrl, enter and b. In the last case back takes all four keys of act and adds q; act may
// not end up without a key and gets its four back, which leaves back with q alone. Code 273 and
// the name "up" are the same key.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeysFile,
    ::testing::Values(
        KeysCase{"RebindsActAndBack",
                 "act = x\nback = q\n",
                 {{BINDING_ACTION_ACT, {"x"}}, {BINDING_ACTION_BACK, {"q"}}},
                 {}},
        KeysCase{"LinesOfOneActionAddUp",
                 "# my keys\n\n  act = x \r\nact=alt+x\n\tfullscreen = f12\n",
                 {{BINDING_ACTION_ACT, {"x", "alt+x"}}, {BINDING_ACTION_FULLSCREEN, {"f12"}}},
                 {}},
        KeysCase{"AKeyTakenFromAnotherActionLeavesItTheRest",
                 "back = space\nup = 273\n",
                 {{BINDING_ACTION_BACK, {"space"}},
                  {BINDING_ACTION_ACT, {"lctrl", "enter", "b"}},
                  {BINDING_ACTION_UP, {"up"}}},
                 {}},
        KeysCase{"AnUnknownKeyKeepsTheDefault",
                 "act = x\nact = jump\nback = q\n",
                 {{BINDING_ACTION_BACK, {"q"}}},
                 {"2: unknown key 'jump': the default keys of 'act' stay"}},
        KeysCase{"AnUnknownActionChangesNothing",
                 "jump = x\n",
                 {},
                 {"1: unknown action 'jump': the actions are up, down, left, right, act, back, "
                  "volume-up, volume-down or fullscreen"}},
        KeysCase{"ALineWithoutEqualsOrKey",
                 "act space\nback =\n",
                 {},
                 {"1: expected ACTION = KEY, found 'act space'",
                  "2: 'back' needs a key: its default keys stay"}},
        KeysCase{"OneKeyForTwoActions",
                 "act = x\nback = x\n",
                 {{BINDING_ACTION_ACT, {"x"}}},
                 {"2: 'x' is given to 'act' already: the default keys of 'back' stay"}},
        KeysCase{"OutsideBytesAreShownEscaped",
                 "act = \x1b[2J\n",
                 {},
                 {"1: unknown key '\\x1b[2J': the default keys of 'act' stay"}},
        // Every key of act given to back would leave act with none: act keeps its keys, and
        // back, left with none of the file's, keeps its own.
        KeysCase{"AnActionLeftWithoutKeyIsRefused",
                 "back = lctrl\nback = space\nback = enter\nback = b\n",
                 {},
                 {" the file leaves 'act' with no key: it keeps its default keys",
                  " the file leaves 'back' with no key: it keeps its default keys"}},
        KeysCase{"ARefusedActionTakesItsKeysBack",
                 "back = lctrl\nback = space\nback = enter\nback = b\nback = q\n",
                 {{BINDING_ACTION_BACK, {"q"}}},
                 {" the file leaves 'act' with no key: it keeps its default keys"}}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

// --print-keys writes what a keys file reads back as the same bindings.
TEST(KeysFile, PrintedKeysReadBackTheSame) {
    // The custom set must be one a file can express: each action has a key and no key serves two
    // actions. Back may take lctrl here only because act has given it up in the line before.
    BindingKeys custom = bindingsDefaults();
    custom[BINDING_ACTION_ACT] = keys({"x", "alt+space"});
    custom[BINDING_ACTION_BACK] = keys({"q", "lctrl", "6"});
    custom[BINDING_ACTION_RIGHT] = keys({"right"});
    for (const BindingKeys& bindings : {bindingsDefaults(), custom}) {
        std::istringstream in(keysfileText(bindings));
        std::vector<std::string> problems;
        EXPECT_EQ(keysfileParse(in, "printed", problems), bindings) << keysfileText(bindings);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
}

TEST(KeysFile, WithoutTheFileTheDefaultsStay) {
    std::vector<std::string> problems;
    // A fresh folder has no nightcone folder in it, so the file is missing. That is the normal
    // state of a new player and is not reported.
    EXPECT_EQ(keysfileRead(makeTempDir() + "/nightcone/keys", problems), bindingsDefaults());
    EXPECT_TRUE(problems.empty());
    // A folder in place of the file does exist but cannot be read, so the defaults come with a
    // problem. It names no line, as none was read.
    std::string folder = makeTempDir();
    EXPECT_EQ(keysfileRead(folder, problems), bindingsDefaults());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], folder + ": cannot read the keys file");
}

} // namespace
