#include "stand/placegraph.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cursor is how the player reaches everything on the stand: it must follow the arrows,
// skip empty or locked places around the ring, and a click must pick the place drawn there.
class PlacesTest : public ::testing::Test {
  protected:
    // Puts a stand-in actor on each place given.
    void occupy(std::initializer_list<int> indices) {
        for (int index : indices)
            places[index].pActor = std::make_unique<Actor>(nullptr, 0, 0, ACTOR_TYPE_CUSTOMER);
    }

    int indexOf(const Place* place) {
        for (int i = 0; i < placesCount; i++)
            if (&places[i] == place)
                return i;
        return -1;
    }

    int move(GameKey key, int from) { return indexOf(moveCursor(places, key, &places[from])); }

    Places places = buildPlaces();
};

TEST_F(PlacesTest, TwelvePlacesWithTheirPositions) {
    ASSERT_EQ(places.size(), 12u);
    const Place& coneMachine = places[10];
    EXPECT_EQ(coneMachine.actorX, 42);
    EXPECT_EQ(coneMachine.actorY, 139);
    EXPECT_EQ(coneMachine.playerX, 89);
    EXPECT_EQ(coneMachine.playerY, 172);
    EXPECT_EQ(coneMachine.playerFacing, 0);
    EXPECT_EQ(places[3].playerFacing, 1);
    for (const Place& place : places) {
        EXPECT_LT(place.left, placesCount);
        EXPECT_LT(place.right, placesCount);
        EXPECT_LT(place.up, placesCount);
        EXPECT_LT(place.down, placesCount);
        EXPECT_EQ(place.pActor, nullptr);
    }
}

// Every scene builds its own stand: what stands on one does not show up on the next.
TEST_F(PlacesTest, EachBuildIsAnEmptyStandOfItsOwn) {
    occupy({10});
    Places next = buildPlaces();
    EXPECT_EQ(next[10].pActor, nullptr);
    EXPECT_EQ(next[10].actorX, places[10].actorX);
    EXPECT_NE(places[10].pActor, nullptr);
}

struct CursorCase {
    std::string name;
    std::vector<int> occupied;
    std::vector<int> locked;
    int from;
    GameKey key;
    int expected; // -1: nowhere to go
};

class CursorMoves : public PlacesTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoves, LandOnTheExpectedPlace) {
    const CursorCase& c = GetParam();
    for (int index : c.occupied)
        occupy({index});
    for (int index : c.locked)
        places[index].pActor->locked = true;
    EXPECT_EQ(move(c.key, c.from), c.expected);
}

// Level 0 has the cone machine on 10, a scoop machine on 5 and the trash can on 7.
const std::vector<int> LEVEL0 = {5, 7, 10};

INSTANTIATE_TEST_SUITE_P(
    Ring, CursorMoves,
    ::testing::Values(
        CursorCase{"NeighbourTakenDirectly", {10, 11}, {}, 10, GAME_KEY_UP, 11},
        CursorCase{"UpAndDownAtACustomerStayPut", {2, 10}, {}, 2, GAME_KEY_UP, 2},
        CursorCase{"DownAtACustomerStaysPut", {2, 10}, {}, 2, GAME_KEY_DOWN, 2},
        CursorCase{
            "UpFromTheConeMachineFindsTheFirstCustomer", {1, 3, 5, 7, 10}, {}, 10, GAME_KEY_UP, 1},
        CursorCase{
            "UpFromTheConeMachineSkipsALockedCustomer", {1, 3, 5, 7, 10}, {1}, 10, GAME_KEY_UP, 3},
        CursorCase{
            "UpFromTheConeMachineWithoutCustomersReachesTheScoops", LEVEL0, {}, 10, GAME_KEY_UP, 5},
        CursorCase{"LeftFromACustomerRunsBackToTheConeMachine", {0, 10}, {}, 0, GAME_KEY_LEFT, 10},
        CursorCase{"RightFromTheScoopMachineStaysOnIt", LEVEL0, {}, 5, GAME_KEY_RIGHT, 5},
        CursorCase{
            "LeftFromTheScoopMachineReachesTheConeMachine", LEVEL0, {}, 5, GAME_KEY_LEFT, 10},
        CursorCase{
            "DownFromTheScoopMachineSearchesOnToTheTrashCan", LEVEL0, {}, 5, GAME_KEY_DOWN, 7},
        // From place 0 the down key names 8, lower than 0 around the ring: 7 before 9.
        CursorCase{"DownFromTheFirstCustomerSearchesDownward", {0, 7, 9}, {}, 0, GAME_KEY_DOWN, 7},
        // From place 9 the up key names 10, higher: 11 before 8.
        CursorCase{"UpFromToppingMachineSearchesUpward", {8, 11}, {}, 9, GAME_KEY_UP, 11},
        CursorCase{"AloneTheRingComesBackToTheStart", {10}, {}, 10, GAME_KEY_RIGHT, 10},
        CursorCase{"LockedAndAloneThereIsNowhereToGo", {3}, {3}, 3, GAME_KEY_RIGHT, -1},
        CursorCase{"OtherKeysStayPut", {0}, {}, 0, GAME_KEY_ACTION, 0}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

struct HitCase {
    int x, y, expected;
};

class PointerHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(PointerHits, FirstRectangleInIndexOrderWins) {
    EXPECT_EQ(placeIndexAt(GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PointerHits,
                         ::testing::Values(HitCase{60, 84, 0},  // also inside place 11
                                           HitCase{60, 85, 11}, // below place 0
                                           HitCase{250, 80, 3}, // also inside place 4
                                           HitCase{260, 80, 4}, // right of place 3
                                           HitCase{54, 36, 0},  // corners are inside
                                           HitCase{88, 84, 0}, HitCase{53, 36, -1},
                                           HitCase{160, 145, -1}, HitCase{214, 195, 7},
                                           HitCase{90, 186, 8}, HitCase{42, 139, 10},
                                           HitCase{10, 10, -1}, HitCase{-1, -1, -1}));

// Where a player, or a test playing as one, clicks a place: the click must reach that place,
// overlapping rectangles included.
TEST(PlaceCentres, EachCentreHitsItsOwnPlace) {
    for (int place = 0; place < placesCount; place++)
        EXPECT_EQ(placeIndexAt(placeCentre(place).x, placeCentre(place).y), place);
}

} // namespace
