// Writes the tests' stand-in assets into the build tree, once per build: FOLDER/shell and
// FOLDER/stand, each holding an assets/ folder.
#include "standinwriter.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nightcone_standins FOLDER\n");
        return 2;
    }
    try {
        std::string folder = argv[1];
        writeShellAssets(folder + "/shell");
        writeStandAssets(folder + "/stand");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nightcone_standins: %s\n", error.what());
        return 1;
    }
    return 0;
}
