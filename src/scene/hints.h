#pragma once

#include "platform/inputkind.h"
#include "scene/scene.h"
#include "stand/placegraph.h"

#include <optional>

// What a hint tells the player to do next. The steps of serving come first, in the order the
// captions' table names them.
enum HintStep {
    HINT_TAKE_ORDER,
    HINT_BAKE_CONE,
    HINT_TAKE_PRODUCT,
    HINT_FILL_CONE,
    HINT_ADD_TOPPING,
    HINT_PICK, // an arm of the open selector
    HINT_SERVE,
    HINT_TRASH,
    HINT_THREE_ITEMS, // the first order of three things
    HINT_NEW_MACHINE, // a machine the player meets for the first time
};
constexpr int HINT_SERVING_STEPS = HINT_TRASH + 1;

// One hint: where to act and what for. A click at point does it; with keys, the cursor walks to
// place and the action key does it, or for a pick the arm's direction key.
struct Hint {
    HintStep step;
    int place;            // the place to work at; for a pick, the machine whose selector is open
    int arm = -1;         // for a pick: the selector slot to take
    int machineType = -1; // for a new machine
    ScreenPoint point;    // where to act, under the tip of the pointer
};

// What the player has learnt, kept between runs with --continue.
struct HintProgress {
    bool survivedANight = false;
    unsigned stepsDone = 0;   // a bit for each serving step done at its hint
    unsigned machinesMet = 0; // a bit for each MachineType
    bool threeItemsMet = false;
    bool mouseTold = false; // a key player was told that the mouse works too
};

inline bool operator==(const HintProgress& a, const HintProgress& b) {
    return a.survivedANight == b.survivedANight && a.stepsDone == b.stepsDone &&
           a.machinesMet == b.machinesMet && a.threeItemsMet == b.threeItemsMet &&
           a.mouseTold == b.mouseTold;
}
inline bool operator!=(const HintProgress& a, const HintProgress& b) {
    return !(a == b);
}

// The next step of serving on the stand, for whoever needs telling; none while the player can
// only wait (a machine at work, no customer yet) or nothing on the stand fits the orders.
std::optional<Hint> hintNextStep(const Scene& scene);

// The hints over the stand: every step of serving until the player has survived a night, and
// afterwards a step never done yet, each machine the first time it stands there and the first
// order of three things, for a few seconds each. The scene is only read; the hints take no
// input and no rule of the game asks them anything.
class Hints {
  public:
    // Looks at the scene after its frame: the hint of this frame, and what the last one taught.
    // kind: the input the player last used.
    void Watch(const Scene& scene, InputKind kind);
    // The hint to show now, or null.
    const Hint* Current() const { return current ? &*current : nullptr; }
    // Frames the current hint has been showing, for the pointer's bob.
    int ShownFrames() const { return shownFrames; }
    // Whether the captions tell a key player that a click does it too; for their first seconds.
    bool TellsMouse() const { return !progress.mouseTold; }

    void NightSurvived() { progress.survivedANight = true; }
    const HintProgress& Progress() const { return progress; }
    void SetProgress(const HintProgress& learnt) { progress = learnt; }

  private:
    std::optional<Hint> firstMeeting(const Scene& scene);
    void learnWhatWasNew();

    HintProgress progress;
    std::optional<Hint> current;
    int shownFrames = 0;
    int framesToldKeys = 0; // frames a key player has seen hints
};
