/*
 * Answers each level query with a constant, whatever level, index or ingredient is passed, and
 * keeps no state between calls. GetLevel, GetCustomerFromIndex and GetOrderFromIndex return null,
 * so their callers must test the result before reading through it.
 */
#include "leveldata.h"

const LevelInfo dataLevelInfo = {21, 4, 5, 5, 3, nullptr};

Leveldata::Leveldata(int) {}
Leveldata::~Leveldata() = default;
void Leveldata::Deinit() {}
const LevelDef* Leveldata::GetLevel() {
    return nullptr;
}
int Leveldata::GetCustomerIndex(int) {
    return 0;
}
const CustomerDef* Leveldata::GetCustomerFromIndex(int) {
    return nullptr;
}
int Leveldata::GetOrderDifficultyIndex(int) {
    return 2;
}
const OrderDef* Leveldata::GetOrderFromIndex(int) {
    return nullptr;
}
int Leveldata::GetMachineMask() {
    return 0;
}
int Leveldata::GetNewMachineMask() {
    return 0;
}
int Leveldata::GetMachineLevel(int) {
    return 0;
}
bool Leveldata::IngredientSupported(unsigned int, enIngredientType) {
    return false;
}
int Leveldata::MachineMaxNumIngredients() {
    return 2;
}
