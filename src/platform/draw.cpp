#include "platform/draw.h"

#include "platform/assetdir.h"
#include "platform/display.h"

#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <cstdint>
#include <fstream>

namespace {
TTF_Font* gameFont = nullptr;
int gameFontGeneration = 0;
constexpr const char* FONT_PATH = ASSETS_DIR "font/shlop.ttf";
constexpr int FONT_SIZE = 20;
constexpr int BMP_FILE_HEADER_BYTES = 14;

// SDL_image reads a BMP's headers without checking that they are there, so a file cut short
// inside them loads as a picture of garbage. Such a file is no picture.
bool bmpHeadersCutShort(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[BMP_FILE_HEADER_BYTES + 4] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    std::streamsize got = in.gcount();
    if (got < 2 || head[0] != 'B' || head[1] != 'M')
        return false;
    if (got < std::streamsize(sizeof head))
        return true;
    const unsigned char* size = head + BMP_FILE_HEADER_BYTES;
    uint64_t infoHeaderBytes = size[0] | size[1] << 8 | size[2] << 16 | uint64_t(size[3]) << 24;
    in.seekg(0, std::ios::end);
    return uint64_t(in.tellg()) < BMP_FILE_HEADER_BYTES + infoHeaderBytes;
}
} // namespace

SDL_Surface* load_image(std::string path) {
    if (bmpHeadersCutShort(path))
        return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return nullptr;
    // In the game picture's format, not the window's: every blit is then a plain copy, and the
    // key is compared on the picture's 16-bit pixels, so near-magenta colours vanish too.
    SDL_Surface* converted = SDL_ConvertSurface(loaded, displayPictureFormat(), SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    // Run-length encoded, the key costs nothing on the transparent runs and the opaque ones are
    // copied whole; the picture comes out the same.
    if (converted)
        SDL_SetColorKey(converted, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                        SDL_MapRGB(converted->format, 255, 0, 255));
    return converted;
}

void drawSprite(SDL_Surface* src, SDL_Surface* dst, int srcX, int srcY, int dstX, int dstY,
                int width, int height) {
    SDL_Rect from = {Sint16(srcX), Sint16(srcY), Uint16(width), Uint16(height)};
    SDL_Rect to = {Sint16(dstX), Sint16(dstY), Uint16(width), Uint16(height)};
    SDL_UpperBlit(src, &from, dst, &to);
}

void drawPicture(SDL_Surface* picture, SDL_Surface* dst, int x, int y) {
    if (picture)
        drawSprite(picture, dst, 0, 0, x, y, picture->w, picture->h);
}

SDL_Surface* renderText(const char* text, SDL_Color colour) {
    if (!gameFont || !text)
        return nullptr;
    return TTF_RenderText_Blended(gameFont, text, colour);
}

void drawText(SDL_Surface* dst, const char* text, int x, int y, int red, int green, int blue) {
    SDL_Surface* rendered = renderText(text, {Uint8(red), Uint8(green), Uint8(blue), 0});
    drawPicture(rendered, dst, x, y);
    SDL_FreeSurface(rendered);
}

int fontGeneration() {
    return gameFontGeneration;
}

void fontInit() {
    TTF_Init();
    gameFont = TTF_OpenFont(FONT_PATH, FONT_SIZE);
    gameFontGeneration++;
}

void fontQuit() {
    if (gameFont)
        TTF_CloseFont(gameFont);
    gameFont = nullptr;
    gameFontGeneration++;
    TTF_Quit();
}
