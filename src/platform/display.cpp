#include "platform/display.h"

#include "base/gameframe.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// The game's picture: 16-bit 5-6-5, whatever the window's depth.
constexpr int PICTURE_BITS = 16;
constexpr Uint32 PICTURE_RED_MASK = 0xF800;
constexpr Uint32 PICTURE_GREEN_MASK = 0x07E0;
constexpr Uint32 PICTURE_BLUE_MASK = 0x001F;
// Room a window needs beside its picture: the window manager's title bar and borders, and the
// desktop's own panels.
constexpr int WINDOW_FRAME_ROOM_X = 32;
constexpr int WINDOW_FRAME_ROOM_Y = 96;

SDL_Surface* gameSurface = nullptr;
SDL_Surface* window = nullptr;
Viewport viewport;
bool fullscreen = false;
int windowScale = 1;
// The desktop's size as it was before the game opened its first window; 0 by 0 when unknown.
bool desktopMeasured = false;
int desktopWidth = 0;
int desktopHeight = 0;
// The game's picture as the window shows it now, row after row without padding; empty when the
// window shows something else, as a new window does, so the next present draws everything.
std::vector<Uint8> shownPicture;

// The headless driver has no desktop. The classic library says so with 0 by 0; the one built
// on SDL 2 invents 1024 by 768, which would make --scale auto and fullscreen differ between them.
bool headlessDriver() {
    char name[32] = "";
    return SDL_VideoDriverName(name, sizeof name) && std::strcmp(name, "dummy") == 0;
}

bool desktopKnown() {
    return desktopWidth >= SCREEN_WIDTH && desktopHeight >= SCREEN_HEIGHT;
}

// Fullscreen covers the whole desktop at its own size, so the monitor keeps its mode; without a
// known desktop it takes the window's size. The window takes the desktop's own depth, so that
// no flip has to convert it; presenting converts the picture instead, on its way in.
bool setMode(bool full) {
    int width = SCREEN_WIDTH * windowScale;
    int height = SCREEN_HEIGHT * windowScale;
    Uint32 flags = SDL_SWSURFACE | SDL_ANYFORMAT;
    if (full) {
        flags |= SDL_FULLSCREEN;
        if (desktopKnown()) {
            width = desktopWidth;
            height = desktopHeight;
        }
    }
    // A failed mode change may already have closed the old window.
    shownPicture.clear();
    window = SDL_SetVideoMode(width, height, PICTURE_BITS, flags);
    if (!window)
        return false;
    fullscreen = full;
    viewport = full ? displayCentredViewport(width, height) : Viewport{windowScale, 0, 0};
    return true;
}

// The browser's SDL keeps every surface in its screen's format, whatever depth is asked for; the
// picture then shares the window's format.
SDL_Surface* newPicture() {
    const SDL_PixelFormat* format = displayPictureFormat();
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, PICTURE_BITS,
                             format->Rmask, format->Gmask, format->Bmask, 0);
    if (picture && picture->format->BitsPerPixel == PICTURE_BITS)
        return picture;
    SDL_FreeSurface(picture);
    format = window->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, format->BitsPerPixel,
                                format->Rmask, format->Gmask, format->Bmask, 0);
}

bool sameLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// The window's bytes for each of the 65,536 pixels a 16-bit picture can hold, as SDL's own
// conversion makes them, so the window shows exactly the colours a converting flip showed. Made
// again whenever the window's format changes, that is with a new video mode.
class WindowPixels {
  public:
    const Uint32* forFormats(const SDL_PixelFormat* picture, SDL_PixelFormat* window) {
        if (!(built && sameLayout(picture, &pictureLayout) && sameLayout(window, &windowLayout)))
            build(picture, window);
        return table.data();
    }

  private:
    static constexpr int SIDE = 256; // every 16-bit value once, in a square

