/*
 * Checks what Leveldata derives from the rows of dataLevelInfo: the machines on the stand, their
 * levels, the ingredients they offer, and how a random number becomes a customer look or an order
 * size. The parameterised suites make one row current and compare the answers with written-out
 * values, while the table tests read the rows directly. The current row is shared by all Leveldata
 * objects, so constructing one switches it for the others and Deinit leaves none. GetCustomerIndex
 * prints a trace, which is why the tests that expect a pick from it capture standard output.
 */
#include "rules/leveldata.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the campaign promises the player row by row: the machines on the stand, how far each
// is upgraded, how large orders may grow and what can be made.
struct DerivedRow {
    int row;
    // One bit per machine: 0x8A stands for machines 1, 3 and 7.
    int machineMask;
    // The bits this row adds to the row before: 0x9A after 0x8A leaves 0x10. Rows 0 and 20 start
    // afresh, so their whole mask is new.
    int newMachineMask;
    std::vector<int> machineLevels; // bits 0 to 6
    // Goes from 2 to 5 as topping A, topping B and the double cone become available. The extra
    // does not count: row 4 gains ingredient 16 and stays at 3.
    int maxNumIngredients;
    // Must be in rising order, because the test collects the numbers that way and compares whole
    // vectors.
    std::vector<int> supported;
};

// Names each case after its row, which keeps the names unique as gtest requires.
std::string rowName(const ::testing::TestParamInfo<DerivedRow>& info) {
    return "Row" + std::to_string(info.param.row);
}

class LeveldataRow : public ::testing::TestWithParam<DerivedRow> {};

TEST_P(LeveldataRow, DerivesMachinesUpgradesCapAndSupportedIngredients) {
    const DerivedRow& expect = GetParam();
    Leveldata level(expect.row);

    EXPECT_EQ(level.GetMachineMask(), expect.machineMask);
    EXPECT_EQ(level.GetNewMachineMask(), expect.newMachineMask);
    std::vector<int> levels;
    for (int bit = 0; bit < 7; bit++)
        levels.push_back(level.GetMachineLevel(bit));
    EXPECT_EQ(levels, expect.machineLevels);
    // Machine 7 is checked apart because its level never passes 1. Every mask listed below has bit
    // 0x80 set, so each row expects 1 here.
    EXPECT_EQ(level.GetMachineLevel(7), (expect.machineMask & 0x80) ? 1 : 0);
    EXPECT_EQ(level.MachineMaxNumIngredients(), expect.maxNumIngredients);

    std::vector<int> supported;
    for (int i = 0; i < INGREDIENT__COUNT; i++)
        if (level.IngredientSupported(level.GetMachineMask(), static_cast<enIngredientType>(i)))
            supported.push_back(i);
    EXPECT_EQ(supported, expect.supported);
    // Compares addresses: GetLevel must hand out the table's own row, not a copy of it.
    EXPECT_EQ(level.GetLevel(), &dataLevelInfo.levels[expect.row]);
}

