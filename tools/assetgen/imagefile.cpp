/*
 * Turns canvases and SDL surfaces into picture files. A canvas bound for BMP or opaque PNG first
 * becomes an RGB surface, while the see-through PNG is built straight from the ink codes, as that
 * surface has no alpha. Both PNG routes meet in writePng, and every file is opened, flushed and
 * closed by writeChecked, which hands the open file to an encoder callback and reports failure as
 * false.
 */
#include "imagefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <png.h>
#include <vector>

SDL_Surface* canvasSurface(const Canvas& canvas) {
    // On a little-endian machine these masks make red the first byte of a pixel, which the byte
    // writes below rely on. The last mask, 0, means no alpha.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, canvas.width(), canvas.height(), 24,
                                                0x0000FF, 0x00FF00, 0xFF0000, 0);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond width * 3 bytes.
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

// Writes a file through write, which fails on a write it cannot make; a file that the disk did
// not take whole (a full disk) is named, removed and fails the build.
bool writeChecked(const std::string& path, const std::function<bool(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // Buffered writes can seem to succeed until the flush, so the flush counts as part of writing.
    bool written = write(file) && std::fflush(file) == 0 && !std::ferror(file);
    // Saved before fclose, which may change errno; a close error replaces it only if all went well
    // until then.
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), std::strerror(error));
        std::remove(path.c_str());
    }
    return written;
}

// libpng reports errors, a failed write among them, by a jump back to the setjmp; nothing
// here changes between the two but what libpng owns.
bool encodePng(png_structp png, png_infop info, FILE* file, int width, int height, png_bytepp rows,
               bool withAlpha) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// pixels holds rows of RGB, or of RGBA when withAlpha.
bool writePng(const std::string& path, int width, int height, const std::vector<Uint8>& pixels,
              bool withAlpha = false) {
    const int channels = withAlpha ? 4 : 3;
    // libpng wants a pointer to each row, so these point into pixels without copying: at width 4
    // with alpha, row 2 starts at byte 2 * 4 * 4 = 32. The cast is there because its row type is
    // not const.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[std::size_t(y)] =
            const_cast<png_bytep>(pixels.data() + std::size_t(y * width * channels));
    return writeChecked(path, [&](FILE* file) {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        bool encoded =
            png && info && encodePng(png, info, file, width, height, rows.data(), withAlpha);
        // Reached after success and failure alike; libpng accepts a null png or info here.
        png_destroy_write_struct(&png, &info);
        return encoded;
    });
}

bool writeBmp(SDL_Surface* surface, const std::string& path) {
    return writeChecked(path, [&](FILE* file) {
        // The 0 keeps SDL from closing the file, which belongs to writeChecked; the 1 below frees
        // just the SDL wrapper.
        SDL_RWops* out = SDL_RWFromFP(file, 0);
        return out && SDL_SaveBMP_RW(surface, out, 1) == 0;
    });
}

// The size test comes first, as the unsigned subtraction would wrap for a text shorter than the
// tail. Case matters: ".PNG" does not match ".png".
bool endsWith(const std::string& text, const std::string& tail) {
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
            // Gathers a pixel of any byte width, lowest byte first: bytes 0x10, 0x20, 0x30 give
            // 0x302010. SDL_GetRGB then decodes it by the surface's own format, so the output is
            // plain RGB whatever came in.
            Uint32 value = 0;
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
    bool ok = endsWith(path, ".png") ? saveSurfacePng(surface, path) : writeBmp(surface, path);
    SDL_FreeSurface(surface);
    return ok;
}

bool saveCanvasSeeThroughPng(const Canvas& canvas, const std::string& path) {
    std::vector<Uint8> rgba;
    rgba.reserve(std::size_t(canvas.width() * canvas.height() * 4));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            char code = canvas.at(x, y);
            // KEY is caught before the ink lookup, so its magenta never reaches the file, not even
            // under zero alpha.
            if (code == KEY) {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
                continue;
            }
            const Ink& ink = inkOf(code);
            rgba.insert(rgba.end(), {ink.r, ink.g, ink.b, 255});
        }
    return writePng(path, canvas.width(), canvas.height(), rgba, true);
}