    void build(const SDL_PixelFormat* picture, SDL_PixelFormat* window) {
        assert(picture->BytesPerPixel == 2 && "a table covers 16-bit pictures");
        SDL_Surface* every =
            SDL_CreateRGBSurface(SDL_SWSURFACE, SIDE, SIDE, PICTURE_BITS, picture->Rmask,
                                 picture->Gmask, picture->Bmask, picture->Amask);
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++)
                reinterpret_cast<Uint16*>(static_cast<Uint8*>(every->pixels) +
                                          y * every->pitch)[x] = Uint16(y * SIDE + x);
        SDL_Surface* converted = SDL_ConvertSurface(every, window, SDL_SWSURFACE);
        SDL_FreeSurface(every);
        assert(converted && "SDL converts a 16-bit picture to any window's format");
        const int bytes = converted->format->BytesPerPixel;
        table.assign(SIDE * SIDE, 0);
        SDL_LockSurface(converted);
        for (int y = 0; y < SIDE; y++) {
            const Uint8* row = static_cast<const Uint8*>(converted->pixels) + y * converted->pitch;
            for (int x = 0; x < SIDE; x++)
                std::memcpy(&table[y * SIDE + x], row + x * bytes, static_cast<size_t>(bytes));
        }
        SDL_UnlockSurface(converted);
        SDL_FreeSurface(converted);
        pictureLayout = *picture;
        windowLayout = *window;
        built = true;
    }

    std::vector<Uint32> table; // the window's bytes, at the start of each entry
    SDL_PixelFormat pictureLayout{};
    SDL_PixelFormat windowLayout{};
    bool built = false;
};

WindowPixels windowPixels;

// Writes each picture row of area once, enlarged, in the window's BYTES-byte pixels, and copies
// it for the other rows of the scale. windowPixelOf(row, x) gives the window's bytes for a
// picture pixel.
template <int BYTES, typename PixelOf>
void enlargeRows(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport,
                 const SDL_Rect& area, PixelOf windowPixelOf) {
    const int scale = viewport.scale;
    const size_t rowBytes = static_cast<size_t>(area.w * scale * BYTES);
    for (int y = area.y; y < area.y + area.h; y++) {
        const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        Uint8* firstRow = static_cast<Uint8*>(window->pixels) +
                          (viewport.top + y * scale) * window->pitch +
                          (viewport.left + area.x * scale) * BYTES;
        Uint8* to = firstRow;
        for (int x = area.x; x < area.x + area.w; x++) {
            const Uint32 pixel = windowPixelOf(from, x);
            for (int copy = 0; copy < scale; copy++, to += BYTES)
                std::memcpy(to, &pixel, BYTES);
        }
        for (int copy = 1; copy < scale; copy++)
            std::memcpy(firstRow + copy * window->pitch, firstRow, rowBytes);
    }
}

// table null: the picture is in the window's own format.
template <int BYTES>
void enlargeInto(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport,
                 const SDL_Rect& area, const Uint32* table) {
    if (table) {
        enlargeRows<BYTES>(picture, window, viewport, area, [table](const Uint8* row, int x) {
            return table[reinterpret_cast<const Uint16*>(row)[x]];
        });
        return;
    }
    enlargeRows<BYTES>(picture, window, viewport, area, [](const Uint8* row, int x) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * BYTES, BYTES);
        return pixel;
    });
}

// Draws the area of the picture into the window, enlarged at the viewport.
void enlargeArea(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport,
                 const SDL_Rect& area) {
    const bool sameFormat = sameLayout(picture->format, window->format);
    assert((sameFormat || picture->format->BytesPerPixel == 2) &&
           "a picture in another format than the window's is 16-bit");
    const Uint32* table =
        sameFormat ? nullptr : windowPixels.forFormats(picture->format, window->format);
    SDL_LockSurface(picture);
    SDL_LockSurface(window);
    if (sameFormat && viewport.scale == 1) {
        // The common window: a row is copied whole, not pixel by pixel.
        const int bytes = picture->format->BytesPerPixel;
        for (int y = area.y; y < area.y + area.h; y++)
            std::memcpy(static_cast<Uint8*>(window->pixels) + (viewport.top + y) * window->pitch +
                            (viewport.left + area.x) * bytes,
                        static_cast<const Uint8*>(picture->pixels) + y * picture->pitch +
                            area.x * bytes,
                        static_cast<size_t>(area.w * bytes));
    } else {
        switch (window->format->BytesPerPixel) {
        case 1:
            enlargeInto<1>(picture, window, viewport, area, table);
            break;
        case 2:
            enlargeInto<2>(picture, window, viewport, area, table);
            break;
        case 3:
            enlargeInto<3>(picture, window, viewport, area, table);
            break;
        default:
            enlargeInto<4>(picture, window, viewport, area, table);
            break;
        }
    }
    SDL_UnlockSurface(window);
    SDL_UnlockSurface(picture);
}

