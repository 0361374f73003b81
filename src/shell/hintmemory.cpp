#include "shell/hintmemory.h"

#include "shell/nightstate.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// A few short lines; anything longer is not this file.
constexpr std::streamsize MAX_FILE_SIZE = 256;
} // namespace

std::string hintmemoryPath(const std::string& nightPath) {
    return (std::filesystem::path(nightPath).parent_path() / "hints").string();
}

std::string hintmemoryText(const HintProgress& progress) {
    return "survived " + std::to_string(progress.survivedANight ? 1 : 0) + "\nsteps " +
           std::to_string(progress.stepsDone) + "\nmachines " +
           std::to_string(progress.machinesMet) + "\nthree " +
           std::to_string(progress.threeItemsMet ? 1 : 0) + "\n";
}

HintProgress hintmemoryParse(const std::string& text) {
    std::istringstream words(text);
    std::string survived, steps, machines, three;
    unsigned survivedValue = 0, threeValue = 0;
    HintProgress progress;
    if (!(words >> survived >> survivedValue >> steps >> progress.stepsDone >> machines >>
          progress.machinesMet >> three >> threeValue) ||
        survived != "survived" || steps != "steps" || machines != "machines" || three != "three" ||
        survivedValue > 1 || threeValue > 1)
        return HintProgress();
    progress.survivedANight = survivedValue == 1;
    progress.threeItemsMet = threeValue == 1;
    return progress;
}

HintProgress hintmemoryRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char text[MAX_FILE_SIZE + 1];
    in.read(text, sizeof text);
    if (!in.eof() || in.bad())
        return HintProgress();
    return hintmemoryParse(std::string(text, static_cast<size_t>(in.gcount())));
}

bool hintmemoryWrite(const std::string& path, const HintProgress& progress, std::string& problem) {
    return statefileReplace(path, hintmemoryText(progress), "the hints", problem);
}
