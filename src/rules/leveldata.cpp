/*
 * Holds the tuning tables of the levels and answers questions about the level in play.
 * Constructing a Leveldata picks one row, expands its customer and order weights into two
 * 1000-entry pick tables, then adds up the machines and upgrades gained so far and derives the
 * order-size cap from them. The results sit in file-level variables, so a second object replaces
 * the state the first one set up. Callers bring their own random numbers to the draw methods.
 * Construct before calling a getter that checks currentLevel; Deinit sets it back to -1.
 */
#include "rules/leveldata.h"

#include "base/check.h"

#include <algorithm>
#include <cstdio>

namespace {

// Each patience list holds its one value three times.
const int32_t patience45[] = {45, 45, 45};
// Patience falls as the campaign goes on: the looks that can appear have 45 in rows 0 to 3, 40 in
// rows 4 to 8, 35 in rows 9 to 11, 30 in rows 12 to 18 and 25 in row 19.
const int32_t patience40[] = {40, 40, 40};
const int32_t patience35[] = {35, 35, 35};
const int32_t patience30[] = {30, 30, 30};
const int32_t patience25[] = {25, 25, 25};

// Order-size weights of each row, sizes 2, 3, 4 and 5 in percent.
const OrderDef orders0[] = {{100, 2}, {0, 3}, {0, 4}, {0, 5}};
const OrderDef orders1[] = {{100, 2}, {0, 3}, {0, 4}, {0, 5}};
// Becomes 400 table entries of size 2 and 600 of size 3. The weights of a row have to add up to
// exactly 100, or the final check in fillPickTable fails.
const OrderDef orders2[] = {{40, 2}, {60, 3}, {0, 4}, {0, 5}};
const OrderDef orders3[] = {{30, 2}, {70, 3}, {0, 4}, {0, 5}};
const OrderDef orders4[] = {{0, 2}, {100, 3}, {0, 4}, {0, 5}};
const OrderDef orders5[] = {{5, 2}, {95, 3}, {0, 4}, {0, 5}};
const OrderDef orders6[] = {{5, 2}, {35, 3}, {60, 4}, {0, 5}};
const OrderDef orders7[] = {{5, 2}, {25, 3}, {70, 4}, {0, 5}};
const OrderDef orders8[] = {{5, 2}, {15, 3}, {80, 4}, {0, 5}};
const OrderDef orders9[] = {{0, 2}, {15, 3}, {85, 4}, {0, 5}};
// A zero weight takes no table entries: here 0 to 199 give size 3, 200 to 699 size 4 and 700 to
// 999 size 5, while size 2 cannot be drawn.
const OrderDef orders10[] = {{0, 2}, {20, 3}, {50, 4}, {30, 5}};
const OrderDef orders11[] = {{0, 2}, {30, 3}, {40, 4}, {30, 5}};
const OrderDef orders12[] = {{0, 2}, {30, 3}, {30, 4}, {40, 5}};
const OrderDef orders13[] = {{0, 2}, {30, 3}, {20, 4}, {50, 5}};
const OrderDef orders14[] = {{0, 2}, {10, 3}, {40, 4}, {50, 5}};
const OrderDef orders15[] = {{20, 2}, {20, 3}, {30, 4}, {30, 5}};
const OrderDef orders16[] = {{15, 2}, {15, 3}, {35, 4}, {35, 5}};
const OrderDef orders17[] = {{10, 2}, {10, 3}, {20, 4}, {60, 5}};
const OrderDef orders18[] = {{10, 2}, {10, 3}, {20, 4}, {60, 5}};
const OrderDef orders19[] = {{0, 2}, {0, 3}, {30, 4}, {70, 5}};
// The spare row's second numbers are 0, but fillPickTable reads only the weights and takes the
// size from the position, so this row still draws size 2 throughout.
const OrderDef orders20[] = {{100, 0}, {0, 0}, {0, 0}, {0, 0}};

// Customer-look weights of each row in percent, with each look's patience.
const CustomerDef customers0[] = {{50, CUSTOMER_TYPE_1, patience45},
                                  {50, CUSTOMER_TYPE_2, patience45},
                                  {0, CUSTOMER_TYPE_3, patience45},
                                  {0, CUSTOMER_TYPE_4, patience45},
                                  {0, CUSTOMER_TYPE_5, patience45}};
const CustomerDef customers1[] = {{50, CUSTOMER_TYPE_1, patience45},
                                  {50, CUSTOMER_TYPE_2, patience45},
                                  {0, CUSTOMER_TYPE_3, patience45},
                                  {0, CUSTOMER_TYPE_4, patience45},
                                  {0, CUSTOMER_TYPE_5, patience45}};
// The third look gets 34 rather than 33 to bring the sum to exactly 100.
const CustomerDef customers2[] = {{33, CUSTOMER_TYPE_1, patience45},
                                  {33, CUSTOMER_TYPE_2, patience45},
                                  {34, CUSTOMER_TYPE_3, patience45},
                                  {0, CUSTOMER_TYPE_4, patience45},
                                  {0, CUSTOMER_TYPE_5, patience45}};
const CustomerDef customers3[] = {{33, CUSTOMER_TYPE_1, patience45},
                                  {33, CUSTOMER_TYPE_2, patience45},
                                  {34, CUSTOMER_TYPE_3, patience45},
                                  {0, CUSTOMER_TYPE_4, patience45},
                                  {0, CUSTOMER_TYPE_5, patience45}};
// Looks with weight 0 keep a patience entry, though a table draw cannot pick them.
const CustomerDef customers4[] = {{33, CUSTOMER_TYPE_1, patience40},
                                  {33, CUSTOMER_TYPE_2, patience40},
                                  {34, CUSTOMER_TYPE_3, patience40},
                                  {0, CUSTOMER_TYPE_4, patience45},
                                  {0, CUSTOMER_TYPE_5, patience45}};
// Here draws 0 to 199 give index 0, 200 to 399 index 1, 400 to 599 index 2 and 600 to 999 index 3.
const CustomerDef customers5[] = {{20, CUSTOMER_TYPE_1, patience40},
                                  {20, CUSTOMER_TYPE_2, patience40},
                                  {20, CUSTOMER_TYPE_3, patience40},
                                  {40, CUSTOMER_TYPE_4, patience40},
                                  {0, CUSTOMER_TYPE_5, patience40}};
const CustomerDef customers6[] = {{25, CUSTOMER_TYPE_1, patience40},
                                  {25, CUSTOMER_TYPE_2, patience40},
                                  {25, CUSTOMER_TYPE_3, patience40},
                                  {25, CUSTOMER_TYPE_4, patience40},
                                  {0, CUSTOMER_TYPE_5, patience40}};
const CustomerDef customers7[] = {{25, CUSTOMER_TYPE_1, patience40},
                                  {25, CUSTOMER_TYPE_2, patience40},
                                  {25, CUSTOMER_TYPE_3, patience40},
                                  {25, CUSTOMER_TYPE_4, patience40},
                                  {0, CUSTOMER_TYPE_5, patience40}};
const CustomerDef customers8[] = {{25, CUSTOMER_TYPE_1, patience40},
                                  {25, CUSTOMER_TYPE_2, patience40},
                                  {20, CUSTOMER_TYPE_3, patience40},
                                  {20, CUSTOMER_TYPE_4, patience40},
                                  {10, CUSTOMER_TYPE_5, patience40}};
const CustomerDef customers9[] = {{25, CUSTOMER_TYPE_1, patience35},
                                  {25, CUSTOMER_TYPE_2, patience35},
                                  {20, CUSTOMER_TYPE_3, patience35},
                                  {20, CUSTOMER_TYPE_4, patience35},
                                  {10, CUSTOMER_TYPE_5, patience35}};
const CustomerDef customers10[] = {{25, CUSTOMER_TYPE_1, patience35},
                                   {20, CUSTOMER_TYPE_2, patience35},
                                   {20, CUSTOMER_TYPE_3, patience35},
                                   {20, CUSTOMER_TYPE_4, patience35},
                                   {15, CUSTOMER_TYPE_5, patience35}};
const CustomerDef customers11[] = {{25, CUSTOMER_TYPE_1, patience35},
                                   {20, CUSTOMER_TYPE_2, patience35},
                                   {20, CUSTOMER_TYPE_3, patience35},
                                   {20, CUSTOMER_TYPE_4, patience35},
                                   {15, CUSTOMER_TYPE_5, patience35}};
const CustomerDef customers12[] = {{25, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {15, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers13[] = {{25, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {15, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers14[] = {{20, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {20, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers15[] = {{20, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {20, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers16[] = {{20, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {20, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers17[] = {{20, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {20, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers18[] = {{20, CUSTOMER_TYPE_1, patience30},
                                   {20, CUSTOMER_TYPE_2, patience30},
                                   {20, CUSTOMER_TYPE_3, patience30},
                                   {20, CUSTOMER_TYPE_4, patience30},
                                   {20, CUSTOMER_TYPE_5, patience30}};
const CustomerDef customers19[] = {{20, CUSTOMER_TYPE_1, patience25},
                                   {20, CUSTOMER_TYPE_2, patience25},
                                   {20, CUSTOMER_TYPE_3, patience25},
                                   {20, CUSTOMER_TYPE_4, patience25},
                                   {20, CUSTOMER_TYPE_5, patience25}};
// Belongs to the spare row, with the same weights and patience as row 0.
const CustomerDef customers20[] = {{50, CUSTOMER_TYPE_1, patience45},
                                   {50, CUSTOMER_TYPE_2, patience45},
                                   {0, CUSTOMER_TYPE_3, patience45},
                                   {0, CUSTOMER_TYPE_4, patience45},
                                   {0, CUSTOMER_TYPE_5, patience45}};

// clang-format off
const LevelDef levels[] = {
    // orders,  customers,  machines, upgrades, upgrades2, maxCustomers, spawnMin, spawnMax,
    //                      spawnDelay, duration, timeStart, timeEnd, moneyGoal
    {orders0,  customers0,  0x8A, 0x00, 0x00, 1, 6, 8, 2, 120,  480,  600,   6},
    {orders1,  customers1,  0x00, 0x00, 0x00, 2, 6, 8, 2, 120,  600,  720,   8},
    {orders2,  customers2,  0x10, 0x08, 0x00, 2, 6, 8, 2, 120,  720,  840,  12},
    {orders3,  customers3,  0x00, 0x10, 0x00, 2, 6, 8, 2, 120,  840,  960,  16},
    {orders4,  customers4,  0x40, 0x00, 0x00, 2, 6, 8, 2, 120,  960, 1080,  20},
    {orders5,  customers5,  0x04, 0x04, 0x00, 3, 5, 7, 1, 170,  480,  600,  30},
    {orders6,  customers6,  0x20, 0x00, 0x00, 3, 5, 7, 1, 160,  600,  720,  32},
    {orders7,  customers7,  0x01, 0x00, 0x00, 3, 5, 7, 1, 170,  720,  840,  34},
    {orders8,  customers8,  0x00, 0x20, 0x00, 3, 4, 6, 1, 160,  840,  960,  36},
    {orders9,  customers9,  0x00, 0x00, 0x00, 3, 4, 6, 1, 160,  960, 1080,  40},
    {orders10, customers10, 0x00, 0x03, 0x00, 4, 4, 6, 1, 220,  480,  600,  50},
    {orders11, customers11, 0x00, 0x00, 0x0C, 4, 3, 5, 1, 210,  600,  720,  55},
    {orders12, customers12, 0x00, 0x0C, 0x00, 4, 3, 5, 1, 210,  720,  840,  60},
    {orders13, customers13, 0x00, 0x00, 0x03, 4, 3, 5, 1, 240,  840, 1020,  70},
    {orders14, customers14, 0x00, 0x03, 0x00, 4, 2, 4, 1, 240, 1020, 1200,  72},
    {orders15, customers15, 0x00, 0x10, 0x00, 4, 2, 4, 1, 240,  480,  600,  72},
    {orders16, customers16, 0x00, 0x20, 0x00, 4, 2, 4, 1, 240,  600,  720,  78},
    {orders17, customers17, 0x00, 0x00, 0x00, 4, 1, 3, 1, 240,  720,  840,  80},
    {orders18, customers18, 0x00, 0x00, 0x00, 4, 1, 3, 1, 280,  840, 1020,  90},
    {orders19, customers19, 0x00, 0x00, 0x00, 4, 1, 3, 0, 280, 1020, 1200, 100},
    {orders20, customers20, 0x8A, 0x00, 0x00, 1, 6, 8, 2, 120,  480,  600,   0},
};
// clang-format on

// The spare last row stands alone: it does not inherit the machines of the campaign.
constexpr int SPARE_LEVEL = LEVEL_COUNT;
// Adding or removing a campaign row means changing LEVEL_COUNT as well, since SPARE_LEVEL has to
// stay the index of the last row.
static_assert(sizeof(levels) / sizeof(levels[0]) == SPARE_LEVEL + 1, "every level and the spare");

// One entry per tenth of a percent, so whole-percent weights convert without rounding.
constexpr int PICK_TABLE_SIZE = 1000;
// Both the value of the first order weight and the starting point of the size cap.
constexpr int SMALLEST_ORDER = 2;

// Per ingredient: the machines that can supply it and the level they need to have reached.
// A needed level of 0 means the machine only has to be among those asked.
struct IngredientSource {
    // A mask of alternatives: one matching machine is enough.
    uint32_t machines;
    // Compared with machineLevel, where 0 is a machine not owned, 1 an owned one and 2 or more an
    // upgraded one.
    int minLevel;
};
constexpr uint32_t CONE_MACHINES = LEVEL_MACHINE_CONE_1 | LEVEL_MACHINE_CONE_2;
constexpr uint32_t SCOOP_MACHINES = LEVEL_MACHINE_SCOOP_1 | LEVEL_MACHINE_SCOOP_2;
// Position is the ingredient number, 0 to 16. Within the cone, scoop and topping groups the first
// two ingredients need no particular level, the third needs 2 and the fourth 3.
const IngredientSource ingredientSources[] = {
    {CONE_MACHINES, 0},           {CONE_MACHINES, 0},           {CONE_MACHINES, 2},
    {CONE_MACHINES, 3},           {SCOOP_MACHINES, 0},          {SCOOP_MACHINES, 0},
    {SCOOP_MACHINES, 2},          {SCOOP_MACHINES, 3},          {LEVEL_MACHINE_TOPPING_A, 0},
    {LEVEL_MACHINE_TOPPING_A, 0}, {LEVEL_MACHINE_TOPPING_A, 2}, {LEVEL_MACHINE_TOPPING_A, 3},
    {LEVEL_MACHINE_TOPPING_B, 0}, {LEVEL_MACHINE_TOPPING_B, 0}, {LEVEL_MACHINE_TOPPING_B, 2},
    {LEVEL_MACHINE_TOPPING_B, 3}, {LEVEL_MACHINE_EXTRA, 1},
};
// Comes to 17, which leaves INGREDIENT_EXTRA_2 to INGREDIENT_EXTRA_4 without a source;
// IngredientSupported turns them down by this bound.
constexpr int NUM_SUPPLIED_INGREDIENTS = sizeof(ingredientSources) / sizeof(ingredientSources[0]);

// The current level, shared by every Leveldata object.
const LevelDef* pCurrentRow = nullptr;
// -1 means no level is set up; the checked getters test this rather than pCurrentRow.
int currentLevel = -1;
// Machines owned at the current level, one bit each, gathered over the rows so far.
int machineMask = 0;
// The machines the current row itself brings, a subset of machineMask.
int newMachineMask = 0;
// Indexed by bit number, not by mask value.
int machineLevel[LEVEL_MACHINE_BITS] = {};
int maxNumIngredients = 0;
// Holds positions in the row's customer list, 0 to 4.
int8_t customerTable[PICK_TABLE_SIZE];
// Holds order sizes, 2 to 5, not positions in the row's order list.
int8_t orderTable[PICK_TABLE_SIZE];

// Expands per-cent weights into per-mille table entries, entry i of the list becoming
// firstValue + i, so that one lookup picks with the weights.
template <typename Def>
void fillPickTable(int8_t* table, const Def* defs, int count, int firstValue) {
    // Next free table entry; the runs are laid end to end.
    int ndx = 0;
    for (int i = 0; i < count; i++) {
        // Percent to entries: a weight of 33 fills 330.
        int freq = defs[i].frequency * 10;
        CHECK(freq >= 0);
        // Tested ahead of the fill, which would otherwise write past the end of the table.
        CHECK((ndx + freq) <= 1000);
        // For weights 33, 33, 34 and first value 0, entries 0 to 329 become 0, 330 to 659 become 1
        // and 660 to 999 become 2.
        std::fill(table + ndx, table + ndx + freq, static_cast<int8_t>(firstValue + i));
        ndx += freq;
    }
    // A smaller sum would leave the tail holding entries from the level set up before.
    CHECK(ndx == 1000);
}

// Takes a bit number, unlike the LEVEL_MACHINE_ constants, which are masks.
bool hasMachine(uint32_t mask, int bit) {
    return (mask >> bit) & 1;
}

// Rebuilds the masks and machine levels from the table rather than adding to the previous level's
// state, so levels can be set up in any order or repeated.
void accumulateMachines(int level) {
    // A campaign level sums rows 0 to itself; the spare sums just its own row.
    int startRow = level == SPARE_LEVEL ? SPARE_LEVEL : 0;
    machineMask = 0;
    for (int row = startRow; row <= level; row++)
        machineMask |= levels[row].machines;
    // For level 5 the union above is 0xDE, while this is just 0x04.
    newMachineMask = levels[level].machines;

    // Owned machines start at 1 before upgrades are added, so machineMask has to be complete by
    // now. At level 3 the mask is 0x9A: bits 1 and 7 stay at 1, while bits 3 and 4 reach 2 through
    // the upgrades 0x08 and 0x10. A row can bring and upgrade a machine at once: level 5 has 0x04
    // in both columns, so bit 2 begins at 2.
    for (int bit = 0; bit < LEVEL_MACHINE_BITS; bit++)
        machineLevel[bit] = hasMachine(machineMask, bit) ? 1 : 0;
    // Upgrades count from the first row on, even those of rows before the machine arrived.
    // The trash can (the last bit) is never upgraded.
    for (int row = startRow; row <= level; row++)
        for (int bit = 0; bit < LEVEL_MACHINE_BITS - 1; bit++)
            if (hasMachine(levels[row].upgrades, bit) && hasMachine(machineMask, bit))
                machineLevel[bit]++;
}

// Each topping machine allows one more ingredient per order; an upgraded second cone machine
// (double cones) one more still.
int orderSizeCap() {
    // Without a topping machine the cap starts at 2. Topping B is tested first because it sets 4
    // whether or not topping A is owned.
    int cap = SMALLEST_ORDER;
    if (machineMask & LEVEL_MACHINE_TOPPING_B)
        cap = 4;
    else if (machineMask & LEVEL_MACHINE_TOPPING_A)
        cap = 3;
    // Bit 0 arrives in row 7 and is first upgraded in row 10, so levels 7 to 9 get no extra
    // ingredient from it. The extra one comes on top of the cap above, making 5 the largest
    // result.
    if (machineLevel[0] >= 2)
        cap++;
    return cap;
}

} // namespace

// The level count includes the spare row, so its index passes the constructor's range check.
// numCustomers and numOrders have to match the lengths of the row lists, because fillPickTable and
// the index checks rely on them.
const LevelInfo dataLevelInfo = {sizeof(levels) / sizeof(levels[0]), 4, 5, 5, 3, levels};

// Overwrites the shared state, so values fetched through an older object afterwards describe this
// level.
Leveldata::Leveldata(int level) {
    CHECK(level >= 0 && level < dataLevelInfo.numLevels);
    // Points into the constant table, so there is nothing to free and the row outlives the object.
    pCurrentRow = &dataLevelInfo.levels[level];
    currentLevel = level;

    // Starting at 0 makes a drawn value usable directly as an index for GetCustomerFromIndex.
    fillPickTable(customerTable, pCurrentRow->customers, dataLevelInfo.numCustomers, 0);
    // Starting at 2 makes a drawn value the order size itself.
    fillPickTable(orderTable, pCurrentRow->orders, dataLevelInfo.numOrders, SMALLEST_ORDER);

    accumulateMachines(level);
    // Has to follow accumulateMachines, whose mask and levels the cap is worked out from.
    maxNumIngredients = orderSizeCap();
}

// Leaves the shared level state in place; clearing it is up to Deinit.
Leveldata::~Leveldata() = default;

// After this the getters that check currentLevel fail until another Leveldata is constructed, and
// both machine masks read 0. The machine levels, the size cap and the pick tables keep their last
// values.
void Leveldata::Deinit() {
    currentLevel = -1;
    machineMask = 0;
    newMachineMask = 0;
}

const LevelDef* Leveldata::GetLevel() {
    CHECK(currentLevel != -1);
    return pCurrentRow;
}

// Maps a non-negative random number to a position in the customer list. With the weights of row 2,
// 1450 wraps to entry 450 and gives index 1.
int Leveldata::GetCustomerIndex(int random) {
    CHECK(currentLevel != -1);
    // The remainder of a negative number is negative in C++ and would index before the table.
    CHECK(random >= 0);
    int temp = random % PICK_TABLE_SIZE;
    printf("random: %d ; temp: %d\n", random, temp);
    return customerTable[temp];
}

// The pointer leads into the constant tables and stays valid after the level changes, though it
// then still describes the old level.
const CustomerDef* Leveldata::GetCustomerFromIndex(int index) {
    CHECK(currentLevel != -1);
    CHECK(index >= 0 && index < dataLevelInfo.numCustomers);
    return &pCurrentRow->customers[index];
}

// Gives the drawn order size, 2 to 5. GetOrderFromIndex counts positions from 0 instead, so size 2
// is at position 0 and size 5 at position 3. The size comes straight from the row's weights; the
// cap from MachineMaxNumIngredients is not applied here.
int Leveldata::GetOrderDifficultyIndex(int random) {
    CHECK(currentLevel != -1);
    CHECK(random >= 0);
    return orderTable[random % PICK_TABLE_SIZE];
}

// Takes a position from 0 to 3 in the row's order list.
const OrderDef* Leveldata::GetOrderFromIndex(int index) {
    CHECK(currentLevel != -1);
    CHECK(index >= 0 && index < dataLevelInfo.numOrders);
    return &pCurrentRow->orders[index];
}

// Has no level check: it reads 0 before the first level and after Deinit.
int Leveldata::GetMachineMask() {
    return machineMask;
}

int Leveldata::GetNewMachineMask() {
    return newMachineMask;
}

// Takes a bit number; a machine not owned at the current level gives 0.
int Leveldata::GetMachineLevel(int bit) {
    CHECK(bit >= 0 && bit < LEVEL_MACHINE_BITS);
    return machineLevel[bit];
}

// Answers for the machines passed in, but judges their upgrades by the current level's
// machineLevel, so a level has to be set up for the needed levels to mean anything.
bool Leveldata::IngredientSupported(unsigned int machines, enIngredientType ingredient) {
    // Keeps the table lookup in bounds; INGREDIENT_NONE also ends here.
    if (ingredient < 0 || ingredient >= NUM_SUPPLIED_INGREDIENTS)
        return false;
    const IngredientSource& source = ingredientSources[ingredient];
    // One machine has to be both asked for and far enough upgraded. INGREDIENT_DOUBLE_CONE_1 needs
    // level 2, so with both cone machines asked at levels 1 and 2 the second one decides. A needed
    // level of 0 passes even for a machine not owned, whereas INGREDIENT_EXTRA_1 needs 1 and so an
    // owned machine.
    for (int bit = 0; bit < LEVEL_MACHINE_BITS; bit++)
        if (hasMachine(source.machines & machines, bit) && machineLevel[bit] >= source.minLevel)
            return true;
    return false;
}

// The cap worked out at construction, from 2 to 5; 0 before the first level is set up.
int Leveldata::MachineMaxNumIngredients() {
    return maxNumIngredients;
}
