/*
 * Shows one panel of game pictures as each kind of colour vision sees it. The panel is drawn once
 * on the game's screen and copied out as plain colours; every vision then recolours that same
 * copy, so the panels differ in nothing but the vision. They are stacked in one sheet, enlarged
 * and each under its name. The screen is only borrowed: its old content is lost, and it is left
 * black.
 */
#include "reviewcolourvision.h"

#include "colourvision.h"
#include "imagefile.h"
#include "lettering.h"
#include "reviewdrawing.h"

#include "rules/ingredient.h"
#include "stand/customer.h"

#include <SDL/SDL_ttf.h>
#include <vector>

namespace {

using colourvision::Srgb;
using colourvision::Vision;

// The panel is counted in screen pixels, ZOOM and LABEL_H in sheet pixels. The screen must be at
// least 320 by 180, since the copy reads that area with no check of the bounds.
constexpr int PANEL_W = 320, PANEL_H = 180, ZOOM = 3, LABEL_H = 24;

// Every ingredient by group, the wide sauces and the extra, four orders in bubbles and twelve
// products: each scoop, sauce and sprinkle on single and double cones. Below them the signs seen
// in place of a sound: an order refused, each look leaving angry, and the volume at silence, in
// the middle and at the top.
void composePanel(SDL_Surface* screen) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 72, 70, 80));
    for (int group = 0; group < 4; ++group)
        for (int k = 0; k < 4; ++k)
            drawOsd(screen, "ingredient_" + std::to_string(group + 1) + "_" + std::to_string(k + 1),
                    SPRITE_ALIGN_BOTTOM_CENTER, 14 + group * 78 + k * 17, 18);
    for (int k = 0; k < 4; ++k)
        drawOsd(screen, "ingredient_3_" + std::to_string(k + 1) + "_large",
                SPRITE_ALIGN_BOTTOM_CENTER, 20 + k * 28, 28);
    drawOsd(screen, "ingredient_5_1", SPRITE_ALIGN_BOTTOM_CENTER, 130, 30);

    const std::vector<int> orders[4] = {
        {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_1, INGREDIENT_TOPPING_B_1},
        {INGREDIENT_CONE_2, INGREDIENT_SCOOP_2, INGREDIENT_TOPPING_A_2, INGREDIENT_TOPPING_B_2},
        {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_4, INGREDIENT_TOPPING_A_4,
         INGREDIENT_EXTRA_1},
        {INGREDIENT_DOUBLE_CONE_2, INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_3, INGREDIENT_TOPPING_A_3,
         INGREDIENT_TOPPING_B_4}};
    for (int i = 0; i < 4; ++i) {
        int x = 40 + i * 80;
        drawOsd(screen, i % 2 ? "speech_bubble_right_1" : "speech_bubble_left_1",
                SPRITE_ALIGN_BOTTOM_CENTER, x, 66);
        drawOrder(screen, orders[i], x, 50);
    }

    for (int k = 0; k < 4; ++k) {
        // Adding k to the first ingredient of a group relies on the group's numbers following one
        // another.
        int scoop = INGREDIENT_SCOOP_1 + k;
        drawProduct(screen, {INGREDIENT_CONE_1, scoop, INGREDIENT_TOPPING_A_1 + k}, 14 + k * 26,
                    108);
        // The second scoop is the next one along, and % 4 wraps it: at k = 3 the fourth scoop is
        // paired with the first.
        drawProduct(screen,
                    {INGREDIENT_DOUBLE_CONE_1, scoop, INGREDIENT_SCOOP_1 + (k + 1) % 4,
                     INGREDIENT_TOPPING_A_1 + k},
                    122 + k * 26, 108);
        drawProduct(screen, {INGREDIENT_CONE_2, scoop, INGREDIENT_TOPPING_B_1 + k}, 230 + k * 26,
                    108);
    }

    // Customers' feet on the panel's bottom row, with the game's offsets above them.
    const int feet = 178;
    // Bubble, order and refusal share x = 40 and are drawn in that order, so the refusal lies over
    // the order it turns down.
    drawOsd(screen, "speech_bubble_left_1", SPRITE_ALIGN_BOTTOM_CENTER, 40,
            feet - CUSTOMER_BUBBLE_ABOVE_FEET);
    drawOrder(screen, orders[0], 40, feet - CUSTOMER_ORDER_ABOVE_FEET);
    drawOsd(screen, "customer_refused", SPRITE_ALIGN_CENTER, 40,
            feet - CUSTOMER_REFUSAL_ABOVE_FEET);
    for (int look = 0; look < 5; ++look) {
        int x = 92 + look * 36;
        drawOsd(screen, "customer" + std::to_string(look + 1) + "_angry",
                SPRITE_ALIGN_BOTTOM_CENTER, x, feet);
        drawOsd(screen, "customer_storm", SPRITE_ALIGN_BOTTOM_CENTER, x,
                feet - CUSTOMER_STORM_ABOVE_FEET);
    }
    // k * 4 names the pictures volume0, volume4 and volume8.
    for (int k = 0; k < 3; ++k)
        drawOsd(screen, "volume" + std::to_string(k * 4), SPRITE_ALIGN_TOP_LEFT, 262, 116 + k * 20);
}

