// The stand: the night around it with the HUD plates, the four world pictures (the lit
// inside of the stand and the street beyond its hatch), the front of the counter with its
// clock, and the seller.
#include "art.h"

#include <cstdint>

namespace {

// Deterministic scatter for stars, snow and stones.
struct Scatter {
    std::uint32_t state;
    int next(int range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % std::uint32_t(range));
    }
};

// World picture geometry: the hatch opening, the ledge the customers stand behind, the floor.
constexpr int WORLD_W = 248, WORLD_H = 170;
constexpr int HATCH_TOP = 6, LEDGE_TOP = 62, LEDGE_FRONT = 68, FLOOR_TOP = 74;

struct WorldLook {
    char stripeA, stripeB;
    std::string sky;
};

void stars(Canvas& c, int count, int top, int bottom, std::uint32_t seed) {
    Scatter s{seed};
    for (int i = 0; i < count; ++i) {
        int x = 6 + s.next(WORLD_W - 12), y = top + s.next(bottom - top);
        c.set(x, y, i % 5 == 0 ? 'Y' : (i % 3 == 0 ? 'c' : 'w'));
        if (i % 11 == 0) {
            c.set(x - 1, y, 'c');
            c.set(x + 1, y, 'c');
            c.set(x, y - 1, 'c');
            c.set(x, y + 1, 'c');
        }
    }
}

void moon(Canvas& c, double x, double y, double r, char body, char crater) {
    c.ellipse(x, y, r + 2, r + 2, 'B');
    c.ellipse(x, y, r, r, body);
    c.ellipse(x - r * 0.3, y - r * 0.2, r * 0.25, r * 0.25, crater);
    c.ellipse(x + r * 0.35, y + r * 0.3, r * 0.18, r * 0.18, crater);
    c.ellipse(x + r * 0.1, y - r * 0.55, r * 0.12, r * 0.12, crater);
}

// 0: a sleeping town under a full moon, lamps and windows still lit.
void townStreet(Canvas& c) {
    stars(c, 40, HATCH_TOP, 40, 7);
    moon(c, 196, 24, 9, 'e', 'E');
    const int houses[7][3] = {{4, 30, 26},   {30, 24, 34},  {54, 34, 22}, {88, 22, 38},
                              {110, 40, 28}, {150, 26, 36}, {226, 30, 26}};
    for (const auto& h : houses) {
        int x = h[0], w = h[1], top = h[2];
        c.fill(x, top + 6, w, LEDGE_TOP - top - 6, 'v');
        c.polygon({{x - 2.0, top + 7.0}, {x + w / 2.0, double(top)}, {x + w + 2.0, top + 7.0}},
                  'k');
        for (int wx = x + 4; wx + 4 < x + w; wx += 8)
            for (int wy = top + 10; wy + 5 < LEDGE_TOP - 8; wy += 9)
                c.fill(wx, wy, 4, 5, (wx + wy) % 3 == 0 ? 'd' : 'y');
    }
    c.fill(196, 34, 3, 28, 'k');
    c.ellipse(197.5, 32, 6, 6, 'B');
    c.ellipse(197.5, 32, 3, 3, 'Y');
    c.fill(6, 55, WORLD_W - 12, LEDGE_TOP - 55, 'd');
    Scatter s{3};
    for (int i = 0; i < 60; ++i)
        c.fill(6 + s.next(WORLD_W - 14), 56 + s.next(6), 3, 1, 'G');
}

