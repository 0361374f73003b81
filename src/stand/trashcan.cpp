/*
 * Draws a fixed bitmap and, while highlight() has set the flag and dehighlight() has not cleared
 * it, a second one over it at the same point; update() is empty because nothing here changes with
 * time.
 */
#include "stand/trashcan.h"

#include "platform/assetdir.h"

Trashcan::Trashcan(SDL_Surface* screen, int x, int y)
    : Actor(screen, x, y, ACTOR_TYPE_TRASHCAN),
      machineSprite(
          std::make_unique<Sprite>(ASSETS_DIR "osd/machine6.bmp", SPRITE_ALIGN_CENTER, x, y)),
      highlightSprite(std::make_unique<Sprite>(ASSETS_DIR "osd/machine6_highlight.bmp",
                                               SPRITE_ALIGN_CENTER, x, y)) {}

Trashcan::~Trashcan() = default;

void Trashcan::update() {}

void Trashcan::draw() {
    machineSprite->draw(screen);
    if (highlighted)
        highlightSprite->draw(screen);
}

void Trashcan::highlight() {
    highlighted = true;
}

void Trashcan::dehighlight() {
    highlighted = false;
}
