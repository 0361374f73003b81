// The five creatures of the night who come for ice cream, each in three moods. Seen over the
// serving hatch from the waist up: the bottom row is where the counter cuts them off. A mood
// shows in the face, the arms and a sign: hearts and waving when happy, arms down when
// waiting, a raised fist, red eyes and an anger mark when angry.
#include "art.h"

#include <cmath>

namespace {

enum Mood { HAPPY, NORMAL, ANGRY };
constexpr int W = 30, H = 44;

void thickLine(Canvas& c, double x0, double y0, double x1, double y1, double r, char ink) {
    int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        c.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, ink);
    }
}

// Arms from the shoulders: waving up, resting on the counter, or one fist shaking.
void arms(Canvas& c, Mood mood, int shoulderY, char sleeve, char hand) {
    for (int side = 0; side < 2; ++side) {
        double sx = side ? W - 6.5 : 6.5;
        double out = side ? 1 : -1;
        bool up = mood == HAPPY || (mood == ANGRY && side == 1);
        // each arm is drawn twice, the first time a pixel wider in ink, so it stands
        // out from a body of the same colour
        for (double rim : {1.0, 0.0}) {
            char s = rim > 0 ? 'k' : sleeve, h = rim > 0 ? 'k' : hand;
            if (up) {
                double hx = sx + out * 3.5, hy = shoulderY - 11.0 - (mood == ANGRY ? 2 : 0);
                thickLine(c, sx, shoulderY + 2.0, hx, hy + 3, 1.7 + rim, s);
                c.ellipse(hx, hy, (mood == ANGRY ? 2.8 : 2.3) + rim,
                          (mood == ANGRY ? 2.6 : 2.5) + rim, h);
            } else {
                thickLine(c, sx, shoulderY + 2.0, sx - out * 0.5, 40, 1.8 + rim, s);
                c.ellipse(sx - out * 0.5, 41.5, 2.6 + rim, 1.8 + rim, h);
            }
        }
    }
}

// Eyes and mouth around a centre line; eyeInk is the look's own pupil colour.
void face(Canvas& c, Mood mood, int cx, int eyeY, int gap, int mouthY, char eyeInk, char cheek) {
    for (int side = -1; side <= 1; side += 2) {
        int ex = cx + side * gap - (side < 0 ? 1 : 0);
        if (mood == HAPPY) {
            c.set(ex - 1, eyeY + 1, 'k');
            c.set(ex, eyeY, 'k');
            c.set(ex + 1, eyeY, 'k');
            c.set(ex + 2, eyeY + 1, 'k');
            c.fill(ex - 1 + (side > 0 ? 1 : 0), eyeY + 3, 2, 1, cheek);
        } else {
            char ink = mood == ANGRY ? 'r' : eyeInk;
            c.fill(ex, eyeY, 2, 2, ink);
            c.set(side < 0 ? ex : ex + 1, eyeY, mood == ANGRY ? 'y' : 'w');
            if (mood == ANGRY) {
                // brows pulled down toward the nose
                c.line(side < 0 ? ex - 1 : ex + 3, eyeY - 3, side < 0 ? ex + 2 : ex, eyeY - 1, 'k');
            }
        }
    }
    if (mood == HAPPY) {
        c.stamp({"kkkkkk", "krrrrk", ".kppk."}, cx - 3, mouthY);
    } else if (mood == NORMAL) {
        c.fill(cx - 2, mouthY + 1, 4, 1, 'k');
    } else {
        c.stamp({".kkkk.", "kwkwwk", "k....k"}, cx - 3, mouthY);
    }
}

// Hearts for joy, a red cross-vein for anger, drawn over the outline in the top corner.
void sign(Canvas& c, Mood mood) {
    if (mood == HAPPY)
        c.stamp({".kk.kk.", "kppkppk", "kpppppk", ".kpppk.", "..kpk..", "...k..."}, 22, 0);
    if (mood == ANGRY)
        c.stamp({".r..r.", "rr..rr", "......", "rr..rr", ".r..r."}, 1, 1);
}

struct Skin {
    char base, shade;
};
Skin moodSkin(Mood mood, Skin calm, Skin angry) {
    return mood == ANGRY ? angry : calm;
}

