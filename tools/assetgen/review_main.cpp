// The asset review: a contact sheet of every picture and mock game scenes, put together by the
// game's own drawing code, for looking at the art.
#include "generators.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetreview REVIEW_DIR\n");
        return 2;
    }
    return writeReview(argv[1]) ? 0 : 1;
}
