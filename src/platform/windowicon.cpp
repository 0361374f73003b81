#include "platform/windowicon.h"

#include "platform/assetdir.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

namespace {
// The menu entry's icon at the size window switchers show; its see-through corners stay so.
constexpr const char* WINDOW_ICON = ASSETS_DIR "icon/nightcone_64.png";
} // namespace

void windowiconSet() {
    // Like any missing picture, a missing icon is simply not shown: the desktop keeps its own.
    SDL_Surface* icon = IMG_Load(WINDOW_ICON);
    if (!icon)
        return;
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}
