/*
 * Draws text by copying cells out of one sheet, which the image cache owns. Size and ink choose
 * the row, the character chooses the column. The enum values serve as numbers: the size is a
 * scale, the ink a row index.
 */
#include "platform/letters.h"

#include "platform/assetdir.h"
#include "platform/draw.h"
#include "platform/imagecache.h"

#include <cctype>

namespace {
// The sheet's layout, as tools/assetgen/art_letters.cpp paints it: for each size, a row of
// every glyph from ' ' to '_' in each of the four inks.
constexpr char FIRST_CHAR = ' ';
constexpr char END_CHAR = '`';
constexpr int GLYPH_WIDTH = 5;
constexpr int GLYPH_HEIGHT = 7;
constexpr int INKS = 4;

int cellWidth(LetterSize size) {
    // The 2 is the outline, one pixel on each side: 7 wide when small, 12 when large.
    return GLYPH_WIDTH * size + 2;
}

int cellHeight(LetterSize size) {
    return GLYPH_HEIGHT * size + 2;
}

int rowTop(LetterSize size, LetterInk ink) {
    // Large rows lie below the four small ones: 4 * 9 = 36, so large gold starts at 36 + 16 = 52.
    int top = size == LETTER_SIZE_LARGE ? INKS * cellHeight(LETTER_SIZE_SMALL) : 0;
    return top + ink * cellHeight(size);
}

int glyphIndex(char c) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Characters outside the sheet use the space's cell and still take up their width.
    return upper < FIRST_CHAR || upper >= END_CHAR ? 0 : upper - FIRST_CHAR;
}

int advance(LetterSize size) {
    return (GLYPH_WIDTH + 1) * size;
}
} // namespace

int lettersWidth(const std::string& text, LetterSize size) {
    // No gap follows the last glyph: two small letters are 2 * 6 - 1 = 11 wide.
    return text.empty() ? 0 : static_cast<int>(text.size()) * advance(size) - size;
}

int lettersHeight(LetterSize size) {
    return GLYPH_HEIGHT * size;
}

void lettersDraw(SDL_Surface* dst, const std::string& text, int x, int y, LetterSize size,
                 LetterInk ink) {
    SDL_Surface* sheet = imageCacheGet(ASSETS_DIR "osd/letters.bmp");
    if (!sheet)
        return;
    int top = rowTop(size, ink);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        drawSprite(sheet, dst, glyphIndex(text[i]) * cellWidth(size), top,
                   x - 1 + static_cast<int>(i) * advance(size), y - 1, cellWidth(size),
                   cellHeight(size));
    }
}

void lettersDrawCentred(SDL_Surface* dst, const std::string& text, int centreX, int y,
                        LetterSize size, LetterInk ink) {
    lettersDraw(dst, text, centreX - lettersWidth(text, size) / 2, y, size, ink);
}
