// Review pictures: every image at 2x with its name, and mock game scenes put together by the
// game's own drawing code (sprites and their anchors, product layouts, the HUD, floating text,
// popups and the font) from the pictures just painted, on a 16-bit screen like the handheld's,
// and the ingredients as players with each kind of colour vision see them.
#include "art.h"
#include "generators.h"
#include "imagefile.h"
#include "lettering.h"
#include "reviewcolourvision.h"
#include "reviewdrawing.h"

#include "base/gameframe.h"
#include "platform/assetdir.h"
#include "platform/draw.h"
#include "platform/sprite.h"
#include "platform/surfaceptr.h"
#include "rules/leveldata.h"
#include "rules/product.h"
#include "shell/intromenu.h"
#include "shell/popup.h"
#include "stand/customer.h"
#include "stand/floattext.h"
#include "stand/hud.h"
#include "stand/machinetimebased.h"
#include "stand/placegraph.h"
#include "stand/player.h"
#include "stand/selector.h"
#include "stand/shapes.h"

#include <SDL/SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A running level: four customers in their three moods with orders, every machine at work,
// the seller holding a double cone, the counter, the HUD and, when asked, the open selector.
void composeLevel(SDL_Surface* screen, int world, bool selectorOpen) {
    // The scene is painted from back to front, and later pictures cover earlier ones: customers,
    // back machines, seller, counter, front machines, selector, then the HUD and the floating
    // text.
    drawBackground(screen, "bg/world1_0.bmp");
    drawOsd(screen, "world" + std::to_string(world), SPRITE_ALIGN_TOP_LEFT,
            WORLD_PICTURE_TOP_LEFT.x, WORLD_PICTURE_TOP_LEFT.y);

    const Places stand = buildPlaces();
    // One customer at each counter place, the third one highlighted.
    struct Guest {
        const char* mood;
        std::vector<int> order;
    };
    const Guest guests[CUSTOMER_PLACES] = {
        {"happy", {0, 4, 8}},
        {"normal", {2, 5, 6, 9, 13}},
        {"angry", {1, 7, 12}},
        {"happy", {3, 4, 7, 11}},
    };
    for (int place = 0; place < CUSTOMER_PLACES; place++) {
        const Guest& g = guests[place];
        int x = stand[place].actorX;
        int y = stand[place].actorY;
        // The five looks rotate with the world, so the scenes differ: world 0 shows customers 1 to
        // 4, world 1 shows 2 to 5, and world 2 shows 3, 4, 5 and 1.
        std::string look = "customer" + std::to_string(1 + (world + place) % 5);
        // The highlight goes down before the customer, who then covers its middle. Machines do it
        // the other way round, with the highlight on top.
        if (place == 2)
            drawOsd(screen, look + "_highlight", SPRITE_ALIGN_BOTTOM_CENTER, x, y);
        drawOsd(screen, look + "_" + g.mood, SPRITE_ALIGN_BOTTOM_CENTER, x, y);
        const CustomerBubble bubble = customerBubbleAt(x, y);
        Sprite(bubble.bitmap, SPRITE_ALIGN_BOTTOM_CENTER, bubble.x, bubble.y).draw(screen);
        drawOrder(screen, g.order, bubble.orderX, bubble.orderY);
    }

    struct Machine {
        const char* name;
        int place;
        MachineType type;
        int timer;
        std::vector<int> product;
    };
    // Timer numbers pick the timer pictures by name, so 8 draws "timer8". The third machine has an
    // empty product and shows its timer alone.
    const Machine back[4] = {{"machine_1", CONE_2_PLACE, MACHINE_CONE_1, 8, {0}},
                             {"machine_2", SCOOP_2_PLACE, MACHINE_SCOOP_1, 3, {1, 6}},
                             {"machine_1", CONE_1_PLACE, MACHINE_CONE_1, 5, {}},
                             {"machine_2", SCOOP_1_PLACE, MACHINE_SCOOP_1, 8, {2, 4, 5}}};
    for (const Machine& m : back) {
        int x = stand[m.place].actorX;
        int y = stand[m.place].actorY;
        drawOsd(screen, std::string(m.name) + "_0", SPRITE_ALIGN_CENTER, x, y);
        if (m.place == CONE_1_PLACE)
            drawOsd(screen, std::string(m.name) + "_highlight", SPRITE_ALIGN_CENTER, x, y);
        // One call places both the timer and the product, from the machine's type and its centre.
        const MachineTimerPlace at = machineTimerAt(m.type, x, y);
        drawOsd(screen, "timer" + std::to_string(m.timer), SPRITE_ALIGN_CENTER, at.timerX,
                at.timerY);
        if (!m.product.empty())
            drawProduct(screen, m.product, at.productX, at.productY);
    }

    // The seller works on the second customer, holding a double cone.
    const Place& seller = stand[1];
    // A place has two points: actorX and actorY for the customer or machine there, playerX and
    // playerY for the seller serving it. The product in the seller's hand is offset from the
    // seller's point, so it follows when the place changes.
    drawOsd(screen, "player_left_holding", SPRITE_ALIGN_BOTTOM_CENTER, seller.playerX,
            seller.playerY);
    drawProduct(screen, {2, 7, 5, 10, 14}, seller.playerX + PLAYER_PRODUCT_DX,
                seller.playerY + PLAYER_PRODUCT_DY);
    // Drawn after the seller, the counter hides whatever part of the seller it overlaps; the front
    // machines come next, so they stand on it.
    drawOsd(screen, "lvl_base", SPRITE_ALIGN_TOP_LEFT, COUNTER_TOP_LEFT.x, COUNTER_TOP_LEFT.y);
    const std::pair<const char*, int> front[] = {{"machine_3_0", TOPPING_A_PLACE},
                                                 {"machine_4_0", TOPPING_B_PLACE},
                                                 {"machine5", EXTRA_PLACE},
                                                 {"machine6", TRASHCAN_PLACE}};
    for (const auto& [name, place] : front)
        drawOsd(screen, name, SPRITE_ALIGN_CENTER, stand[place].actorX, stand[place].actorY);

    if (selectorOpen) {
        drawOsd(screen, "selector_left", SPRITE_ALIGN_CENTER, SELECTOR_CENTRE.x, SELECTOR_CENTRE.y);
        for (int slot = 0; slot < SELECTOR_SLOTS; ++slot) {
            // Slots count from 0 but the pictures from 1: slot 0 shows "ingredient_2_1".
            const SelectorPoint arm = selectorOptionCentre(slot);
            drawOsd(screen, "ingredient_2_" + std::to_string(slot + 1), SPRITE_ALIGN_CENTER, arm.x,
                    arm.y);
        }
        drawProduct(screen, {0, 4}, SELECTOR_PRODUCT.x, SELECTOR_PRODUCT.y);
    }

    Hud hud(screen);
    hud.SetMoney(17);
    hud.SetMoneyGoal(30);
    hud.SetTime(9, 40);
    hud.SetTimeEnd(10, 0);
    hud.Show();
    Floattext payment(screen);
    payment.Spawn("3 +1", FLOAT_TEXT_STILL, 66, 60, 25, 0, 0);
    payment.Show();
}

