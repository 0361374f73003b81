#include "base/wallclock.h"
#include "e2erun.h"
#include "scene/actiondispatch.h"
#include "scenefixture.h"
#include "stand/selector.h"
#include "testsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The game's own pictures, as a player with the sound off meets them in the real binary: a
// refused product, a customer leaving angry, and the volume at silence and at full.
const Rgb CROSS_RED{226, 44, 52};
const Rgb CLOUD_STEEL{114, 118, 142};
const Rgb STEP_GOLD{255, 210, 70};
const Rgb PANEL_NAVY{30, 38, 86};

class SeenEndToEnd : public SceneTest {
  protected:
    std::string shot(const std::string& name) { return makeTempDir() + "/" + name + ".bmp"; }

    // Idle frames, as the binary runs them from frame 2 on, until the condition holds.
    void idleUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 20000 && !condition(); i++)
            clickFrame(-1, -1);
        ASSERT_TRUE(condition()) << "frame " << frame;
    }
    // A frame with a click at (x, y), or idle when x is -1, written down for the binary.
    void clickFrame(int x, int y) {
        wallclockSetFrame(frame);
        if (x >= 0)
            script += std::to_string(frame) + " motion " + std::to_string(x) + " " +
                      std::to_string(y) + "\n" + std::to_string(frame) + " press\n" +
                      std::to_string(frame) + " release\n";
        engine->Update(GAME_KEY_NONE, x, y);
        frame++;
    }
    void clickPlace(int place) { clickFrame(placeCentre(place).x, placeCentre(place).y); }
    Customer* firstCustomer() {
        for (int place = 0; place < CUSTOMER_PLACES; place++)
            if (auto* customer = dynamic_cast<Customer*>(scene->places[place].pActor.get()))
                return customer;
        return nullptr;
    }

    long frame = 2; // the intro's play key creates the level in frame 1
    std::string script = "1 key lctrl\n";
};

TEST_F(SeenEndToEnd, ARefusedProductAndAnAngryDepartureAreSeenAtTheCustomer) {
    startLevel(0, true);
    idleUntil([&] { return firstCustomer() && firstCustomer()->state != CUSTOMER_ARRIVING; });
    Customer* customer = firstCustomer();
    int place = 0;
    while (scene->places[place].pActor.get() != customer)
        place++;
    clickPlace(place); // takes the order

    // A plain cone, which no order is.
    clickPlace(CONE_1_PLACE);
    ASSERT_TRUE(scene->selectorActive);
    int slot = 0;
    while (scene->pSelector->options[slot] == INGREDIENT_NONE)
        slot++;
    const SelectorArm& arm = selectorArmOf(static_cast<SelectorSlot>(slot));
    clickFrame(arm.clickX, arm.clickY);
    idleUntil([&] { return !timeBasedAt(CONE_1_PLACE).IsWorking(); });
    clickPlace(CONE_1_PLACE);
    ASSERT_FALSE(held().empty());
    long refusedAt = frame;
    clickPlace(place);
    ASSERT_FALSE(held().empty()) << "the cone comes back";
    idleUntil([&] { return customer->state == CUSTOMER_TO_LEAVE; });
    long leftAt = frame - 1;
    const Place& at = scene->places[place];
    int bubbleX = customer->bubbleSprite->x;

    E2eRun game = E2eRun::inBuildDir();
    std::string refused = shot("refused"), left = shot("left");
    E2eResult result = game.runScript(
        script, {"--clock", std::to_string(PINNED_CLOCK), "--frames", std::to_string(leftAt + 2),
                 "--screenshot", std::to_string(refusedAt) + ":" + refused, "--screenshot",
                 std::to_string(leftAt) + ":" + left});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(bmpPixel(refused, bubbleX, at.actorY - 54), inScreenshot(CROSS_RED))
        << "the cross over the order";
    EXPECT_EQ(bmpPixel(left, at.actorX, at.actorY - 36 - 24 + 7), inScreenshot(CLOUD_STEEL))
        << "the storm cloud over the head";
}

// Four presses of Tab from the start reach silence; eight of Backspace reach the top.
TEST(VolumeEndToEnd, SilenceAndFullAreSeen) {
    E2eRun game = E2eRun::inBuildDir();
    std::string silence = makeTempDir() + "/silence.bmp", full = makeTempDir() + "/full.bmp";
    std::string script;
    for (int i = 1; i <= 4; i++)
        script += std::to_string(i) + " key tab\n";
    for (int i = 6; i <= 13; i++)
        script += std::to_string(i) + " key backspace\n";
    E2eResult result = game.runScript(
        script, {"--frames", "15", "--screenshot", "4:" + silence, "--screenshot", "13:" + full});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // The speaker's cross-out, and the top step of the bar.
    EXPECT_EQ(bmpPixel(silence, 265, 15), inScreenshot(CROSS_RED));
    EXPECT_EQ(bmpPixel(silence, 310, 10), inScreenshot(PANEL_NAVY));
    EXPECT_FALSE(bmpPixel(full, 265, 15) == inScreenshot(CROSS_RED));
    EXPECT_EQ(bmpPixel(full, 310, 10), inScreenshot(STEP_GOLD));
}

} // namespace
