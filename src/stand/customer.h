#pragma once

#include "platform/sprite.h"
#include "rules/leveldata.h"
#include "rules/product.h"
#include "stand/actor.h"
#include "stand/shapes.h"

#include <memory>

class Soundplayer;

typedef enCustomerType CustomerType;

enum CustomerMood {
    MOOD_HAPPY = 0,
    MOOD_NORMAL = 1,
    MOOD_ANGRY = 2,
};
constexpr int CUSTOMER_MOODS = 3;

enum CustomerState {
    CUSTOMER_ARRIVING = 0,            // settling in; patience does not run yet
    CUSTOMER_WAITING_TO_ORDER = 1,    // patience runs
    CUSTOMER_WAITING_FOR_PRODUCT = 2, // order shown; patience runs
    CUSTOMER_TO_LEAVE = 3,            // served or out of patience; locked on the next update
    CUSTOMER_LEAVING = 4,             // finished after a short delay
};

// Where a customer standing with its feet at (x, y) shows its speech bubble and its order. Each
// counter place has its own side, so that neighbouring bubbles do not cover each other.
struct CustomerBubble {
    const char* bitmap;
    int x, y;           // the bubble's bottom centre
    int orderX, orderY; // the order's middle left
};
CustomerBubble customerBubbleAt(int x, int y);
// How far above the feet the bubble's bottom and the order's middle are; the refusal's cross sits
// on the middle of the order, and the storm cloud hangs over the head.
constexpr int CUSTOMER_BUBBLE_ABOVE_FEET = 40;
constexpr int CUSTOMER_ORDER_ABOVE_FEET = 56;
constexpr int CUSTOMER_REFUSAL_ABOVE_FEET = 54;
constexpr int CUSTOMER_STORM_ABOVE_FEET = 36;

// A creature of the night at the counter: it settles in, waits for its order to be taken,
// shows it in a speech bubble and waits for it while its mood sinks from happy to angry, then
// leaves, paid and satisfied or out of patience without paying.
class Customer : public Actor {
  public:
    // patience: seconds of each mood stage; patienceCount: the number of stages, always 3.
    Customer(CustomerType type, SDL_Surface* screen, Soundplayer* soundplayer, int x, int y,
             int patience, int patienceCount);
    ~Customer() override;

    void update() override;
    void draw() override;
    void highlight() override;
    void dehighlight() override;

    bool HasOrdered();
    // Takes a random order for the level; only once, and never from a leaving customer.
    void TakeOrder(Leveldata* leveldata);
    // Serves the product: the customer takes what it ordered, pays and leaves, and the product
    // leaves play. Anything else it hands back with payment -1 and keeps waiting.
    Handover GiveProduct(std::unique_ptr<Product> pProduct, int* pPayment, int* pTips);

    CustomerType customerType;
    int mood = MOOD_HAPPY;
    int state = CUSTOMER_ARRIVING;
    int moodDurations[CUSTOMER_MOODS]; // frames of the happy, normal and angry stages
    int moodCountdown;                 // frames left in the current stage
    std::unique_ptr<Sprite> bodySprite;
    std::unique_ptr<Sprite> bubbleSprite;
    std::unique_ptr<Sprite> highlightSprite;
    // Seen only, never heard: a cross over the order while a product is handed back, and a
    // storm cloud over a customer leaving without paying.
    std::unique_ptr<Sprite> refusalSprite;
    std::unique_ptr<Sprite> stormSprite;
    int refusalCountdown = 0; // frames the refusal still shows
    int delayCounter;         // the arrival and leaving delays, counted in steps of 4
    CustomerBubble bubble;
    bool hasOrdered = false;
    Shapes orderShapes;
    std::unique_ptr<Product> order;

  private:
    void setMood(int newMood);
    void showRefusal();
};
