#include "e2erun.h"
#include "generators.h"
#include "platform/surfaceptr.h"
#include "testsupport.h"

#include <SDL/SDL_image.h>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every picture the game loads, with the size the layout was planned around. Sprites need
// see-through magenta; full-screen pictures and the world pictures must cover every pixel.
struct PictureGuide {
    // Relative to ./assets/, so the tests must run from the folder that holds the assets.
    std::string path;
    int width, height;
    // True demands at least one exactly magenta pixel, false forbids even one.
    bool keyed;
};

std::vector<PictureGuide> pictureGuides() {
    std::vector<PictureGuide> guides = {
        {"bg/splash.png", 320, 240, false},
        {"bg/intro.bmp", 320, 240, false},
        {"bg/world1_0.bmp", 320, 240, false},
        {"bg/credits.bmp", 320, 240, false},
        {"osd/popup.bmp", 320, 240, true},
        {"osd/introbutton_play.bmp", 76, 24, true},
        {"osd/introbutton_quit.bmp", 76, 24, true},
        {"osd/lvl_base.bmp", 180, 56, true},
        {"osd/speech_bubble_left_1.bmp", 70, 26, true},
        {"osd/speech_bubble_right_1.bmp", 70, 26, true},
        {"osd/machine_1_0.bmp", 36, 30, true},
        {"osd/machine_1_highlight.bmp", 36, 30, true},
        {"osd/machine_2_0.bmp", 40, 32, true},
        {"osd/machine_2_highlight.bmp", 40, 32, true},
        {"osd/machine_3_0.bmp", 38, 40, true},
        {"osd/machine_3_highlight.bmp", 38, 40, true},
        {"osd/machine_4_0.bmp", 44, 44, true},
        {"osd/machine_4_highlight.bmp", 44, 44, true},
        {"osd/machine5.bmp", 26, 26, true},
        {"osd/machine5_highlight.bmp", 26, 26, true},
        {"osd/machine6.bmp", 30, 20, true},
        {"osd/machine6_highlight.bmp", 30, 20, true},
        {"osd/player_left.bmp", 22, 38, true},
        {"osd/player_left_holding.bmp", 22, 38, true},
        {"osd/player_right.bmp", 22, 38, true},
        {"osd/player_right_holding.bmp", 22, 38, true},
        {"osd/selector.bmp", 66, 66, true},
        {"osd/selector_up.bmp", 66, 66, true},
        {"osd/selector_down.bmp", 66, 66, true},
        {"osd/selector_left.bmp", 66, 66, true},
        {"osd/selector_right.bmp", 66, 66, true},
        {"osd/popup_arrowright.bmp", 12, 10, true},
        {"osd/ingredient_1_1.bmp", 12, 13, true},
        {"osd/ingredient_1_2.bmp", 12, 13, true},
        {"osd/ingredient_1_3.bmp", 12, 13, true},
        {"osd/ingredient_1_4.bmp", 12, 6, true},
        {"osd/ingredient_5_1.bmp", 8, 8, true},
        {"osd/customer_refused.bmp", 19, 19, true},
        {"osd/customer_storm.bmp", 30, 24, true},
    };
    for (int i = 0; i < 4; ++i)
        guides.push_back({"osd/world" + std::to_string(i) + ".bmp", 248, 170, false});
    for (int i = 0; i < 9; ++i)
        guides.push_back({"osd/timer" + std::to_string(i) + ".bmp", 13, 13, true});
    for (int i = 0; i < 9; ++i)
        guides.push_back({"osd/volume" + std::to_string(i) + ".bmp", 54, 16, true});
    // Each customer adds four files. The highlight is 30 + 2 + 2 = 34 wide, but only 44 + 2 = 46
    // high, since the glow is missing at the bottom.
    for (int n = 1; n <= 5; ++n) {
        std::string stem = "osd/customer" + std::to_string(n);
        for (const char* mood : {"_happy", "_normal", "_angry"})
            guides.push_back({stem + mood + ".bmp", 30, 44, true});
        // the glow reaches two pixels past the body on every side but the counter's
        guides.push_back({stem + "_highlight.bmp", 34, 46, true});
    }
    // Groups 2 to 4 share the item number, and group 3 has a second, wider file for each item.
    // Groups 1 and 5 are listed by hand above.
    for (int i = 1; i <= 4; ++i) {
        std::string item = std::to_string(i);
        guides.push_back({"osd/ingredient_2_" + item + ".bmp", 12, 10, true});
        guides.push_back({"osd/ingredient_3_" + item + ".bmp", 12, 6, true});
        guides.push_back({"osd/ingredient_3_" + item + "_large.bmp", 22, 6, true});
        guides.push_back({"osd/ingredient_4_" + item + ".bmp", 12, 4, true});
    }
    return guides;
}

