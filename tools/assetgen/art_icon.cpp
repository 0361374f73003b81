// The desktop icon: the game's own ice cream on a tile of night sky, painted once at 32 pixels
// and enlarged whole-pixel for the bigger sizes, so it stays pixel art like the game. The web
// page's manifest takes the 192 and 512 pixel ones, the sizes browsers install apps with.
#include "art.h"
#include "generators.h"
#include "imagefile.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr int ICON_SIZE = 32;
const int ICON_FACTORS[] = {1, 2, 4, 6, 16};

// A dark rounded tile with a crescent moon and a few stars.
void nightTile(Canvas& c) {
    c.roundRect(0, 0, ICON_SIZE, ICON_SIZE, 6, 'k');
    c.roundRect(1, 1, ICON_SIZE - 2, ICON_SIZE - 2, 5, 'n');
    c.radial(16, 20, 13, 11, "Bbn");
    c.ellipse(24, 8, 4, 4, 'Y');
    c.ellipse(25.8, 6.8, 3.4, 3.4, 'n');
    for (auto [x, y] : {std::pair{6, 6}, {10, 3}, {4, 13}, {27, 16}, {19, 4}})
        c.set(x, y, 'w');
}

// A strawberry scoop with blood-cherry sauce and an eyeball on a waffle cone: the same pieces
// the player serves.
Canvas iceCream() {
    Pictures pieces = allPictures();
    Canvas c(14, 30);
    c.paste(pictureNamed(pieces, "osd/ingredient_1_1.bmp"), 1, 17);
    c.paste(pictureNamed(pieces, "osd/ingredient_2_2.bmp"), 1, 9);
    c.paste(pictureNamed(pieces, "osd/ingredient_3_2.bmp"), 1, 8);
    c.paste(pictureNamed(pieces, "osd/ingredient_5_1.bmp"), 3, 3);
    return c;
}

Canvas icon() {
    Canvas c(ICON_SIZE, ICON_SIZE);
    nightTile(c);
    Canvas cream = iceCream();
    c.paste(cream.glow(1, 'v'), 9, 1);
    c.paste(cream, 9, 1);
    return c;
}

} // namespace

bool writeIcons(const std::string& assetsDir) {
    std::filesystem::path dir = std::filesystem::path(assetsDir) / "icon";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return false;
    }
    Canvas small = icon();
    for (int factor : ICON_FACTORS) {
        std::string name = "nightcone_" + std::to_string(ICON_SIZE * factor) + ".png";
        if (!saveCanvasSeeThroughPng(small.scaled(factor), (dir / name).string()))
            return false;
    }
    return true;
}
