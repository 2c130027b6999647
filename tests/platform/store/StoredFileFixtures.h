#pragma once

#include "platform/store/RawDatabase.h"
#include "platform/store/StoredSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace eng::test {

// The settings table as the store creates it, for fixtures that build files by hand.
inline constexpr const char* kSettingsTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";

// The whole file, or "" when it is not a regular file.
inline std::string bytesOf(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A settings file written by the store: "sayi" = 5, "GameMode" = "TimeMode", and with
// `padding` a few hundred texts so that it spans many pages.
inline void writeStoredFile(const std::filesystem::path& file, bool padding = false) {
    StoredSettings store(file);
    store.setInt("sayi", 5);
    store.setString("GameMode", "TimeMode");
    for (int i = 0; padding && i < 400; ++i) {
        store.setString("key" + std::to_string(i),
                        std::string(100, static_cast<char>('a' + i % 26)));
    }
    store.save();
    store.waitForSaves();
}

// The files the store kept aside beside `file` ("<file>.damaged-..."), journals left out.
inline std::vector<std::filesystem::path> keptAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && !name.ends_with("-journal")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace eng::test