// Applies in both directions and includes the limit: a guide width of 320 accepts 316 to 324.
constexpr int SIZE_TOLERANCE = 4;

// Packs a pixel as 0xRRGGBB, the form MAGENTA and as565 expect. Alpha plays no part.
Uint32 rgbOf(SDL_Surface* s, int x, int y) {
    Rgb c = pixelAt(s, x, y);
    return Uint32(c.r) << 16 | Uint32(c.g) << 8 | Uint32(c.b);
}

// Keeps the top 5 bits of red, 6 of green and 5 of blue, dropping the rest without rounding.
// Magenta 0xFF00FF packs to 0xF81F, and so does 0xF800F8.
Uint16 as565(Uint32 rgb) {
    return Uint16(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

constexpr Uint32 MAGENTA = 0xFF00FF;

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique. "bg/splash.png" becomes "bg_splash_png"; two paths that differ only in punctuation would
// clash.
std::string guideName(const testing::TestParamInfo<PictureGuide>& info) {
    std::string name = info.param.path;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Every guide becomes a test of its own, so one bad picture does not hide the results of the
// others.
class GamePicture : public ::testing::TestWithParam<PictureGuide> {};

TEST_P(GamePicture, LoadsAtItsGuideSize) {
    const PictureGuide& guide = GetParam();
    SurfacePtr picture(IMG_Load(("./assets/" + guide.path).c_str()));
    ASSERT_TRUE(picture) << guide.path << ": " << IMG_GetError();
    EXPECT_NEAR(picture->w, guide.width, SIZE_TOLERANCE) << guide.path;
    EXPECT_NEAR(picture->h, guide.height, SIZE_TOLERANCE) << guide.path;
}

// A sprite shows the game behind it only where it is exactly magenta; a picture that must
// cover the screen must not have a single see-through pixel.
TEST_P(GamePicture, UsesExactMagentaOnlyWhereSeeThrough) {
    const PictureGuide& guide = GetParam();
    SurfacePtr picture(IMG_Load(("./assets/" + guide.path).c_str()));
    // Must stop here on a failed load, because the loops below read through the pointer.
    ASSERT_TRUE(picture);
    int keyPixels = 0, nearKey = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            Uint32 rgb = rgbOf(picture.get(), x, y);
            keyPixels += rgb == MAGENTA;
            // Counts colours that are not the key in the file but equal it after packing, such as
            // 0xF800F8. This applies to keyed and covering pictures alike.
            nearKey += rgb != MAGENTA && as565(rgb) == as565(MAGENTA);
        }
    EXPECT_EQ(nearKey, 0) << guide.path << " has colours that turn see-through on the screen";
    if (guide.keyed)
        EXPECT_GT(keyPixels, 0) << guide.path << " has no see-through pixel";
    else
        EXPECT_EQ(keyPixels, 0) << guide.path << " has holes";
}

INSTANTIATE_TEST_SUITE_P(Assets, GamePicture, ::testing::ValuesIn(pictureGuides()), guideName);

// Sprites that stand on a spot are framed by see-through corners, so no box shows round them
// (the counter, the popup and the low sprinkle heaps fill their top corners on purpose).
TEST(GamePictures, SpritesHaveSeeThroughCorners) {
    for (const PictureGuide& guide : pictureGuides()) {
        // Pictures without a key are skipped because they may hold no magenta at all.
        if (!guide.keyed || guide.path.find("ingredient_4") != std::string::npos ||
            guide.path == "osd/popup.bmp" || guide.path == "osd/lvl_base.bmp")
            continue;
        SurfacePtr picture(IMG_Load(("./assets/" + guide.path).c_str()));
        ASSERT_TRUE(picture) << guide.path;
        // Only the two top corners are read; the bottom ones may be filled.
        EXPECT_EQ(rgbOf(picture.get(), 0, 0), MAGENTA) << guide.path;
        EXPECT_EQ(rgbOf(picture.get(), picture->w - 1, 0), MAGENTA) << guide.path;
    }
}

// On the 16-bit screen two palette colours must not merge, and none may become the key.
TEST(GamePictures, ColoursStayApartOnASixteenBitScreen) {
    // Gathered over all pictures, so a clash is found even when the two colours are in different
    // files.
    std::set<Uint32> colours;
    for (const PictureGuide& guide : pictureGuides()) {
        SurfacePtr picture(IMG_Load(("./assets/" + guide.path).c_str()));
        ASSERT_TRUE(picture) << guide.path;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                colours.insert(rgbOf(picture.get(), x, y));
    }
    // The key has to go first, or it would fail the comparison with itself below. The limits of 16
    // and 40 therefore count visible colours only.
    colours.erase(MAGENTA);
    EXPECT_GE(colours.size(), 16u);
    EXPECT_LE(colours.size(), 40u) << "the pictures share one small palette";
    std::map<Uint16, Uint32> seen;
    for (Uint32 rgb : colours) {
        Uint16 packed = as565(rgb);
        EXPECT_NE(packed, as565(MAGENTA)) << std::hex << rgb << " becomes the key";
        // emplace keeps an existing entry and points to it, so the message can name both colours.
        // For example, 0x102030 and 0x112131 both pack to 0x1106, and the second one fails.
        auto [where, fresh] = seen.emplace(packed, rgb);
        EXPECT_TRUE(fresh) << std::hex << rgb << " and " << where->second << " merge";
    }
}

// Keys are paths relative to dir, so trees under different roots can be compared name by name.
// Folders themselves are not recorded, so an empty one goes unnoticed.
std::map<std::string, std::string> filesUnder(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), dir).string()] = readFile(entry.path());
    return files;
}

