/*
 * Renders text with SDL_ttf and copies its shape onto a canvas in one ink. Fonts are opened on
 * first use at each size and shared by later calls.
 */
#include "lettering.h"

#include <SDL/SDL_ttf.h>
#include <cstdio>
#include <map>

const char* const GAME_FONT_SOURCE = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

namespace {

// Fonts stay open for the run, one per size, and are closed with the table at exit.
struct OpenFonts {
    std::map<int, TTF_Font*> bySize;
    ~OpenFonts() {
        for (auto& [size, font] : bySize)
            if (font)
                TTF_CloseFont(font);
    }
};

// A font that fails to open is stored as null, so the message appears once for each size and later
// calls get null at once.
TTF_Font* fontAt(int size) {
    static OpenFonts fonts;
    auto found = fonts.bySize.find(size);
    if (found != fonts.bySize.end())
        return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    TTF_Font* font = TTF_OpenFont(GAME_FONT_SOURCE, size);
    if (!font)
        std::fprintf(stderr, "assetgen: cannot open %s: %s\n", GAME_FONT_SOURCE, TTF_GetError());
    fonts.bySize[size] = font;
    return font;
}

} // namespace

Canvas lettering(const std::string& text, int size, char ink) {
    TTF_Font* font = fontAt(size);
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* rendered = font ? TTF_RenderText_Solid(font, text.c_str(), white) : nullptr;
    // Without a font or a rendering, the caller still gets a valid canvas: one KEY pixel.
    if (!rendered)
        return Canvas(1, 1);
    Canvas out(rendered->w, rendered->h);
    SDL_LockSurface(rendered);
    // Solid rendering gives one byte per pixel with 0 as background, so only the shape is used and
    // the white passed in never reaches the canvas.
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < rendered->w; ++x)
            if (static_cast<Uint8*>(rendered->pixels)[y * rendered->pitch + x] != 0)
                out.set(x, y, ink);
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    return out;
}
