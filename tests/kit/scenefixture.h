#pragma once

#include "scene/gamescene.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/machineinstant.h"
#include "stand/machinetimebased.h"
#include "standins.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using Ingredients = std::vector<enIngredientType>;

// The ingredients of a product; none for no product.
Ingredients ingredientsOf(const Product* pProduct);

// Runs each test on a game scene of its own with the stand-in pictures and sounds, the clock
// pinned so that arrivals and orders repeat.
class SceneTest : public StandSoundTest {
  protected:
    static constexpr time_t PINNED_CLOCK = 1700000000;
    // Long enough that no customer comes during a test unless it asks for one.
    static constexpr int NO_ARRIVALS = 1000000;

    void SetUp() override;
    void TearDown() override;

    // A fresh level. Without arrivals no customer comes on its own; tests place their own.
    void startLevel(int level, bool arrivals = false);

    GameState frame(GameKey key = GAME_KEY_NONE);
    GameState clickAt(int x, int y);
    // Plain frames; the state of the last one.
    GameState runFrames(int count);

    // A customer that has just come to the counter place.
    Customer& arrive(int place);
    // A customer at the counter place waiting for this order.
    Customer& waitingFor(int place, std::initializer_list<enIngredientType> order);

    // Puts a counted product into the seller's hands.
    void hand(std::initializer_list<enIngredientType> ingredients);
    Ingredients held();
    // Selects the place as the cursor would.
    void select(int place);

    MachineTimeBased& timeBasedAt(int place);
    MachineInstant& instantAt(int place);
    Customer& customerAt(int place);

    // Whether the HUD draws exactly this text in place of its clock or its money.
    bool hudClockReads(const std::string& text);
    bool hudMoneyReads(const std::string& text);

    std::unique_ptr<Gameengine> engine;
    Scene* scene = nullptr; // the engine's
};

// Collects what the game prints on standard output while it lives.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    // Everything printed since the capture began; ends the capture.
    std::string text();

  private:
    bool capturing = true;
};
