/*
 * Builds the path of a game file from environment values passed in by the caller, and creates a
 * folder path one level at a time.
 */
#include "shell/xdgfolder.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
bool isAbsoluteFolder(const char* folder) {
    return folder && folder[0] == '/';
}
} // namespace

std::string xdgfolderFile(const char* xdgHome, const char* home, const char* underHome,
                          const char* file) {
    std::string folder;
    if (isAbsoluteFolder(xdgHome))
        folder = xdgHome;
    else if (isAbsoluteFolder(home))
        folder = std::string(home) + "/" + underHome;
    else
        return "";
    return folder + "/nightcone/" + file;
}

bool xdgfolderMake(const std::filesystem::path& folder, std::error_code& failure) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        // For /home/a this tries /, /home and /home/a in turn, since mkdir makes only the last
        // folder of a path.
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            failure = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    // EEXIST also comes back for a plain file, so the whole path is checked once more.
    if (!std::filesystem::is_directory(folder, failure)) {
        if (!failure)
            failure = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}
