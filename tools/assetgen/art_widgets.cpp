// The small pieces of the game's interface: the machines' pie clock, the ingredient selector,
// the customers' speech bubbles, the pause-menu cursor and the volume.
#include "art.h"

#include <cmath>

namespace {

// A little alarm clock whose face fills clockwise from twelve in eight steps, in a blue that
// no ice cream has (it sits right behind the product); when full it turns mint with a tick.
Canvas timer(int step) {
    const double pi = 3.14159265358979;
    Canvas c(13, 13);
    c.ellipse(2.5, 2.5, 2.5, 2.5, 'r');
    c.ellipse(10.5, 2.5, 2.5, 2.5, 'r');
    c.fill(2, 11, 2, 2, 'k');
    c.fill(9, 11, 2, 2, 'k');
    c.ellipse(6.5, 7, 6, 6, 'k');
    c.ellipse(6.5, 7, 5, 5, 'w');
    bool done = step == 8;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            double dx = x + 0.5 - 6.5, dy = y + 0.5 - 7;
            if (c.at(x, y) != 'w')
                continue;
            double angle = std::atan2(dx, -dy);
            if (angle < 0)
                angle += 2 * pi;
            if (done)
                c.set(x, y, 'm');
            else if (angle < step / 8.0 * 2 * pi - 1e-9 && dx * dx + dy * dy < 16)
                c.set(x, y, 'c');
        }
    if (done) {
        c.stamp({"....k", "...k.", "k.k..", ".k..."}, 4, 5);
    } else {
        double hand = step / 8.0 * 2 * pi;
        c.line(6, 7, 6 + int(std::lround(std::sin(hand) * 3)),
               7 - int(std::lround(std::cos(hand) * 3)), 'k');
    }
    return c;
}

// The cross-shaped selector: four slots on the arms, a plate in the middle for the product,
// and arrows telling which key reaches which arm. lit is 0 for none, else up, down, left, right.
Canvas selector(int lit) {
    Canvas c(66, 66);
    const int slots[4][2] = {{33, 12}, {33, 54}, {12, 33}, {54, 33}}; // up, down, left, right
    c.roundRect(22, 0, 22, 66, 5, 'k');
    c.roundRect(0, 22, 66, 22, 5, 'k');
    c.roundRect(23, 1, 20, 64, 4, 'b');
    c.roundRect(1, 23, 64, 20, 4, 'b');
    c.roundRect(23, 1, 20, 30, 4, 'B');
    c.roundRect(1, 23, 30, 20, 4, 'B');
    for (int i = 0; i < 4; ++i) {
        bool on = lit == i + 1;
        int cx = slots[i][0], cy = slots[i][1];
        c.roundRect(cx - 9, cy - 9, 18, 18, 3, on ? 'y' : 'c');
        c.roundRect(cx - 8, cy - 8, 16, 16, 3, on ? 'Y' : 'C');
        c.fill(cx - 6, cy + 6, 12, 1, on ? 'y' : 'c');
    }
    // the plate the product stands on
    c.ellipse(33, 41, 9, 3, 'd');
    c.ellipse(33, 40.5, 8, 2.5, 'G');
    c.ellipse(33, 40, 6, 1.5, 'g');
    // small arrows between the middle and each arm
    const int tips[4][4] = {{33, 24, 0, -1}, {33, 42, 0, 1}, {24, 33, -1, 0}, {42, 33, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        char ink = lit == i + 1 ? 'y' : 'c';
        int x = tips[i][0], y = tips[i][1], dx = tips[i][2], dy = tips[i][3];
        if (i == 1)
            continue; // the plate sits where the down arrow would
        for (int k = 0; k < 3; ++k)
            for (int s = -k; s <= k; ++s)
                c.set(x + dx * k + (dy != 0 ? s : 0), y + dy * k + (dx != 0 ? s : 0), ink);
    }
    return c;
}

// A speech bubble with room for five 13-pixel icons, its tail pointing down to the right.
Canvas bubble() {
    Canvas c(72, 26);
    c.polygon({{45, 18}, {56, 18}, {59, 25.5}}, 'w');
    c.roundRect(1, 1, 70, 18, 6, 'w');
    c.fill(5, 17, 62, 1, 'C');
    c.fill(3, 15, 1, 2, 'C');
    c.fill(68, 15, 1, 2, 'C');
    c.polygon({{53, 19}, {56, 19}, {58.5, 24}}, 'C');
    c.outline('k');
    return c;
}

Canvas menuCursor() {
    Canvas c(12, 10);
    c.polygon({{1, 1}, {11, 5}, {1, 9}, {3.5, 5}}, 'y');
    c.polygon({{3.5, 5}, {11, 5}, {1, 9}}, 'o');
    c.outline('k');
    return c;
}

// The volume after a change: a speaker and a bar of eight rising steps, lit up to the level.
// A dark step keeps only its foot, so the level reads by height as well as by light; at
// silence the speaker is crossed out.
Canvas volume(int steps) {
    Canvas c(54, 16);
    c.roundRect(0, 0, 54, 16, 4, 'k');
    c.roundRect(1, 1, 52, 14, 3, 'b');
    c.fill(4, 6, 3, 4, 'w');
    c.polygon({{7, 6}, {11, 2.5}, {11, 13.5}, {7, 10}}, 'w');
    if (steps == 0) {
        c.line(3, 13, 14, 2, 'r');
        c.line(4, 13, 15, 2, 'r');
        c.line(3, 2, 14, 13, 'r');
        c.line(4, 2, 15, 13, 'r');
    } else {
        c.stamp({"w.", ".w", ".w", ".w", "w."}, 13, 5);
    }
    for (int step = 0; step < 8; ++step) {
        int x = 19 + step * 4, height = 3 + step;
        if (step < steps) {
            c.fill(x, 13 - height, 3, height, 'y');
            c.fill(x, 13 - height, 3, 1, 'Y');
        } else {
            c.fill(x, 12, 3, 1, 'G');
        }
    }
    return c;
}

} // namespace

void paintWidgets(Pictures& out) {
    for (int step = 0; step < 9; ++step)
        out.push_back({"osd/timer" + std::to_string(step) + ".bmp", timer(step)});
    const char* arms[5] = {"", "_up", "_down", "_left", "_right"};
    for (int lit = 0; lit < 5; ++lit)
        out.push_back({std::string("osd/selector") + arms[lit] + ".bmp", selector(lit)});
    out.push_back({"osd/speech_bubble_left_1.bmp", bubble()});
    out.push_back({"osd/speech_bubble_right_1.bmp", bubble().mirrored()});
    out.push_back({"osd/popup_arrowright.bmp", menuCursor()});
    for (int steps = 0; steps <= 8; ++steps)
        out.push_back({"osd/volume" + std::to_string(steps) + ".bmp", volume(steps)});
}
