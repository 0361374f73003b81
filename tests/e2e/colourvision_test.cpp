// An order is a row of small pictures, and one player in twelve sees red and green poorly: every
// ingredient must stand apart from the others of its group by more than its hue, in the single
// pictures and on a product as the game stacks it.
#include "colourvision.h"
#include "e2erun.h"
#include "platform/sprite.h"
#include "stand/shapes.h"
#include "testsupport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace colourvision;

// The measure itself: CIELAB distances of well-known colours, and the confusions each vision
// is known for (a protanope's red against brown, a grey screen's red against mid grey).
struct Sighting {
    Vision vision;
    Srgb a, b;
    double low, high;
};

TEST(ColourVision, MeasuresWhatEachVisionTellsApart) {
    const Srgb black = {0, 0, 0}, white = {255, 255, 255}, red = {255, 0, 0}, green = {0, 255, 0};
    const Srgb sauceRed = {226, 44, 52}, chocolate = {122, 66, 40}, midGrey = {127, 127, 127};
    const Sighting sightings[] = {
        {Vision::Normal, black, white, 99.9, 100.1},
        {Vision::Normal, red, black, 117.2, 117.5},
        {Vision::Greyscale, red, midGrey, 0.0, 1.0},
        {Vision::Greyscale, black, white, 99.9, 100.1},
        {Vision::Normal, sauceRed, chocolate, VISIBLE_DELTA_E, 200},
        {Vision::Protanopia, sauceRed, chocolate, 0.0, VISIBLE_DELTA_E},
        {Vision::Deuteranopia, red, green, 0.0, 40},
        {Vision::Tritanopia, red, green, 100, 200},
    };
    for (const Sighting& s : sightings) {
        double distance = deltaE(s.vision, s.a, s.b);
        EXPECT_GE(distance, s.low)
            << nameOf(s.vision) << " " << int(s.a.r) << "," << int(s.a.g) << "," << int(s.a.b);
        EXPECT_LE(distance, s.high)
            << nameOf(s.vision) << " " << int(s.a.r) << "," << int(s.a.g) << "," << int(s.a.b);
    }
    const Srgb seen = seenAs(Vision::Greyscale, red);
    EXPECT_TRUE(seen.r == seen.g && seen.g == seen.b && seen.r == 127);
}

// A pair must look different in at least this share of its pixels under every vision.
constexpr double LEAST_DIFFERING_SHARE = 0.25;

// Where the pictures are drawn on the test screen, and the area read back around that point.
constexpr int ANCHOR_X = 60, ANCHOR_Y = 60;
const SDL_Rect AREA = {ANCHOR_X - 20, ANCHOR_Y - 50, 40, 56};

// The screen cleared to the key colour, so whatever is still magenta afterwards was not drawn.
SDL_Surface* clearedScreen() {
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    return screen;
}

// The area of the screen as the player sees it.
KeyedPicture screenArea(const SDL_Rect& area = AREA) {
    const Rgb key = onScreen({255, 0, 255});
    KeyedPicture picture;
    picture.width = area.w;
    picture.height = area.h;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            Rgb seen = pixelAt(testScreen(), x, y);
            picture.colours.push_back({Uint8(seen.r), Uint8(seen.g), Uint8(seen.b)});
            picture.drawn.push_back(!(seen == key));
        }
    return picture;
}

// The fewest differing pixels between any two members of a group, under one vision.
struct Least {
    double share = 1.0;
    int first = 0, second = 0;
};

// Four members of a group as the player sees them, and which of their pixels to compare.
struct Seen {
    std::array<KeyedPicture, 4> pictures;
    std::array<std::vector<bool>, 4> marked;
};

Least leastDiffering(Vision vision, const Seen& seen) {
    Least least;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            std::vector<bool> counted = seen.marked[i];
            for (std::size_t p = 0; p < counted.size(); ++p)
                counted[p] = counted[p] || seen.marked[j][p];
            double share = differingShare(vision, seen.pictures[i], seen.pictures[j], counted);
            if (share < least.share)
                least = {share, i + 1, j + 1};
        }
    return least;
}

// Every vision keeps every pair of the group apart; one line per group shows the margins.
void expectTellsApart(const std::string& group, const Seen& seen) {
    std::string margins = group + ":";
    for (Vision vision : ALL_VISIONS) {
        Least least = leastDiffering(vision, seen);
        char figure[64];
        std::snprintf(figure, sizeof figure, " %s %.0f%% (%d-%d)", nameOf(vision),
                      least.share * 100, least.first, least.second);
        margins += figure;
        EXPECT_GE(least.share, LEAST_DIFFERING_SHARE)
            << group << ": " << least.first << " and " << least.second << " look alike under "
            << nameOf(vision) << " (" << least.share * 100 << " % of pixels differ)";
    }
    std::printf("%s\n", margins.c_str());
}

