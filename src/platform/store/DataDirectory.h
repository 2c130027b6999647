#pragma once

#include <filesystem>

namespace eng {

// The name of the stored settings file inside the data directory.
inline constexpr const char* kSettingsFileName = "settings.sqlite";

// The per-user folder for the game's files: $XDG_DATA_HOME/cranesim when that is an absolute
// path, else $HOME/.local/share/cranesim, else ./cranesim-data. Reads the environment on each
// call; does not create the folder.
std::filesystem::path defaultDataDirectory();

} // namespace eng