// The pause menu, or the level-failed message of the last level, over the level.
void composePopup(SDL_Surface* screen, bool paused) {
    Popup popup(screen, 0, 0);
    if (paused) {
        popup.SetText(POPUP_TEXT_QUIT);
        popup.QuitSetText();
    } else {
        popup.SetText(POPUP_TEXT_LEVEL_FAILED);
        popup.LevelFailedSetText(LAST_LEVEL);
    }
    popup.Show();
}

// Every picture at 2x with its name under it, in rows as wide as the sheet.
bool writeContactSheet(const Pictures& pictures, const std::string& path) {
    // The sheet is made in two passes. The first only lays out the cells, because the surface
    // needs its full height before anything can be painted; the second paints each picture at the
    // cell of the same index.
    const int sheetWidth = 1320, gap = 10, label = 16;
    struct Cell {
        int x, y;
    };
    std::vector<Cell> cells;
    TTF_Font* font = TTF_OpenFont(GAME_FONT_SOURCE, 14);
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture& p : pictures) {
        int labelWidth = 0;
        // The label drops the path up to its first slash, so "bg/intro.bmp" reads "intro.bmp". A
        // path with no slash is kept whole, as npos + 1 wraps to 0.
        if (font)
            TTF_SizeText(font, p.path.substr(p.path.find('/') + 1).c_str(), &labelWidth, nullptr);
        // A cell is as wide as the wider of picture and label, so long names under small pictures
        // do not run into each other. A picture 20 wide with a label of 90 takes 90.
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
    // y is the top of the last row, so that row's height and one more gap close the sheet.
    SurfacePtr sheet(SDL_CreateRGBSurface(SDL_SWSURFACE, sheetWidth, y + rowHeight + gap, 32,
                                          0xFF0000, 0xFF00, 0xFF, 0));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 72, 70, 80));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Canvas& c = pictures[i].canvas;
        for (int py = 0; py < c.height(); ++py)
            for (int px = 0; px < c.width(); ++px) {
                // See-through pixels are skipped, which leaves the sheet's grey showing where the
                // game would show its background.
                if (c.at(px, py) == KEY)
                    continue;
                const Ink& ink = inkOf(c.at(px, py));
                SDL_Rect dot = {Sint16(cells[i].x + px * 2), Sint16(cells[i].y + py * 2), 2, 2};
                SDL_FillRect(sheet.get(), &dot, SDL_MapRGB(sheet->format, ink.r, ink.g, ink.b));
            }
        SDL_Color white = {235, 235, 235, 0};
        std::string name = pictures[i].path.substr(pictures[i].path.find('/') + 1);
        // Without the font the sheet is still made, only with no names on it.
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

