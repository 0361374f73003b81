/*
 * Runs one customer as a small state machine. update advances it frame by frame from arriving
 * through two waiting states to leaving and finished, while TakeOrder and GiveProduct are the
 * outside events that push it on; without them patience runs out and update sends the customer
 * away itself. One delay counter serves both arrival and departure, and one sound player is shared
 * by all customers.
 */
#include "stand/customer.h"

#include "base/check.h"
#include "base/gameframe.h"
#include "platform/assetdir.h"
#include "platform/soundplayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
// Body bitmaps by look * 3 + mood, and the highlight by look.
const std::string bodyBitmaps[5 * CUSTOMER_MOODS] = {
    ASSETS_DIR "osd/customer1_happy.bmp",  ASSETS_DIR "osd/customer1_normal.bmp",
    ASSETS_DIR "osd/customer1_angry.bmp",  ASSETS_DIR "osd/customer2_happy.bmp",
    ASSETS_DIR "osd/customer2_normal.bmp", ASSETS_DIR "osd/customer2_angry.bmp",
    ASSETS_DIR "osd/customer3_happy.bmp",  ASSETS_DIR "osd/customer3_normal.bmp",
    ASSETS_DIR "osd/customer3_angry.bmp",  ASSETS_DIR "osd/customer4_happy.bmp",
    ASSETS_DIR "osd/customer4_normal.bmp", ASSETS_DIR "osd/customer4_angry.bmp",
    ASSETS_DIR "osd/customer5_happy.bmp",  ASSETS_DIR "osd/customer5_normal.bmp",
    ASSETS_DIR "osd/customer5_angry.bmp",
};
const std::string highlightBitmaps[5] = {
    ASSETS_DIR "osd/customer1_highlight.bmp", ASSETS_DIR "osd/customer2_highlight.bmp",
    ASSETS_DIR "osd/customer3_highlight.bmp", ASSETS_DIR "osd/customer4_highlight.bmp",
    ASSETS_DIR "osd/customer5_highlight.bmp",
};

// Rows are searched from the first on, so xBelow must rise from row to row, and the last row needs
// INT32_MAX to end the search.
struct BubbleSide {
    int xBelow; // used for customers standing left of this x
    const char* bitmap;
    int offset; // added to x for the bubble and the order icons
};

// Each counter place gets its own side, so that neighbouring bubbles do not cover each other.
const BubbleSide bubbleSides[] = {
    {96, ASSETS_DIR "osd/speech_bubble_left_1.bmp", -22},
    {160, ASSETS_DIR "osd/speech_bubble_left_1.bmp", -8},
    {201, ASSETS_DIR "osd/speech_bubble_right_1.bmp", 8},
    {INT32_MAX, ASSETS_DIR "osd/speech_bubble_right_1.bmp", 22},
};

const char* const REFUSAL_BITMAP = ASSETS_DIR "osd/customer_refused.bmp";
const char* const STORM_BITMAP = ASSETS_DIR "osd/customer_storm.bmp";

// Counted down by DELAY_STEP per update: 45 is at 1 after 11 updates and runs out on the twelfth.
constexpr int ARRIVAL_DELAY = 45;
// About half a second: long enough to be seen at a glance, short enough to try again.
constexpr int REFUSAL_FRAMES = 15;
constexpr int DELAY_STEP = 4;

// Shared by every customer: the one handed to the latest.
Soundplayer* customerSoundplayer = nullptr;

void playSound(int effect) {
    if (customerSoundplayer)
        customerSoundplayer->playSound(effect);
}

} // namespace

CustomerBubble customerBubbleAt(int x, int y) {
    int side = 0;
    // A customer at x 100 passes 96 and stops at 160, so offset -8 puts its bubble at x 92. One at
    // exactly 160 takes the third row and shifts right to 168.
    while (x >= bubbleSides[side].xBelow)
        side++;
    int offset = bubbleSides[side].offset;
    return {bubbleSides[side].bitmap, x + offset, y - CUSTOMER_BUBBLE_ABOVE_FEET, x + offset,
            y - CUSTOMER_ORDER_ABOVE_FEET};
}

Customer::Customer(CustomerType type, SDL_Surface* screen, Soundplayer* soundplayer, int x, int y,
                   int patience, int patienceCount)
    : Actor(screen, x, y, ACTOR_TYPE_CUSTOMER), customerType(type), delayCounter(ARRIVAL_DELAY),
      bubble(customerBubbleAt(x, y)), orderShapes(SPRITE_ALIGN_MIDDLE_LEFT, false) {
    customerSoundplayer = soundplayer;
    CHECK(patienceCount == 3);
    CHECK(type >= CUSTOMER_TYPE_1 && type <= CUSTOMER_TYPE_5);
    for (int& stage : moodDurations)
        stage = patience * FRAMES_PER_SECOND;
    moodCountdown = moodDurations[MOOD_HAPPY];

    bubbleSprite =
        std::make_unique<Sprite>(bubble.bitmap, SPRITE_ALIGN_BOTTOM_CENTER, bubble.x, bubble.y);
    bubbleSprite->hide();
    // Three moods per look: type value 2 in mood 1 would be index 7, the third look's normal body.
    bodySprite = std::make_unique<Sprite>(bodyBitmaps[type * CUSTOMER_MOODS + MOOD_HAPPY],
                                          SPRITE_ALIGN_BOTTOM_CENTER, x, y);
    highlightSprite =
        std::make_unique<Sprite>(highlightBitmaps[type], SPRITE_ALIGN_BOTTOM_CENTER, x, y);
    highlightSprite->hide();
    refusalSprite = std::make_unique<Sprite>(REFUSAL_BITMAP, SPRITE_ALIGN_CENTER, bubble.x,
                                             y - CUSTOMER_REFUSAL_ABOVE_FEET);
    refusalSprite->hide();
    stormSprite = std::make_unique<Sprite>(STORM_BITMAP, SPRITE_ALIGN_BOTTOM_CENTER, x,
                                           y - CUSTOMER_STORM_ABOVE_FEET);
    stormSprite->hide();
}

