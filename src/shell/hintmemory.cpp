/*
 * Stores the hints' progress as five named numbers in a fixed order and reads them back. The
 * writer and the parser must agree on names, order and bounds, as a mismatch makes the parser
 * return a default progress instead of a partial one. Reading and writing the file only wrap these
 * two.
 */
#include "shell/hintmemory.h"

#include "base/decimal.h"
#include "shell/nightstate.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// A few short lines; anything longer is not this file.
constexpr std::streamsize MAX_FILE_SIZE = 256;
// The steps and the machines are a few bits each.
constexpr long long MAX_BITS = 0xffff;
} // namespace

std::string hintmemoryPath(const std::string& nightPath) {
    return (std::filesystem::path(nightPath).parent_path() / "hints").string();
}

std::string hintmemoryText(const HintProgress& progress) {
    // The bit sets are written unclipped, but the parser takes at most 0xffff: a bit beyond the
    // sixteenth needs a higher MAX_BITS, or the whole file reads as nothing learnt.
    return "survived " + std::to_string(progress.survivedANight ? 1 : 0) + "\nsteps " +
           std::to_string(progress.stepsDone) + "\nmachines " +
           std::to_string(progress.machinesMet) + "\nthree " +
           std::to_string(progress.threeItemsMet ? 1 : 0) + "\nmouse " +
           std::to_string(progress.mouseTold ? 1 : 0) + "\n";
}

// Each line a name and a number within its bounds, in the order written.
HintProgress hintmemoryParse(const std::string& text) {
    // Each row's value is filled by the loop and picked up by index below, so a new row must keep
    // those indices in step.
    struct Line {
        const char* name;
        long long most;
        long long value;
    } lines[] = {{"survived", 1, 0},
                 {"steps", MAX_BITS, 0},
                 {"machines", MAX_BITS, 0},
                 {"three", 1, 0},
                 {"mouse", 1, 0}};
    std::istringstream words(text);
    for (Line& line : lines) {
        std::string name, number;
        if (!(words >> name >> number) || name != line.name ||
            !decimalParse(number, 0, line.most, line.value))
            return HintProgress();
    }
    std::string more;
    if (words >> more)
        return HintProgress();
    HintProgress progress;
    progress.survivedANight = lines[0].value == 1;
    progress.stepsDone = static_cast<unsigned>(lines[1].value);
    progress.machinesMet = static_cast<unsigned>(lines[2].value);
    progress.threeItemsMet = lines[3].value == 1;
    progress.mouseTold = lines[4].value == 1;
    return progress;
}

HintProgress hintmemoryRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char text[MAX_FILE_SIZE + 1];
    in.read(text, sizeof text);
    // The end must be met within the 257-byte buffer: 256 bytes reach it, 257 fill the buffer
    // first and are refused. A file that did not open never sets eof, so it ends here too.
    if (!in.eof() || in.bad())
        return HintProgress();
    return hintmemoryParse(std::string(text, static_cast<size_t>(in.gcount())));
}

bool hintmemoryWrite(const std::string& path, const HintProgress& progress, std::string& problem) {
    return nightstateReplaceFile(path, hintmemoryText(progress), "the hints", problem);
}
