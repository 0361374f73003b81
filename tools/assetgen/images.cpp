/*
 * Gathers the pictures from the paint functions into one list, then writes each to its relative
 * path under the assets folder, stopping at the first that cannot be saved. The font is not
 * painted but copied from GAME_FONT_SOURCE.
 */
#include "art.h"
#include "generators.h"
#include "imagefile.h"
#include "lettering.h"

#include <cassert>
#include <cstdio>
#include <filesystem>

Pictures allPictures() {
    Pictures pictures;
    paintStand(pictures);
    paintCustomers(pictures);
    paintCustomerSigns(pictures);
    paintMachines(pictures);
    paintWidgets(pictures);
    paintIngredients(pictures);
    paintHints(pictures);
    paintLetters(pictures);
    paintScreens(pictures);
    return pictures;
}

// A linear search in which the first match wins. The reference points into pictures, so the list
// must outlive it. An unknown path trips the assert; with NDEBUG it yields the first picture, so
// the list must not be empty.
const Canvas& pictureNamed(const Pictures& pictures, const std::string& path) {
    for (const Picture& picture : pictures)
        if (picture.path == path)
            return picture.canvas;
    assert(!"picture is painted");
    return pictures.front().canvas;
}

bool writeImages(const std::string& assetsDir) {
    for (const Picture& picture : allPictures()) {
        std::filesystem::path file = std::filesystem::path(assetsDir) / picture.path;
        std::filesystem::create_directories(file.parent_path());
        if (!saveCanvas(picture.canvas, file.string()))
            return false;
    }
    return true;
}

bool writeFont(const std::string& assetsDir) {
    std::filesystem::path target = std::filesystem::path(assetsDir) / "font" / "shlop.ttf";
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // Overwriting lets a repeated run succeed. This call resets error, but a folder that could not
    // be made makes the copy fail too, so one check covers both.
    std::filesystem::copy_file(GAME_FONT_SOURCE, target,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot copy the font %s to %s: %s\n", GAME_FONT_SOURCE,
                     target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}
