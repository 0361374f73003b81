#include "e2erun.h"
#include "testsupport.h"
#include "xserver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The game's real window on an X server at 24-bit depth, as the desktop sees it: what xprop
// reads of its class and its hints while it shows the intro.
std::string windowProperties(const std::string& display) {
    std::string dir = makeTempDir();
    std::ofstream(dir + "/look.sh") << R"sh(
        dir="$1"; assets="$2"; shift 2
        (cd "$assets" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$@" --frames 250 \
            >/dev/null 2>&1) &
        game=$!
        for _ in $(seq 100); do
            xprop -name Nightcone WM_CLASS WM_HINTS _NET_WM_ICON >"$dir/all" 2>&1 && break
            sleep 0.1
        done
        # Without the icon's picture, which xprop draws line by line after a tab.
        tab=$(printf '\t')
        grep -v "^$tab[^$tab]" "$dir/all" >"$dir/properties"
        # Gone before its X server goes: a game cut off from X would end in Xlib's exit.
        kill -KILL $game 2>/dev/null
        wait
    )sh";
    std::string command = "env " + display + " bash \"" + dir + "/look.sh\" \"" + dir + "\" \"" +
                          NIGHTCONE_BUILD_DIR + "\"";
    for (const std::string& word : gameCommand(NIGHTCONE_BINARY))
        command += " \"" + word + "\"";
    std::system(command.c_str());
    return readFile(dir + "/properties");
}

// In the taskbar and the window switcher the game shows its own icon, and the desktop groups
// its window under the menu entry, whose StartupWMClass names the window's class.
TEST(DesktopWindow, CarriesTheIconAndTheMenuEntrysClass) {
    if (!commandExists("Xvfb") || !commandExists("xprop"))
        GTEST_SKIP() << "no Xvfb or xprop (Debian: xvfb, x11-utils)";
    ASSERT_TRUE(fs::exists(std::string(NIGHTCONE_BUILD_DIR) + "/assets/icon/nightcone_64.png"));
    std::smatch entryClass;
    std::string entry =
        readFile(std::string(NIGHTCONE_SOURCE_DIR) + "/packaging/nightcone.desktop.in");
    ASSERT_TRUE(std::regex_search(entry, entryClass, std::regex("StartupWMClass=(.*)")));

    XServer server("1280x1024x24");
    ASSERT_FALSE(server.display().empty());
    std::string properties = windowProperties(server.display());
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"" + entryClass.str(1) + "\", \"" +
                              entryClass.str(1) + "\""),
              std::string::npos)
        << properties;
    // The classic SDL 1.2 hands the icon to the window manager as a bitmap and its see-through
    // mask; SDL 1.2 on SDL 2 as a picture of its own size with its alpha. Desktops show either.
    bool bitmapAndMask = properties.find("bitmap id # to use for icon:") != std::string::npos &&
                         properties.find("bitmap id # of mask for icon:") != std::string::npos;
    bool picture =
        properties.find("_NET_WM_ICON(CARDINAL) = \tIcon (64 x 64):") != std::string::npos;
    EXPECT_TRUE(bitmapAndMask || picture) << properties;
}

} // namespace
