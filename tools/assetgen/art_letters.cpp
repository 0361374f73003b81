// The sheet of the game's own lettering, which the game cuts its small texts from, and the
// panel the night's banner lies on.
#include "art.h"
#include "pixelfont.h"

namespace {

// In this order the game names the inks; each ink has a row of every glyph at scale 1, then
// the rows at scale 2 follow in the same order.
const char SHEET_INKS[] = {'w', 'y', 'C', 'o'};
constexpr int SHEET_SCALES = 2;

// Every glyph sits one pixel inside its cell, outlined in the dark ink so that it reads over
// the sky, the stand and the popup alike.
Canvas letterSheet() {
    constexpr int glyphs = PIXEL_END_CHAR - PIXEL_FIRST_CHAR;
    constexpr int inks = sizeof(SHEET_INKS);
    int biggestCell = PIXEL_GLYPH_WIDTH * SHEET_SCALES + 2;
    int height = 0;
    for (int scale = 1; scale <= SHEET_SCALES; ++scale)
        height += inks * (PIXEL_GLYPH_HEIGHT * scale + 2);
    Canvas sheet(glyphs * biggestCell, height);
    int top = 0;
    for (int scale = 1; scale <= SHEET_SCALES; ++scale) {
        int cellWidth = PIXEL_GLYPH_WIDTH * scale + 2;
        for (char ink : SHEET_INKS) {
            for (int g = 0; g < glyphs; ++g) {
                Canvas cell(cellWidth, PIXEL_GLYPH_HEIGHT * scale + 2);
                cell.paste(pixelLettering(std::string(1, char(PIXEL_FIRST_CHAR + g)), scale, ink),
                           1, 1);
                cell.outline('k');
                sheet.paste(cell, g * cellWidth, top);
            }
            top += PIXEL_GLYPH_HEIGHT * scale + 2;
        }
    }
    return sheet;
}

// A night-blue plate with a lit rim, see-through around its round corners.
Canvas bannerPanel() {
    Canvas c(212, 52);
    c.roundRect(0, 0, 212, 52, 8, 'k');
    c.roundRect(1, 1, 210, 50, 7, 'c');
    c.roundRect(2, 2, 208, 48, 6, 'b');
    c.gradient(4, 4, 204, 44, "bbn");
    return c;
}

} // namespace

void paintLetters(Pictures& out) {
    out.push_back({"osd/letters.bmp", letterSheet()});
    out.push_back({"osd/banner.bmp", bannerPanel()});
}
