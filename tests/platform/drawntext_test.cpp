#include "platform/draw.h"
#include "platform/drawntext.h"
#include "standins.h"
#include "testsupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// A blank surface in the screen's format.
SurfacePtr blankScreen() {
    SurfacePtr copy(SDL_ConvertSurface(testScreen(), testScreen()->format, SDL_SWSURFACE));
    SDL_FillRect(copy.get(), nullptr, 0);
    return copy;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    return std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h) == 0;
}

class DrawnTextTest : public ::testing::Test {
  protected:
    void SetUp() override { testFontInit(); }

    // Draws with the drawn text and with drawText; both must give the same pixels.
    void drawBoth(const char* text, SDL_Color colour) {
        SDL_FillRect(drawn.get(), nullptr, 0);
        SDL_FillRect(plain.get(), nullptr, 0);
        text_.draw(drawn.get(), text, 20, 30, colour);
        drawText(plain.get(), text, 20, 30, colour.r, colour.g, colour.b);
        EXPECT_TRUE(samePixels(drawn.get(), plain.get())) << text;
    }

    SurfacePtr drawn = blankScreen();
    SurfacePtr plain = blankScreen();
    DrawnText text_;
};

// Drawn again unchanged, the text is not rendered again, and it looks as drawText draws it;
// a new text or a new colour is rendered once.
TEST_F(DrawnTextTest, RendersOnlyWhenTheTextOrColourChanges) {
    const SDL_Color white = {240, 240, 240, 0}, red = {220, 24, 24, 0};
    struct Step {
        const char* text;
        SDL_Color colour;
        int renders;
    } steps[] = {{"12:00", white, 1}, {"12:00", white, 1}, {"12:01", white, 2},
                 {"12:01", red, 3},   {"12:01", red, 3},   {"", red, 4},
                 {"", red, 4},        {"12:01", white, 5}};
    for (const Step& step : steps) {
        drawBoth(step.text, step.colour);
        EXPECT_EQ(text_.renders(), step.renders) << step.text;
    }
    std::string changing = "100";
    drawBoth(changing.c_str(), white);
    changing[0] = '7'; // the same buffer, a new text
    drawBoth(changing.c_str(), white);
    EXPECT_EQ(text_.renders(), 7);
}

} // namespace
