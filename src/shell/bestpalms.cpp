/*
 * Carries the best palms of each night between an array and a small text file. Reading loads a
 * bounded amount and hands it to the strict parser, and a failure on the way yields the empty
 * list. Writing formats the array and replaces the file through the night state's helper. The
 * array counts nights from 0 and the text from 1, so both directions shift by one.
 */
#include "shell/bestpalms.h"

#include "base/decimal.h"
#include "shell/nightstate.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// A best of every night is a few hundred bytes; a bigger file is no list of bests.
constexpr std::streamsize MAX_FILE_SIZE = 4096;
// More than any night can pay.
constexpr long long MOST_PALMS = 1000000;
} // namespace

BestPalms bestpalmsNone() {
    BestPalms none;
    none.fill(BEST_PALMS_NONE);
    return none;
}

std::string bestpalmsPath(const std::string& nightFile) {
    return (std::filesystem::path(nightFile).parent_path() / "bestpalms").string();
}

std::string bestpalmsText(const BestPalms& best) {
    std::string text;
    for (int level = 0; level < LEVEL_COUNT; level++)
        if (best[level] != BEST_PALMS_NONE)
            text += std::to_string(level + 1) + " " + std::to_string(best[level]) + "\n";
    return text;
}

BestPalms bestpalmsParse(const std::string& text) {
    BestPalms best = bestpalmsNone();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string night, palms, more;
        long long nightValue = 0, palmsValue = 0;
        // The order matters: the night's range is checked before it indexes the array. A blank
        // line or a third word also discards the whole list.
        if (!(words >> night >> palms) || (words >> more) ||
            !decimalParse(night, 1, LEVEL_COUNT, nightValue) ||
            !decimalParse(palms, 0, MOST_PALMS, palmsValue) ||
            best[nightValue - 1] != BEST_PALMS_NONE)
            return bestpalmsNone();
        best[nightValue - 1] = static_cast<int>(palmsValue);
    }
    return best;
}

BestPalms bestpalmsRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return bestpalmsNone();
    // One byte over the limit tells a full-sized file from a longer one: 4096 bytes pass, a count
    // of 4097 is refused.
    std::string text(MAX_FILE_SIZE + 1, '\0');
    in.read(text.data(), MAX_FILE_SIZE + 1);
    if (in.bad() || in.gcount() > MAX_FILE_SIZE)
        return bestpalmsNone();
    text.resize(static_cast<size_t>(in.gcount()));
    return bestpalmsParse(text);
}

bool bestpalmsWrite(const std::string& path, const BestPalms& best, std::string& problem) {
    return nightstateReplaceFile(path, bestpalmsText(best), "the best palms", problem);
}

bool bestpalmsRecord(BestPalms& best, int level, int palms) {
    if (level < 0 || level >= LEVEL_COUNT || palms <= best[level])
        return false;
    // Looked up before the overwrite. A first result of 0 beats -1 and is stored, yet returns
    // false; a later 5 returns true.
    bool beaten = best[level] != BEST_PALMS_NONE;
    best[level] = palms;
    return beaten;
}