// The game's drawing code reads ./assets; the review folder gets one, painted afresh, and is the
// working directory while the scenes are put together.
bool writeScenes(const std::filesystem::path& reviewDir) {
    // The pictures and the font are written before the working directory changes and before SDL
    // starts, so a failure here has nothing to undo.
    if (!writeImages((reviewDir / ASSETS_FOLDER).string()) ||
        !writeFont((reviewDir / ASSETS_FOLDER).string()))
        return false;
    // The dummy driver lets the scenes be drawn on a machine with no display. SDL reads the
    // variable when its video starts, so it must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "assetreview: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // SDL owns this surface and frees it in SDL_Quit, so it is kept as a plain pointer and not in
    // a SurfacePtr.
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, SDL_SWSURFACE);
    if (!screen) {
        std::fprintf(stderr, "assetreview: cannot open the screen: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    // From here to the change back, relative names are taken from the review folder; the scene
    // files below, named without a folder, land there too.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(reviewDir);
    fontInit();
    bool ok = true;
    auto save = [&](const std::string& name) {
        // The save stands left of the && so that it runs even after an earlier one failed: one bad
        // file does not cost the rest, and ok still ends false. The screen is then blacked out, so
        // no scene shows through the next.
        ok = saveSurfacePng(screen, name + ".png") && ok;
        SDL_FillRect(screen, nullptr, 0);
    };
    for (int world = 0; world < WORLDS; ++world) {
        // Only world 0 is shown with the selector open; it covers part of the scene, which the
        // other worlds show in full.
        composeLevel(screen, world, world == 0);
        save("mock_world" + std::to_string(world));
    }
    for (bool paused : {true, false}) {
        composeLevel(screen, 1, false);
        composePopup(screen, paused);
        save(paused ? "mock_pause" : "mock_failed");
    }
    drawBackground(screen, "bg/intro.bmp");
    const IntroButtonCorner& play = INTRO_BUTTON_TOP_LEFT[INTRO_BUTTON_PLAY];
    drawOsd(screen, "introbutton_play", SPRITE_ALIGN_TOP_LEFT, play.x, play.y);
    save("mock_intro");
    // This sheet is drawn on the same screen, so it has to come before SDL_Quit.
    ok = writeColourVisionSheet(screen, "colourvision_sheet.png") && ok;
    fontQuit();
    std::filesystem::current_path(previous);
    SDL_Quit();
    return ok;
}

} // namespace

bool writeReview(const std::string& reviewDir) {
    // A folder that exists already is no error, so the review can be run again over its earlier
    // output.
    std::error_code error;
    std::filesystem::create_directories(reviewDir, error);
    if (error) {
        std::fprintf(stderr, "assetreview: cannot create %s: %s\n", reviewDir.c_str(),
                     error.message().c_str());
        return false;
    }
    // SDL_ttf counts its initialisations, so it is started only when nobody has done so yet. The
    // contact sheet needs it before writeScenes has started SDL's video.
    if (!TTF_WasInit() && TTF_Init() != 0)
        return false;
    bool ok = writeContactSheet(allPictures(), reviewDir + "/contact_sheet.png");
    // The path is made absolute before writeScenes changes the working directory. The call stands
    // first in the && so the scenes are made even when the contact sheet failed.
    return writeScenes(std::filesystem::absolute(reviewDir)) && ok;
}
