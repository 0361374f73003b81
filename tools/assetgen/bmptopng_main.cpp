// Writes a BMP picture again as a PNG, for the pictures of the game that the documentation
// shows, which the game's harness saves as BMP: bmptopng PICTURE.bmp PICTURE.png

#include "imagefile.h"

#include <SDL/SDL.h>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bmptopng PICTURE.bmp PICTURE.png\n");
        return 2;
    }
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "bmptopng: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    bool written = saveSurfacePng(picture, argv[2]);
    SDL_FreeSurface(picture);
    if (!written)
        std::fprintf(stderr, "bmptopng: cannot write %s\n", argv[2]);
    return written ? 0 : 1;
}
