#include "stand/trashcan.h"
#include "standins.h"
#include "testsupport.h"

namespace {

// The trash can shows the cursor like every place; only its flag decides the highlight.
class TrashcanTest : public StandAssetsTest {};

TEST_F(TrashcanTest, HighlightIsDrawnOverTheCanOnlyWhileSelected) {
    SDL_Surface* screen = testScreen();
    Trashcan can(screen, 214, 195);
    EXPECT_EQ(can.actorType, ACTOR_TYPE_TRASHCAN);
    const Rgb body = standAssetColour("assets/osd/machine6.bmp");
    const Rgb glow = standAssetColour("assets/osd/machine6_highlight.bmp");

    can.draw();
    EXPECT_EQ(pixelAt(screen, 214, 195), body);
    can.highlight();
    can.draw();
    EXPECT_EQ(pixelAt(screen, 214, 195), glow);
    can.dehighlight();
    can.draw();
    EXPECT_EQ(pixelAt(screen, 214, 195), body);
    EXPECT_TRUE(can.highlightSprite->visible) << "the sprite itself is never hidden";
}

} // namespace
