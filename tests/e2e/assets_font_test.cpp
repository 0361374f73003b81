/*
 * Checks that the game's texts fit the screen and stand out from what lies behind them. Two tables
 * list each text with its position and colour. One test measures the texts with the real font; the
 * others draw only the background pictures and inspect the pixels where the letters would go. The
 * text itself is never drawn, so its own colour cannot disturb the result.
 */
#include "platform/draw.h"
#include "testsupport.h"

#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A relative path: the tests must run from the folder that holds assets.
constexpr const char* FONT = "./assets/font/shlop.ttf";
constexpr int FONT_SIZE = 20;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

Font openGameFont() {
    // Each test opens the font anew, so the library is initialised only if it is not yet. A failed
    // open gives an empty pointer, which the tests assert on.
    if (!TTF_WasInit())
        TTF_Init();
    return Font(TTF_OpenFont(FONT, FONT_SIZE));
}

// A text the game draws, at its top-left corner, with the colour it is drawn in. The
// widest values stand for the numbers: money and goals of up to three digits, any time.
struct PlacedText {
    const char* where;
    std::string text;
    int x, y;
    Uint8 r, g, b;
};

constexpr Uint8 POPUP_R = 100, POPUP_G = 160, POPUP_B = 230;

std::vector<PlacedText> popupTexts() {
    // The popup texts share one colour, so the helper fills it in and the table gives only words
    // and place.
    auto popup = [](const char* where, std::string text, int x, int y) {
        return PlacedText{where, std::move(text), x, y, POPUP_R, POPUP_G, POPUP_B};
    };
    return {
        popup("pause title", "Game Paused", 60, 20),
        popup("pause row 1", "Return to Game", 90, 80),
        popup("pause row 2", "Restart Level", 90, 110),
        popup("pause row 3", "Exit Game", 90, 140),
        popup("pause footer", "Use ARROWS and select with B", 60, 200),
        popup("complete title", "Survived!", 127, 20),
        popup("complete line", "Level  19 Complete!", 95, 110),
        popup("complete footer", "Press B to continue.", 90, 200),
        popup("failed title", "Bad Luck!", 124, 20),
        popup("failed line 1", "You did not make enough", 78, 80),
        popup("failed line 2", "bloody palms to complete level 20.", 44, 110),
        popup("failed footer", "Press B to retry.", 103, 200),
        popup("game complete title", "Congratulations!", 80, 20),
        popup("game complete line 1", "You survived until dawn.", 20, 80),
        popup("game complete line 2", "GOD knows what will happen tomorrow ...", 20, 110),
        popup("game complete footer", "Press B to continue.", 65, 200),
    };
}

std::vector<PlacedText> hudTexts() {
    // Both money values stand at the same place: the minus sign takes the room of a digit, so each
    // width needs its own check.
    return {
        {"money", "888", 68, 213, 240, 240, 240}, {"negative money", "-88", 68, 213, 240, 240, 240},
        {"clock", "20:00", 142, 188, 62, 49, 40}, {"end of shift", "20:00", 146, 215, 105, 97, 97},
        {"goal", "100", 255, 213, 240, 240, 240},
    };
}

TEST(GameFont, OpensAtTheGameSize) {
    Font font = openGameFont();
    ASSERT_TRUE(font) << TTF_GetError();
    EXPECT_LE(TTF_FontHeight(font.get()), 24);
}

// Every text ends inside the 320 by 240 screen where the game puts it.
TEST(GameFont, EveryTextFitsTheScreenAtItsPosition) {
    Font font = openGameFont();
    ASSERT_TRUE(font);
    std::vector<PlacedText> texts = popupTexts();
    for (const PlacedText& t : hudTexts())
        texts.push_back(t);
    for (const PlacedText& t : texts) {
        int w = 0, h = 0;
        // TTF_SizeText returns 0 on success and measures without drawing.
        ASSERT_EQ(TTF_SizeText(font.get(), t.text.c_str(), &w, &h), 0) << t.text;
        EXPECT_LE(t.x + w, 320) << t.where << ": \"" << t.text << "\" is " << w << " wide";
        EXPECT_LE(t.y + h, 240) << t.where << ": \"" << t.text << "\"";
    }
}

double luminance(Uint8 r, Uint8 g, Uint8 b) {
    // The usual luma weights: green counts most and blue least. The popup colour 100, 160, 230
    // gives about 150.
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

// Every pixel under the letters of a text stands clearly apart from the text's colour.
void expectReadable(SDL_Surface* screen, TTF_Font* font, const PlacedText& t) {
    int w = 0, h = 0;
    TTF_SizeText(font, t.text.c_str(), &w, &h);
    // The ascent leads from the top of the text to its baseline, so this band is the 14 rows just
    // above the baseline. With y = 20 and an ascent of 18 it covers rows 24 to 37.
    int top = t.y + TTF_FontAscent(font) - 14, bottom = t.y + TTF_FontAscent(font);
    // worst keeps the smallest brightness difference met, so a single bad pixel decides the
    // result. It starts at 255, the largest difference possible.
    double ink = luminance(t.r, t.g, t.b), worst = 255;
    for (int y = top; y < bottom; ++y)
        for (int x = t.x; x < t.x + w; ++x) {
            Rgb seen = pixelAt(screen, x, y);
            worst = std::min(
                worst, std::abs(luminance(Uint8(seen.r), Uint8(seen.g), Uint8(seen.b)) - ink));
        }
    // For the popup ink of about 150, each background pixel must be at most about 90 or at least
    // about 210.
    EXPECT_GE(worst, 60) << t.where << ": \"" << t.text << "\" lies on a background too close "
                         << "to its colour";
}

void drawImage(const std::string& path, int x, int y) {
    SDL_Surface* image = load_image(path);
    // A failed ASSERT leaves only this helper; the calling test goes on with the picture missing
    // from the screen.
    ASSERT_NE(image, nullptr) << path;
    drawSprite(image, testScreen(), 0, 0, x, y, image->w, image->h);
    SDL_FreeSurface(image);
}

TEST(GameFont, HudNumbersStandOutOnTheirPlates) {
    Font font = openGameFont();
    ASSERT_TRUE(font);
    for (int world = 0; world < 4; ++world) {
        // Drawn from back to front, because each picture may cover parts of the one before. The
        // full redraw also removes the previous world's panel.
        drawImage("./assets/bg/world1_0.bmp", 0, 0);
        drawImage("./assets/osd/world" + std::to_string(world) + ".bmp", 36, 14);
        drawImage("./assets/osd/lvl_base.bmp", 70, 184);
        for (const PlacedText& t : hudTexts())
            expectReadable(testScreen(), font.get(), t);
    }
}

// The popup lies over whatever the game showed last; its texts must read on the panel alone.
TEST(GameFont, PopupTextsStandOutOnThePanel) {
    Font font = openGameFont();
    ASSERT_TRUE(font);
    // Plain black and plain white are the two extremes of what may lie under the panel.
    for (Uint8 under : {0, 255}) {
        SDL_FillRect(testScreen(), nullptr, SDL_MapRGB(testScreen()->format, under, under, under));
        drawImage("./assets/osd/popup.bmp", 0, 0);
        for (const PlacedText& t : popupTexts())
            expectReadable(testScreen(), font.get(), t);
    }
}

} // namespace
