#include "generators.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    bool ok = writeImages(dir) && writeFont(dir) && writeSounds(dir) && writeMusic(dir);
    return ok ? 0 : 1;
}
