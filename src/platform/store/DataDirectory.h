#pragma once

#include <filesystem>
#include <string>

namespace eng {

// The name of the stored settings file inside the data directory.
inline constexpr const char* kSettingsFileName = "settings.sqlite";

// The per-user folder for the game's files: $XDG_DATA_HOME/cranesim when that is an absolute
// path, else $HOME/.local/share/cranesim, else ./cranesim-data. Reads the environment on each
// call; does not create the folder.
std::filesystem::path defaultDataDirectory();

// Makes `folder` (with its parents) if it is missing and checks that a file can be made in it,
// by making one and removing it again. Empty when it can; otherwise why not ("Not a
// directory", "Read-only file system", ...). Blocking file-system calls: not for a frame.
std::string folderWriteProblem(const std::filesystem::path& folder);

} // namespace eng
