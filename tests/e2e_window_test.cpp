#include "testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool commandExists(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The game's real window on an X server at 24-bit depth, as the desktop sees it: what xprop
// reads of its class and its icon while it shows the intro.
std::string windowProperties() {
    std::string dir = makeTempDir();
    std::ofstream(dir + "/look.sh") << R"sh(
        dir="$1"; game="$2"; assets="$3"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
        server=$!
        for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
        export DISPLAY=":$(cat "$dir/display")"
        (cd "$assets" && SDL_AUDIODRIVER=dummy "$game" --frames 250 >/dev/null 2>&1) &
        game=$!
        for _ in $(seq 100);
    do
            xprop -name Nightcone WM_CLASS >"$dir/class" 2>/dev/null && break
            sleep 0.1
        done
#The icon's width and height open the property; its pixels are left out.
        xprop -name Nightcone -notype 32c _NET_WM_ICON 2>&1 | cut -c1-60 >"$dir/icon"
        kill $game $server 2>/dev/null
        wait
    )sh";
    std::string command = "bash \"" + dir + "/look.sh\" \"" + dir + "\" \"" + NIGHTCONE_BINARY +
                          "\" \"" + NIGHTCONE_BUILD_DIR + "\"";
    std::system(command.c_str());
    return fileText(dir + "/class") + fileText(dir + "/icon");
}

// In the taskbar and the window switcher the game shows its own icon, and the desktop groups
// its window under the menu entry, whose StartupWMClass names the window's class.
TEST(DesktopWindow, CarriesTheIconAndTheMenuEntrysClass) {
    if (!commandExists("Xvfb") || !commandExists("xprop"))
        GTEST_SKIP() << "no Xvfb or xprop (Debian: xvfb, x11-utils)";
    ASSERT_TRUE(fs::exists(std::string(NIGHTCONE_BUILD_DIR) + "/assets/icon/nightcone_64.png"));
    std::smatch entryClass;
    std::string entry =
        fileText(std::string(NIGHTCONE_SOURCE_DIR) + "/packaging/nightcone.desktop.in");
    ASSERT_TRUE(std::regex_search(entry, entryClass, std::regex("StartupWMClass=(.*)")));

    std::string properties = windowProperties();
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"" + entryClass.str(1) + "\", \"" +
                              entryClass.str(1) + "\""),
              std::string::npos)
        << properties;
    EXPECT_NE(properties.find("_NET_WM_ICON = 64, 64, "), std::string::npos) << properties;
}

} // namespace