// Only the bands around the picture, so that no window pixel is written twice.
void blackenAround(SDL_Surface* window, const Viewport& viewport, int pictureWidth,
                   int pictureHeight) {
    const int right = viewport.left + pictureWidth;
    const int bottom = viewport.top + pictureHeight;
    SDL_Rect bands[] = {
        {0, 0, Uint16(window->w), Uint16(viewport.top)},
        {0, Sint16(bottom), Uint16(window->w), Uint16(window->h - bottom)},
        {0, Sint16(viewport.top), Uint16(viewport.left), Uint16(pictureHeight)},
        {Sint16(right), Sint16(viewport.top), Uint16(window->w - right), Uint16(pictureHeight)},
    };
    const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
    for (SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0)
            SDL_FillRect(window, &band, black);
}

// Changed bands fewer rows apart than this are joined: one update of a little more costs less
// than two.
constexpr int BAND_JOIN_ROWS = 4;
// A page in the browser copies the picture's canvas whole, which costs less there than finding
// what changed, and the picture's memory is not kept up to date for reading.
#ifdef __EMSCRIPTEN__
constexpr bool WINDOW_KEEPS_PICTURE = false;
#else
constexpr bool WINDOW_KEEPS_PICTURE = true;
#endif

// The parts of the picture the next present updates, kept to spare an allocation each frame.
std::vector<SDL_Rect> changedAreas;

size_t shownRowBytes(const SDL_Surface* picture) {
    return static_cast<size_t>(picture->w * picture->format->BytesPerPixel);
}

void rememberShown(SDL_Surface* picture) {
    const size_t rowBytes = shownRowBytes(picture);
    shownPicture.resize(rowBytes * static_cast<size_t>(picture->h));
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; y++)
        std::memcpy(shownPicture.data() + y * rowBytes,
                    static_cast<const Uint8*>(picture->pixels) + y * picture->pitch, rowBytes);
    SDL_UnlockSurface(picture);
}

// Finds where the picture differs from what the window shows, as bands of rows each as wide as
// the columns that changed in it, and takes the picture as shown.
void takeChangedAreas(SDL_Surface* picture) {
    const int bytes = picture->format->BytesPerPixel;
    const size_t rowBytes = shownRowBytes(picture);
    changedAreas.clear();
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; y++) {
        const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        Uint8* shown = shownPicture.data() + y * rowBytes;
        if (std::memcmp(row, shown, rowBytes) == 0)
            continue;
        size_t first = 0;
        while (row[first] == shown[first])
            first++;
        size_t last = rowBytes - 1;
        while (row[last] == shown[last])
            last--;
        std::memcpy(shown + first, row + first, last - first + 1);
        const int left = int(first) / bytes;
        const int right = int(last) / bytes + 1;
        if (!changedAreas.empty() &&
            y - (changedAreas.back().y + changedAreas.back().h) < BAND_JOIN_ROWS) {
            SDL_Rect& band = changedAreas.back();
            const int bandLeft = std::min<int>(band.x, left);
            const int bandRight = std::max<int>(band.x + band.w, right);
            band = {Sint16(bandLeft), band.y, Uint16(bandRight - bandLeft), Uint16(y + 1 - band.y)};
        } else {
            changedAreas.push_back({Sint16(left), Sint16(y), Uint16(right - left), 1});
        }
    }
    SDL_UnlockSurface(picture);
}
} // namespace