// 1: a ghost in a sheet, who blushes red when cross.
Canvas ghost(Mood mood) {
    Canvas c(W, H);
    Skin s = moodSkin(mood, {'w', 'C'}, {'p', 'S'});
    c.polygon({{5, 16}, {25, 16}, {28, 44}, {2, 44}}, s.base);
    c.ellipse(15, 15, 10, 11, s.base);
    c.polygon({{22, 28}, {27, 30}, {28, 44}, {24, 44}}, s.shade);
    for (int y = 30; y < 44; y += 5)
        c.line(9, y, 11, y + 2, s.shade);
    arms(c, mood, 24, s.base, s.base);
    // big dark ghost eyes
    if (mood == NORMAL) {
        c.ellipse(11, 15, 2, 3, 'k');
        c.ellipse(19, 15, 2, 3, 'k');
        c.set(10, 13, 'w');
        c.set(18, 13, 'w');
        c.fill(13, 21, 4, 2, 'k');
    } else {
        face(c, mood, 15, 14, 4, 19, 'k', 'p');
    }
    c.outline('k');
    sign(c, mood);
    return c;
}

// 2: a vampire with slick hair, a tall red collar and fangs.
Canvas vampire(Mood mood) {
    Canvas c(W, H);
    Skin s = moodSkin(mood, {'V', 'P'}, {'S', 'R'});
    // cape and collar
    c.polygon({{3, 44}, {6, 27}, {24, 27}, {27, 44}}, 'k');
    c.polygon({{2, 20}, {9, 28}, {4, 30}}, 'r');
    c.polygon({{28, 20}, {21, 28}, {26, 30}}, 'R');
    c.polygon({{12, 27}, {18, 27}, {15, 44}}, 'w');
    c.fill(14, 28, 2, 2, 'r');
    // head, pointed ears, hair with a widow's peak
    c.ellipse(15, 17, 8, 9.5, s.base);
    c.polygon({{6, 14}, {3, 11}, {8, 19}}, s.base);
    c.polygon({{24, 14}, {27, 11}, {22, 19}}, s.base);
    c.ellipse(19, 21, 3, 4, s.base);
    c.ellipse(15, 9.5, 8.5, 4.5, 'k');
    c.polygon({{7, 10}, {23, 10}, {23, 14}, {15, 13}, {7, 14}}, 'k');
    c.polygon({{13, 12}, {17, 12}, {15, 15}}, 'k');
    c.set(12, 8, 'd');
    c.set(11, 9, 'd');
    arms(c, mood, 26, 'k', s.base);
    face(c, mood, 15, 17, 3, 21, 'R', 'p');
    // fangs
    if (mood != HAPPY) {
        c.set(13, 23, 'w');
        c.set(16, 23, 'w');
    } else {
        c.set(13, 22, 'w');
        c.set(16, 22, 'w');
    }
    c.outline('k');
    sign(c, mood);
    return c;
}

// 3: a stitched monster with a flat head, neck bolts and a green face.
Canvas monster(Mood mood) {
    Canvas c(W, H);
    Skin s = {'l', 'L'};
    c.polygon({{3, 44}, {5, 29}, {25, 29}, {27, 44}}, 'v');
    c.polygon({{11, 29}, {19, 29}, {17, 36}, {13, 36}}, 'd');
    c.fill(14, 36, 2, 8, 'P');
    c.fill(11, 24, 8, 6, s.shade);
    c.fill(6, 25, 3, 2, 'g');
    c.fill(21, 25, 3, 2, 'g');
    c.roundRect(7, 6, 16, 19, 2, s.base);
    c.fill(19, 8, 4, 17, s.shade);
    c.fill(6, 4, 18, 5, 'k');
    c.fill(7, 9, 3, 1, 'k');
    c.fill(13, 9, 2, 1, 'k');
    c.fill(19, 9, 3, 1, 'k');
    // stitches across the forehead
    c.fill(9, 11, 7, 1, 'L');
    for (int x = 10; x < 16; x += 2)
        c.set(x, 10, 'L');
    arms(c, mood, 28, 'v', s.base);
    face(c, mood, 15, 14, 3, 19, 'k', 'S');
    c.outline('k');
    sign(c, mood);
    return c;
}

// 4: a mummy in bandages, one eye peeking through the wraps.
Canvas mummy(Mood mood) {
    Canvas c(W, H);
    Skin s = {'e', 'E'};
    c.polygon({{4, 44}, {6, 27}, {24, 27}, {26, 44}}, s.base);
    c.ellipse(15, 16, 9, 10.5, s.base);
    for (int y = 8; y < 44; y += 3)
        c.line(4, y + (y % 2), 26, y - 2, s.shade);
    // the gap in the wraps where the eyes look out
    c.fill(8, 13, 14, 4, 'D');
    c.polygon({{22, 4}, {27, 2}, {25, 7}}, s.base);
    arms(c, mood, 26, s.base, s.base);
    face(c, mood, 15, 14, 3, 20, 'y', 'S');
    c.outline('k');
    sign(c, mood);
    return c;
}

