// The full-screen pictures: the splash card, the title screen with its two menu entries,
// the popup panel and the credits. Their big words are lettered in the game font, the small
// ones in the game's own pixel lettering, which keeps O, D and 0 apart at this size.
#include "art.h"
#include "lettering.h"
#include "pixelfont.h"

#include <cstdint>

namespace {

// Below this size the game font's round letters run together.
constexpr int SMALLEST_FONT_SIZE = 20;

// Text with a one-pixel outline and a drop shadow, its left edge at x (or centred on x).
void letters(Canvas& c, const std::string& text, int size, int x, int y, char ink,
             char shadow = 'k', bool centred = false) {
    Canvas word = size >= SMALLEST_FONT_SIZE ? lettering(text, size, ink).trimmed()
                                             : pixelLettering(text, 1, ink);
    Canvas outlined(word.width() + 2, word.height() + 2);
    outlined.paste(word, 1, 1);
    outlined.outline('k');
    int left = centred ? x - outlined.width() / 2 : x;
    c.paste(outlined.solid(shadow), left + 1, y + (size >= SMALLEST_FONT_SIZE ? 2 : 1));
    c.paste(outlined, left, y);
}

void starrySky(Canvas& c, const std::string& ramp, std::uint32_t seed) {
    c.gradient(0, 0, c.width(), c.height(), ramp);
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1664525u + 1013904223u;
        int x = int((seed >> 8) % std::uint32_t(c.width()));
        seed = seed * 1664525u + 1013904223u;
        int y = int((seed >> 8) % std::uint32_t(c.height() * 2 / 3));
        c.set(x, y, i % 7 == 0 ? 'Y' : (i % 3 == 0 ? 'c' : 'w'));
    }
}

// The big logo word: gold letters with a rust shadow and dark outline.
void logo(Canvas& c, int cx, int y, int size) {
    Canvas word = lettering("NIGHTCONE", size, 'y').trimmed();
    Canvas art(word.width() + 4, word.height() + 4);
    art.paste(word, 2, 2);
    // a lighter top half for shine
    for (int yy = 0; yy < art.height() / 2; ++yy)
        for (int xx = 0; xx < art.width(); ++xx)
            if (art.at(xx, yy) == 'y')
                art.set(xx, yy, 'Y');
    Canvas shadow = art.solid('O');
    Canvas outline(art.width(), art.height());
    outline.paste(art, 0, 0);
    outline.paste(shadow, 1, 2);
    outline.paste(art, 0, 0);
    outline.outline('k');
    Canvas glow = outline.glow(3, 'v');
    int left = cx - outline.width() / 2;
    c.paste(glow, left, y);
    c.paste(outline, left, y);
}

// A big ice cream: cone, two scoops and an eyeball, scaled up from the game's own icons.
Canvas bigCone(const Pictures& p, int factor) {
    Canvas small(24, 34);
    small.paste(pictureNamed(p, "osd/ingredient_1_1.bmp"), 6, 21);
    small.paste(pictureNamed(p, "osd/ingredient_2_2.bmp"), 6, 12);
    small.paste(pictureNamed(p, "osd/ingredient_2_1.bmp"), 6, 4);
    small.paste(pictureNamed(p, "osd/ingredient_3_1.bmp"), 6, 3);
    small.paste(pictureNamed(p, "osd/ingredient_5_1.bmp"), 8, 0);
    return small.scaled(factor);
}

