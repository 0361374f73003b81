#include "shell/keysfile.h"
#include "shell/nightstate.h"
#include "shell/xdgfolder.h"

#include <gtest/gtest.h>

// Where the player's keys (config) and night (state) live: the variable's folder when it names
// an absolute one, else the home folder's default; an empty or relative variable is not to be
// used, and a home that is not absolute gives no folder at all.
namespace {

struct FolderCase {
    const char* what;
    std::string (*path)(const char* xdgHome, const char* home);
    const char* xdgHome;
    const char* home;
    const char* expected;
};

const FolderCase FOLDER_CASES[] = {
    {"keys, variable set", keysfilePath, "/c", "/h", "/c/nightcone/keys"},
    {"keys, variable unset", keysfilePath, nullptr, "/h", "/h/.config/nightcone/keys"},
    {"keys, variable empty", keysfilePath, "", "/h", "/h/.config/nightcone/keys"},
    {"keys, variable relative", keysfilePath, "relative", "/h", "/h/.config/nightcone/keys"},
    {"keys, no home", keysfilePath, nullptr, nullptr, ""},
    {"keys, both empty", keysfilePath, "", "", ""},
    {"night, variable set", nightstatePath, "/var/state", "/home/pat",
     "/var/state/nightcone/night"},
    {"night, variable unset", nightstatePath, nullptr, "/home/pat",
     "/home/pat/.local/state/nightcone/night"},
    {"night, variable empty", nightstatePath, "", "/home/pat",
     "/home/pat/.local/state/nightcone/night"},
    {"night, variable relative", nightstatePath, "state", "/home/pat",
     "/home/pat/.local/state/nightcone/night"},
    {"night, no home", nightstatePath, nullptr, nullptr, ""},
    {"night, home relative", nightstatePath, "", "home", ""},
    {"night, variable set, home relative", nightstatePath, "/s", "home", "/s/nightcone/night"},
};

TEST(XdgFolder, EachFileLivesInItsVariablesFolderElseUnderHome) {
    for (const FolderCase& c : FOLDER_CASES)
        EXPECT_EQ(c.path(c.xdgHome, c.home), c.expected) << c.what;
}

} // namespace
