// The hints over the stand: the pointer that bobs over the place to work at, and the captions
// lettered in the game font on a dark band, so they read over any part of the stand.
#include "art.h"
#include "lettering.h"
#include "scene/hintwords.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int CAPTION_SIZE = 18;
constexpr int BAND_PADDING = 2;

// Pointing down, lit from the top left.
const std::vector<std::string> POINTER_ROWS = {
    "....kkkkkkk....", "....kYYyyyk....", "....kYyyyyk....", "....kYyyyyk....",
    "....kYyyyyk....", "....kYyyyyk....", "....kYyyyok....", "kkkkkYyyyykkkkk",
    "kYYYYyyyyyyyyok", ".kYyyyyyyyyyok.", "..kYyyyyyyyok..", "...kYyyyyyok...",
    "....kyyyyok....", ".....kyyok.....", "......kok......", ".......k.......",
};

// Turned over, it points up from below.
Canvas pointer(bool up) {
    std::vector<std::string> rows = POINTER_ROWS;
    if (up)
        std::reverse(rows.begin(), rows.end());
    Canvas c(int(rows[0].size()), int(rows.size()));
    c.stamp(rows, 0, 0);
    return c;
}

// One piece of a caption: the text on a band of ink, lit along its top and bottom edges.
Canvas band(const std::string& text, char ink) {
    Canvas word = lettering(text, CAPTION_SIZE, ink).trimmed();
    Canvas c(word.width() + BAND_PADDING * 2, word.height() + BAND_PADDING * 2);
    c.fill(0, 0, c.width(), c.height(), 'k');
    c.fill(0, 0, c.width(), 1, 'd');
    c.fill(0, c.height() - 1, c.width(), 1, 'd');
    c.paste(word, BAND_PADDING, BAND_PADDING);
    return c;
}

template <size_t N>
void addBands(Pictures& out, const HintWords (&words)[N], char ink, const char* after = "") {
    for (const HintWords& entry : words)
        out.push_back({std::string("osd/hint_") + entry.stem + ".bmp",
                       band(std::string(entry.text) + after, ink)});
}

} // namespace

void paintHints(Pictures& out) {
    out.push_back({std::string("osd/hint_") + HINT_POINTER_STEM + ".bmp", pointer(false)});
    out.push_back({std::string("osd/hint_") + HINT_POINTER_UP_STEM + ".bmp", pointer(true)});
    addBands(out, HINT_PRESS_WORDS, 'y', ":");
    addBands(out, {HINT_KEYS_OR_MOUSE_WORDS}, 'y', ":");
    addBands(out, HINT_ARM_WORDS, 'y', ":");
    addBands(out, HINT_STEP_WORDS, 'w');
    addBands(out, HINT_MACHINE_WORDS, 'Y');
}
