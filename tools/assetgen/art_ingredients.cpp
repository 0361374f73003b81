// The ice cream itself: four cones, four scoops, four sauces (normal and wide), four sprinkles
// and the eyeball extra. Sizes follow the stacking of a product: a cone is 13 high and the
// scoop sits 12 above its tip; a sauce caps the top half of a scoop; sprinkles heap on top.
#include "art.h"

namespace {

struct Flavour {
    char base, shade, light, chip;
};

// Vanilla, strawberry, slime lime with chocolate chips, chocolate.
const Flavour scoopFlavours[4] = {
    {'e', 'E', 'w', KEY}, {'p', 'S', 'w', 'r'}, {'l', 'L', 'Y', 'D'}, {'T', 'D', 'W', KEY}};

// A cone with a criss-cross bake pattern, narrowing from its rim to a point.
void paintConeBody(Canvas& c, double left, double right, double top, double tipX, double tipY,
                   char base, char lattice) {
    c.polygon({{left, top}, {right, top}, {tipX + 0.9, tipY}, {tipX - 0.9, tipY}}, base);
    for (int y = int(top); y < int(tipY); ++y)
        for (int x = int(left); x < int(right); ++x)
            if (c.at(x, y) == base && ((x + y) % 4 == 0 || (x - y + 64) % 4 == 0))
                c.set(x, y, lattice);
}

// Sauce poured over the top of a scoop (or of two scoops side by side), with drips.
Canvas sauce(int width, char base, char light) {
    Canvas c(width, 6);
    c.ellipse(width / 2.0, 4.5, width / 2.0 - 1.0, 3.5, base);
    c.fill(0, 4, width, 2, KEY);
    for (int x = 1; x < width - 1; x += 3)
        c.fill(x + (x / 3) % 2, 4, 2 - (x / 3) % 2, 1 + (x / 3 + 1) % 2, base);
    for (int x = 3; x < width / 2; ++x)
        c.set(x, 1 + (x < 4 ? 1 : 0), light);
    c.outline('k');
    return c;
}

// A heap of sprinkles: a mound whose pixels cycle through the kind's colours.
Canvas sprinkles(const std::string& colours) {
    static const char* mound[4] = {"....####....", "..########..", ".##########.", "############"};
    Canvas c(12, 4);
    int n = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            if (mound[y][x] == '#')
                c.set(x, y, colours[std::size_t((x * 7 + y * 3 + n++ / 5) % int(colours.size()))]);
    return c;
}

} // namespace

Canvas coneIcon(int kind) {
    Canvas c(12, 13);
    switch (kind) {
    case 0: // classic waffle cone
        paintConeBody(c, 1, 11, 2, 6, 13, 't', 'O');
        c.fill(0, 1, 12, 2, 'E');
        c.fill(1, 1, 10, 1, 'e');
        break;
    case 1: // midnight cone: dark dough with a purple rim
        paintConeBody(c, 1, 11, 2, 6, 13, 'v', 'P');
        c.fill(0, 1, 12, 2, 'P');
        c.fill(1, 1, 10, 1, 'V');
        break;
    case 2: // twin cone: two waffle points under one wide rim, for two scoops
        paintConeBody(c, 0.5, 6.5, 2, 3, 13, 't', 'O');
        paintConeBody(c, 5.5, 11.5, 2, 9, 13, 't', 'O');
        c.fill(0, 1, 12, 2, 'E');
        c.fill(1, 1, 10, 1, 'e');
        c.set(6, 3, 'D');
        break;
    default: // low double cup: a striped boat for two scoops side by side
        c = Canvas(12, 7);
        c.polygon({{0, 1}, {12, 1}, {10.5, 7}, {1.5, 7}}, 'w');
        for (int x = 1; x < 12; x += 3)
            c.polygon({{x - 0.5, 1}, {x + 1.0, 1}, {x + 0.5, 7}, {x - 0.5, 7}}, 'r');
        c.fill(0, 1, 12, 1, 'R');
        break;
    }
    Canvas outlined(c.width(), c.height());
    outlined.paste(c, 0, 0);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) != KEY && (c.at(x - 1, y) == KEY || c.at(x + 1, y) == KEY ||
                                      c.at(x, y + 1) == KEY || y == c.height() - 1))
                outlined.set(x, y, 'D');
    return outlined;
}

Canvas scoopIcon(int flavour) {
    const Flavour& f = scoopFlavours[flavour];
    Canvas c(12, 10);
    c.ball(6, 4.8, 5, 4, f.base, f.shade, f.light);
    // the soft frill where the scoop meets the cone
    for (int x = 1; x < 11; ++x)
        c.set(x, 8 + (x % 3 == 1 ? 0 : -1), f.shade);
    if (f.chip != KEY) {
        c.set(3, 4, f.chip);
        c.set(7, 3, f.chip);
        c.set(5, 6, f.chip);
        c.set(8, 6, f.chip);
    }
    c.outline('k');
    return c;
}

void paintIngredients(Pictures& out) {
    auto name = [](int group, int item, const char* tail = "") {
        return "osd/ingredient_" + std::to_string(group) + "_" + std::to_string(item) + tail +
               ".bmp";
    };
    for (int i = 0; i < 4; ++i)
        out.push_back({name(1, i + 1), coneIcon(i)});
    for (int i = 0; i < 4; ++i)
        out.push_back({name(2, i + 1), scoopIcon(i)});

    // chocolate, blood-cherry, caramel, grape
    const char sauces[4][2] = {{'T', 'W'}, {'r', 'p'}, {'o', 'y'}, {'P', 'V'}};
    for (int i = 0; i < 4; ++i) {
        out.push_back({name(3, i + 1), sauce(12, sauces[i][0], sauces[i][1])});
        out.push_back({name(3, i + 1, "_large"), sauce(22, sauces[i][0], sauces[i][1])});
    }

    // rainbow, chocolate, silver pearls, slime-and-bat
    const char* sprinkleKinds[4] = {"rycl", "TDWT", "wgCw", "lkPl"};
    for (int i = 0; i < 4; ++i)
        out.push_back({name(4, i + 1), sprinkles(sprinkleKinds[i])});

    Canvas eyeball(8, 8);
    eyeball.stamp({"..kkkk..", ".kwwwrk.", "kwwccwwk", "kwcbkcwk", "kwckkcwk", "krwccwwk",
                   ".kwrwwk.", "..kkkk.."},
                  0, 0);
    out.push_back({name(5, 1), eyeball});
}