Customer::~Customer() = default;

void Customer::update() {
    if (refusalCountdown > 0)
        showRefusal();
    switch (state) {
    case CUSTOMER_ARRIVING:
        delayCounter -= DELAY_STEP;
        if (delayCounter <= 0) {
            delayCounter = 0;
            state = CUSTOMER_WAITING_TO_ORDER;
        }
        break;
    case CUSTOMER_WAITING_TO_ORDER:
    case CUSTOMER_WAITING_FOR_PRODUCT:
        // Runs out the arrival delay of a customer whose order was taken while arriving.
        if (delayCounter > 0)
            delayCounter = std::max(0, delayCounter - DELAY_STEP);
        if (--moodCountdown > 0)
            break;
        if (mood == MOOD_ANGRY) {
            state = CUSTOMER_TO_LEAVE;
            playSound(SFX_CUSTOMER_LEAVES);
            // Only running out of patience shows the cloud; a served customer reaches the same
            // state through GiveProduct without it.
            stormSprite->show();
        } else {
            setMood(mood + 1);
            moodCountdown = moodDurations[mood];
        }
        break;
    case CUSTOMER_TO_LEAVE:
        locked = true;
        state = CUSTOMER_LEAVING;
        break;
    // Counts the delay back up: from 0 it takes 12 updates to reach 48, and the thirteenth sets
    // finished. A customer served before its arrival delay ran out starts higher and is gone
    // sooner.
    case CUSTOMER_LEAVING:
        if (delayCounter < ARRIVAL_DELAY)
            delayCounter += DELAY_STEP;
        else
            finished = true;
        break;
    }
}

void Customer::draw() {
    // Later sprites cover earlier ones: the highlight lies behind the body, and the cross must
    // come after the order it crosses out.
    highlightSprite->draw(screen);
    bodySprite->draw(screen);
    bubbleSprite->draw(screen);
    orderShapes.draw(screen);
    refusalSprite->draw(screen);
    stormSprite->draw(screen);
}

void Customer::highlight() {
    highlightSprite->show();
}

void Customer::dehighlight() {
    highlightSprite->hide();
}

bool Customer::HasOrdered() {
    return hasOrdered;
}

void Customer::TakeOrder(Leveldata* leveldata) {
    puts("in customer take order func...");
    // A second call finds the state already past these two and changes nothing, so the order on
    // show stays the one GiveProduct compares with.
    if (state != CUSTOMER_ARRIVING && state != CUSTOMER_WAITING_TO_ORDER)
        return;
    state = CUSTOMER_WAITING_TO_ORDER;

    order = std::make_unique<Product>();
    hasOrdered = true;
    order->CreateRandom(leveldata);
    order->SetOrderShapes(orderShapes.data(), bubble.orderX, bubble.orderY);

    // Taking the order cheers the customer up by one mood, or lengthens a happy stage.
    if (mood == MOOD_HAPPY)
        moodCountdown += moodDurations[MOOD_HAPPY];
    else
        setMood(mood - 1);

    bubbleSprite->show();
    state = CUSTOMER_WAITING_FOR_PRODUCT;
    playSound(SFX_TAKE_ORDER_SHORTER);
}

// The product is owned here during the call. On a match it is destroyed with the parameter, after
// its price and tip are read; on a refusal it moves back to the caller and *pTips keeps its old
// value. Before an order is taken, every product is refused.
Handover Customer::GiveProduct(std::unique_ptr<Product> pProduct, int* pPayment, int* pTips) {
    CHECK(pProduct);
    CHECK(pPayment);
    CHECK(pTips);
    if (order && pProduct->Compare(order.get())) {
        state = CUSTOMER_TO_LEAVE;
        playSound(SFX_SERVED_CORRECTLY);
        *pPayment = static_cast<int>(pProduct->CalculatePrice());
        *pTips = pProduct->GetList().back() == INGREDIENT_EXTRA_1 ? 1 : 0;
        return {true, nullptr};
    }
    playSound(SFX_SERVED_WRONG);
    refusalCountdown = REFUSAL_FRAMES;
    refusalSprite->show();
    *pPayment = -1;
    return {false, std::move(pProduct)};
}

// Counts one frame of the refusal: the cross shows and the customer shakes its head, a pixel
// to each side by turns, until the count runs out.
void Customer::showRefusal() {
    refusalCountdown--;
    // The count has just been lowered, so it runs from 14 to 0 here: 14 gives +1, 13 and 12 give
    // -1, 11 and 10 give +1, and so on. The final 0 gives no shift and puts the body back on x.
    int shake = refusalCountdown == 0 ? 0 : refusalCountdown / 2 % 2 ? 1 : -1;
    bodySprite->setXY(x + shake, y);
    highlightSprite->setXY(x + shake, y);
    if (refusalCountdown == 0)
        refusalSprite->hide();
}

// Leaves moodCountdown alone: update refills it after the mood sinks, while TakeOrder keeps what
// is left, so a normal customer with 20 frames to go becomes happy with 20 to go.
void Customer::setMood(int newMood) {
    mood = newMood;
    bodySprite->setBitmap(bodyBitmaps[customerType * CUSTOMER_MOODS + mood]);
}