// 1: the graveyard on the hill, stones and crosses in the fog.
void graveyard(Canvas& c) {
    stars(c, 25, HATCH_TOP, 30, 11);
    moon(c, 40, 22, 11, 'm', 'L');
    // a dead tree
    c.fill(214, 18, 4, 40, 'k');
    c.line(215, 30, 200, 16, 'k');
    c.line(216, 26, 232, 12, 'k');
    c.line(206, 22, 204, 12, 'k');
    c.line(226, 18, 236, 20, 'k');
    c.ellipse(124, 78, 140, 30, 'L');
    c.gradient(6, 48, WORLD_W - 12, 14, "LLd");
    const int stones[8][2] = {{20, 44},  {50, 40},  {84, 46},  {112, 38},
                              {150, 44}, {176, 40}, {196, 47}, {232, 44}};
    for (int i = 0; i < 8; ++i) {
        int x = stones[i][0], y = stones[i][1];
        if (i % 3 == 1) {
            c.fill(x + 3, y - 4, 3, 16, 'g');
            c.fill(x, y, 9, 3, 'g');
            c.fill(x + 5, y - 4, 1, 16, 'G');
        } else {
            c.roundRect(x, y, 11, 14, 4, 'G');
            c.fill(x + 1, y + 1, 3, 12, 'g');
            c.fill(x + 4, y + 5, 4, 1, 'd');
        }
    }
    c.checker(6, 52, WORLD_W - 12, 6, 'g');
    c.checker(6, 58, WORLD_W - 12, 4, 'V', 1);
}

// 2: a snowy wood, pines under snow and flakes falling.
void snowyWood(Canvas& c) {
    c.ellipse(60, 70, 90, 26, 'C');
    c.ellipse(200, 72, 100, 30, 'w');
    c.ellipse(60, 71, 88, 24, 'w');
    Scatter s{21};
    for (int i = 0; i < 11; ++i) {
        double x = 12 + i * 22 + s.next(8), base = 56 + s.next(6), h = 22 + s.next(14);
        c.polygon({{x - 9, base}, {x + 9, base}, {x, base - h}}, 'L');
        c.polygon({{x - 4, base - h * 0.55}, {x + 4, base - h * 0.55}, {x, base - h}}, 'w');
        c.fill(int(x) - 1, int(base), 3, 3, 'T');
    }
    for (int i = 0; i < 70; ++i)
        c.set(6 + s.next(WORLD_W - 12), HATCH_TOP + s.next(54), i % 4 ? 'w' : 'C');
    moon(c, 130, 18, 6, 'w', 'C');
}

// 3: the harbour just before dawn, the sky warming over the water.
void harbourDawn(Canvas& c) {
    stars(c, 15, HATCH_TOP, 20, 5);
    c.ellipse(124, 52, 40, 10, 'y');
    c.ellipse(124, 52, 28, 6, 'Y');
    c.gradient(6, 48, WORLD_W - 12, 14, "BbBb");
    for (int y = 50; y < LEDGE_TOP; y += 3)
        c.fill(104 + (y * 7) % 13, y, 24 - (y - 50), 1, y % 2 ? 'p' : 'y');
    // lighthouse on the point and a pier
    c.polygon({{196, 47}, {206, 47}, {204, 22}, {198, 22}}, 'w');
    c.fill(197, 30, 9, 3, 'r');
    c.fill(197, 38, 9, 3, 'r');
    c.fill(196, 17, 10, 5, 'k');
    c.fill(198, 18, 6, 3, 'Y');
    c.polygon({{186, 49}, {244, 49}, {244, 52}, {184, 52}}, 'k');
    c.fill(6, 52, 70, 3, 'D');
    for (int x = 10; x < 76; x += 10)
        c.fill(x, 55, 2, 7, 'D');
    c.polygon({{60, 14}, {70, 12}, {64, 16}}, 'k');
    c.polygon({{80, 20}, {88, 18}, {84, 22}}, 'k');
}

