// Review pictures: every image at 2x with its name, and mock game scenes put together from
// the pictures at the places the game draws them, on a 16-bit screen like the handheld's.
#include "art.h"
#include "generators.h"
#include "imagefile.h"
#include "lettering.h"

#include <SDL/SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

enum Anchor { TOP_LEFT, CENTER, MIDDLE_LEFT, BOTTOM_CENTER };

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

class Scene {
  public:
    explicit Scene(const Pictures& pictures)
        : pictures(pictures),
          screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0)),
          font(TTF_OpenFont(GAME_FONT_SOURCE, 20)) {}
    ~Scene() {
        if (font)
            TTF_CloseFont(font);
    }

    void draw(const std::string& name, Anchor anchor, int x, int y) {
        SDL_Surface* image = surface("osd/" + name + ".bmp");
        int left = x, top = y;
        if (anchor == CENTER || anchor == BOTTOM_CENTER)
            left = x - image->w / 2;
        if (anchor == CENTER || anchor == MIDDLE_LEFT)
            top = y - image->h / 2;
        if (anchor == BOTTOM_CENTER)
            top = y - image->h;
        SDL_Rect to = {Sint16(left), Sint16(top), 0, 0};
        SDL_BlitSurface(image, nullptr, screen.get(), &to);
    }
    void background(const std::string& path) {
        SDL_BlitSurface(surface(path), nullptr, screen.get(), nullptr);
    }
    void text(const char* line, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Color colour = {r, g, b, 0};
        SurfacePtr rendered(font ? TTF_RenderText_Blended(font, line, colour) : nullptr);
        if (!rendered)
            return;
        SDL_Rect to = {Sint16(x), Sint16(y), 0, 0};
        SDL_BlitSurface(rendered.get(), nullptr, screen.get(), &to);
    }

    // The game's product layout: stacked upward from (x, y), the two scoops of a double
    // cone side by side, everything after them in the wide bitmaps.
    void product(const std::vector<int>& ingredients, int x, int y) {
        static const int height[17] = {12, 12, 12, 4, 5, 5, 5, 5, 5, 5, 5, 5, 2, 2, 2, 2, 0};
        int pending = 0, dy = 0;
        bool wide = false;
        for (int d : ingredients) {
            int offset = 0;
            if (d == 2 || d == 3)
                pending = 1;
            else if (pending == 1 && d >= 4 && d <= 7) {
                pending = 2;
                offset = -6;
            } else if (pending == 2 && d >= 4 && d <= 7) {
                pending = 0;
                wide = true;
                offset = 6;
            }
            draw(ingredientName(d, wide), BOTTOM_CENTER, x + offset, y + dy);
            if (pending != 2)
                dy -= height[d];
        }
    }
    void order(const std::vector<int>& ingredients, int x, int y) {
        int x0 = x - 13 * int(ingredients.size()) / 2;
        for (std::size_t k = 0; k < ingredients.size(); ++k)
            draw(ingredientName(ingredients[k], false), MIDDLE_LEFT, x0 + 13 * int(k), y);
    }

    bool save(const std::string& path) { return saveSurfacePng(screen.get(), path); }

  private:
    static std::string ingredientName(int d, bool wide) {
        int group = d / 4 + 1, item = d % 4 + 1;
        if (group == 5)
            item = 1;
        std::string name = "ingredient_" + std::to_string(group) + "_" + std::to_string(item);
        return wide && group == 3 ? name + "_large" : name;
    }
    SDL_Surface* surface(const std::string& path) {
        auto found = cache.find(path);
        if (found != cache.end())
            return found->second.get();
        SDL_Surface* image = canvasSurface(pictureNamed(pictures, path));
        SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, 255, 0, 255));
        cache[path].reset(image);
        return image;
    }

    const Pictures& pictures;
    SurfacePtr screen;
    TTF_Font* font;
    std::map<std::string, SurfacePtr> cache;
};

// A running level: four customers in their three moods with orders, every machine at work,
// the seller holding a double cone, the counter, the HUD and, when asked, the open selector.
void composeLevel(Scene& scene, int world, bool selectorOpen) {
    scene.background("bg/world1_0.bmp");
    scene.draw("world" + std::to_string(world), TOP_LEFT, 36, 14);

    struct Guest {
        int x, look;
        const char* mood;
        const char* bubble;
        int offset;
        std::vector<int> order;
    };
    const Guest guests[4] = {
        {70, 1 + world % 5, "happy", "left", -22, {0, 4, 8}},
        {126, 1 + (world + 1) % 5, "normal", "left", -8, {2, 5, 6, 9, 13}},
        {180, 1 + (world + 2) % 5, "angry", "right", 8, {1, 7, 12}},
        {237, 1 + (world + 3) % 5, "happy", "right", 22, {3, 4, 7, 11}},
    };
    for (const Guest& g : guests) {
        if (g.x == 180)
            scene.draw("customer" + std::to_string(g.look) + "_highlight", BOTTOM_CENTER, g.x, 82);
        scene.draw("customer" + std::to_string(g.look) + "_" + g.mood, BOTTOM_CENTER, g.x, 82);
        scene.draw(std::string("speech_bubble_") + g.bubble + "_1", BOTTOM_CENTER, g.x + g.offset,
                   42);
        scene.order(g.order, g.x + g.offset, 26);
    }

    struct Machine {
        const char* name;
        int x, y, side, timer;
        std::vector<int> product;
    };
    const Machine back[4] = {{"machine_1", 48, 105, 10, 8, {0}},
                             {"machine_2", 272, 105, -10, 3, {1, 6}},
                             {"machine_1", 42, 139, 10, 5, {}},
                             {"machine_2", 277, 139, -10, 8, {2, 4, 5}}};
    for (const Machine& m : back) {
        scene.draw(std::string(m.name) + "_0", CENTER, m.x, m.y);
        if (m.y == 139 && m.x == 42)
            scene.draw(std::string(m.name) + "_highlight", CENTER, m.x, m.y);
        scene.draw("timer" + std::to_string(m.timer), CENTER, m.x + m.side, m.y - 16);
        if (!m.product.empty())
            scene.product(m.product, m.x + m.side, m.y - 6);
    }

    scene.draw("player_left_holding", BOTTOM_CENTER, 154, 148);
    scene.product({2, 7, 5, 10, 14}, 154 - 22, 148 - 40);
    scene.draw("lvl_base", TOP_LEFT, 70, 184);
    scene.draw("machine_3_0", CENTER, 39, 171);
    scene.draw("machine_4_0", CENTER, 272, 171);
    scene.draw("machine5", CENTER, 90, 186);
    scene.draw("machine6", CENTER, 214, 195);

    if (selectorOpen) {
        scene.draw("selector_left", CENTER, 160, 145);
        const int arms[4][2] = {{139, 145}, {181, 145}, {160, 124}, {160, 166}};
        for (int i = 0; i < 4; ++i)
            scene.draw("ingredient_2_" + std::to_string(i + 1), CENTER, arms[i][0], arms[i][1]);
        scene.product({0, 4}, 160, 157);
    }

    scene.text("17", 68, 213, 240, 240, 240);
    scene.text("09:40", 142, 188, 62, 49, 40);
    scene.text("10:00", 146, 215, 105, 97, 97);
    scene.text("30", 255, 213, 240, 240, 240);
    scene.text("3 +1", 66, 60, 255, 200, 40);
}

