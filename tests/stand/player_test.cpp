/*
 * Checks the seller's figure through its public state: the body sprite, the product it owns and
 * the product's shape sprites. GiveProduct moves a product into the hands, TakeProduct moves it
 * out, and ReturnProduct puts a refused one back. The body bitmap depends on both the facing and
 * whether something is carried, so tests check it after these changes. Shapes are placed relative
 * to the figure's position, 22 pixels left and 40 up, and have to follow when it moves. Live
 * product counts show that nothing carried is leaked.
 */
#include "countedproduct.h"
#include "scenefixture.h"
#include "stand/player.h"
#include "standins.h"
#include "testsupport.h"

#include <memory>

namespace {

// The seller carries the product in work between the machines and the customers: the figure
// must show which way it looks and whether its hands are full, carry the product above its
// head, and never lose or leak a product.
class PlayerTest : public StandAssetsTest {
  protected:
    static int visibleShapes(Player& player) {
        int visible = 0;
        for (int i = 0; i < PRODUCT_NUM_SHAPES; i++)
            visible += player.productShapes[i].visible ? 1 : 0;
        return visible;
    }
};

TEST_F(PlayerTest, LooksTheRightWayFromTheFirstUpdate) {
    // Facing 1 is right, yet the constructor leaves the left-facing bitmap in place; the facing
    // given takes effect on the first Update.
    Player player(testScreen(), 89, 172, 1);
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_left.bmp"));
    player.Update();
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_right.bmp"));
}

TEST_F(PlayerTest, EmptyHandsGiveNothing) {
    Player player(testScreen(), 89, 172, 0);
    // Taking from empty hands is allowed and returns null, leaving the figure in its empty-handed
    // bitmap.
    EXPECT_EQ(player.TakeProduct(), nullptr);
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_left.bmp"));
    EXPECT_EQ(visibleShapes(player), 0);
}

TEST_F(PlayerTest, CarriesAProductAboveItsHead) {
    Player player(testScreen(), 135, 148, 1);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_3}));
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_right_holding.bmp"));
    EXPECT_EQ(visibleShapes(player), 2);
    // The first shape sits at the fixed offset from the figure, here (113, 108), and higher
    // ingredients stack upward from it.
    EXPECT_EQ(player.productShapes[0].x, 135 - 22);
    EXPECT_EQ(player.productShapes[0].y, 148 - 40);
    EXPECT_TRUE(spriteShows(player.productShapes[1], "assets/osd/ingredient_2_3.bmp"));
}

TEST_F(PlayerTest, TheProductMovesWithTheFigure) {
    Player player(testScreen(), 89, 172, 0);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
    // Changes position and facing in one call while a product is held, so the body bitmap must
    // switch to the right-facing holding one, not the empty-handed one.
    player.Move(207, 172, 1);
    EXPECT_EQ(player.bodySprite->x, 207);
    EXPECT_EQ(player.bodySprite->y, 172);
    EXPECT_EQ(player.productShapes[0].x, 185);
    EXPECT_EQ(player.productShapes[0].y, 132);
    EXPECT_EQ(player.productShapes[1].x, 185);
    // The cone is at 172 - 40 = 132 and the scoop 12 pixels higher, at 120. Checking both shapes
    // shows that the whole stack moved, not just its base.
    EXPECT_EQ(player.productShapes[1].y, 120);
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_right_holding.bmp"));
}

TEST_F(PlayerTest, TakingTheProductHandsItOverAndEmptiesTheHands) {
    Player player(testScreen(), 89, 172, 0);
    auto product = countedProduct({INGREDIENT_CONE_1});
    Product* given = product.get();
    player.GiveProduct(std::move(product));
    std::unique_ptr<Product> taken = player.TakeProduct();
    EXPECT_EQ(taken.get(), given);
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_left.bmp"));
    EXPECT_EQ(visibleShapes(player), 0);
}

TEST_F(PlayerTest, AnAddedIngredientShowsAfterUpdateProduct) {
    Player player(testScreen(), 89, 172, 0);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
    // Changing the product directly does not touch the figure's sprites: the count stays at 2
    // until UpdateProduct lays the shapes out again. Code that alters a carried product has to
    // make that call itself.
    player.product->AddIngredient(INGREDIENT_EXTRA_1);
    EXPECT_EQ(visibleShapes(player), 2);
    player.UpdateProduct();
    EXPECT_EQ(visibleShapes(player), 3);
    EXPECT_TRUE(spriteShows(player.productShapes[2], "assets/osd/ingredient_5_1.bmp"));
}

