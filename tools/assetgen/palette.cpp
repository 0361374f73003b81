/*
 * Holds the fixed table of inks and finds one by its character code. palette() hands out the list
 * in its written order, while inkOf() goes through an index of pointers built from that list on
 * its first call. The pointers stay valid because the list is constant and lives as long as the
 * program.
 */
#include "palette.h"

#include <array>
#include <cassert>

namespace {

// Kept out of the list, so palette() does not offer it as a paint, yet inkOf() still resolves it.
const Ink keyInk = {KEY, "key", 255, 0, 255};

// Night blues for the world, a warm ramp for the stand's light, and bright candy colours
// for the ice cream; the two HUD browns are the exact text colours the game draws with.
const std::vector<Ink> inks = {
    {'k', "ink", 20, 14, 30},      {'n', "night", 14, 20, 46},     {'b', "navy", 30, 38, 86},
    {'B', "blue", 54, 74, 150},    {'c', "sky", 100, 160, 230},    {'C', "ice", 180, 222, 248},
    {'w', "white", 248, 248, 240}, {'g', "silver", 182, 186, 202}, {'G', "steel", 114, 118, 142},
    {'d', "slate", 60, 62, 86},    {'Y', "lamp", 255, 246, 184},   {'y', "gold", 255, 210, 70},
    {'o', "orange", 244, 132, 36}, {'O', "rust", 170, 72, 24},     {'r', "red", 226, 44, 52},
    {'R', "blood", 124, 16, 40},   {'p', "pink", 250, 146, 186},   {'P', "purple", 142, 74, 178},
    {'v', "plum", 72, 34, 96},     {'V', "lilac", 198, 178, 234},  {'l', "lime", 134, 214, 80},
    {'L', "moss", 40, 112, 66},    {'m', "mint", 112, 226, 192},   {'e', "cream", 246, 230, 186},
    {'E', "tan", 206, 170, 116},   {'t', "waffle", 222, 154, 78},  {'T', "chocolate", 122, 66, 40},
    {'D', "umber", 62, 49, 40},    {'h', "ash", 105, 97, 97},      {'s', "skin", 252, 206, 172},
    {'S', "blush", 222, 130, 122}, {'W', "wood", 152, 92, 54},
};

} // namespace

const std::vector<Ink>& palette() {
    return inks;
}

const Ink& inkOf(char code) {
    static const std::array<const Ink*, 128> byCode = [] {
        std::array<const Ink*, 128> table{};
        table[static_cast<unsigned char>(KEY)] = &keyInk;
        // Codes must be ASCII and unique: a repeated code would silently replace the earlier
        // entry.
        for (const Ink& ink : inks)
            table[static_cast<unsigned char>(ink.code)] = &ink;
        return table;
    }();
    // The cast turns a negative char into 128 or more, which then gives null instead of an index
    // before the table.
    const Ink* ink =
        static_cast<unsigned char>(code) < 128 ? byCode[static_cast<unsigned char>(code)] : nullptr;
    assert(ink && "ink code is in the palette");
    return *ink;
}