Canvas world(int index) {
    const WorldLook looks[4] = {
        {'r', 'w', "nnbbB"}, {'P', 'l', "nvvPP"}, {'c', 'w', "nbBBc"}, {'o', 'v', "vPSpo"}};
    const WorldLook& look = looks[index];
    Canvas c(WORLD_W, WORLD_H);
    // the night beyond the hatch
    c.gradient(0, 0, WORLD_W, LEDGE_TOP, look.sky);
    void (*scenes[4])(Canvas&) = {townStreet, graveyard, snowyWood, harbourDawn};
    scenes[index](c);

    // the lit inside: floor boards, a warm pool of light, shadowed walls at the sides
    c.gradient(0, FLOOR_TOP, WORLD_W, WORLD_H - FLOOR_TOP, "TWW");
    for (int y = FLOOR_TOP + 6; y < WORLD_H; y += 8)
        c.fill(0, y, WORLD_W, 1, 'T');
    for (int y = FLOOR_TOP; y < WORLD_H; y += 8)
        for (int x = (y / 8 % 2) * 20; x < WORLD_W; x += 40)
            c.fill(x, y + 1, 1, 5, 'T');
    c.radial(124, 118, 96, 52, "ytWW");
    c.polygon({{0, FLOOR_TOP}, {22, FLOOR_TOP + 10}, {22, WORLD_H}, {0, WORLD_H}}, 'D');
    c.polygon({{WORLD_W, FLOOR_TOP},
               {WORLD_W - 22.0, FLOOR_TOP + 10},
               {WORLD_W - 22.0, WORLD_H},
               {WORLD_W, WORLD_H}},
              'D');
    c.fill(22, FLOOR_TOP + 10, 1, WORLD_H - FLOOR_TOP - 10, 'T');
    c.fill(WORLD_W - 23, FLOOR_TOP + 10, 1, WORLD_H - FLOOR_TOP - 10, 'T');
    // the shadow under the ledge
    c.gradient(0, FLOOR_TOP, WORLD_W, 8, "DT");

    // the serving ledge the customers lean on
    c.fill(0, LEDGE_TOP, WORLD_W, LEDGE_FRONT - LEDGE_TOP, 'E');
    c.fill(0, LEDGE_TOP, WORLD_W, 1, 'e');
    c.fill(0, LEDGE_FRONT, WORLD_W, FLOOR_TOP - LEDGE_FRONT, 'W');
    c.fill(0, LEDGE_FRONT, WORLD_W, 1, 't');
    c.fill(0, FLOOR_TOP - 1, WORLD_W, 1, 'k');

    // posts at the sides of the hatch
    for (int x : {0, WORLD_W - 6}) {
        c.fill(x, 0, 6, LEDGE_TOP, 'W');
        c.fill(x + 1, 0, 1, LEDGE_TOP, 't');
        c.fill(x + 5, 0, 1, LEDGE_TOP, 'T');
    }
    // the awning's scalloped edge with a string of warm bulbs under it
    for (int x = 0; x < WORLD_W; x += 8) {
        char ink = (x / 8) % 2 ? look.stripeB : look.stripeA;
        c.fill(x, 0, 8, 6, ink);
        c.ellipse(x + 4, 6, 4, 3, ink);
    }
    for (int x = 0; x < WORLD_W; ++x)
        for (int y = 1; y < 11; ++y)
            if (c.at(x, y) != look.stripeA && c.at(x, y) != look.stripeB &&
                (c.at(x, y - 1) == look.stripeA || c.at(x, y - 1) == look.stripeB))
                c.set(x, y, 'k');
    for (int x = 8; x < WORLD_W; x += 16) {
        c.ellipse(x + 0.5, 10.5, 2.5, 2.5, 'y');
        c.set(x, 10, 'Y');
        c.set(x, 8, 'k');
    }
    return c;
}

// A bloody palm: the game's money.
Canvas palmIcon() {
    Canvas c(14, 16);
    c.roundRect(2, 6, 10, 9, 3, 's');
    for (int i = 0; i < 4; ++i)
        c.roundRect(2 + i * 2 + (i > 1 ? 1 : 0), 1 + (i == 0 || i == 3 ? 2 : 0), 2, 7, 1, 's');
    c.fill(0, 8, 3, 2, 's');
    c.fill(4, 9, 6, 3, 'r');
    c.fill(5, 12, 1, 3, 'r');
    c.fill(8, 12, 1, 2, 'r');
    c.fill(10, 10, 1, 1, 'R');
    c.outline('k');
    return c;
}

