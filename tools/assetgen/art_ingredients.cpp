// The ice cream itself: four cones, four scoops, four sauces (normal and wide), four sprinkles
// and the eyeball extra. Sizes follow the stacking of a product: a cone is 13 high and the
// scoop sits 12 above its tip; a sauce caps the top half of a scoop; sprinkles heap on top.
#include "art.h"

namespace {

// Each flavour has a look of its own besides its colour, for players who see colours poorly:
// vanilla is smooth, strawberry has a ripple, slime lime is full of chocolate chips, and
// chocolate is the one dark scoop. The marks are a pixel map over the lit ball.
struct Flavour {
    char base, shade, light;
    std::vector<std::string> marks;
};

// A red ripple through the strawberry; chocolate chips all over the slime lime, which
// dribbles over the rim.
const std::vector<std::string> strawberryRipple = {"............", "............", "............",
                                                   ".......rr...", "..rr..r..r..", "....rr....r.",
                                                   "............", "...rr..rr..."};
const std::vector<std::string> limeChips = {
    "............", ".....D......", ".......DD...", "..........D.", "..DD....D...",
    ".......DD...", "...D.....D..", "....D.D.....", "........l...", "........L..."};

// Vanilla, strawberry ripple, slime lime with chocolate chips, chocolate.
const Flavour scoopFlavours[4] = {{'e', 'E', 'w', {}},
                                  {'p', 'S', 'w', strawberryRipple},
                                  {'l', 'L', 'Y', limeChips},
                                  {'T', 'D', 'W', {}}};

// A cone with a criss-cross bake pattern, narrowing from its rim to a point.
void paintConeBody(Canvas& c, double left, double right, double top, double tipX, double tipY,
                   char base, char lattice) {
    c.polygon({{left, top}, {right, top}, {tipX + 0.9, tipY}, {tipX - 0.9, tipY}}, base);
    for (int y = int(top); y < int(tipY); ++y)
        for (int x = int(left); x < int(right); ++x)
            if (c.at(x, y) == base && ((x + y) % 4 == 0 || (x - y + 64) % 4 == 0))
                c.set(x, y, lattice);
}

// How a sauce runs off the scoop: each kind pours its own way, so the sauces differ in shape
// as well as in colour.
enum class Pour {
    Drips,   // heavy drips side by side
    Drops,   // thin runs ending in round drops
    Pool,    // a smooth glossy lip, no drips
    Stripes, // streaked, with short even drips
};

struct SauceKind {
    char base, light;
    // what runs off below the cap: darker for chocolate, so its drips stand out
    char lower;
    Pour pour;
};

// Chocolate fudge, blood-cherry, caramel, grape.
const SauceKind sauceKinds[4] = {{'T', 'W', 'D', Pour::Drips},
                                 {'r', 'p', 'r', Pour::Drops},
                                 {'o', 'y', 'o', Pour::Pool},
                                 {'P', 'V', 'P', Pour::Stripes}};

// Sauce poured over the top of a scoop (or of two scoops side by side): a cap over the upper
// half, and below it what runs off, in the two rows under the cap.
Canvas sauce(int width, const SauceKind& kind) {
    Canvas c(width, 6);
    c.ellipse(width / 2.0, 4.5, width / 2.0 - 1.0, 3.5, kind.base);
    c.fill(0, 4, width, 2, KEY);
    for (int x = 1; x < width - 1; ++x) {
        switch (kind.pour) {
        case Pour::Drips:
            if (x % 3 != 0)
                c.fill(x, 4, 1, 2, kind.base);
            break;
        case Pour::Drops:
            if (x % 4 == 2)
                c.set(x, 4, kind.base);
            if (x % 4 == 2 || x % 4 == 3)
                c.set(x, 5, kind.base);
            break;
        case Pour::Pool:
            if (x > 1 && x < width - 2)
                c.set(x, 4, kind.base);
            break;
        case Pour::Stripes:
            if (x % 2 == 1)
                c.set(x, 4, kind.base);
            for (int y = 0; y < 4; ++y)
                if (c.at(x, y) == kind.base && (x + y) % 3 == 0)
                    c.set(x, y, kind.light);
            break;
        }
    }
    for (int x = 3; x < width / 2; ++x)
        c.set(x, 1 + (x < 4 ? 1 : 0), kind.light);
    if (kind.pour == Pour::Pool)
        c.fill(3, 3, width - 6, 1, kind.light);
    for (int y = 4; y < 6; ++y)
        for (int x = 0; x < width; ++x)
            if (c.at(x, y) == kind.base)
                c.set(x, y, kind.lower);
    c.outline('k');
    return c;
}

// Sprinkles of four shapes heaped on top: pixel maps, so each kind keeps its own shape.
const std::vector<std::string> sprinkleKinds[4] = {
    // rainbow jimmies in a round heap
    {"....rlcy....", "..yyrlcyyr..", ".lcyyrlcyyr.", "yrllcyrllcyr"},
    // chocolate flakes, jagged shards standing up
    {"..W..T...D..", ".TDW.TWD.TW.", "DTTWDTDWTDTD", "TDWTTDTTWDTT"},
    // silver pearls: round beads with gaps between
    {"...wC.wC....", "...Cg.Cg....", ".wC.wC.wC.wC", ".Cg.Cg.Cg.Cg"},
    // two little bats on a heap of slime
    {"P.P.P.......", ".PPP...P.P.P", "..l.....PPP.", ".lllll.llll."}};

Canvas sprinkles(const std::vector<std::string>& rows) {
    Canvas c(12, 4);
    c.stamp(rows, 0, 0);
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
    c.stamp(f.marks, 0, 0);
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

    for (int i = 0; i < 4; ++i) {
        out.push_back({name(3, i + 1), sauce(12, sauceKinds[i])});
        out.push_back({name(3, i + 1, "_large"), sauce(22, sauceKinds[i])});
    }
    for (int i = 0; i < 4; ++i)
        out.push_back({name(4, i + 1), sprinkles(sprinkleKinds[i])});

    Canvas eyeball(8, 8);
    eyeball.stamp({"..kkkk..", ".kwwwrk.", "kwwccwwk", "kwcbkcwk", "kwckkcwk", "krwccwwk",
                   ".kwrwwk.", "..kkkk.."},
                  0, 0);
    out.push_back({name(5, 1), eyeball});
}
