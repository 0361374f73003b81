/*
 * Runs hand-built shift tallies through the function that words why a night failed, and compares
 * the whole sentence, singular and plural forms included. Each table row carries a tally, a goal
 * and the expected text; one parameterised test checks them all.
 */
#include "scene/shifttally.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CauseCase {
    const char* name;
    ShiftTally tally;
    // Shows in the text only when no mishap was counted: goal 6 with 4 palms gives "2 palms short
    // of the goal".
    int goal;
    const char* cause;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CauseCase; failures then print the case's name.
void PrintTo(const CauseCase& c, std::ostream* out) {
    *out << c.name;
}

// Customers gone include those served, so tally(1, 4, 1, 0) means 4 - 1 = 3 left angry. An
// openAtTimeUp of -1 stands for a clock that has not run out.
ShiftTally tally(int served, int gone, int refused, int openAtTimeUp, int palms = 0) {
    ShiftTally t;
    t.served = served;
    t.customersGone = gone;
    t.refused = refused;
    t.openAtTimeUp = openAtTimeUp;
    t.palms = palms;
    return t;
}

class LargestCause : public ::testing::TestWithParam<CauseCase> {};

// Ties resolve in the order angry, wrong product, open orders: tally(0, 2, 2, 2) counts two of
// each and expects the angry customers.
TEST_P(LargestCause, IsTheBiggestCountTiesToTheEarlier) {
    EXPECT_EQ(shifttallyLargestCause(GetParam().tally, GetParam().goal), GetParam().cause);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shifts, LargestCause, ::testing::Values(
    CauseCase{"AngryCustomers", tally(1, 4, 1, 0), 6, "3 customers left angry"},
    CauseCase{"OneAngryCustomer", tally(0, 1, 0, 0), 6, "1 customer left angry"},
    CauseCase{"WrongProducts", tally(2, 3, 4, 1), 6, "a wrong product served 4 times"},
    CauseCase{"OneWrongProduct", tally(2, 2, 1, 0), 6, "a wrong product served once"},
    CauseCase{"OpenOrders", tally(2, 3, 1, 2), 6, "the clock ran out with 2 orders open"},
    CauseCase{"OneOpenOrder", tally(2, 2, 0, 1), 6, "the clock ran out with 1 order open"},
    CauseCase{"AngryTiesWithWrong", tally(0, 2, 2, 2), 6, "2 customers left angry"},
    CauseCase{"WrongTiesWithOpen", tally(3, 3, 2, 2), 6, "a wrong product served 2 times"},
    // all served right and in time: only the palms fell short
    CauseCase{"NothingWentWrong", tally(2, 2, 0, 0, 4), 6, "2 palms short of the goal"},
    CauseCase{"OnePalmShort", tally(2, 2, 0, 0, 5), 6, "1 palm short of the goal"},
    // a shift that never reached its end counts no open orders
    CauseCase{"ClockNotOut", tally(0, 0, 0, -1), 6, "6 palms short of the goal"}));
// clang-format on

} // namespace
