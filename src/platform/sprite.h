#pragma once

#include "platform/drawntext.h"

#include <SDL/SDL.h>
#include <string>

// Stored as int: an owner may hold any value, and every one other than 1 to 3 draws as top-left.
enum SpriteAlign : int {
    SPRITE_ALIGN_TOP_LEFT = 0,
    SPRITE_ALIGN_CENTER = 1,
    SPRITE_ALIGN_MIDDLE_LEFT = 2,
    SPRITE_ALIGN_BOTTOM_CENTER = 3,
};

// Stored by a Textsprite but never used to place the text.
enum TextAlign : int {
    TEXT_ALIGN_LEFT = 0,
    TEXT_ALIGN_CENTER = 1,
    TEXT_ALIGN_RIGHT = 2,
    TEXT_ALIGN_FLOAT = 3,
};

// A drawable image: a bitmap borrowed from the image cache, an anchor and a visibility flag.
class Sprite {
  public:
    Sprite();
    Sprite(std::string path, SpriteAlign alignment, int x, int y);
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void setXY(int x, int y);
    void show();
    void hide();
    void setAlignment(SpriteAlign alignment);
    // A failed load leaves the sprite without a bitmap.
    void setBitmap(const std::string& path);
    void draw(SDL_Surface* surface);

    SDL_Surface* bitmap = nullptr; // borrowed from the image cache
    std::string bitmapPath;        // where bitmap came from
    SpriteAlign alignment = SPRITE_ALIGN_TOP_LEFT;
    int x = 0;
    int y = 0;
    bool visible = true;
};

// One line of text in the game font, always in golden yellow, placed by its top-left corner.
class Textsprite {
  public:
    Textsprite();
    virtual ~Textsprite();

    void setXY(int x, int y);
    void show();
    void hide();
    void setAlignment(TextAlign alignment);
    void setText(std::string text);
    void draw(SDL_Surface* surface);

    std::string text;
    DrawnText drawn;
    TextAlign alignment = TEXT_ALIGN_LEFT;
    int x = 0;
    int y = 0;
    bool visible = true;
};