// 5: a pumpkin head in a purple coat; the candle inside glows yellow, red when angry.
Canvas pumpkin(Mood mood) {
    Canvas c(W, H);
    char glow = mood == ANGRY ? 'r' : 'y';
    c.polygon({{3, 44}, {6, 28}, {24, 28}, {27, 44}}, 'P');
    c.polygon({{12, 28}, {18, 28}, {15, 34}}, 'v');
    c.fill(14, 34, 2, 10, 'v');
    c.ellipse(15, 17, 12, 10, 'o');
    for (int x : {9, 15, 21})
        c.fill(x, 9, 1, 17, 'O');
    c.ellipse(8, 17, 2, 7, 'O');
    c.ellipse(22.5, 17, 2, 7, 'O');
    c.ellipse(15, 17, 2.5, 9, 'o');
    c.fill(14, 3, 3, 5, 'L');
    c.fill(17, 4, 3, 2, 'l');
    arms(c, mood, 27, 'P', 'l');
    // carved face lit from inside
    auto eye = [&](int x, bool slanted) {
        if (slanted)
            c.polygon({{x - 2.0, 12}, {x + 3.0, 15}, {x - 2.0, 16}}, glow);
        else
            c.polygon({{x + 0.5, 11}, {x + 3.0, 16}, {x - 2.0, 16}}, glow);
    };
    if (mood == ANGRY) {
        eye(10, true);
        c.polygon({{22.0, 12}, {17.0, 15}, {22.0, 16}}, glow);
        c.stamp({"rrrrrrrr", "r.r..r.r"}, 11, 20);
    } else {
        eye(10, false);
        eye(18, false);
        if (mood == HAPPY)
            c.stamp({"yyyyyyyyy", ".yy.y.yy.", "..yyyyy.."}, 10, 19);
        else
            c.fill(11, 21, 8, 1, 'y');
    }
    c.outline('k');
    sign(c, mood);
    return c;
}

// Shown over the order for a moment when the customer hands a product back: a fat cross, red
// for those who see red and a dark-rimmed X for those who do not.
Canvas refusal() {
    Canvas c(19, 19);
    thickLine(c, 4.5, 4.5, 14.5, 14.5, 2.4, 'r');
    thickLine(c, 14.5, 4.5, 4.5, 14.5, 2.4, 'r');
    c.set(6, 6, 'p');
    c.set(12, 6, 'p');
    c.outline('k');
    return c;
}

// Over the head of a customer who leaves without paying: a storm cloud shooting a bolt, which
// no paid departure shows.
Canvas storm() {
    Canvas c(30, 24);
    c.polygon({{14, 10}, {20, 10}, {16.5, 15}, {20, 15}, {11, 23.5}, {13.5, 16.5}, {10, 16.5}},
              'y');
    c.ball(9, 10, 7, 5, 'G', 'd', 'g');
    c.ball(21, 10, 7, 5, 'G', 'd', 'g');
    c.ball(15, 7, 8, 6, 'G', 'd', 'g');
    c.fill(13, 15, 4, 1, 'y');
    c.outline('k');
    return c;
}

} // namespace

void paintCustomerSigns(Pictures& out) {
    out.push_back({"osd/customer_refused.bmp", refusal()});
    out.push_back({"osd/customer_storm.bmp", storm()});
}

void paintCustomers(Pictures& out) {
    Canvas (*looks[5])(Mood) = {ghost, vampire, monster, mummy, pumpkin};
    const char* moods[3] = {"happy", "normal", "angry"};
    for (int n = 0; n < 5; ++n) {
        std::string stem = "osd/customer" + std::to_string(n + 1);
        // The glow is drawn behind whichever mood shows, so it follows only the shape all
        // three moods share: no phantom arm glows where this mood has none.
        Canvas shared(W + 4, H + 2, 'Y');
        for (int m = 0; m < 3; ++m) {
            Canvas body = looks[n](Mood(m)).solid('Y');
            out.push_back({stem + "_" + moods[m] + ".bmp", looks[n](Mood(m))});
            for (int y = 0; y < H + 2; ++y)
                for (int x = 0; x < W + 4; ++x)
                    if (body.at(x - 2, y - 2) == KEY)
                        shared.set(x, y, KEY);
        }
        out.push_back({stem + "_highlight.bmp", shared.glow(2, 'Y')});
    }
}