// The stand seen from the street at night: awning, lit hatch, a cone on the roof.
void standAtNight(Canvas& c, const Pictures& p, int x, int y) {
    c.radial(x + 80, y + 70, 110, 60, "tWvb");
    c.fill(x + 10, y + 30, 140, 92, 'W');
    for (int px = x + 14; px < x + 150; px += 8)
        c.fill(px, y + 30, 1, 92, 'T');
    // the lit hatch with a customer waiting
    c.fill(x + 22, y + 44, 116, 40, 'k');
    c.gradient(x + 24, y + 46, 112, 36, "ytW");
    c.paste(pictureNamed(p, "osd/customer5_happy.bmp"), x + 36, y + 40);
    c.paste(pictureNamed(p, "osd/customer1_normal.bmp"), x + 96, y + 40);
    c.fill(x + 16, y + 82, 128, 6, 'E');
    c.fill(x + 16, y + 82, 128, 1, 'e');
    c.fill(x + 16, y + 87, 128, 2, 'T');
    // awning
    for (int i = 0; i < 10; ++i) {
        char ink = i % 2 ? 'w' : 'r';
        c.polygon({{x + 4.0 + i * 15.2, y + 20.0},
                   {x + 19.2 + i * 15.2, y + 20.0},
                   {x + 19.2 + i * 15.2, y + 30.0},
                   {x + 4.0 + i * 15.2, y + 30.0}},
                  ink);
        c.ellipse(x + 11.6 + i * 15.2, y + 30, 7.6, 4, ink);
    }
    c.fill(x + 4, y + 16, 152, 4, 'R');
    // the roof sign
    c.fill(x + 74, y + 8, 2, 8, 'k');
    c.fill(x + 84, y + 8, 2, 8, 'k');
    c.paste(bigCone(p, 1), x + 68, y - 22);
    // wheels
    c.ellipse(x + 36, y + 124, 9, 9, 'k');
    c.ellipse(x + 36, y + 124, 6, 6, 'G');
    c.ellipse(x + 124, y + 124, 9, 9, 'k');
    c.ellipse(x + 124, y + 124, 6, 6, 'G');
}

// The two menu entries; the selected ones glow and carry a little cone as the cursor.
Canvas menuButton(const std::string& label, bool selected) {
    Canvas c(76, 24);
    if (selected) {
        c.roundRect(0, 0, 76, 24, 6, 'Y');
        c.roundRect(1, 1, 74, 22, 5, 'y');
        c.roundRect(2, 2, 72, 20, 4, 'o');
        c.fill(4, 3, 68, 8, 'y');
        Canvas cone = lettering(label, 20, 'k').trimmed();
        c.paste(cone, 38 - cone.width() / 2 + 4, 12 - cone.height() / 2);
        c.stamp({".eee.", "eeeee", "ttttt", ".ttt.", ".tOt.", "..t.."}, 7, 9);
    } else {
        c.roundRect(0, 0, 76, 24, 6, 'k');
        c.roundRect(1, 1, 74, 22, 5, 'B');
        c.roundRect(2, 2, 72, 20, 4, 'b');
        Canvas word = lettering(label, 20, 'c').trimmed();
        c.paste(word, 38 - word.width() / 2, 12 - word.height() / 2);
    }
    return c;
}

// The title without the lines that tell the controls.
Canvas introScene(const Pictures& p) {
    Canvas c(320, 240);
    starrySky(c, "nnbbv", 17);
    c.ellipse(292, 30, 16, 16, 'B');
    c.ellipse(292, 30, 13, 13, 'e');
    c.ellipse(287, 26, 3, 3, 'E');
    c.ellipse(297, 35, 2, 2, 'E');
    // hills and the ground
    c.ellipse(80, 250, 150, 50, 'v');
    c.ellipse(280, 255, 140, 50, 'd');
    c.fill(0, 222, 320, 18, 'k');
    // the cone on the stand's roof stays clear of the subtitle, and the stand of the keys' lines
    standAtNight(c, p, 158, 98);
    logo(c, 160, 12, 56);
    letters(c, "A NIGHT SHIFT AT THE ICE-CREAM STAND", 16, 160, 64, 'c', 'k', true);
    c.paste(menuButton("PLAY", false), 25, 110);
    c.paste(menuButton("QUIT", false), 25, 138);
    return c;
}

Canvas intro(const Pictures& p) {
    Canvas c = introScene(p);
    letters(c, "ARROWS: MOVE", 14, 81, 174, 'G', 'k', true);
    letters(c, "CTRL, SPACE, ENTER, B: ACT", 14, 81, 188, 'G', 'k', true);
    return c;
}

// A strip of a screen as it is, for lines that the game lays over it at the strip's place.
Canvas cutOut(const Canvas& screen, int left, int top, int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.set(x, y, screen.at(left + x, top + y));
    return c;
}

// The corner of the title telling a touch player the touch way; the game lays it over the lines
// that name keys, at (0, 168).
Canvas introTouch(const Pictures& p) {
    Canvas c = cutOut(introScene(p), 0, 168, 162, 40);
    letters(c, "TAP PLAY TO START", 14, 81, 6, 'G', 'k', true);
    letters(c, "TAP A PLACE TO WORK THERE", 14, 81, 20, 'G', 'k', true);
    return c;
}