// The caller holds the surface's lock. The pitch is in bytes, so the row is found on a byte
// pointer before the cast to whole pixels. Only 2 and 4 bytes per pixel are read properly;
// anything but 2 is taken as 4.
Srgb screenPixel(SDL_Surface* screen, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    Uint32 value = screen->format->BytesPerPixel == 2 ? reinterpret_cast<const Uint16*>(row)[x]
                                                      : reinterpret_cast<const Uint32*>(row)[x];
    Srgb colour;
    SDL_GetRGB(value, screen->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

} // namespace

bool writeColourVisionSheet(SDL_Surface* screen, const std::string& path) {
    composePanel(screen);
    // Filled row by row, so pixel (x, y) is found again at y * PANEL_W + x.
    std::vector<Srgb> panel;
    SDL_LockSurface(screen);
    for (int y = 0; y < PANEL_H; ++y)
        for (int x = 0; x < PANEL_W; ++x)
            panel.push_back(screenPixel(screen, x, y));
    SDL_UnlockSurface(screen);

    // One label strip and one enlarged panel: 24 + 180 * 3 = 564 rows for each vision.
    const int panelStride = LABEL_H + PANEL_H * ZOOM;
    SurfacePtr sheet(SDL_CreateRGBSurface(SDL_SWSURFACE, PANEL_W * ZOOM,
                                          panelStride * int(colourvision::ALL_VISIONS.size()), 32,
                                          0xFF0000, 0xFF00, 0xFF, 0));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 30, 30, 36));
    TTF_Font* font = TTF_OpenFont(GAME_FONT_SOURCE, 18);
    int top = 0;
    for (Vision vision : colourvision::ALL_VISIONS) {
        SDL_Color white = {235, 235, 235, 0};
        // With no font the label stays null and its strip empty, but the panels keep their places.
        SurfacePtr label(font ? TTF_RenderText_Blended(font, colourvision::nameOf(vision), white)
                              : nullptr);
        if (label) {
            SDL_Rect to = {4, Sint16(top + 2), 0, 0};
            SDL_BlitSurface(label.get(), nullptr, sheet.get(), &to);
        }
        for (int y = 0; y < PANEL_H; ++y)
            for (int x = 0; x < PANEL_W; ++x) {
                Srgb seen = colourvision::seenAs(vision, panel[std::size_t(y * PANEL_W + x)]);
                // Each panel pixel becomes a block of 3 by 3: x = 319 fills columns 957 to 959,
                // the last of the sheet's 960.
                SDL_Rect dot = {Sint16(x * ZOOM), Sint16(top + LABEL_H + y * ZOOM), ZOOM, ZOOM};
                SDL_FillRect(sheet.get(), &dot, SDL_MapRGB(sheet->format, seen.r, seen.g, seen.b));
            }
        top += panelStride;
    }
    if (font)
        TTF_CloseFont(font);
    SDL_FillRect(screen, nullptr, 0);
    return saveSurfacePng(sheet.get(), path);
}
