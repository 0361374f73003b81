/*
 * Words a night's opening banner from the level table alone. The goal and hours come straight from
 * the level's own row, while the news comes from setting that row against the ones before it:
 * machines arriving, upgrades that open a choice, and order sizes not asked for earlier. The
 * helpers rescan the rows from 0 on each call and keep no state, so banners can be built in any
 * order.
 */
#include "rules/nightbanner.h"

#include "base/check.h"
#include "rules/leveldata.h"

#include <cstdio>

namespace {
struct MachineName {
    unsigned int bit;
    const char* name;
};
// In the order a banner names them; the trash can is there from the first night.
const MachineName MACHINE_NAMES[] = {
    {LEVEL_MACHINE_CONE_1, "CONE MACHINE"},       {LEVEL_MACHINE_CONE_2, "SECOND CONE MACHINE"},
    {LEVEL_MACHINE_SCOOP_1, "SCOOP MACHINE"},     {LEVEL_MACHINE_SCOOP_2, "SECOND SCOOP MACHINE"},
    {LEVEL_MACHINE_TOPPING_A, "SAUCE DISPENSER"}, {LEVEL_MACHINE_TOPPING_B, "SPRINKLE SHAKER"},
    {LEVEL_MACHINE_EXTRA, "EXTRA DISPENSER"},
};
// A machine offers a new ingredient with each of its first two upgrades; the extra dispenser
// has only the one.
constexpr int MOST_USEFUL_MACHINE_LEVEL = 3;

// Indexed by position in a row's order list, where entry 0 is size 2, so it needs a name for each
// of the dataLevelInfo.numOrders entries.
const char* const ORDER_SIZE_NAMES[] = {"TWO-ITEM", "THREE-ITEM", "FOUR-ITEM", "FIVE-ITEM"};

std::string hourText(int minutes) {
    char text[8];
    snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return text;
}

const LevelDef& rowOf(int level) {
    // Checked against LEVEL_COUNT, which keeps the table's spare row out of reach.
    CHECK(level >= 0 && level < LEVEL_COUNT);
    return dataLevelInfo.levels[level];
}

unsigned int machinesUpTo(int level) {
    unsigned int mask = 0;
    // A row lists only the machines arriving in it, so those at the stand are the union of the
    // rows so far.
    for (int row = 0; row <= level; row++)
        mask |= rowOf(row).machines;
    return mask;
}

// 0 for a machine not yet at the stand, else 1 plus the upgrades it has had so far.
int machineLevelAt(int level, unsigned int bit) {
    if (!(machinesUpTo(level) & bit))
        return 0;
    int upgrades = 0;
    for (int row = 0; row <= level; row++)
        upgrades += (rowOf(row).upgrades & bit) ? 1 : 0;
    return 1 + upgrades;
}

bool orderSizeAskedBefore(int level, int entry) {
    for (int row = 0; row < level; row++)
        if (rowOf(row).orders[entry].frequency > 0)
            return true;
    return false;
}
} // namespace

std::string nightbannerNightName(int level) {
    return "NIGHT " + std::to_string(level + 1);
}

NightBanner nightbannerFor(int level) {
    const LevelDef& row = rowOf(level);
    NightBanner banner;
    banner.title = nightbannerNightName(level);
    banner.goal = "GOAL: " + std::to_string(row.moneyGoal) + " PALMS";
    banner.hours = hourText(row.timeStart) + " TO " + hourText(row.timeEnd);
    if (level == 0)
        return banner;
    for (const MachineName& machine : MACHINE_NAMES) {
        if (row.machines & machine.bit) {
            banner.news.push_back(std::string("NEW: ") + machine.name);
            // An arriving machine gets this one line, even if the same row upgrades it.
            continue;
        }
        int machineLevel = machineLevelAt(level, machine.bit);
        // With 1 here and the test for more than 1 below, the extra dispenser gets no choice line.
        // The others get one on reaching level 2 or 3, but not 4.
        int mostUseful = machine.bit == LEVEL_MACHINE_EXTRA ? 1 : MOST_USEFUL_MACHINE_LEVEL;
        if ((row.upgrades & machine.bit) && machineLevel > 1 && machineLevel <= mostUseful)
            banner.news.push_back(std::string("NEW CHOICE AT THE ") + machine.name);
    }
    for (int entry = 0; entry < dataLevelInfo.numOrders; entry++)
        if (row.orders[entry].frequency > 0 && !orderSizeAskedBefore(level, entry))
            banner.news.push_back(std::string("NEW: ") + ORDER_SIZE_NAMES[entry] + " ORDERS");
    return banner;
}
