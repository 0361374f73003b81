#include "scene/hintpicture.h"

#include "base/assetpath.h"
#include "base/gameframe.h"
#include "platform/draw.h"
#include "platform/imagecache.h"

#include <algorithm>

namespace {
// The pointer bobs this many pixels, a full swing in BOB_FRAMES frames.
constexpr int BOB_PIXELS = 4;
constexpr int BOB_FRAMES = 16;
constexpr int CAPTION_MARGIN = 2;
// Where the pointer's tip rests: under a customer's feet, just above a machine's middle or an
// arm of the selector, so that it hides little of what it shows.
constexpr int CUSTOMER_FEET_Y = 84;
constexpr int TIP_ABOVE_MACHINE = 10;
constexpr int TIP_ABOVE_ARM = 4;

SDL_Surface* pictureOf(const char* stem) {
    return imageCacheGet(std::string(ASSETS_DIR "osd/hint_") + stem + ".bmp");
}

int widthOf(SDL_Surface* picture) {
    return picture ? picture->w : 0;
}

int heightOf(SDL_Surface* picture) {
    return picture ? picture->h : 0;
}

// Up and down in a triangle wave, so that the eye finds it.
int bobAt(int shownFrames) {
    int phase = shownFrames % BOB_FRAMES;
    int half = BOB_FRAMES / 2;
    return (phase < half ? phase : BOB_FRAMES - phase) * BOB_PIXELS / half;
}
} // namespace

HintCaption hintCaption(const Hint& hint, InputKind kind, bool mouseToo) {
    switch (hint.step) {
    case HINT_NEW_MACHINE:
        return {nullptr, &HINT_MACHINE_WORDS[hint.machineType]};
    case HINT_THREE_ITEMS:
        return {nullptr, &HINT_STEP_WORDS[hint.step]};
    default:
        break;
    }
    bool byDirection = hint.step == HINT_PICK && hint.arm >= 0 &&
                       (kind == INPUT_KIND_KEYS || kind == INPUT_KIND_PAD);
    const HintWords* word = byDirection                           ? &HINT_ARM_WORDS[hint.arm]
                            : mouseToo && kind == INPUT_KIND_KEYS ? &HINT_KEYS_OR_MOUSE_WORDS
                                                                  : &HINT_PRESS_WORDS[kind];
    return {word, &HINT_STEP_WORDS[hint.step]};
}

std::string hintCaptionText(const Hint& hint, InputKind kind, bool mouseToo) {
    HintCaption caption = hintCaption(hint, kind, mouseToo);
    std::string text = caption.word ? std::string(caption.word->text) + ": " : "";
    return text + caption.phrase->text;
}

void hintDraw(SDL_Surface* screen, const Hints& hints, InputKind kind) {
    const Hint* shown = hints.Current();
    if (!shown)
        return;
    const Hint& hint = *shown;
    HintCaption caption = hintCaption(hint, kind, hints.TellsMouse());
    SDL_Surface* word = caption.word ? pictureOf(caption.word->stem) : nullptr;
    SDL_Surface* phrase = pictureOf(caption.phrase->stem);
    int width = widthOf(word) + widthOf(phrase);
    int height = std::max(heightOf(word), heightOf(phrase));
    int left =
        std::clamp(hint.point.x - width / 2, CAPTION_MARGIN, SCREEN_WIDTH - CAPTION_MARGIN - width);
    int bob = bobAt(hints.ShownFrames());

    // A customer is shown from below, where neither the night sky nor its order is covered; the
    // rest from above, the caption over the pointer's highest swing.
    int top = 0;
    if (hint.step != HINT_PICK && hint.place < CUSTOMER_PLACES) {
        SDL_Surface* pointer = pictureOf(HINT_POINTER_UP_STEM);
        drawPicture(pointer, screen, hint.point.x - widthOf(pointer) / 2, CUSTOMER_FEET_Y + bob);
        top = CUSTOMER_FEET_Y + heightOf(pointer) + BOB_PIXELS;
    } else {
        SDL_Surface* pointer = pictureOf(HINT_POINTER_STEM);
        int tipY = hint.point.y - (hint.step == HINT_PICK ? TIP_ABOVE_ARM : TIP_ABOVE_MACHINE);
        drawPicture(pointer, screen, hint.point.x - widthOf(pointer) / 2,
                    tipY - heightOf(pointer) - bob);
        top = tipY - heightOf(pointer) - BOB_PIXELS - height;
    }
    drawPicture(word, screen, left, top);
    drawPicture(phrase, screen, left + widthOf(word), top);
}
