#include "platform/imagecache.h"

#include "platform/draw.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace {
// Made on the first picture, after the game has started SDL, so it is destroyed before SDL is
// shut down at exit.
std::unordered_map<std::string, SurfacePtr>& pictures() {
    static std::unordered_map<std::string, SurfacePtr> kept;
    return kept;
}

// The game's paths are relative to the working directory, so the same path names another file
// after a change of folder: a picture is kept under the file it came from.
std::string fileOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(path, error);
    return error ? path : file.lexically_normal().string();
}
} // namespace

SDL_Surface* imageCacheGet(const std::string& path) {
    const std::string file = fileOf(path);
    auto found = pictures().find(file);
    if (found != pictures().end())
        return found->second.get();
    SDL_Surface* loaded = load_image(path);
    if (loaded)
        pictures().emplace(file, loaded);
    return loaded;
}

size_t imageCacheSize() {
    return pictures().size();
}
