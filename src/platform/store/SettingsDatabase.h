#pragma once

#include "platform/store/StoredValue.h"

#include <filesystem>
#include <string>

namespace eng {

// The SQLite file behind StoredSettings. Schema (user_version 1):
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,
//                         int_value INTEGER, real_value REAL, text_value TEXT)
// kind is 0 for int (int_value), 1 for float (real_value), 2 for text (text_value); the other
// value columns are NULL. Keys and texts are stored byte for byte (UTF-8).
//
// Both functions are blocking file I/O for the main thread; on failure they return false and put
// a short reason into `error`.
class SettingsDatabase {
  public:
    // Reads every row of an existing file into `values` (cleared first). A valid database without
    // the settings table (e.g. an empty file) reads as no values. A damaged or unreadable file,
    // or rows that do not match the schema, fail.
    static bool read(const std::filesystem::path& file, StoredValueMap& values, std::string& error);

    // Replaces the file's contents with `values` in one transaction. In place when `fresh` is
    // false (the file is a valid settings database); otherwise a new database is written beside
    // the file and renamed over it, so the old file stays intact until the new one is complete.
    static bool write(const std::filesystem::path& file, const StoredValueMap& values, bool fresh,
                      std::string& error);
};

} // namespace eng