// A group's pictures as the files the selector and the orders show, each drawn alone and
// anchored at its bottom centre like a layer of a product.
struct PictureGroup {
    std::string name, stem, tail;
};

void PrintTo(const PictureGroup& group, std::ostream* out) {
    *out << group.name;
}

class IngredientPictures : public ::testing::TestWithParam<PictureGroup> {};

TEST_P(IngredientPictures, StayApartUnderEveryVision) {
    ASSERT_TRUE(gameAssetsBuilt());
    const PictureGroup& group = GetParam();
    Seen seen;
    for (int k = 0; k < 4; ++k) {
        std::string path = "./assets/osd/" + group.stem + std::to_string(k + 1) + group.tail;
        Sprite sprite(path, SPRITE_ALIGN_BOTTOM_CENTER, ANCHOR_X, ANCHOR_Y);
        ASSERT_TRUE(sprite.bitmap) << path;
        sprite.draw(clearedScreen());
        seen.pictures[k] = screenArea();
        seen.marked[k] = seen.pictures[k].drawn;
    }
    expectTellsApart(group.name, seen);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, IngredientPictures,
    ::testing::Values(PictureGroup{"cones", "ingredient_1_", ".bmp"},
                      PictureGroup{"scoops", "ingredient_2_", ".bmp"},
                      PictureGroup{"sauces", "ingredient_3_", ".bmp"},
                      PictureGroup{"wide_sauces", "ingredient_3_", "_large.bmp"},
                      PictureGroup{"sprinkles", "ingredient_4_", ".bmp"}),
    [](const testing::TestParamInfo<PictureGroup>& info) { return info.param.name; });

// A product stacked by the game's own layout, in which the ingredients marked VARIES become each
// member of a group in turn; the rest stays the same.
constexpr int VARIES = -1;
struct ProductFamily {
    std::string name;
    std::vector<int> ingredients;
    int firstOfGroup;
};

void PrintTo(const ProductFamily& family, std::ostream* out) {
    *out << family.name;
}

class ProductsAsDrawn : public ::testing::TestWithParam<ProductFamily> {
  protected:
    // Draws the product, or only the layers picked, at the anchor.
    void draw(const std::vector<int>& ingredients, const std::vector<bool>& layers) {
        Shapes shapes(SPRITE_ALIGN_BOTTOM_CENTER, true);
        Product product = makeProduct(ingredients);
        testing::internal::CaptureStdout();
        product.SetShapes(shapes.data(), ANCHOR_X, ANCHOR_Y);
        testing::internal::GetCapturedStdout();
        for (std::size_t i = 0; i < ingredients.size(); ++i)
            if (!layers[i])
                shapes[int(i)].hide();
        shapes.draw(clearedScreen());
    }

    // The product as drawn, with the pixels where a varying ingredient is the top layer marked.
    void see(const std::vector<int>& ingredients, const std::vector<bool>& varies,
             KeyedPicture& picture, std::vector<bool>& marked) {
        std::size_t layers = ingredients.size();
        marked.assign(std::size_t(AREA.w * AREA.h), false);
        for (std::size_t layer = 0; layer < layers; ++layer) {
            std::vector<bool> only(layers, false);
            only[layer] = true;
            draw(ingredients, only);
            std::vector<bool> drawn = screenArea().drawn;
            for (std::size_t p = 0; p < drawn.size(); ++p)
                if (drawn[p])
                    marked[p] = varies[layer];
        }
        draw(ingredients, std::vector<bool>(layers, true));
        picture = screenArea();
    }
};

TEST_P(ProductsAsDrawn, StayApartUnderEveryVision) {
    ASSERT_TRUE(gameAssetsBuilt());
    const ProductFamily& family = GetParam();
    std::vector<bool> varies;
    for (int ingredient : family.ingredients)
        varies.push_back(ingredient == VARIES);
    Seen seen;
    for (int k = 0; k < 4; ++k) {
        std::vector<int> ingredients = family.ingredients;
        std::replace(ingredients.begin(), ingredients.end(), VARIES, family.firstOfGroup + k);
        see(ingredients, varies, seen.pictures[k], seen.marked[k]);
        ASSERT_TRUE(std::count(seen.marked[k].begin(), seen.marked[k].end(), true) > 0)
            << family.name << " " << k + 1 << " shows nothing of the ingredient";
    }
    expectTellsApart(family.name, seen);
}

