#include "shell/nightstate.h"

#include "base/decimal.h"
#include "rules/leveldata.h"
#include "shell/printable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {
// A night is a few bytes; a bigger file is no night, and is not read whole.
constexpr std::streamsize MAX_FILE_SIZE = 4096;

std::string reason(const std::string& path, const std::string& what) {
    return printableText(path) + ": " + what;
}

bool isAbsoluteFolder(const char* folder) {
    return folder && folder[0] == '/';
}

// Writes all the text to the open file and to the disk; false with errno set.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return fsync(fd) == 0;
}
} // namespace

std::string nightstatePath(const char* stateHome, const char* home) {
    std::string folder;
    if (isAbsoluteFolder(stateHome))
        folder = stateHome;
    else if (isAbsoluteFolder(home))
        folder = std::string(home) + "/.local/state";
    else
        return "";
    return folder + "/nightcone/night";
}

std::optional<int> nightstateRead(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        bool missing = errno == ENOENT;
        problem = reason(path, missing ? "no night kept yet"
                                       : std::string("cannot read the night: ") + strerror(errno));
        return std::nullopt;
    }
    char text[MAX_FILE_SIZE + 1];
    in.read(text, sizeof text);
    std::string content(text, static_cast<size_t>(in.gcount()));
    if (in.bad() || std::filesystem::is_directory(path)) {
        problem = reason(path, "cannot read the night");
        return std::nullopt;
    }
    std::istringstream words(content);
    std::string night;
    std::string more;
    long long value = 0;
    if (!(words >> night) || (words >> more) || content.size() > MAX_FILE_SIZE ||
        !decimalParse(night, 1, LEVEL_COUNT, value)) {
        problem =
            reason(path, content.empty() ? "the file is empty"
                                         : printableQuoted(content) + " is no night from 1 to " +
                                               std::to_string(LEVEL_COUNT));
        return std::nullopt;
    }
    return static_cast<int>(value - 1);
}

bool nightstateReplaceFile(const std::string& path, const std::string& text, const char* what,
                           std::string& problem, void (*beforeReplace)()) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        problem = reason(folder.string(), "cannot make the folder: " + failure.message());
        return false;
    }
    // A file of its own, so that two games at once never write into one new file.
    std::string newPath = path + ".XXXXXX";
    int fd = mkstemp(newPath.data());
    if (fd < 0) {
        problem = reason(path, std::string("cannot keep ") + what + ": " + strerror(errno));
        return false;
    }
    bool written = writeAll(fd, text);
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && beforeReplace)
        beforeReplace();
    if (written && rename(newPath.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        problem = reason(path, std::string("cannot keep ") + what + ": " + strerror(error));
        unlink(newPath.c_str());
        return false;
    }
    return true;
}

bool nightstateWrite(const std::string& path, int level, std::string& problem,
                     void (*beforeReplace)()) {
    return nightstateReplaceFile(path, std::to_string(level + 1) + "\n", "the night", problem,
                                 beforeReplace);
}