// Contains 16, so the first extra is in the list; only 17 to 19, which no machine offers, are left
// out.
const std::vector<int> ALL_BUT_EXTRAS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Within rows 0 to 19 machines and levels are only ever gained. A level usually brings
// ingredients: row 10 lifts machines 0 and 1 to level 2, which adds ingredient 2 and raises the
// cap from 4 to 5, and row 12 lifts machines 2 and 3 to level 3, which adds ingredient 7.
INSTANTIATE_TEST_SUITE_P(
    Campaign, LeveldataRow,
    ::testing::Values(
        DerivedRow{0, 0x8A, 0x8A, {0, 1, 0, 1, 0, 0, 0}, 2, {0, 1, 4, 5}},
        DerivedRow{1, 0x8A, 0, {0, 1, 0, 1, 0, 0, 0}, 2, {0, 1, 4, 5}},
        DerivedRow{2, 0x9A, 0x10, {0, 1, 0, 2, 1, 0, 0}, 3, {0, 1, 4, 5, 6, 8, 9}},
        DerivedRow{3, 0x9A, 0, {0, 1, 0, 2, 2, 0, 0}, 3, {0, 1, 4, 5, 6, 8, 9, 10}},
        DerivedRow{4, 0xDA, 0x40, {0, 1, 0, 2, 2, 0, 1}, 3, {0, 1, 4, 5, 6, 8, 9, 10, 16}},
        DerivedRow{5, 0xDE, 0x04, {0, 1, 2, 2, 2, 0, 1}, 3, {0, 1, 4, 5, 6, 8, 9, 10, 16}},
        DerivedRow{6, 0xFE, 0x20, {0, 1, 2, 2, 2, 1, 1}, 4, {0, 1, 4, 5, 6, 8, 9, 10, 12, 13, 16}},
        DerivedRow{7, 0xFF, 0x01, {1, 1, 2, 2, 2, 1, 1}, 4, {0, 1, 4, 5, 6, 8, 9, 10, 12, 13, 16}},
        DerivedRow{8, 0xFF, 0, {1, 1, 2, 2, 2, 2, 1}, 4, {0, 1, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{9, 0xFF, 0, {1, 1, 2, 2, 2, 2, 1}, 4, {0, 1, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{
            10, 0xFF, 0, {2, 2, 2, 2, 2, 2, 1}, 5, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{
            11, 0xFF, 0, {2, 2, 2, 2, 2, 2, 1}, 5, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{
            12, 0xFF, 0, {2, 2, 3, 3, 2, 2, 1}, 5, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{
            13, 0xFF, 0, {2, 2, 3, 3, 2, 2, 1}, 5, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{14,
                   0xFF,
                   0,
                   {3, 3, 3, 3, 2, 2, 1},
                   5,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16}},
        DerivedRow{15,
                   0xFF,
                   0,
                   {3, 3, 3, 3, 3, 2, 1},
                   5,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}},
        DerivedRow{16, 0xFF, 0, {3, 3, 3, 3, 3, 3, 1}, 5, ALL_BUT_EXTRAS},
        DerivedRow{17, 0xFF, 0, {3, 3, 3, 3, 3, 3, 1}, 5, ALL_BUT_EXTRAS},
        DerivedRow{18, 0xFF, 0, {3, 3, 3, 3, 3, 3, 1}, 5, ALL_BUT_EXTRAS},
        DerivedRow{19, 0xFF, 0, {3, 3, 3, 3, 3, 3, 1}, 5, ALL_BUT_EXTRAS},
        // The spare row does not inherit the campaign's machines.
        DerivedRow{20, 0x8A, 0x8A, {0, 1, 0, 1, 0, 0, 0}, 2, {0, 1, 4, 5}}),
    rowName);

// The table's fixed shape, which every reader of a row relies on.
TEST(LeveldataTable, HasTwentyOneRowsWithFourOrderSizesAndFiveLooks) {
    EXPECT_EQ(dataLevelInfo.numLevels, 21);
    EXPECT_EQ(dataLevelInfo.numOrders, 4);
    EXPECT_EQ(dataLevelInfo.numCustomers, 5);
    for (int row = 0; row < dataLevelInfo.numLevels; row++) {
        const LevelDef& level = dataLevelInfo.levels[row];
        EXPECT_GT(level.spawnMax, level.spawnMin) << "row " << row;
        EXPECT_LT(level.timeStart, level.timeEnd) << "row " << row;
        // A look's place in the array must equal its type, so the index that a pick returns also
        // names the look.
        for (int look = 0; look < 5; look++)
            EXPECT_EQ(level.customers[look].type, look) << "row " << row;
        // Entry j stands for orders of j + 2 ingredients, hence the "size - 2" used elsewhere to
        // get from a size to its entry. The spare row 20 has 0 in all four.
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(level.orders[j].numIngredients, row == 20 ? 0 : j + 2) << "row " << row;
    }
}

TEST(LeveldataTable, SpotChecksOfTheCampaign) {
    const LevelDef& first = dataLevelInfo.levels[0];
    EXPECT_EQ(first.maxCustomers, 1);
    EXPECT_EQ(first.duration, 120);
    EXPECT_EQ(first.moneyGoal, 6);
    EXPECT_EQ(first.customers[0].patience[0], 45);

    const LevelDef& last = dataLevelInfo.levels[19];
    EXPECT_EQ(last.spawnDelay, 0);
    EXPECT_EQ(last.duration, 280);
    EXPECT_EQ(last.timeStart, 1020);
    EXPECT_EQ(last.timeEnd, 1200);
    EXPECT_EQ(last.moneyGoal, 100);
    EXPECT_EQ(last.customers[4].patience[0], 25);
    EXPECT_EQ(last.orders[3].frequency, 70);

    // An upgrade shows one row later. Bits 2 and 3 are set here in row 11, and row 12 is the first
    // with those machines at level 3; bits 0 and 1 in row 13 likewise take effect in row 14.
    EXPECT_EQ(dataLevelInfo.levels[11].upgrades2, 0x0Cu);
    EXPECT_EQ(dataLevelInfo.levels[13].upgrades2, 0x03u);
    EXPECT_EQ(dataLevelInfo.levels[4].customers[0].patience[0], 40);
    EXPECT_EQ(dataLevelInfo.levels[4].customers[3].patience[0], 45);
    EXPECT_EQ(dataLevelInfo.levels[9].customers[0].patience[0], 35);
    EXPECT_EQ(dataLevelInfo.levels[12].customers[0].patience[0], 30);
}

// Every row's weights must total exactly 100 per cent in both lists, or the pick tables
// would be half empty.
TEST(LeveldataTable, EveryRowsWeightsTotalOneHundred) {
    // Takes in the spare row 20 as well, so its weights must add up too although its order sizes
    // are 0.
    for (int row = 0; row < dataLevelInfo.numLevels; row++) {
        int orders = 0, customers = 0;
        for (int j = 0; j < 4; j++)
            orders += dataLevelInfo.levels[row].orders[j].frequency;
        for (int i = 0; i < 5; i++)
            customers += dataLevelInfo.levels[row].customers[i].frequency;
        EXPECT_EQ(orders, 100) << "row " << row;
        EXPECT_EQ(customers, 100) << "row " << row;
    }
}

struct PickCase {
    int row;
    // The raw number, before it is reduced modulo 1000. The same value feeds both picks.
    int random;
    int customerIndex;
    // The number of ingredients, 2 to 5, and not an index into the row's orders.
    int orderSize;
};

class LeveldataPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(LeveldataPick, PicksByPerMilleBoundaries) {
    Leveldata level(GetParam().row);
    // Keeps the trace line out of the test log. Only one capture of standard output can be open at
    // a time, so each must be closed before the next begins.
    testing::internal::CaptureStdout();
    EXPECT_EQ(level.GetCustomerIndex(GetParam().random), GetParam().customerIndex);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(level.GetOrderDifficultyIndex(GetParam().random), GetParam().orderSize);
}

// The cases sit on both sides of each border. In row 2, 659 is the last entry of look 1 and lies
// past the size border at 400, giving look 1 and size 3; 660 moves on to look 2. 2000000399 is
// close to the top of a 32-bit int and must still reduce to 399.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, LeveldataPick,
    ::testing::Values(
        // Row 2: looks 0 and 1 hold 330 entries each, look 2 the last 340; sizes 40/60.
        PickCase{2, 0, 0, 2}, PickCase{2, 329, 0, 2}, PickCase{2, 330, 1, 2},
        PickCase{2, 399, 1, 2}, PickCase{2, 400, 1, 3}, PickCase{2, 659, 1, 3},
        PickCase{2, 660, 2, 3}, PickCase{2, 999, 2, 3},
        // Reduced modulo 1000.
        PickCase{2, 1659, 1, 3}, PickCase{2, 1660, 2, 3}, PickCase{2, 2000000399, 1, 2},
        // Row 4 has no size-2 orders: the first entry already picks size 3.
        PickCase{4, 0, 0, 3}, PickCase{4, 999, 2, 3}, PickCase{4, 1999, 2, 3},
        // Row 8: the last look holds 10 per cent; size 2 holds 5 per cent.
        PickCase{8, 49, 0, 2}, PickCase{8, 50, 0, 3}, PickCase{8, 899, 3, 4},
        PickCase{8, 900, 4, 4}, PickCase{8, 999, 4, 4},
        // Row 19: sizes 4 and 5 only.
        PickCase{19, 0, 0, 4}, PickCase{19, 300, 1, 5}, PickCase{19, 1999, 4, 5}));

// Looks and sizes of weight 0 never appear, whatever the random number.
TEST(LeveldataPickTables, NeverPickZeroWeightEntries) {
    for (int row = 0; row < dataLevelInfo.numLevels; row++) {
        Leveldata level(row);
        testing::internal::CaptureStdout();
        // The numbers 0 to 999 are one full turn of the modulo, so every entry of both tables is
        // read once.
        for (int random = 0; random < 1000; random++) {
            int look = level.GetCustomerIndex(random);
            ASSERT_GE(look, 0);
            ASSERT_LT(look, 5);
            EXPECT_GT(level.GetCustomerFromIndex(look)->frequency, 0) << "row " << row;
            int size = level.GetOrderDifficultyIndex(random);
            // Holds for row 20 too, where numIngredients is 0. The size must therefore follow from
            // the entry's position plus 2 and not from that field. The assertions stop the test
            // before a wrong value is used as an index.
            ASSERT_GE(size, 2);
            ASSERT_LE(size, 5);
            EXPECT_GT(level.GetOrderFromIndex(size - 2)->frequency, 0) << "row " << row;
        }
        testing::internal::GetCapturedStdout();
    }
}

TEST(LeveldataPickTables, CountEntriesInProportionToTheWeights) {
    Leveldata level(10);
    // Six slots let a size from 2 to 5 serve as the index; slots 0 and 1 are left out of the
    // comparison.
    int looks[5] = {}, sizes[6] = {};
    testing::internal::CaptureStdout();
    for (int random = 0; random < 1000; random++) {
        looks[level.GetCustomerIndex(random)]++;
        sizes[level.GetOrderDifficultyIndex(random)]++;
    }
    testing::internal::GetCapturedStdout();
    // Each weight in per cent fills ten times as many of the 1000 entries, so 25 per cent becomes
    // 250.
    EXPECT_EQ(std::vector<int>(looks, looks + 5), (std::vector<int>{250, 200, 200, 200, 150}));
    EXPECT_EQ(std::vector<int>(sizes + 2, sizes + 6), (std::vector<int>{0, 200, 500, 300}));
}

TEST(LeveldataPickTables, CustomerPickTracesTheRandomNumberAndItsReduction) {
    Leveldata level(0);
    testing::internal::CaptureStdout();
    level.GetCustomerIndex(1234);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "random: 1234 ; temp: 234\n");
}

TEST(LeveldataLookup, ReturnsTheCurrentRowsEntries) {
    Leveldata level(5);
    EXPECT_EQ(level.GetCustomerFromIndex(3), &dataLevelInfo.levels[5].customers[3]);
    EXPECT_EQ(level.GetCustomerFromIndex(3)->frequency, 40);
    // Entry 1 is the three-ingredient order, which is also the largest that row 5 allows.
    EXPECT_EQ(level.GetOrderFromIndex(1)->frequency, 95);
}

// The second cone machine's bit alone offers the double cone only once it is upgraded.
TEST(LeveldataSupport, SingleMachineBitsFollowTheirUpgrades) {
    // 0x02 is machine 1 alone, at level 1 in row 9 and level 2 in row 10. Each temporary makes its
    // own row current just before the question is asked.
    EXPECT_FALSE(Leveldata(9).IngredientSupported(0x02, INGREDIENT_DOUBLE_CONE_1));
    EXPECT_TRUE(Leveldata(10).IngredientSupported(0x02, INGREDIENT_DOUBLE_CONE_1));
    // Machine 6 is still at level 0 in row 3, so passing its bit is not enough: the level must
    // allow the ingredient as well.
    EXPECT_FALSE(Leveldata(3).IngredientSupported(0x40, INGREDIENT_EXTRA_1));
    for (int row = 4; row < 20; row++)
        EXPECT_TRUE(Leveldata(row).IngredientSupported(0x40, INGREDIENT_EXTRA_1)) << row;
    // A machine's bit offers nothing of another machine's range.
    Leveldata full(19);
    EXPECT_FALSE(full.IngredientSupported(0x10, INGREDIENT_TOPPING_B_1));
    EXPECT_FALSE(full.IngredientSupported(0x80, INGREDIENT_CONE_1));
    EXPECT_FALSE(full.IngredientSupported(0, INGREDIENT_CONE_1));
    // Tries every combination of the eight machine bits. The inclusive inner bound adds
    // INGREDIENT__COUNT to the values that must be refused.
    for (unsigned int mask = 0; mask < 256; mask++)
        for (int extra = INGREDIENT_EXTRA_2; extra <= INGREDIENT__COUNT; extra++)
            EXPECT_FALSE(full.IngredientSupported(mask, static_cast<enIngredientType>(extra)));
    EXPECT_FALSE(full.IngredientSupported(0xFF, INGREDIENT_NONE));
}

// The second scoop machine arrives and is upgraded in the same row.
TEST(LeveldataSupport, MachineUpgradedInItsArrivalRowStartsAtLevelTwo) {
    Leveldata level(5);
    EXPECT_EQ(level.GetMachineLevel(2), 2);
    EXPECT_TRUE(level.IngredientSupported(0x04, INGREDIENT_SCOOP_3));
    // The fourth scoop needs level 3, which this machine reaches in row 12.
    EXPECT_FALSE(level.IngredientSupported(0x04, INGREDIENT_SCOOP_4));
}

TEST(LeveldataLifecycle, DeinitLeavesNoCurrentLevel) {
    Leveldata level(7);
    level.Deinit();
    EXPECT_EQ(level.GetMachineMask(), 0);
    EXPECT_EQ(level.GetNewMachineMask(), 0);
    // The death check runs in a child process, so the abort does not end the test run. The pattern
    // is the text of the failed condition, so rewording that condition breaks the match.
    EXPECT_DEATH(level.GetLevel(), "currentLevel != -1");
}

// Only the level constructed last is current, whichever object asks.
TEST(LeveldataLifecycle, LatestConstructionIsCurrentForEveryObject) {
    Leveldata early(0);
    Leveldata late(12);
    EXPECT_EQ(early.GetLevel(), &dataLevelInfo.levels[12]);
    EXPECT_EQ(early.GetMachineMask(), 0xFF);
    // Never read itself: constructing it is what takes late from row 12 with a cap of 5 to row 0
    // with a cap of 2.
    Leveldata again(0);
    EXPECT_EQ(late.MachineMaxNumIngredients(), 2);
}

TEST(LeveldataDeathTest, RefusesRowsOutsideTheTable) {
    // The nearest values on either side of the table; 20, the spare row, is still accepted.
    EXPECT_DEATH(Leveldata(-1), "level >= 0 && level < dataLevelInfo.numLevels");
    EXPECT_DEATH(Leveldata(21), "level >= 0 && level < dataLevelInfo.numLevels");
}

TEST(LeveldataDeathTest, RefusesNegativeRandomNumbers) {
    // A negative number keeps its sign under % in C++, so without the check it could lead to an
    // index before the start of the table.
    Leveldata level(3);
    EXPECT_DEATH(level.GetCustomerIndex(-1), "random >= 0");
    EXPECT_DEATH(level.GetOrderDifficultyIndex(-1), "random >= 0");
}

TEST(LeveldataDeathTest, QueriesNeedACurrentLevel) {
    Leveldata level(3);
    // The arguments below are valid in themselves, so only the lack of a current level can cause
    // the aborts.
    level.Deinit();
    EXPECT_DEATH(level.GetCustomerIndex(5), "currentLevel != -1");
    EXPECT_DEATH(level.GetOrderDifficultyIndex(5), "currentLevel != -1");
    EXPECT_DEATH(level.GetCustomerFromIndex(0), "currentLevel != -1");
    EXPECT_DEATH(level.GetOrderFromIndex(0), "currentLevel != -1");
    // Masks and support still answer, with nothing on the stand.
    EXPECT_FALSE(level.IngredientSupported(level.GetMachineMask(), INGREDIENT_CONE_1));
}

} // namespace