// A customer who refuses what the seller offers hands it back: the seller holds it as before,
// and says nothing about it, for nothing was given.
TEST_F(PlayerTest, ARefusedProductComesBackAsItWas) {
    Player player(testScreen(), 135, 148, 1);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_3}));
    // Capturing starts after the product is given, so only the output of the take and the return
    // is checked.
    TraceCapture trace;
    // TakeProduct runs first, as the argument, and empties the hands; ReturnProduct then has to
    // restore the bitmap and the shapes from that state.
    player.ReturnProduct(player.TakeProduct());
    EXPECT_EQ(trace.text(), "");
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_right_holding.bmp"));
    EXPECT_EQ(visibleShapes(player), 2);
    EXPECT_EQ(player.productShapes[1].y, 148 - 40 - 12);
}

TEST_F(PlayerTest, TheFigureFreesWhatItCarries) {
    int before = CountedProduct::live;
    {
        // The inner scope ends the figure's life while it still holds the product, so the count
        // after the block shows whether the destructor freed it.
        Player player(testScreen(), 89, 172, 0);
        player.GiveProduct(countedProduct({INGREDIENT_CONE_2}));
        EXPECT_EQ(CountedProduct::live, before + 1);
    }
    EXPECT_EQ(CountedProduct::live, before);
}

TEST_F(PlayerTest, DrawsTheFigureAndTheProductAboveIt) {
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    Player player(screen, 100, 150, 0);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
    player.draw();
    // The figure (22 x 38) covers x 89..110, y 112..149; the cone (13 x 12) stands on
    // (78, 110) up to y 98, the scoop on top of it.
    EXPECT_EQ(pixelAt(screen, 100, 140), standAssetColour("assets/osd/player_left_holding.bmp"));
    // The stack is based at x 100 - 22 = 78, so a 13-pixel-wide cone covers x 72 to 84, and 84 is
    // its last column. Row 105 lies inside the cone and row 93, probed next, inside the scoop
    // above it.
    EXPECT_EQ(pixelAt(screen, 84, 105), standAssetColour("assets/osd/ingredient_1_1.bmp"));
    EXPECT_EQ(pixelAt(screen, 78, 93), standAssetColour("assets/osd/ingredient_2_1.bmp"));
}

// The hands hold one product: a new one replaces the one carried, which leaves play.
TEST_F(PlayerTest, ANewProductReplacesTheOneCarried) {
    int before = CountedProduct::live;
    Player player(testScreen(), 135, 148, 1);
    player.GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_3}));
    player.GiveProduct(countedProduct({INGREDIENT_CONE_2}));
    // One more than before, not two: the first product must already be gone while the second is
    // held.
    EXPECT_EQ(CountedProduct::live, before + 1);
    ASSERT_NE(player.product, nullptr);
    EXPECT_EQ(player.product->GetList(), std::vector<enIngredientType>{INGREDIENT_CONE_2});
    EXPECT_EQ(visibleShapes(player), 1);
    EXPECT_TRUE(spriteShows(*player.bodySprite, "assets/osd/player_right_holding.bmp"));
}

struct MoveCase {
    int x, y, facing;
};

class PlayerMoves : public PlayerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerMoves, WithinTheScreenIsAllowed) {
    Player player(testScreen(), 89, 172, 0);
    player.Move(GetParam().x, GetParam().y, GetParam().facing);
    EXPECT_EQ(player.posX, GetParam().x);
    EXPECT_EQ(player.posY, GetParam().y);
    EXPECT_EQ(player.facing, GetParam().facing);
}

// The smallest and largest coordinates that Move accepts; one step further, at x 0 or y 240, lies
// the failure checked by the death test.
INSTANTIATE_TEST_SUITE_P(Edges, PlayerMoves,
                         ::testing::Values(MoveCase{1, 1, 0}, MoveCase{319, 239, 1}));

class PlayerDeathTest : public PlayerTest {};

TEST_F(PlayerDeathTest, MovingOffTheScreenIsAProgrammingError) {
    Player player(testScreen(), 89, 172, 0);
    // EXPECT_DEATH runs the statement in a child process, so the figure here does not move and the
    // second check starts from the same state. The pattern is matched against the text of the
    // failed condition, so rewording that condition in Move breaks this test.
    EXPECT_DEATH(player.Move(0, 100, 0), "x > 0 && x < SCREEN_WIDTH");
    EXPECT_DEATH(player.Move(100, 240, 0), "y > 0 && y < SCREEN_HEIGHT");
}

TEST_F(PlayerDeathTest, GivingNoProductIsAProgrammingError) {
    Player player(testScreen(), 89, 172, 0);
    // Null is rejected on giving, unlike TakeProduct, which may return it. A caller has to check
    // what it took before passing it to GiveProduct.
    EXPECT_DEATH(player.GiveProduct(nullptr), "pProduct");
}

} // namespace