// The goal flag.
Canvas flagIcon() {
    Canvas c(14, 16);
    c.fill(2, 1, 2, 14, 'g');
    c.polygon({{4, 1}, {13, 3}, {10, 5.5}, {13, 8}, {4, 8}}, 'y');
    c.fill(5, 2, 3, 5, 'o');
    c.outline('k');
    return c;
}

// The full-screen background: string lights along the roof, dark walls at the sides, and
// the HUD plates at the bottom for the money (left) and the goal (right).
Canvas background() {
    Canvas c(320, 240, 'n');
    c.gradient(0, 0, 320, 240, "nnbn");
    // walls of the stand beside the world picture, lit from the inside
    for (int x : {0, 284}) {
        c.fill(x, 14, 36, 170, 'D');
        for (int px = x + 5; px < x + 36; px += 8)
            c.fill(px, 14, 1, 170, 'k');
    }
    c.gradient(28, 14, 8, 170, "D");
    c.checker(30, 14, 6, 170, 'T');
    c.checker(284, 14, 6, 170, 'T');
    // the roof beam with its string of coloured bulbs
    c.fill(0, 0, 320, 14, 'k');
    c.fill(0, 0, 320, 3, 'v');
    const char bulbs[4] = {'Y', 'p', 'c', 'y'};
    for (int x = 4, i = 0; x < 320; x += 12, ++i) {
        int sag = (i % 2) ? 8 : 6;
        c.line(x, 4, x + 12, 4, 'd');
        c.fill(x + 5, sag - 3, 2, 2, 'G');
        c.ellipse(x + 6, sag + 1.5, 2, 2.5, bulbs[i % 4]);
        c.set(x + 5, sag, 'w');
    }
    // the floor below the counter and the HUD band
    c.gradient(0, 184, 320, 56, "kkn");
    for (int x : {40, 228}) {
        c.roundRect(x, 207, 74, 30, 5, 'B');
        c.roundRect(x + 1, 208, 72, 28, 4, 'k');
        c.roundRect(x + 2, 209, 70, 26, 4, 'b');
        c.fill(x + 3, 210, 68, 1, 'B');
    }
    c.paste(palmIcon(), 50, 213);
    c.paste(flagIcon(), 236, 213);
    return c;
}

// The front of the counter, its clock panel, and openings where the HUD plates show.
Canvas counterFront() {
    Canvas c(180, 56);
    c.fill(0, 0, 180, 5, 'E');
    c.fill(0, 0, 180, 1, 'e');
    c.fill(0, 4, 180, 1, 'W');
    c.fill(0, 5, 180, 51, 'W');
    for (int x = 6; x < 180; x += 10)
        c.fill(x, 6, 1, 50, 'T');
    c.fill(0, 5, 180, 2, 'T');
    c.fill(0, 52, 180, 4, 'T');
    // a band in cone colours along the front
    for (int x = 0; x < 180; x += 6)
        c.polygon({{x + 0.0, 12}, {x + 6.0, 12}, {x + 3.0, 17}}, 't');
    // the clock panel: current time above, the end of the shift below
    c.roundRect(54, 2, 70, 51, 5, 'k');
    c.roundRect(55, 3, 68, 49, 4, 'E');
    c.roundRect(56, 4, 66, 46, 3, 'e');
    c.fill(58, 28, 62, 1, 'E');
    c.ellipse(63.5, 12.5, 4.5, 4.5, 'D');
    c.ellipse(63.5, 12.5, 3.5, 3.5, 'Y');
    c.line(63, 12, 63, 10, 'D');
    c.line(63, 12, 65, 12, 'D');
    // a little moon by the end time: the shift ends with the night
    c.ellipse(64, 39.5, 4, 4, 'h');
    c.ellipse(65.5, 38.5, 3.5, 3.5, 'e');
    // openings for the HUD plates: the money on the left, the goal flag on the right
    c.fill(0, 22, 44, 34, KEY);
    c.fill(162, 22, 18, 34, KEY);
    for (int y = 22; y < 56; ++y) {
        c.set(44, y, 'k');
        c.set(161, y, 'k');
    }
    c.fill(0, 21, 45, 1, 'k');
    c.fill(161, 21, 19, 1, 'k');
    return c;
}