// A build on a full disk fails naming the file the disk did not take whole, and leaves none of
// it behind, so that the next build makes it again: pictures, icons and sounds alike.
TEST(AssetGenerator, AFileTheDiskDoesNotTakeWholeFailsTheBuildNamingIt) {
    for (bool (*writer)(const std::string&) : {writeImages, writeIcons, writeSounds}) {
        std::string dir = makeTempDir() + "/assets";
        std::filesystem::create_directories(dir);
        bool written = true;
        testing::internal::CaptureStderr();
        {
            FileSizeLimit limit(2048);
            written = writer(dir);
        }
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(written) << err;
        size_t named = err.find(dir + "/");
        ASSERT_NE(named, std::string::npos) << err;
        std::string file = err.substr(named, err.find(':', named) - named);
        EXPECT_NE(err.find("File too large"), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(file)) << file << " was left cut short";
    }
}

// The assets are rebuilt on every machine: the same sources must give the same bytes. A fresh
// run of the generator writes exactly the files of the build's own run: every picture, sound,
// tune, icon and the font.
TEST(AssetGenerator, AFreshRunWritesTheBuildsFilesByteForByte) {
    ASSERT_TRUE(gameAssetsBuilt());
    std::string fresh = makeTempDir() + "/assets";
    // Only standard output is discarded; the generator's error messages still reach the test log.
    ASSERT_EQ(std::system((std::string(ASSETGEN_BINARY) + " " + fresh + " >/dev/null").c_str()), 0);
    auto made = filesUnder(fresh), built = filesUnder(std::string(NIGHTCONE_BUILD_DIR) + "/assets");
    // Dropped from the build's side only, so a fresh run that wrote a stamp would fail the
    // comparison.
    built.erase(".stamp");
    // Keeps two empty or half-filled folders from passing as equal.
    EXPECT_GT(made.size(), pictureGuides().size()) << "every picture, sound and the font";
    EXPECT_EQ(made.size(), built.size());
    // With equal counts, finding every fresh file in the build also rules out extra files there.
    // The count test comes first because built[name] would insert an empty entry for a missing
    // name.
    for (const auto& [name, bytes] : made)
        EXPECT_TRUE(built.count(name) && built[name] == bytes)
            << name << " differs from the build's";
}

TEST(AssetReview, WritesTheContactSheetAndMockScenes) {
    std::string dir = makeTempDir();
    ASSERT_EQ(std::system((std::string(ASSETREVIEW_BINARY) + " " + dir + " >/dev/null").c_str()),
              0);
    // Each sheet only has to load as a picture; its contents are not compared. All names are tried
    // even after one fails.
    for (const char* name :
         {"contact_sheet.png", "colourvision_sheet.png", "mock_world0.png", "mock_world3.png",
          "mock_pause.png", "mock_failed.png", "mock_intro.png"}) {
        SurfacePtr picture(IMG_Load((dir + "/" + name).c_str()));
        EXPECT_TRUE(picture) << name;
    }
}
} // namespace
