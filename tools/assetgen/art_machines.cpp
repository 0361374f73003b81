// The stand's machines, each with a margin of two pixels for its highlight: a ring of light
// drawn over the machine when it is selected, so the ring lies only outside its body.
#include "art.h"

namespace {

// A box seen a little from above: a lit top, a front face, a dark base line.
void box(Canvas& c, int x, int y, int w, int h, int top, char topInk, char face, char shade) {
    c.fill(x, y, w, top, topInk);
    c.fill(x, y + top, w, h - top, face);
    c.fill(x, y + h - 2, w, 2, shade);
    c.fill(x, y + top, w, 1, shade);
    c.fill(x, y, w, 1, 'w');
}

// Waffle iron: a baked waffle in its open plate, a glowing dial, and a ring that holds the cone.
Canvas coneMachine() {
    Canvas c(36, 30);
    box(c, 3, 10, 30, 17, 5, 'g', 'G', 'd');
    c.fill(4, 27, 3, 2, 'k');
    c.fill(29, 27, 3, 2, 'k');
    // open lid standing up behind the plate
    c.roundRect(4, 1, 18, 9, 3, 'd');
    c.roundRect(5, 2, 16, 7, 2, 'G');
    for (int x = 7; x < 20; x += 3)
        c.fill(x, 3, 1, 5, 'd');
    // the waffle baking in the plate
    c.ellipse(13, 13, 9, 3.5, 'd');
    c.ellipse(13, 13, 8, 2.5, 't');
    for (int x = 6; x < 21; x += 3)
        c.fill(x, 11, 1, 5, 'O');
    c.fill(6, 13, 15, 1, 'O');
    // cone holder on the right, where the finished cone stands
    c.fill(25, 8, 6, 2, 'g');
    c.fill(26, 10, 4, 3, 'd');
    // the front: dial, lamp, vent
    c.ellipse(9, 20.5, 3, 3, 'k');
    c.ellipse(9, 20.5, 2, 2, 'r');
    c.set(8, 19, 'p');
    c.fill(14, 19, 13, 1, 'd');
    c.fill(14, 21, 13, 1, 'd');
    c.ellipse(30, 20, 1.5, 1.5, 'y');
    c.outline('k');
    return c;
}

// Ice-cream freezer: a frosty chest with four tubs under its glass, a scoop resting on top.
Canvas scoopMachine() {
    Canvas c(40, 32);
    box(c, 3, 9, 34, 20, 9, 'C', 'w', 'g');
    c.fill(4, 29, 3, 2, 'k');
    c.fill(33, 29, 3, 2, 'k');
    const char tubs[4][2] = {{'e', 'E'}, {'p', 'S'}, {'l', 'L'}, {'T', 'D'}};
    for (int i = 0; i < 4; ++i) {
        int x = 13 + i * 6;
        c.fill(x, 10, 5, 6, 'g');
        c.fill(x + 1, 10, 3, 4, tubs[i][0]);
        c.fill(x + 1, 13, 3, 1, tubs[i][1]);
    }
    c.fill(12, 9, 25, 1, 'c');
    c.fill(12, 16, 25, 1, 'c');
    // glass shine
    c.line(16, 15, 19, 10, 'w');
    c.line(28, 15, 31, 10, 'w');
    // the spot where the filled cone waits
    c.ellipse(8, 11.5, 4, 1.5, 'g');
    // front panel: brand stripe, frost, a blue thermostat light
    c.fill(6, 19, 28, 3, 'c');
    c.fill(6, 20, 28, 1, 'B');
    c.set(9, 24, 'C');
    c.set(24, 25, 'C');
    c.ellipse(31, 25, 1.5, 1.5, 'B');
    c.fill(3, 18, 34, 1, 'g');
    // the scoop lying on the lid
    c.line(24, 6, 31, 3, 'g');
    c.ellipse(22.5, 7, 2, 1.5, 'g');
    c.outline('k');
    return c;
}

// Squeeze bottle on a tray, the kind of sauce shown by its colour and its drop.
void bottle(Canvas& c, int x, int y, char ink, char light) {
    c.roundRect(x, y + 4, 7, 17, 2, ink);
    c.fill(x + 1, y + 7, 1, 10, light);
    c.fill(x + 2, y + 1, 3, 3, 'w');
    c.fill(x + 3, y - 2, 1, 3, 'g');
    c.fill(x + 1, y + 11, 5, 4, 'w');
    c.fill(x + 2, y + 12, 3, 2, ink);
}

// Sauce station: four squeeze bottles in a steel rack with a drip tray.
Canvas sauceMachine() {
    Canvas c(38, 40);
    c.fill(3, 26, 32, 11, 'G');
    c.fill(3, 26, 32, 2, 'g');
    c.fill(3, 35, 32, 2, 'd');
    const char sauces[4][2] = {{'T', 'W'}, {'r', 'p'}, {'o', 'y'}, {'P', 'V'}};
    for (int i = 0; i < 4; ++i)
        bottle(c, 4 + i * 8, 6 + (i % 2) * 2, sauces[i][0], sauces[i][1]);
    // drips on the tray
    c.fill(8, 29, 2, 1, 'T');
    c.fill(23, 30, 3, 1, 'o');
    c.fill(14, 31, 2, 1, 'r');
    c.fill(6, 33, 26, 1, 'g');
    c.outline('k');
    return c;
}

// A sprinkle jar: glass, a coloured lid, sprinkles heaped inside.
void jar(Canvas& c, int x, int y, int w, int h, char lid, const std::string& bits) {
    c.roundRect(x, y + 3, w, h - 3, 2, 'C');
    c.fill(x + 1, y, w - 2, 4, lid);
    c.fill(x + 1, y + 3, w - 2, 1, 'k');
    for (int j = y + 7; j < y + h - 1; ++j)
        for (int i = x + 1; i < x + w - 1; ++i)
            c.set(i, j, bits[std::size_t(((i * 7) ^ (j * 13) ^ (i * j)) % int(bits.size()))]);
    c.fill(x + 1, y + 5, 1, h - 8, 'w');
}

// Sprinkle station: four jars on a wooden shelf, a shaker on top.
Canvas sprinkleMachine() {
    Canvas c(44, 44);
    c.fill(3, 19, 38, 3, 'W');
    c.fill(3, 38, 38, 3, 'W');
    c.fill(3, 19, 38, 1, 't');
    c.fill(3, 38, 38, 1, 't');
    c.fill(4, 22, 2, 16, 'T');
    c.fill(38, 22, 2, 16, 'T');
    jar(c, 6, 4, 15, 15, 'r', "rycl");
    jar(c, 23, 4, 15, 15, 'T', "TDWT");
    jar(c, 6, 23, 15, 15, 'c', "wgCw");
    jar(c, 23, 23, 15, 15, 'P', "lkPl");
    c.outline('k');
    return c;
}

// Eyeball jar: a jar of eyeball cherries with a green lid.
Canvas extraMachine() {
    Canvas c(26, 26);
    c.roundRect(3, 6, 20, 18, 4, 'C');
    c.fill(4, 9, 18, 13, 'm');
    c.fill(4, 3, 18, 4, 'L');
    c.fill(4, 3, 18, 1, 'l');
    c.fill(5, 6, 16, 1, 'k');
    const int eyes[5][2] = {{8, 16}, {15, 17}, {11, 11}, {18, 11}, {7, 10}};
    for (const auto& e : eyes) {
        c.ellipse(e[0] + 0.5, e[1] + 0.5, 3.3, 3.3, 'L');
        c.ellipse(e[0] + 0.5, e[1] + 0.5, 2.6, 2.6, 'w');
        c.set(e[0], e[1], 'c');
        c.set(e[0] + 1, e[1], 'k');
        c.set(e[0] - 2, e[1] + 1, 'r');
    }
    c.fill(4, 8, 1, 12, 'w');
    c.fill(4, 21, 18, 2, 'L');
    c.outline('k');
    return c;
}

// Trash can: a ribbed metal bin with its lid ajar and a fish bone poking out.
Canvas trashCan() {
    Canvas c(30, 20);
    c.polygon({{4, 6}, {26, 6}, {24.5, 18}, {5.5, 18}}, 'G');
    for (int x = 8; x < 24; x += 4)
        c.fill(x, 8, 1, 9, 'd');
    c.fill(6, 7, 1, 10, 'g');
    c.polygon({{2, 3}, {27, 5}, {27, 7}, {2, 6}}, 'g');
    c.fill(12, 2, 6, 2, 'G');
    // a fish bone sticking out under the lid
    c.line(20, 3, 25, 1, 'w');
    c.set(22, 1, 'w');
    c.set(23, 3, 'w');
    c.outline('k');
    return c;
}

// A ring of light around the outside of the drawn pixels, two pixels wide, leaving the
// body and any gap enclosed by it alone.
Canvas highlightRing(const Canvas& body) {
    Canvas solid = body.solid('k');
    Canvas ring = solid.glow(2, 'y');
    ring.paste(solid.glow(1, 'Y'), 0, 0);
    for (int y = 0; y < body.height(); ++y)
        for (int x = 0; x < body.width(); ++x)
            if (solid.at(x, y) != KEY)
                ring.set(x, y, KEY);
    return ring;
}

void add(Pictures& out, const std::string& name, const std::string& highlight, Canvas body) {
    out.push_back({"osd/" + highlight + ".bmp", highlightRing(body)});
    out.push_back({"osd/" + name + ".bmp", std::move(body)});
}

} // namespace

void paintMachines(Pictures& out) {
    add(out, "machine_1_0", "machine_1_highlight", coneMachine());
    add(out, "machine_2_0", "machine_2_highlight", scoopMachine());
    add(out, "machine_3_0", "machine_3_highlight", sauceMachine());
    add(out, "machine_4_0", "machine_4_highlight", sprinkleMachine());
    add(out, "machine5", "machine5_highlight", extraMachine());
    add(out, "machine6", "machine6_highlight", trashCan());
}
