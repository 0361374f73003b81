#pragma once

#include "rules/ingredient.h"

#include <cstdint>

// The five customer looks. Declared with the level table, whose customer lists name them.
enum enCustomerType {
    CUSTOMER_TYPE_1 = 0,
    CUSTOMER_TYPE_2 = 1,
    CUSTOMER_TYPE_3 = 2,
    CUSTOMER_TYPE_4 = 3,
    CUSTOMER_TYPE_5 = 4,
};

// Bits of a level's machine masks.
enum LevelMachineBit : uint32_t {
    LEVEL_MACHINE_CONE_2 = 0x01,
    LEVEL_MACHINE_CONE_1 = 0x02,
    LEVEL_MACHINE_SCOOP_2 = 0x04,
    LEVEL_MACHINE_SCOOP_1 = 0x08,
    LEVEL_MACHINE_TOPPING_A = 0x10,
    LEVEL_MACHINE_TOPPING_B = 0x20,
    LEVEL_MACHINE_EXTRA = 0x40,
    LEVEL_MACHINE_TRASHCAN = 0x80,
};
constexpr int LEVEL_MACHINE_BITS = 8;

struct OrderDef {
    int32_t frequency;      // percent of orders of this entry's size
    int32_t numIngredients; // informative only: entry j stands for size j + 2
};

struct CustomerDef {
    int32_t frequency; // percent of arriving customers of this look
    enCustomerType type;
    const int32_t* patience; // seconds; the first value is the one used
};

struct LevelDef {
    const OrderDef* orders;       // dataLevelInfo.numOrders entries, sizes 2 to 5
    const CustomerDef* customers; // dataLevelInfo.numCustomers entries, looks 0 to 4
    uint32_t machines;            // machines arriving in this level
    uint32_t upgrades;            // machines upgraded in this level
    uint32_t upgrades2;           // carried along, nothing reads it
    int32_t maxCustomers;
    int32_t spawnMin;   // seconds
    int32_t spawnMax;   // seconds, exclusive
    int32_t spawnDelay; // seconds
    int32_t duration;   // seconds of play
    int32_t timeStart;  // minutes since midnight
    int32_t timeEnd;    // minutes since midnight
    int32_t moneyGoal;
};

struct LevelInfo {
    int32_t numLevels;
    int32_t numOrders;
    int32_t numCustomers;
    int32_t numCustomerLooks;
    int32_t numPatienceValues;
    const LevelDef* levels;
};

// The campaign's levels, 0 to LAST_LEVEL; surviving the last completes the game.
constexpr int LEVEL_COUNT = 20;
constexpr int LAST_LEVEL = LEVEL_COUNT - 1;
// The levels come in worlds of five, each with its own picture and tune.
constexpr int LEVELS_PER_WORLD = 5;
constexpr int WORLDS = LEVEL_COUNT / LEVELS_PER_WORLD;

// The whole campaign: the LEVEL_COUNT rows played, then a spare copy of row 0.
extern const LevelInfo dataLevelInfo;

// Makes one level row current. The state is shared by the whole process: only the level
// constructed last is current, however many objects exist.
class Leveldata {
  public:
    explicit Leveldata(int level);
    virtual ~Leveldata();

    // No level is current afterwards; both masks read 0.
    void Deinit();

    const LevelDef* GetLevel();
    // Picks a position in the current row's customer list with the row's weights.
    int GetCustomerIndex(int random);
    const CustomerDef* GetCustomerFromIndex(int index);
    // Picks an order size, 2 to 5, with the row's weights.
    int GetOrderDifficultyIndex(int random);
    const OrderDef* GetOrderFromIndex(int index);

    int GetMachineMask();
    int GetNewMachineMask();
    // 0 for a machine bit not in the level, else 1 plus the upgrades it has had.
    int GetMachineLevel(int bit);
    // Whether the given machines, at their current levels, can supply the ingredient.
    bool IngredientSupported(unsigned int machines, enIngredientType ingredient);
    // The most priced ingredients a random order of this level may have.
    int MachineMaxNumIngredients();
};
