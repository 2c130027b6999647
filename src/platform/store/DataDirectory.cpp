/*
 * Chooses the data folder from the environment, and tests a folder by really creating an empty
 * file in it, since that also meets limits that permission bits do not show, such as a read-only
 * mount.
 */
#include "platform/store/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

std::filesystem::path defaultDataDirectory() {
    // Relative XDG paths are invalid by the XDG base directory rules and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "cranesim";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "cranesim";
    }
    return std::filesystem::path(".") / "cranesim-data";
}

std::string folderWriteProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return error.message();
    }
    const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    // O_EXCL refuses a name that already exists, so the unlink below removes only a file made
    // here. The process id keeps two running instances from colliding.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return {};
}

} // namespace eng
