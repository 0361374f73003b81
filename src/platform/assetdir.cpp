/*
 * Makes a folder that holds the assets the working directory, so that relative asset paths
 * resolve. Candidates come from the player's choice, the program's location and the build's
 * install folder, and are tried in order. Filesystem errors arrive as error codes, so an
 * unreadable folder is passed over.
 */
#include "platform/assetdir.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifndef NIGHTCONE_DATA_DIR
#define NIGHTCONE_DATA_DIR "/usr/local/share/nightcone"
#endif

namespace fs = std::filesystem;

namespace {
bool holdsAssets(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / ASSETS_FOLDER, error);
}
} // namespace

std::vector<fs::path> assetdirCandidates(const fs::path& programDir, const std::string& chosen) {
    if (!chosen.empty())
        return {chosen};
    if (!programDir.empty()) {
        // A program in /opt/game/bin gives /opt/game/share/nightcone.
        fs::path installed = (programDir.parent_path() / "share" / "nightcone").lexically_normal();
        if (holdsAssets(installed))
            return {installed};
    }
    std::vector<fs::path> candidates;
    std::error_code error;
    fs::path workDir = fs::current_path(error);
    candidates.push_back(error ? fs::path(".") : workDir);
    if (!programDir.empty())
        candidates.push_back(programDir);
    candidates.push_back(assetdirInstalled());
    return candidates;
}

fs::path assetdirProgramDir() {
    std::error_code error;
    // Linux's link to the running executable; without it the empty result drops both candidates
    // based on the program.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

std::string assetdirInstalled() {
    return NIGHTCONE_DATA_DIR;
}

std::optional<fs::path> assetdirEnter(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        if (!holdsAssets(folder))
            continue;
        std::error_code error;
        fs::current_path(folder, error);
        // A folder that holds assets but cannot be entered gives way to the next.
        if (!error)
            return folder;
    }
    return std::nullopt;
}

void assetdirEnterGameFolder(const std::string& chosen) {
    const char* fromEnvironment = getenv(ASSETDIR_ENVIRONMENT);
    // The argument wins over the environment; a variable set but empty counts as no choice.
    std::vector<fs::path> candidates = assetdirCandidates(
        assetdirProgramDir(), !chosen.empty() || !fromEnvironment ? chosen : fromEnvironment);
    if (assetdirEnter(candidates))
        return;
    std::string looked;
    for (const fs::path& folder : candidates)
        looked += (looked.empty() ? "" : ", ") + folder.string();
    fprintf(stderr, "nightcone: no assets folder found in %s\n", looked.c_str());
}