void composePopup(Scene& scene, bool paused) {
    scene.background("osd/popup.bmp");
    const Uint8 r = 100, g = 160, b = 230;
    if (paused) {
        scene.draw("popup_arrowright", CENTER, 60, 120);
        scene.text("Return to Game", 90, 80, r, g, b);
        scene.text("Restart Level", 90, 110, r, g, b);
        scene.text("Exit Game", 90, 140, r, g, b);
        scene.text("Game Paused", 60, 20, r, g, b);
        scene.text("Use ARROWS and select with B", 60, 200, r, g, b);
    } else {
        scene.text("You did not make enough", 78, 80, r, g, b);
        scene.text("bloody palms to complete level 20.", 44, 110, r, g, b);
        scene.text("Bad Luck!", 124, 20, r, g, b);
        scene.text("Press B to retry.", 103, 200, r, g, b);
    }
}

// Every picture at 2x with its name under it, in rows as wide as the sheet.
bool writeContactSheet(const Pictures& pictures, const std::string& path) {
    const int sheetWidth = 1320, gap = 10, label = 16;
    struct Cell {
        int x, y;
    };
    std::vector<Cell> cells;
    TTF_Font* font = TTF_OpenFont(GAME_FONT_SOURCE, 14);
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture& p : pictures) {
        int labelWidth = 0;
        if (font)
            TTF_SizeText(font, p.path.substr(p.path.find('/') + 1).c_str(), &labelWidth, nullptr);
        int w = std::max(p.canvas.width() * 2, labelWidth), h = p.canvas.height() * 2 + label;
        if (x + w > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cells.push_back({x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    SurfacePtr sheet(SDL_CreateRGBSurface(SDL_SWSURFACE, sheetWidth, y + rowHeight + gap, 32,
                                          0xFF0000, 0xFF00, 0xFF, 0));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 72, 70, 80));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Canvas& c = pictures[i].canvas;
        for (int py = 0; py < c.height(); ++py)
            for (int px = 0; px < c.width(); ++px) {
                if (c.at(px, py) == KEY)
                    continue;
                const Ink& ink = inkOf(c.at(px, py));
                SDL_Rect dot = {Sint16(cells[i].x + px * 2), Sint16(cells[i].y + py * 2), 2, 2};
                SDL_FillRect(sheet.get(), &dot, SDL_MapRGB(sheet->format, ink.r, ink.g, ink.b));
            }
        SDL_Color white = {235, 235, 235, 0};
        std::string name = pictures[i].path.substr(pictures[i].path.find('/') + 1);
        SurfacePtr text(font ? TTF_RenderText_Blended(font, name.c_str(), white) : nullptr);
        if (text) {
            SDL_Rect to = {Sint16(cells[i].x), Sint16(cells[i].y + c.height() * 2 + 1), 0, 0};
            SDL_BlitSurface(text.get(), nullptr, sheet.get(), &to);
        }
    }
    if (font)
        TTF_CloseFont(font);
    return saveSurfacePng(sheet.get(), path);
}

} // namespace

bool writeReview(const std::string& reviewDir) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        return false;
    Pictures pictures = allPictures();
    bool ok = writeContactSheet(pictures, reviewDir + "/contact_sheet.png");
    for (int world = 0; world < 4; ++world) {
        Scene scene(pictures);
        composeLevel(scene, world, world == 0);
        ok = scene.save(reviewDir + "/mock_world" + std::to_string(world) + ".png") && ok;
    }
    for (bool paused : {true, false}) {
        Scene scene(pictures);
        composeLevel(scene, 1, false);
        composePopup(scene, paused);
        ok = scene.save(reviewDir + (paused ? "/mock_pause.png" : "/mock_failed.png")) && ok;
    }
    Scene intro(pictures);
    intro.background("bg/intro.bmp");
    intro.draw("introbutton_play", TOP_LEFT, 25, 110);
    ok = intro.save(reviewDir + "/mock_intro.png") && ok;
    return ok;
}
