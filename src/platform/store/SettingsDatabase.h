#pragma once

#include "platform/store/SettingsSnapshot.h"
#include "platform/store/StoredValue.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng {

// What reading the settings file found.
enum class FileCondition {
    // Read: a settings file of this version, or a valid database with nothing in it.
    Read,
    // Another connection held a lock past the busy timeout: read again later, never replace.
    Locked,
    // Permission, I/O or other errors: the file may be intact, so it is kept and never written.
    Unreadable,
    // SQLite calls it corrupt or not a database: it is set aside and replaced.
    Damaged,
    // A valid database that is not a settings file of this version (other tables, triggers,
    // views, columns or rows, or a newer schema version): set aside and replaced.
    Foreign,
};

struct ReadResult {
    FileCondition condition = FileCondition::Read;
    std::string reason;
};

// How one save to the settings file ended.
struct SaveResult {
    // The change count of the snapshot that was written (set by the writer).
    std::uint64_t generation = 0;
    bool ok = false;
    // What failed, so that a repeated failure can be told from a new one: the SQLite result code,
    // or minus the errno value of a file-system call; 0 when ok.
    int cause = 0;
    std::string reason;
    // Where the replaced file was kept, when this save set one aside.
    std::filesystem::path setAside;
};

// The SQLite file behind StoredSettings. Schema (user_version 1):
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,
//                         int_value INTEGER, real_value REAL, text_value TEXT)
// kind is 0 for int (int_value), 1 for float (real_value), 2 for text (text_value); the other
// value columns are NULL. Keys and texts are stored byte for byte (UTF-8). SQLite matches table
// and column names whatever their letter case, and so does the schema check.
//
// Both functions are blocking file I/O.
class SettingsDatabase {
  public:
    // The settings schema version this build reads and writes.
    static constexpr int kSchemaVersion = 1;

    // Reads every row of an existing file into `values` (left empty unless the file is Read).
    // `busyTimeoutMs` is how long to wait for another connection's lock.
    static ReadResult read(const std::filesystem::path& file, StoredValueMap& values,
                           int busyTimeoutMs);

    // Replaces the file's contents with `entries` in one durable transaction, creating the file
    // and its folders when absent. In place when the file is a settings database. When
    // `replace` is set (the file was Damaged or Foreign when read), or an in-place write finds
    // it corrupt, a new database is written beside it and renamed over it; the old file (with
    // its journal) is kept as "<file>.damaged-<UTC time>". A locked file fails and is left alone.
    static SaveResult write(const std::filesystem::path& file,
                            std::span<const SnapshotEntry> entries, bool replace);
};

} // namespace eng
