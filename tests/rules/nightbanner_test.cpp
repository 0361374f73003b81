/*
 * Checks the banner shown for a night in two independent ways. The table holds the exact title,
 * goal, hours and news lines for levels 0 to 19, and the parameterized test compares
 * nightbannerFor with one row at a time. The last test uses no expected text: it works out from
 * Leveldata which machines differ from the level before and compares their count with the number
 * of machine lines in the news. A change to the level data can therefore need new rows in the
 * table, while the count follows by itself.
 */
#include "rules/nightbanner.h"

#include "rules/leveldata.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What each night's banner tells the player, read off the level table by hand.
struct BannerCase {
    // Counted from 0, so the number in the title is one higher: level 5 is NIGHT 6.
    int level;
    const char* title;
    const char* goal;
    const char* hours;
    // Compared as a whole vector, so the order of the lines matters, and an empty list demands a
    // banner without news.
    std::vector<std::string> news;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BannerCase; a
// failure then shows the title.
void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.title;
}

class NightBannerOf : public ::testing::TestWithParam<BannerCase> {};

TEST_P(NightBannerOf, SaysItsNumberGoalHoursAndNews) {
    const BannerCase& expect = GetParam();
    NightBanner banner = nightbannerFor(expect.level);
    EXPECT_EQ(banner.title, expect.title);
    EXPECT_EQ(banner.goal, expect.goal);
    EXPECT_EQ(banner.hours, expect.hours);
    EXPECT_EQ(banner.news, expect.news);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Campaign, NightBannerOf, ::testing::Values(
    BannerCase{0, "NIGHT 1", "GOAL: 6 PALMS", "08:00 TO 10:00", {}},
    BannerCase{1, "NIGHT 2", "GOAL: 8 PALMS", "10:00 TO 12:00", {}},
    BannerCase{2, "NIGHT 3", "GOAL: 12 PALMS", "12:00 TO 14:00",
               {"NEW CHOICE AT THE SCOOP MACHINE", "NEW: SAUCE DISPENSER", "NEW: THREE-ITEM ORDERS"}},
    BannerCase{3, "NIGHT 4", "GOAL: 16 PALMS", "14:00 TO 16:00", {"NEW CHOICE AT THE SAUCE DISPENSER"}},
    BannerCase{4, "NIGHT 5", "GOAL: 20 PALMS", "16:00 TO 18:00", {"NEW: EXTRA DISPENSER"}},
    // arriving with its upgrade, the second scoop machine is news once
    BannerCase{5, "NIGHT 6", "GOAL: 30 PALMS", "08:00 TO 10:00", {"NEW: SECOND SCOOP MACHINE"}},
    BannerCase{6, "NIGHT 7", "GOAL: 32 PALMS", "10:00 TO 12:00",
               {"NEW: SPRINKLE SHAKER", "NEW: FOUR-ITEM ORDERS"}},
    BannerCase{7, "NIGHT 8", "GOAL: 34 PALMS", "12:00 TO 14:00", {"NEW: SECOND CONE MACHINE"}},
    BannerCase{8, "NIGHT 9", "GOAL: 36 PALMS", "14:00 TO 16:00", {"NEW CHOICE AT THE SPRINKLE SHAKER"}},
    BannerCase{9, "NIGHT 10", "GOAL: 40 PALMS", "16:00 TO 18:00", {}},
    BannerCase{10, "NIGHT 11", "GOAL: 50 PALMS", "08:00 TO 10:00",
               {"NEW CHOICE AT THE CONE MACHINE", "NEW CHOICE AT THE SECOND CONE MACHINE",
                "NEW: FIVE-ITEM ORDERS"}},
    // the second upgrade mask changes nothing a player meets
    BannerCase{11, "NIGHT 12", "GOAL: 55 PALMS", "10:00 TO 12:00", {}},
    BannerCase{12, "NIGHT 13", "GOAL: 60 PALMS", "12:00 TO 14:00",
               {"NEW CHOICE AT THE SCOOP MACHINE", "NEW CHOICE AT THE SECOND SCOOP MACHINE"}},
    BannerCase{13, "NIGHT 14", "GOAL: 70 PALMS", "14:00 TO 17:00", {}},
    BannerCase{14, "NIGHT 15", "GOAL: 72 PALMS", "17:00 TO 20:00",
               {"NEW CHOICE AT THE CONE MACHINE", "NEW CHOICE AT THE SECOND CONE MACHINE"}},
    BannerCase{15, "NIGHT 16", "GOAL: 72 PALMS", "08:00 TO 10:00", {"NEW CHOICE AT THE SAUCE DISPENSER"}},
    BannerCase{16, "NIGHT 17", "GOAL: 78 PALMS", "10:00 TO 12:00", {"NEW CHOICE AT THE SPRINKLE SHAKER"}},
    BannerCase{17, "NIGHT 18", "GOAL: 80 PALMS", "12:00 TO 14:00", {}},
    BannerCase{18, "NIGHT 19", "GOAL: 90 PALMS", "14:00 TO 17:00", {}},
    BannerCase{19, "NIGHT 20", "GOAL: 100 PALMS", "17:00 TO 20:00", {}}));
// clang-format on

// Each machine that can make something it could not the night before is named on that night's
// banner, and only then: the banner agrees with what the stand can make.
TEST(NightBanner, NamesEveryMachineThatOffersSomethingNewAndNoOther) {
    // A machine left out here is never counted as changed, so a news line naming it would break
    // the equality below.
    const unsigned int machineBits[] = {LEVEL_MACHINE_CONE_1,    LEVEL_MACHINE_CONE_2,
                                        LEVEL_MACHINE_SCOOP_1,   LEVEL_MACHINE_SCOOP_2,
                                        LEVEL_MACHINE_TOPPING_A, LEVEL_MACHINE_TOPPING_B,
                                        LEVEL_MACHINE_EXTRA};
    auto offers = [](int level, unsigned int bit) {
        Leveldata data(level);
        std::vector<bool> made;
        bool there = static_cast<unsigned int>(data.GetMachineMask()) & bit;
        // An absent machine gives all false, so one that arrives already upgraded differs from the
        // night before just once, as on night 6.
        for (int i = 0; i < INGREDIENT__COUNT; i++)
            made.push_back(there &&
                           data.IngredientSupported(bit, static_cast<enIngredientType>(i)));
        data.Deinit();
        return made;
    };
    // Starts at 1 because each level is compared with the one before it.
    for (int level = 1; level < LEVEL_COUNT; level++) {
        int named = 0;
        // Lines about order sizes name no machine: night 7 has two news lines but counts one.
        for (const std::string& line : nightbannerFor(level).news)
            named += line.find("ORDERS") == std::string::npos ? 1 : 0;
        int offeringMore = 0;
        for (unsigned int bit : machineBits) {
            std::vector<bool> before = offers(level - 1, bit), now = offers(level, bit);
            offeringMore += before != now ? 1 : 0;
        }
        // Only the counts are compared here; which machine is named is left to the table.
        EXPECT_EQ(named, offeringMore) << "night " << level + 1;
    }
}

} // namespace
