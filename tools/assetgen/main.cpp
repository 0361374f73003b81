#include "generators.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    bool review = argc == 3 && std::strcmp(argv[1], "--review") == 0;
    if (argc != 2 && !review) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n       assetgen --review REVIEW_DIR\n");
        return 2;
    }
    std::string dir = argv[argc - 1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    bool ok = review ? writeReview(dir)
                     : writeImages(dir) && writeIcons(dir) && writeFont(dir) && writeSounds(dir) &&
                           writeMusic(dir);
    return ok ? 0 : 1;
}
