/*
 * Turns canvases and SDL surfaces into BMP and PNG files. A canvas normally becomes a 24-bit
 * surface first, which is saved by SDL as BMP or unpacked to plain RGB rows for libpng. The
 * see-through variant skips the surface, because that has no alpha channel, and builds RGBA rows
 * straight from the ink codes. Both PNG routes end in writePng, which expects tightly packed rows
 * from top to bottom.
 */
#include "imagefile.h"

#include <cstdio>
#include <png.h>
#include <vector>

SDL_Surface* canvasSurface(const Canvas& canvas) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, canvas.width(), canvas.height(), 24,
                                                0x0000FF, 0x00FF00, 0xFF0000, 0);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are found by pitch, since SDL may pad them beyond three bytes a pixel.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const Ink& ink = inkOf(canvas.at(x, y));
            row[x * 3] = ink.r;
            row[x * 3 + 1] = ink.g;
            row[x * 3 + 2] = ink.b;
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

namespace {

// libpng reports errors by longjmp; everything it touches is set up before the jump point.
// pixels holds rows of RGB, or of RGBA when withAlpha.
bool writePng(const std::string& path, int width, int height, const std::vector<Uint8>& pixels,
              bool withAlpha = false) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const int channels = withAlpha ? 4 : 3;
    // The row pointers point into pixels without copying, so that buffer must stay unchanged until
    // the image is written. The cast is there because libpng takes non-const rows.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[std::size_t(y)] =
            const_cast<png_bytep>(pixels.data() + std::size_t(y * width * channels));
    // setjmp gives 0 on the first pass, so ok is true. An error in the calls below jumps back here
    // with a nonzero value, which makes ok false and leads to the message. The null checks come
    // first because png_jmpbuf needs a live struct.
    bool ok = png && info && !setjmp(png_jmpbuf(png));
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    } else {
        std::fprintf(stderr, "assetgen: libpng failed on %s\n", path.c_str());
    }
    // Reached after success and failure alike, so the libpng structs and the file are released on
    // both paths.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test keeps the subtraction from wrapping round when text is shorter than tail.
    // Case matters: a path ending in .PNG is saved as BMP.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool saveSurfacePng(SDL_Surface* surface, const std::string& path) {
    std::vector<Uint8> rgb(std::size_t(surface->w * surface->h * 3));
    SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
            Uint32 value = 0;
            // Puts a pixel of any depth together with its lowest byte first: bytes 10, 20, 30 in
            // hex become 0x302010. SDL_GetRGB then applies the surface's own masks or palette, and
            // any alpha is dropped.
            for (int b = 0; b < bpp; ++b)
                value |= Uint32(p[b]) << (8 * b);
            Uint8* out = &rgb[std::size_t((y * surface->w + x) * 3)];
            SDL_GetRGB(value, surface->format, &out[0], &out[1], &out[2]);
        }
    SDL_UnlockSurface(surface);
    return writePng(path, surface->w, surface->h, rgb);
}

bool saveCanvas(const Canvas& canvas, const std::string& path) {
    SDL_Surface* surface = canvasSurface(canvas);
    if (!surface) {
        std::fprintf(stderr, "assetgen: no surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    // The two writers report differently: SDL_SaveBMP returns 0 for success, saveSurfacePng
    // returns true.
    bool ok = endsWith(path, ".png") ? saveSurfacePng(surface, path)
                                     : SDL_SaveBMP(surface, path.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool saveCanvasSeeThroughPng(const Canvas& canvas, const std::string& path) {
    std::vector<Uint8> rgba;
    rgba.reserve(std::size_t(canvas.width() * canvas.height() * 4));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            char code = canvas.at(x, y);
            if (code == KEY) {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
                continue;
            }
            const Ink& ink = inkOf(code);
            rgba.insert(rgba.end(), {ink.r, ink.g, ink.b, 255});
        }
    return writePng(path, canvas.width(), canvas.height(), rgba, true);
}
