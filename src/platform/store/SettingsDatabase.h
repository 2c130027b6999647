#pragma once

#include "platform/store/SettingsSnapshot.h"
#include "platform/store/StoredValue.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng {

// How one save to the settings file ended.
struct SaveResult {
    // The change count of the snapshot that was written (set by the writer).
    std::uint64_t generation = 0;
    bool ok = false;
    // What failed, so that a repeated failure can be told from a new one: the SQLite result code,
    // or minus the errno value of a file-system call; 0 when ok.
    int cause = 0;
    std::string reason;
};

// The SQLite file behind StoredSettings. Schema (user_version 1):
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,
//                         int_value INTEGER, real_value REAL, text_value TEXT)
// kind is 0 for int (int_value), 1 for float (real_value), 2 for text (text_value); the other
// value columns are NULL. Keys and texts are stored byte for byte (UTF-8).
//
// Both functions are blocking file I/O.
class SettingsDatabase {
  public:
    // Reads every row of an existing file into `values` (cleared first). A valid database without
    // the settings table (e.g. an empty file) reads as no values. A damaged or unreadable file,
    // or rows that do not match the schema, fail with a short reason in `error`.
    static bool read(const std::filesystem::path& file, StoredValueMap& values, std::string& error);

    // Replaces the file's contents with `entries` in one durable transaction, creating the file
    // and its folders when absent. In place when the file is a valid settings database; when
    // `replace` is set (the file is damaged), or an in-place write finds it damaged, a new
    // database is written beside it and renamed over it, so the old file stays intact until the
    // new one is complete.
    static SaveResult write(const std::filesystem::path& file,
                            std::span<const SnapshotEntry> entries, bool replace);
};

} // namespace eng
