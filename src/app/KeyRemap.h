#pragma once

#include "app/KeyBindingTable.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The name of the user's key layout file inside the data directory.
inline constexpr const char* kKeyRemapFileName = "keys.txt";

// The player's own key layout, laid over a level's KeyController when the level loads.
// The file holds lines `binding = KeyName` (binding: a KeyController field name; KeyName: an
// engine key name as eng::parseKeyName reads it, "None" unbinds); both are read without
// regard to case. '#' starts a comment, blank lines are skipped, and a later line for the same
// binding wins. A line with an unknown binding, an unknown key or no '=', or longer than
// kMaxLineBytes, logs one line naming the file and line number and quoting the text escaped and
// cut (eng::escapedForLog), and is ignored, so that binding keeps the level's key.
class KeyRemap {
  public:
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxLineBytes = 256;

    struct Assignment {
        const KeyBinding* binding = nullptr;
        eng::KeyCode key = eng::KeyCode::None;
    };

    // `sourceName` names the text in log lines (usually the file name).
    static KeyRemap parse(std::string_view text, std::string_view sourceName);
    // A missing file is an empty layout, without a log line. Anything but a regular file of at
    // most kMaxFileBytes (a FIFO, a device, a folder, a larger file) or a file that cannot be
    // read logs one line and is an empty layout too; opening never blocks.
    static KeyRemap load(const std::filesystem::path& file);

    void applyTo(game::KeyController& keys) const;
    // Sets `binding` to `key`, replacing any earlier assignment of that binding.
    void set(const KeyBinding& binding, eng::KeyCode key);
    // The layout as its file holds it: one `binding = KeyName` line per assignment.
    std::string text() const;
    // Writes text() to `file` (through a file beside it, renamed over it); false, with a log
    // line, when it cannot be written.
    bool save(const std::filesystem::path& file) const;
    std::span<const Assignment> assignments() const { return assignments_; }
    bool empty() const { return assignments_.empty(); }

  private:
    std::vector<Assignment> assignments_;
};

} // namespace app
