/*
 * Draws cached bitmaps and text lines at stored positions. Setters only record state; draw reads
 * it later, so changes show at the next draw. Sprite borrows its surface from the image cache and
 * never frees it, while Textsprite hands its string to a DrawnText.
 */
#include "platform/sprite.h"

#include "platform/imagecache.h"

Sprite::Sprite() = default;

Sprite::Sprite(std::string path, SpriteAlign alignment, int x, int y)
    : alignment(alignment), x(x), y(y), visible(true) {
    setBitmap(path);
}

Sprite::~Sprite() = default;

void Sprite::setXY(int newX, int newY) {
    x = newX;
    y = newY;
}

void Sprite::show() {
    visible = true;
}
void Sprite::hide() {
    visible = false;
}
void Sprite::setAlignment(SpriteAlign newAlignment) {
    alignment = newAlignment;
}

// Many owners set the same bitmap every frame; only a change, or a picture that could not be
// loaded, goes to the cache.
void Sprite::setBitmap(const std::string& path) {
    if (bitmap && path == bitmapPath)
        return;
    bitmap = imageCacheGet(path);
    // The path is recorded even when the load gave null; the bitmap test above then makes the next
    // call try again.
    bitmapPath = path;
}

void Sprite::draw(SDL_Surface* surface) {
    if (!visible || !bitmap)
        return;
    int left = x;
    int top = y;
    // The anchor is the point of the picture that lands on x, y. A 40 by 20 bitmap at 100, 100
    // starts at 80, 90 when centered and at 80, 80 when bottom-centered.
    switch (alignment) {
    case SPRITE_ALIGN_CENTER:
        left = x - bitmap->w / 2;
        top = y - bitmap->h / 2;
        break;
    case SPRITE_ALIGN_MIDDLE_LEFT:
        top = y - bitmap->h / 2;
        break;
    case SPRITE_ALIGN_BOTTOM_CENTER:
        left = x - bitmap->w / 2;
        top = y - bitmap->h;
        break;
    default:
        break;
    }
    // A fresh rectangle per draw, because SDL writes the clipped result back into it.
    SDL_Rect to = {Sint16(left), Sint16(top), 0, 0};
    SDL_UpperBlit(bitmap, nullptr, surface, &to);
}

Textsprite::Textsprite() = default;
Textsprite::~Textsprite() = default;

void Textsprite::setXY(int newX, int newY) {
    x = newX;
    y = newY;
}

void Textsprite::show() {
    visible = true;
}
void Textsprite::hide() {
    visible = false;
}
void Textsprite::setAlignment(TextAlign newAlignment) {
    alignment = newAlignment;
}
void Textsprite::setText(std::string newText) {
    text = newText;
}

void Textsprite::draw(SDL_Surface* surface) {
    if (visible)
        drawn.draw(surface, text.c_str(), x, y, {255, 217, 4, 0});
}
