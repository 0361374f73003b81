/*
 * Gives each test a fresh engine and scene under a pinned clock, and lets it place customers,
 * products and the cursor directly before stepping frames through Gameengine::Update. HUD texts
 * are read back from pixels, by drawing the expected text at the same spot and comparing the
 * shapes. Products handed to the seller are counted, and the count is checked once the engine that
 * held them is gone.
 */
#include "scenefixture.h"

#include "base/wallclock.h"
#include "countedproduct.h"
#include "platform/draw.h"
#include "stand/hud.h"
#include "stand/player.h"
#include "testsupport.h"

#include <cstdio>
#include <stdexcept>

namespace {
// A text of the HUD: where it is drawn, in its own colour or, while it blinks, the flash colour.
struct HudArea {
    int x, y, w, h;
    Rgb colours[2];
};
constexpr HudArea CLOCK_AREA{142, 188, 60, 26, {{62, 49, 40}, {220, 24, 24}}};
constexpr HudArea MONEY_AREA{68, 213, 60, 27, {{240, 240, 240}, {255, 217, 4}}};

// The pixels of the area that are not black.
std::vector<bool> inkIn(SDL_Surface* surface, const HudArea& area) {
    // Filled row by row, so two results are equal only if the same shape stands at the same spot.
    std::vector<bool> ink;
    for (int y = area.y; y < area.y + area.h; y++)
        for (int x = area.x; x < area.x + area.w; x++)
            ink.push_back(!(pixelAt(surface, x, y) == testcolour::BLACK));
    return ink;
}

// Compares the ink of the text, in either of its colours.
bool hudAreaReads(Hud& hud, const HudArea& area, const std::string& text) {
    // Cleared before each drawing so that no earlier ink is compared. Whatever a test had on the
    // screen is lost.
    SDL_FillRect(testScreen(), nullptr, 0);
    hud.Show();
    std::vector<bool> shown = inkIn(testScreen(), area);
    for (const Rgb& colour : area.colours) {
        SDL_FillRect(testScreen(), nullptr, 0);
        drawText(testScreen(), text.c_str(), area.x, area.y, Uint8(colour.r), Uint8(colour.g),
                 Uint8(colour.b));
        if (shown == inkIn(testScreen(), area))
            return true;
    }
    return false;
}
} // namespace

Ingredients ingredientsOf(const Product* pProduct) {
    return pProduct ? pProduct->GetList() : Ingredients{};
}

// The clock is pinned before the engine is built, so construction already runs under the fixed
// time.
void SceneTest::SetUp() {
    StandSoundTest::SetUp();
    testFontInit();
    wallclockPin(PINNED_CLOCK);
    wallclockSetFrame(0);
    engine = std::make_unique<Gameengine>(testScreen(), soundplayer.get());
    scene = &engine->GetScene();
}

void SceneTest::TearDown() {
    // The engine goes first because its scene owns the products; only then does a count of 0 show
    // that each was freed. It also has to go before the base class takes down the sound player it
    // was given.
    engine.reset();
    scene = nullptr;
    wallclockUnpin();
    wallclockSetFrame(0);
    EXPECT_EQ(CountedProduct::live, 0) << "a product was lost or freed twice";
    // Keeps a wrong count in one test from failing the tests after it.
    CountedProduct::live = 0;
    StandSoundTest::TearDown();
}

void SceneTest::startLevel(int level, bool arrivals) {
    engine->ClearLevel();
    engine->CreateLevel(level);
    // Set after CreateLevel so that creating the level cannot replace it.
    if (!arrivals)
        scene->spawnCountdown = NO_ARRIVALS;
}

GameState SceneTest::frame(GameKey key) {
    // The coordinates -1, -1 stand for no click.
    return engine->Update(key, -1, -1);
}

GameState SceneTest::clickAt(int x, int y) {
    return engine->Update(GAME_KEY_NONE, x, y);
}

GameState SceneTest::runFrames(int count) {
    // With a count of 0 the scene's present state is returned.
    GameState state = scene->gameState;
    for (int i = 0; i < count; i++)
        state = frame();
    return state;
}

Customer& SceneTest::arrive(int place) {
    Place* counterPlace = &scene->places[place];
    EXPECT_EQ(counterPlace->pActor, nullptr);
    auto owned = std::make_unique<Customer>(CUSTOMER_TYPE_1, testScreen(), soundplayer.get(),
                                            counterPlace->actorX, counterPlace->actorY, 45, 3);
    // Taken before the move; the customer stays at the same address when the place takes
    // ownership.
    Customer* customer = owned.get();
    counterPlace->pActor = std::move(owned);
    // The customer is put in place by hand, so the count is raised by hand too; Standcheck
    // compares it with the customers at the counter.
    scene->customerCount++;
    return *customer;
}

Customer& SceneTest::waitingFor(int place, std::initializer_list<enIngredientType> order) {
    Customer& customer = arrive(place);
    customer.order = std::make_unique<Product>();
    for (enIngredientType ingredient : order)
        customer.order->AddIngredient(ingredient);
    // Order, flag and state are set together, so the customer skips the ordering and can be served
    // at once.
    customer.hasOrdered = true;
    customer.state = CUSTOMER_WAITING_FOR_PRODUCT;
    customer.delayCounter = 0;
    return customer;
}

void SceneTest::hand(std::initializer_list<enIngredientType> ingredients) {
    scene->pPlayer->GiveProduct(countedProduct(ingredients));
}

Ingredients SceneTest::held() {
    return ingredientsOf(scene->pPlayer->product.get());
}

void SceneTest::select(int place) {
    selectPlace(*scene, &scene->places[place]);
}

MachineTimeBased& SceneTest::timeBasedAt(int place) {
    auto* machine = dynamic_cast<MachineTimeBased*>(scene->places[place].pActor.get());
    // A wrong place throws, which fails the test with the place's number instead of handing out a
    // null reference.
    if (!machine)
        throw std::runtime_error("no time-based machine at place " + std::to_string(place));
    return *machine;
}

MachineInstant& SceneTest::instantAt(int place) {
    auto* machine = dynamic_cast<MachineInstant*>(scene->places[place].pActor.get());
    if (!machine)
        throw std::runtime_error("no instant machine at place " + std::to_string(place));
    return *machine;
}

Customer& SceneTest::customerAt(int place) {
    auto* customer = dynamic_cast<Customer*>(scene->places[place].pActor.get());
    if (!customer)
        throw std::runtime_error("no customer at place " + std::to_string(place));
    return *customer;
}

bool SceneTest::hudClockReads(const std::string& text) {
    return hudAreaReads(*scene->pHud, CLOCK_AREA, text);
}

bool SceneTest::hudMoneyReads(const std::string& text) {
    return hudAreaReads(*scene->pHud, MONEY_AREA, text);
}

TraceCapture::TraceCapture() {
    // Flushed first so that text still in the buffer does not land in the capture.
    fflush(stdout);
    testing::internal::CaptureStdout();
}

TraceCapture::~TraceCapture() {
    // Ends a capture the test left open, so that standard output is given back.
    text();
}

std::string TraceCapture::text() {
    if (!capturing)
        return "";
    // Cleared so that the capture ends only once; a later call, the destructor's included, gets an
    // empty string.
    capturing = false;
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
