#include "shell/nightstate.h"

#include "base/decimal.h"
#include "rules/leveldata.h"
#include "shell/printable.h"
#include "shell/xdgfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
// A night is a few bytes; a bigger file is no night, and is not read whole.
constexpr std::streamsize MAX_FILE_SIZE = 4096;

std::string reason(const std::string& path, const std::string& what) {
    return printableText(path) + ": " + what;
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

// mkstemp's name for a new file of the night: the night's name, a dot and six letters or digits.
bool isNewFileOf(const std::string& file, const std::string& night) {
    const size_t RANDOM_PART = 6;
    if (file.size() != night.size() + 1 + RANDOM_PART || file.rfind(night + ".", 0) != 0)
        return false;
    for (size_t i = night.size() + 1; i < file.size(); i++)
        if (!isalnum(static_cast<unsigned char>(file[i])))
            return false;
    return true;
}

// A write stopped between its new file and the replacement (the game killed, the machine off)
// leaves the new file behind. A game holds its new file locked while it writes, so one that
// nobody holds is such a leftover, and goes.
void removeLeftovers(const std::filesystem::path& folder, const std::string& night) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isNewFileOf(entry->path().filename().string(), night))
            continue;
        int fd = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(entry->path().c_str());
        close(fd);
    }
}
} // namespace

std::string nightstatePath(const char* stateHome, const char* home) {
    return xdgfolderFile(stateHome, home, ".local/state", "night");
}

std::optional<int> nightstateRead(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        bool missing = errno == ENOENT;
        problem = reason(path, missing ? "no night kept yet"
                                       : std::string("cannot read the night: ") + strerror(errno));
        return std::nullopt;
    }
    // One byte above the limit: a file of 4097 bytes or more fills the buffer, and its size then
    // fails the check below.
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
    // The file must hold exactly one word, with blanks around it allowed: "7" and a line end give
    // level 6, while "7 8", "0" or blanks alone are refused.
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
    if (!xdgfolderMake(folder, failure)) {
        problem = reason(folder.string(), "cannot make the folder: " + failure.message());
        return false;
    }
    removeLeftovers(folder, std::filesystem::path(path).filename().string());
    // A file of its own, so that two games at once never write into one new file.
    std::string newPath = path + ".XXXXXX";
    int fd = mkstemp(newPath.data());
    if (fd < 0) {
        problem = reason(path, std::string("cannot keep ") + what + ": " + strerror(errno));
        return false;
    }
    // Locked until it has replaced the night or is gone: the lock goes with the last descriptor
    // of the file, which is held beyond the close whose error counts.
    flock(fd, LOCK_EX);
    int lockHeld = dup(fd);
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
    }
    if (lockHeld >= 0)
        close(lockHeld);
    return written;
}

bool nightstateWrite(const std::string& path, int level, std::string& problem,
                     void (*beforeReplace)()) {
    return nightstateReplaceFile(path, std::to_string(level + 1) + "\n", "the night", problem,
                                 beforeReplace);
}
