/*
 * Paints each screen as a flat one-ink card; its paintScreens has the signature of
 * art_screens.cpp's, so a program links only one.
 */
#include "art.h"
namespace {
void add(Pictures& out, const std::string& p, int w, int h) {
    Canvas c(w, h, 'G');
    out.push_back({p, c});
}
} // namespace
void paintScreens(Pictures& out) {
    add(out, "bg/splash.png", 320, 240);
    add(out, "bg/intro.bmp", 320, 240);
    add(out, "bg/credits.bmp", 320, 240);
    // The size matches menuButton's 76 by 24 canvas.
    add(out, "osd/introbutton_play.bmp", 76, 24);
    add(out, "osd/introbutton_quit.bmp", 76, 24);
    add(out, "osd/popup.bmp", 320, 240);
}
