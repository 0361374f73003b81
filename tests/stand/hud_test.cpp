#include "base/gameframe.h"
#include "platform/draw.h"
#include "stand/hud.h"
#include "standins.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

struct Area {
    int x, y, w, h;
};

// Where each text is drawn; wide and tall enough for any number the game shows.
constexpr Area MONEY_AREA{68, 213, 60, 27};
constexpr Area TIME_AREA{142, 188, 60, 26};

SDL_Surface* blankCopyOfScreen() {
    SDL_Surface* copy = SDL_ConvertSurface(testScreen(), testScreen()->format, SDL_SWSURFACE);
    SDL_FillRect(copy, nullptr, 0);
    return copy;
}

bool anythingDrawn(SDL_Surface* surface) {
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            if (!(pixelAt(surface, x, y) == testcolour::BLACK))
                return true;
    return false;
}

// The HUD is the player's only view of money and time: each number must read as set, in its
// place and colour. Compared with the texts drawn one by one where the layout puts them.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testFontInit();
        expected = blankCopyOfScreen();
    }
    void TearDown() override { SDL_FreeSurface(expected); }

    // Draws the HUD onto a black screen.
    void showHud() {
        SDL_FillRect(testScreen(), nullptr, 0);
        hud.Show();
    }

    void expectTexts(const char* money, const char* time, const char* timeEnd, const char* goal) {
        SDL_FillRect(expected, nullptr, 0);
        drawText(expected, money, 68, 213, 240, 240, 240);
        drawText(expected, time, 142, 188, 62, 49, 40);
        drawText(expected, timeEnd, 146, 215, 105, 97, 97);
        drawText(expected, goal, 255, 213, 240, 240, 240);
    }

    // Pixels where the screen differs from the expected texts: all of them, and those outside
    // the area.
    void countDifferences(const Area& area, int* all, int* outside) {
        *all = 0;
        *outside = 0;
        for (int y = 0; y < SCREEN_HEIGHT; y++) {
            for (int x = 0; x < SCREEN_WIDTH; x++) {
                if (pixelAt(testScreen(), x, y) == pixelAt(expected, x, y))
                    continue;
                (*all)++;
                bool inside =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                if (!inside)
                    (*outside)++;
            }
        }
    }

    bool showsExpected() {
        int all, outside;
        countDifferences(MONEY_AREA, &all, &outside);
        return all == 0;
    }

    // Only the text in the area looks different: it flashes.
    bool flashesOnly(const Area& area) {
        int all, outside;
        countDifferences(area, &all, &outside);
        return all > 0 && outside == 0;
    }

    SDL_Surface* expected = nullptr;
    Hud hud{testScreen()};
};

TEST_F(HudTest, ANewHudShowsZeroMoneyAndMidnight) {
    showHud();
    expectTexts("0", "00:00", "00:00", "0");
    EXPECT_TRUE(showsExpected());
    EXPECT_TRUE(anythingDrawn(testScreen())) << "the font must draw for these tests to mean much";
}

TEST_F(HudTest, ShowsEachValueInItsPlaceAndColour) {
    hud.SetMoney(-5);
    hud.SetTime(9, 5);
    hud.SetTimeEnd(23, 59);
    hud.SetMoneyGoal(100);
    showHud();
    expectTexts("-5", "09:05", "23:59", "100");
    EXPECT_TRUE(showsExpected());
}

TEST_F(HudTest, ClockTimesKeepTwoDigits) {
    for (auto [hour, minute, text] : {std::tuple{0, 0, "00:00"}, std::tuple{12, 30, "12:30"}}) {
        hud.SetTime(hour, minute);
        showHud();
        expectTexts("0", text, "00:00", "0");
        EXPECT_TRUE(showsExpected()) << text;
    }
}

