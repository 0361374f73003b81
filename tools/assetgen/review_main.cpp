// The asset review: a contact sheet of every picture and mock game scenes, put together by the
// game's own drawing code, for looking at the art; with --sounds, the figures of every sound,
// which fail the build when one is out of its target.
#include "generators.h"
#include "reviewsound.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sounds") == 0)
        return reviewSounds(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetreview REVIEW_DIR | --sounds SFX_DIR\n");
        return 2;
    }
    return writeReview(argv[1]) ? 0 : 1;
}