// Cones hold a vanilla scoop; toppings lie on vanilla and strawberry, or chocolate sauce.
INSTANTIATE_TEST_SUITE_P(
    Families, ProductsAsDrawn,
    ::testing::Values(
        ProductFamily{"cones_under_a_scoop", {VARIES, INGREDIENT_SCOOP_1}, INGREDIENT_CONE_1},
        ProductFamily{"scoops_on_a_cone", {INGREDIENT_CONE_1, VARIES}, INGREDIENT_SCOOP_1},
        ProductFamily{"scoops_on_a_double_cone",
                      {INGREDIENT_DOUBLE_CONE_1, VARIES, VARIES},
                      INGREDIENT_SCOOP_1},
        ProductFamily{"sauces_on_a_scoop",
                      {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, VARIES},
                      INGREDIENT_TOPPING_A_1},
        ProductFamily{"sauces_over_two_scoops",
                      {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2, VARIES},
                      INGREDIENT_TOPPING_A_1},
        ProductFamily{"sprinkles_on_a_scoop",
                      {INGREDIENT_CONE_1, INGREDIENT_SCOOP_2, VARIES},
                      INGREDIENT_TOPPING_B_1},
        ProductFamily{"sprinkles_on_sauce",
                      {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_1, VARIES},
                      INGREDIENT_TOPPING_B_1}),
    [](const testing::TestParamInfo<ProductFamily>& info) { return info.param.name; });

// The signs that stand in for a sound, and the volume: of the pixels that change when the
// sign comes (or the volume moves), a player of every vision must still see enough change.
struct Layer {
    std::string name;
    SpriteAlign anchor;
    int x, y;
};

struct SignCase {
    std::string name;
    std::vector<Layer> before, after;
};

void PrintTo(const SignCase& sign, std::ostream* out) {
    *out << sign.name;
}

const SDL_Rect SIGN_AREA = {0, 0, 120, 100};

KeyedPicture drawnLayers(const std::vector<Layer>& layers) {
    SDL_Surface* screen = clearedScreen();
    for (const Layer& layer : layers) {
        Sprite sprite("./assets/osd/" + layer.name + ".bmp", layer.anchor, layer.x, layer.y);
        EXPECT_TRUE(sprite.bitmap) << layer.name;
        sprite.draw(screen);
    }
    return screenArea(SIGN_AREA);
}

class SignPictures : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignPictures, StandOutUnderEveryVision) {
    ASSERT_TRUE(gameAssetsBuilt());
    KeyedPicture before = drawnLayers(GetParam().before);
    KeyedPicture after = drawnLayers(GetParam().after);
    std::vector<bool> changed(before.colours.size());
    for (std::size_t p = 0; p < changed.size(); ++p)
        changed[p] = before.drawn[p] != after.drawn[p] ||
                     deltaE(Vision::Normal, before.colours[p], after.colours[p]) > 0;
    std::string margins = GetParam().name + ":";
    for (Vision vision : ALL_VISIONS) {
        double share = differingShare(vision, before, after, changed);
        char figure[48];
        std::snprintf(figure, sizeof figure, " %s %.0f%%", nameOf(vision), share * 100);
        margins += figure;
        EXPECT_GE(share, LEAST_DIFFERING_SHARE) << GetParam().name << " under " << nameOf(vision);
    }
    std::printf("%s\n", margins.c_str());
}

// As the customer draws them over the street: the bubble 40 and the order 56 above the feet,
// the cross 54 above them over the order, the storm cloud's foot 36 above them over the head.
std::vector<SignCase> signCases() {
    const int x = 60, feet = 90;
    // The street behind the hatch, where it lies behind the first counter place.
    Layer street = {"world0", SPRITE_ALIGN_TOP_LEFT, x - 34, feet - 68};
    std::vector<Layer> order = {street,
                                {"speech_bubble_left_1", SPRITE_ALIGN_BOTTOM_CENTER, x, feet - 40},
                                {"ingredient_1_1", SPRITE_ALIGN_MIDDLE_LEFT, x - 20, feet - 56},
                                {"ingredient_2_2", SPRITE_ALIGN_MIDDLE_LEFT, x - 7, feet - 56},
                                {"ingredient_3_1", SPRITE_ALIGN_MIDDLE_LEFT, x + 6, feet - 56}};
    std::vector<Layer> refused = order;
    refused.push_back({"customer_refused", SPRITE_ALIGN_CENTER, x, feet - 54});
    std::vector<SignCase> cases = {{"refusal_over_an_order", order, refused}};
    for (int look = 1; look <= 5; ++look) {
        Layer angry = {"customer" + std::to_string(look) + "_angry", SPRITE_ALIGN_BOTTOM_CENTER, x,
                       feet};
        cases.push_back(
            {"storm_over_customer" + std::to_string(look),
             {street, angry},
             {street, angry, {"customer_storm", SPRITE_ALIGN_BOTTOM_CENTER, x, feet - 36}}});
    }
    auto volume = [](int steps) {
        return std::vector<Layer>{
            {"volume" + std::to_string(steps), SPRITE_ALIGN_TOP_LEFT, 10, 10}};
    };
    cases.push_back({"volume_silence_to_one_step", volume(0), volume(1)});
    cases.push_back({"volume_one_step_more", volume(4), volume(5)});
    cases.push_back({"volume_silence_to_full", volume(0), volume(8)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Signs, SignPictures, ::testing::ValuesIn(signCases()),
                         [](const testing::TestParamInfo<SignCase>& info) {
                             return info.param.name;
                         });

} // namespace
