/*
 * Creates the directory named by its one argument and runs the asset writers into it in turn; the
 * first failure skips those after it and sets exit status 1.
 */
#include "generators.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    bool ok = writeImages(dir) && writeIcons(dir) && writeFont(dir) && writeSounds(dir) &&
              writeMusic(dir);
    return ok ? 0 : 1;
}
