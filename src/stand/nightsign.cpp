/*
 * Draws the night's name on every call and, early in a shift, a banner centred over the sky. The
 * banner's texts are fetched when the level changes and kept between frames, and its box is sized
 * from them before anything is drawn.
 */
#include "stand/nightsign.h"

#include "platform/letters.h"
#include "rules/nightbanner.h"

#include <algorithm>
#include <string>

namespace {
// The banner lies over the sky above the counter, between the stand's two walls.
constexpr int BANNER_CENTRE_X = 160;
constexpr int BANNER_TOP = 24;
constexpr int BANNER_PADDING = 5;
constexpr int BANNER_MIN_WIDTH = 150;
constexpr int LINE_GAP = 3;
// Over the dark wall left of the counter, above the money.
constexpr int NUMBER_X = 5;
constexpr int NUMBER_Y = 190;

// Keeps a single banner, so that drawing frame after frame does not build its strings again. The
// returned reference points at that one copy, which a call with another level overwrites.
const NightBanner& bannerOf(int level) {
    static int cachedLevel = -1;
    static NightBanner cached;
    if (level != cachedLevel) {
        cached = nightbannerFor(level);
        cachedLevel = level;
    }
    return cached;
}

void fill(SDL_Surface* screen, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_FillRect(screen, &rect, SDL_MapRGB(screen->format, r, g, b));
}

void drawBanner(SDL_Surface* screen, const NightBanner& banner) {
    int small = lettersHeight(LETTER_SIZE_SMALL) + LINE_GAP + 2;
    std::string figures = banner.goal + "   " + banner.hours;
    int width = std::max(BANNER_MIN_WIDTH, lettersWidth(figures, LETTER_SIZE_SMALL));
    for (const std::string& line : banner.news)
        width = std::max(width, lettersWidth(line, LETTER_SIZE_SMALL));
    // Adds 12 in all: the minimum of 150 becomes 162, and left becomes 160 - 81 = 79.
    width += 2 * BANNER_PADDING + 2;
    int height = 2 * BANNER_PADDING + lettersHeight(LETTER_SIZE_LARGE) + LINE_GAP + 2 +
                 small * static_cast<int>(1 + banner.news.size());
    int left = BANNER_CENTRE_X - width / 2;
    // a dark rim, the sky's light blue edge and a night-blue plate, as the popups have
    fill(screen, left, BANNER_TOP, width, height, 20, 14, 30);
    // Each fill is one pixel smaller on every side than the one before, so their order matters:
    // the earlier colours remain only as thin frames.
    fill(screen, left + 1, BANNER_TOP + 1, width - 2, height - 2, 100, 160, 230);
    fill(screen, left + 2, BANNER_TOP + 2, width - 4, height - 4, 30, 38, 86);

    int y = BANNER_TOP + BANNER_PADDING + 1;
    lettersDrawCentred(screen, banner.title, BANNER_CENTRE_X, y, LETTER_SIZE_LARGE,
                       LETTER_INK_GOLD);
    y += lettersHeight(LETTER_SIZE_LARGE) + LINE_GAP + 2;
    lettersDrawCentred(screen, figures, BANNER_CENTRE_X, y, LETTER_SIZE_SMALL, LETTER_INK_WHITE);
    for (const std::string& line : banner.news) {
        // y still stands on the figures' line, so it moves down before each news line is drawn.
        y += small;
        lettersDrawCentred(screen, line, BANNER_CENTRE_X, y, LETTER_SIZE_SMALL, LETTER_INK_ICE);
    }
}
} // namespace

void nightsignDraw(SDL_Surface* screen, int level, int elapsedFrames) {
    // Frames 0 to 74 show the banner; from frame 75 on only the night's name is drawn.
    if (elapsedFrames < NIGHT_BANNER_FRAMES)
        drawBanner(screen, bannerOf(level));
    lettersDraw(screen, nightbannerNightName(level), NUMBER_X, NUMBER_Y, LETTER_SIZE_SMALL,
                LETTER_INK_GOLD);
}