TEST_F(HudTest, ResetForgetsTheValuesAndTheBlinks) {
    hud.SetMoney(7);
    hud.SetMoneyGoal(30);
    hud.SetTime(8, 15);
    hud.SetTimeEnd(10, 0);
    hud.BlinkMoney(20);
    hud.BlinkTimer(250);
    hud.Reset();
    EXPECT_EQ(hudMoneyBlinkDuration(), 0);
    EXPECT_EQ(hudTimerBlinkDuration(), 0);
    showHud();
    expectTexts("0", "00:00", "00:00", "0");
    EXPECT_TRUE(showsExpected());
}

TEST_F(HudTest, HideLeavesTheTextsToBeDrawn) {
    hud.SetMoney(7);
    hud.Hide();
    showHud();
    expectTexts("7", "00:00", "00:00", "0");
    EXPECT_TRUE(showsExpected());
}

TEST_F(HudTest, BlinksRecordTheirDurations) {
    hud.BlinkMoney(20);
    hud.BlinkTimer(250);
    EXPECT_EQ(hudMoneyBlinkDuration(), 20);
    EXPECT_EQ(hudTimerBlinkDuration(), 250);
}

// Reaching the goal makes the money flash: on for a phase, off for a phase, for the recorded
// number of phases, and then it stays in its own colour.
TEST_F(HudTest, MoneyFlashesPhaseByPhaseForItsDuration) {
    hud.SetMoney(12);
    expectTexts("12", "00:00", "00:00", "0");
    hud.BlinkMoney(20);
    for (int frame = 0; frame < 20 * HUD_BLINK_PHASE_FRAMES; frame++) {
        showHud();
        bool flashPhase = (frame / HUD_BLINK_PHASE_FRAMES) % 2 == 0;
        if (flashPhase) {
            EXPECT_TRUE(flashesOnly(MONEY_AREA)) << "frame " << frame;
        } else {
            EXPECT_TRUE(showsExpected()) << "frame " << frame;
        }
        hud.Update();
    }
    for (int frame = 0; frame < 3 * HUD_BLINK_PHASE_FRAMES; frame++) {
        showHud();
        EXPECT_TRUE(showsExpected()) << "after the blink, frame " << frame;
        hud.Update();
    }
}

// The clock flashes through the last twelfth of a level: 250 phases outlast the longest one.
TEST_F(HudTest, ClockFlashesLongEnoughForTheLastTwelfthOfEveryLevel) {
    constexpr int LONGEST_LAST_TWELFTH = 280 * 25 / 12;
    hud.SetTime(19, 40);
    expectTexts("0", "19:40", "00:00", "0");
    hud.BlinkTimer(250);
    showHud();
    EXPECT_TRUE(flashesOnly(TIME_AREA));
    for (int frame = 0; frame < LONGEST_LAST_TWELFTH; frame++)
        hud.Update();
    EXPECT_GT(250 * HUD_BLINK_PHASE_FRAMES, LONGEST_LAST_TWELFTH);
    for (int frame = 0; frame < 250 * HUD_BLINK_PHASE_FRAMES - LONGEST_LAST_TWELFTH; frame++)
        hud.Update();
    showHud();
    EXPECT_TRUE(showsExpected()) << "the blink is over";
}

// The texts change a few times a second at most; a frame that changes none renders none, and a
// blink renders its text once at each change of colour.
TEST_F(HudTest, RendersATextOnlyWhenItOrItsColourChanges) {
    showHud();
    const int first = hudTextRenders();
    for (int frame = 0; frame < 10; frame++) {
        showHud();
        hud.Update();
    }
    EXPECT_EQ(hudTextRenders(), first);
    hud.SetMoney(7);
    showHud();
    EXPECT_EQ(hudTextRenders(), first + 1);
    hud.BlinkMoney(2);
    for (int frame = 0; frame < 4 * HUD_BLINK_PHASE_FRAMES; frame++) {
        showHud();
        hud.Update();
    }
    EXPECT_EQ(hudTextRenders(), first + 3) << "on and off once each";
    expectTexts("7", "00:00", "00:00", "0");
    EXPECT_TRUE(showsExpected());
}

} // namespace
