#include "platform/store/DataDirectory.h"

#include <cstdlib>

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

} // namespace eng