SDL_PixelFormat* displayPictureFormat() {
    // Kept for the whole run: every picture loaded is converted to it.
    static SDL_Surface* const sample =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, PICTURE_BITS, PICTURE_RED_MASK,
                             PICTURE_GREEN_MASK, PICTURE_BLUE_MASK, 0);
    return sample->format;
}

int displayFittingScale(int width, int height) {
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

int displayAutoScale(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return 1;
    int scale = displayFittingScale(desktopWidth - WINDOW_FRAME_ROOM_X,
                                    desktopHeight - WINDOW_FRAME_ROOM_Y);
    return std::min(scale, DISPLAY_MAX_SCALE);
}

Viewport displayCentredViewport(int width, int height) {
    int scale = displayFittingScale(width, height);
    return {scale, std::max(0, (width - SCREEN_WIDTH * scale) / 2),
            std::max(0, (height - SCREEN_HEIGHT * scale) / 2)};
}

void displayEnlarge(SDL_Surface* picture, SDL_Surface* window, const Viewport& viewport) {
    const int scale = viewport.scale;
    assert(scale >= 1 && viewport.left >= 0 && viewport.top >= 0 &&
           viewport.left + picture->w * scale <= window->w &&
           viewport.top + picture->h * scale <= window->h && "the picture lies inside the window");
    blackenAround(window, viewport, picture->w * scale, picture->h * scale);
    enlargeArea(picture, window, viewport, {0, 0, Uint16(picture->w), Uint16(picture->h)});
}

SDL_Surface* displayOpen(const DisplaySettings& settings) {
    // Only the desktop's size before the first mode is the desktop's: after it SDL reports the
    // window's.
    if (!desktopMeasured) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        bool real = info && !headlessDriver();
        desktopWidth = real ? info->current_w : 0;
        desktopHeight = real ? info->current_h : 0;
        desktopMeasured = true;
    }
    windowScale = settings.scale == DISPLAY_SCALE_AUTO
                      ? displayAutoScale(desktopWidth, desktopHeight)
                      : settings.scale;
    assert(windowScale >= 1 && windowScale <= DISPLAY_MAX_SCALE && "window scale in range");

    // A window coming back from fullscreen lands in the middle, not in a corner.
    setenv("SDL_VIDEO_CENTERED", "1", 0);
    if (!setMode(settings.fullscreen) && !(settings.fullscreen && setMode(false)))
        return nullptr;
    SDL_WM_SetCaption("Nightcone", nullptr);
    // The game keeps its picture whatever the window does.
    if (!gameSurface)
        gameSurface = newPicture();
    return gameSurface;
}

// A new window gets the whole picture and its black surroundings; after that the window keeps
// what it shows, and only the parts of the picture that changed are drawn and sent to the screen.
void displayPresent() {
    if (!window)
        return;
    if (shownPicture.empty() || !WINDOW_KEEPS_PICTURE) {
        displayEnlarge(gameSurface, window, viewport);
        SDL_Flip(window);
        if (WINDOW_KEEPS_PICTURE)
            rememberShown(gameSurface);
        return;
    }
    takeChangedAreas(gameSurface);
    if (changedAreas.empty())
        return;
    const int scale = viewport.scale;
    for (SDL_Rect& area : changedAreas) {
        enlargeArea(gameSurface, window, viewport, area);
        area = {Sint16(viewport.left + area.x * scale), Sint16(viewport.top + area.y * scale),
                Uint16(area.w * scale), Uint16(area.h * scale)};
    }
    SDL_UpdateRects(window, int(changedAreas.size()), changedAreas.data());
}

void displayToggleFullscreen() {
    if (setMode(!fullscreen))
        return;
    fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
    // The old mode worked a moment ago; without any there is nothing to show the game on.
    if (!setMode(fullscreen))
        fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
}

Viewport displayViewport() {
    return viewport;
}

SDL_Surface* displayWindow() {
    return window;
}
