#include "app/KeyRemap.h"

#include "platform/input/KeyNames.h"
#include "platform/log/Log.h"

#include <fstream>
#include <sstream>
#include <string>

namespace app {

namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void reportLine(std::string_view source, int lineNumber, const std::string& problem) {
    eng::logLine(std::string(source) + ":" + std::to_string(lineNumber) + ": " + problem +
                 "; line ignored");
}

} // namespace

KeyRemap KeyRemap::parse(std::string_view text, std::string_view sourceName) {
    KeyRemap remap;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            reportLine(sourceName, lineNumber,
                       "expected 'binding = KeyName', found '" + std::string(line) + "'");
            continue;
        }
        const std::string_view bindingName = trim(line.substr(0, equals));
        const std::string_view keyText = trim(line.substr(equals + 1));
        const KeyBinding* binding = findKeyBinding(bindingName);
        if (binding == nullptr) {
            reportLine(sourceName, lineNumber,
                       "unknown binding '" + std::string(bindingName) + "'");
            continue;
        }
        const std::optional<eng::KeyCode> key = eng::parseKeyName(keyText);
        if (!key) {
            reportLine(sourceName, lineNumber,
                       "unknown key '" + std::string(keyText) + "' for " +
                           std::string(binding->name));
            continue;
        }
        remap.assignments_.push_back({binding, *key});
    }
    return remap;
}

KeyRemap KeyRemap::load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        eng::logLine("key layout " + file.string() + " cannot be read; using the level's keys");
        return {};
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return parse(contents.str(), file.filename().string());
}

void KeyRemap::applyTo(game::KeyController& keys) const {
    for (const Assignment& assignment : assignments_) {
        keys.*(assignment.binding->field) = assignment.key;
    }
}

} // namespace app