Canvas splash(const Pictures& p) {
    Canvas c(320, 240);
    starrySky(c, "nbvPv", 41);
    c.radial(160, 120, 150, 110, "PvPvn");
    c.radial(160, 96, 60, 60, "yoPv");
    Canvas cone = bigCone(p, 4);
    c.paste(cone.glow(2, 'k'), 160 - cone.width() / 2, 20);
    c.paste(cone, 160 - cone.width() / 2, 20);
    logo(c, 160, 156, 60);
    letters(c, "ICE CREAM FOR THE CREATURES OF THE NIGHT", 14, 160, 216, 'V', 'k', true);
    return c;
}

Canvas creditsScene(const Pictures& p) {
    Canvas c(320, 240);
    starrySky(c, "nnbvP", 29);
    logo(c, 160, 8, 44);
    const char* lines[6] = {"MADE BY THE NIGHTCONE TEAM",
                            "ART, SOUND AND MUSIC ARE GENERATED",
                            "BY THE GAME'S OWN TOOLS AT BUILD TIME",
                            "FONT: BEBAS NEUE",
                            "THANK YOU FOR SURVIVING THE NIGHT!",
                            ""};
    for (int i = 0; i < 5; ++i)
        letters(c, lines[i], 16, 160, 62 + i * 20 + (i > 2 ? 6 : 0), i == 4 ? 'y' : 'c', 'k', true);
    c.fill(0, 206, 320, 34, 'k');
    for (int n = 0; n < 5; ++n)
        c.paste(pictureNamed(p, "osd/customer" + std::to_string(n + 1) + "_happy.bmp"), 22 + n * 58,
                166);
    c.fill(0, 208, 320, 2, 'E');
    return c;
}

Canvas credits(const Pictures& p) {
    Canvas c = creditsScene(p);
    letters(c, "SPACE, ENTER, B, CTRL OR A CLICK TO QUIT", 18, 160, 216, 'Y', 'k', true);
    return c;
}

// The credits' last line the touch way; the game lays it over the keys' line, at (0, 210).
Canvas creditsTouch(const Pictures& p) {
    Canvas c = cutOut(creditsScene(p), 0, 210, 320, 30);
    letters(c, "TAP TO QUIT", 18, 160, 6, 'Y', 'k', true);
    return c;
}

// The popup: an opaque night-blue panel for the texts, the game dimmed around it by a
// see-through checkerboard.
Canvas popup() {
    Canvas c(320, 240);
    c.checker(0, 0, 320, 240, 'k');
    c.roundRect(8, 8, 304, 226, 10, 'k');
    c.roundRect(10, 10, 300, 222, 9, 'c');
    c.roundRect(11, 11, 298, 220, 8, 'B');
    c.roundRect(13, 13, 294, 216, 7, 'n');
    c.gradient(14, 50, 292, 140, "nnb");
    // title band and footer rule
    c.roundRect(40, 16, 240, 26, 6, 'b');
    c.fill(48, 41, 224, 1, 'B');
    c.fill(30, 194, 260, 1, 'B');
    for (int x = 30; x < 290; x += 4)
        c.set(x, 196, 'b');
    // two little bats in the corners of the title band
    const std::vector<std::string> bat = {"k.....k", "kk.k.kk", "kkkkkkk", ".k...k."};
    c.stamp(bat, 22, 24);
    c.stamp(bat, 290, 24);
    c.set(24, 25, 'r');
    c.set(292, 25, 'r');
    return c;
}

} // namespace

void paintScreens(Pictures& out) {
    // built first so that the other screens can show the already painted pieces
    Canvas title = intro(out), card = splash(out), thanks = credits(out);
    out.push_back({"bg/splash.png", card});
    out.push_back({"bg/intro.bmp", title});
    out.push_back({"osd/introbutton_play.bmp", menuButton("PLAY", true)});
    out.push_back({"osd/introbutton_quit.bmp", menuButton("QUIT", true)});
    out.push_back({"osd/intro_touch.bmp", introTouch(out)});
    out.push_back({"bg/credits.bmp", thanks});
    out.push_back({"osd/credits_touch.bmp", creditsTouch(out)});
    out.push_back({"osd/popup.bmp", popup()});
}
