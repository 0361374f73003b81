#include "platform/imagecache.h"

#include "platform/draw.h"

#include <unordered_map>

namespace {
// Made on the first picture, after the game has started SDL, so it is destroyed before SDL is
// shut down at exit.
std::unordered_map<std::string, SurfacePtr>& pictures() {
    static std::unordered_map<std::string, SurfacePtr> kept;
    return kept;
}
} // namespace

SDL_Surface* imageCacheGet(const std::string& path) {
    auto found = pictures().find(path);
    if (found != pictures().end())
        return found->second.get();
    SDL_Surface* loaded = load_image(path);
    if (loaded)
        pictures().emplace(path, loaded);
    return loaded;
}

size_t imageCacheSize() {
    return pictures().size();
}
