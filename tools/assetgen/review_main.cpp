// The asset review: a contact sheet of every picture and mock game scenes, put together by the
// game's own drawing code, for looking at the art.
#include "generators.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetreview REVIEW_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "assetreview: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    return writeReview(dir) ? 0 : 1;
}