// The seller in a paper hat and candy-striped shirt, seen from behind and to the side.
// Holding, one arm reaches up and back to the upper left, where the product is drawn.
Canvas seller(bool facingLeft, bool holding) {
    const int w = holding ? 26 : 22, h = 38, cx = w / 2;
    Canvas body(w, h);
    // legs and shoes
    body.fill(cx - 5, 28, 4, 7, 'b');
    body.fill(cx + 1, 28, 4, 7, 'b');
    body.fill(cx - 7, 34, 6, 3, 'k');
    body.fill(cx + 1, 34, 5, 3, 'k');
    // striped shirt and the apron tied at the back
    body.roundRect(cx - 7, 14, 14, 16, 3, 'w');
    for (int x = cx - 6; x < cx + 7; x += 3)
        body.fill(x, 15, 1, 14, 'r');
    body.fill(cx - 7, 22, 14, 2, 'e');
    body.fill(cx + 2, 24, 3, 4, 'e');
    body.fill(cx - 6, 28, 12, 2, 'b');
    // head: the face turned left, hair at the back, an ear
    body.ellipse(cx, 8.5, 6, 6, 's');
    body.ellipse(cx + 2.5, 8, 4.5, 5.5, 'T');
    body.fill(cx - 1, 3, 6, 2, 'T');
    body.set(cx + 1, 9, 's');
    body.set(cx + 1, 10, 'S');
    body.set(cx - 4, 8, 'k');
    body.set(cx - 7, 10, 's');
    body.set(cx - 3, 12, 'S');
    body.fill(cx - 1, 13, 4, 2, 's');
    // paper hat with a red band, tipped forward
    body.polygon({{cx - 7.0, 5}, {cx + 6.0, 5}, {cx + 5.0, 0}, {cx - 5.0, 1}}, 'w');
    body.fill(cx - 6, 3, 12, 1, 'r');
    // the arm on the near side: short sleeve, bare forearm
    body.roundRect(cx - 9, 15, 4, 6, 1, 'w');
    body.fill(cx - 9, 16, 4, 1, 'r');
    body.roundRect(cx - 9, 20, 3, 7, 1, 's');
    if (!facingLeft)
        body = body.mirrored();
    if (holding) {
        // the back arm raised to the upper left corner, palm up under the product
        Canvas arm(w, h);
        for (int k = 0; k < 3; ++k)
            arm.line(cx - 5 + k % 2, 16 + k / 2, 4 + k % 2, 4 + k / 2, 's');
        arm.roundRect(cx - 7, 14, 4, 5, 1, 'w');
        arm.fill(cx - 7, 15, 4, 1, 'r');
        arm.fill(1, 2, 6, 2, 's');
        arm.fill(2, 1, 3, 1, 's');
        body.paste(arm, 0, 0);
    }
    body.outline('k');
    return body;
}

} // namespace

void paintStand(Pictures& out) {
    out.push_back({"bg/world1_0.bmp", background()});
    for (int i = 0; i < 4; ++i)
        out.push_back({"osd/world" + std::to_string(i) + ".bmp", world(i)});
    out.push_back({"osd/lvl_base.bmp", counterFront()});
    out.push_back({"osd/player_left.bmp", seller(true, false)});
    out.push_back({"osd/player_left_holding.bmp", seller(true, true)});
    out.push_back({"osd/player_right.bmp", seller(false, false)});
    out.push_back({"osd/player_right_holding.bmp", seller(false, true)});
}
