/*
 * Turns the text of a key layout file into a list of binding-and-key assignments, lays that list
 * over a KeyController, and writes it back out as text. Loading first reads the whole file under a
 * size cap, then parses it line by line; a bad line costs one log line and the rest still counts.
 * The list is applied front to back, so a later duplicate overrides an earlier one, while set()
 * drops the old entries of its binding first. Saving writes a neighbouring file and renames it
 * over the target, so a failed write leaves the previous layout in place.
 */
#include "app/KeyRemap.h"

#include "platform/input/KeyNames.h"
#include "platform/log/EscapedText.h"
#include "platform/log/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// The result is a view into the caller's text. Carriage returns are cut too, so a file with
// Windows line ends parses the same; text of blanks alone gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void reportLine(std::string_view source, int lineNumber, const std::string& problem) {
    eng::logWarning(std::string(source) + ":" + std::to_string(lineNumber) + ": " + problem +
                    "; line ignored");
}

std::string quoted(std::string_view text) {
    return "'" + eng::escapedForLog(text) + "'";
}

void reportUnreadable(const std::filesystem::path& file, const std::string& why) {
    eng::logWarning("key layout " + eng::escapedForLog(file.string(), 256) + " " + why +
                    "; using the level's keys");
}

// Reads the whole file into `contents` if it is a regular file of at most
// KeyRemap::kMaxFileBytes. Opening does not block (a FIFO or device is refused after the open
// instead of waiting for a writer). Returns false, with a log line unless the file is missing.
bool readKeyFile(const std::filesystem::path& file, std::string& contents) {
    // O_NOCTTY keeps a terminal device from becoming the process's controlling terminal, and
    // O_CLOEXEC keeps the descriptor out of programs the process starts.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // No file there: also when a folder on the way is a regular file (an unwritable data
        // folder, which the stored settings report).
        if (errno != ENOENT && errno != ENOTDIR) {
            reportUnreadable(file, std::string("cannot be opened (") + std::strerror(errno) + ")");
        }
        return false;
    }
    struct stat info {};
    bool ok = false;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reportUnreadable(file, "is not a regular file");
    } else if (info.st_size > static_cast<off_t>(KeyRemap::kMaxFileBytes)) {
        reportUnreadable(file,
                         "is larger than " + std::to_string(KeyRemap::kMaxFileBytes) + " bytes");
    } else {
        // One byte more than the cap, so a file that grew since fstat is still refused.
        contents.resize(KeyRemap::kMaxFileBytes + 1);
        std::size_t size = 0;
        ssize_t got = 0;
        // read() may hand over less than was asked, so the loop runs on until end of file (0) or a
        // full buffer. EINTR leaves the size alone and tries again; another error leaves `got`
        // negative for the check after the loop.
        while (size < contents.size() &&
               (got = ::read(fd, contents.data() + size, contents.size() - size)) != 0) {
            if (got < 0 && errno != EINTR) {
                break;
            }
            size += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
        contents.resize(size);
        if (got < 0) {
            reportUnreadable(file, std::string("cannot be read (") + std::strerror(errno) + ")");
        } else if (size > KeyRemap::kMaxFileBytes) {
            reportUnreadable(file, "is larger than " + std::to_string(KeyRemap::kMaxFileBytes) +
                                       " bytes");
        } else {
            ok = true;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

KeyRemap KeyRemap::parse(std::string_view text, std::string_view sourceName) {
    KeyRemap remap;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline empties `text` and ends the loop; a newline at the very
        // end starts no further line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The length is checked before the comment is cut off, so an overlong comment line is
        // reported too: 256 bytes pass, 257 do not.
        if (line.size() > kMaxLineBytes) {
            reportLine(sourceName, lineNumber,
                       "longer than " + std::to_string(kMaxLineBytes) + " bytes: " + quoted(line));
            continue;
        }

        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        // The first '=' splits the line, so in "name = =" the key text handed to parseKeyName is
        // "=".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            reportLine(sourceName, lineNumber,
                       "expected 'binding = KeyName', found " + quoted(line));
            continue;
        }
        const std::string_view bindingName = trim(line.substr(0, equals));
        const std::string_view keyText = trim(line.substr(equals + 1));
        const KeyBinding* binding = findKeyBinding(bindingName);
        if (binding == nullptr) {
            reportLine(sourceName, lineNumber, "unknown binding " + quoted(bindingName));
            continue;
        }
        const std::optional<eng::KeyCode> key = eng::parseKeyName(keyText);
        if (!key) {
            reportLine(sourceName, lineNumber,
                       "unknown key " + quoted(keyText) + " for " + std::string(binding->name));
            continue;
        }
        remap.assignments_.push_back({binding, *key});
    }
    return remap;
}

KeyRemap KeyRemap::load(const std::filesystem::path& file) {
    std::string contents;
    if (!readKeyFile(file, contents)) {
        return {};
    }
    return parse(contents, eng::escapedForLog(file.filename().string()));
}

void KeyRemap::applyTo(game::KeyController& keys) const {
    for (const Assignment& assignment : assignments_) {
        keys.*(assignment.binding->field) = assignment.key;
    }
}

void KeyRemap::set(const KeyBinding& binding, eng::KeyCode key) {
    // Entries are matched by address, not by name: a copy of a KeyBinding would not replace the
    // old entry. The address is stored as well, so the binding must outlive the layout.
    std::erase_if(assignments_,
                  [&binding](const Assignment& old) { return old.binding == &binding; });
    assignments_.push_back({&binding, key});
}

std::string KeyRemap::text() const {
    std::string text = "# Key layout written by the game's settings: binding = KeyName\n";
    for (const Assignment& assignment : assignments_) {
        text += std::string(assignment.binding->name) + " = " +
                std::string(eng::keyName(assignment.key)) + "\n";
    }
    return text;
}

bool KeyRemap::save(const std::filesystem::path& file) const {
    std::error_code error;
    // The error is not looked at here, because a folder that is still missing makes the stream
    // below fail to open.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream stream(fresh, std::ios::binary | std::ios::trunc);
        stream << text();
        // A failed open or write leaves the stream in a failed state, so this one check after the
        // flush covers both. The block then closes the stream before the rename.
        if (!stream.flush()) {
            eng::logWarning("key layout " + file.string() +
                            " cannot be written; keys kept for now");
            return false;
        }
    }
    std::filesystem::rename(fresh, file, error);
    if (error) {
        eng::logWarning("key layout " + file.string() + " cannot be written; keys kept for now");
        return false;
    }
    return true;
}

} // namespace app
