#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace eng {

namespace {

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings("
                                     "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                     "int_value INTEGER, real_value REAL, text_value TEXT)";

// Opens `file`; on failure fills `error` and returns null.
Connection open(const std::filesystem::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 1000);
    return db;
}

Statement prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    }
    return Statement(raw);
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

bool quickCheck(sqlite3* db, std::string& error) {
    Statement check = prepare(db, "PRAGMA quick_check(1)", error);
    if (!check) {
        return false;
    }
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") {
        error = "integrity check: " + verdict;
        return false;
    }
    return true;
}

bool hasSettingsTable(sqlite3* db, bool& found, std::string& error) {
    Statement query = prepare(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", error);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) {
        if (query) {
            error = sqlite3_errmsg(db);
        }
        return false;
    }
    found = sqlite3_column_int(query.get(), 0) > 0;
    return true;
}

// Converts the current row; false when it does not match the schema.
bool readRow(sqlite3_stmt* row, StoredValueMap& values) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        return false;
    }
    std::string key = columnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
    case kInt: {
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
            return false;
        }
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return false;
        }
        values.insert_or_assign(std::move(key), static_cast<int>(value));
        return true;
    }
    case kFloat: {
        const int type = sqlite3_column_type(row, 3);
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
            return false;
        }
        values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 3)));
        return true;
    }
    case kText:
        if (sqlite3_column_type(row, 4) != SQLITE_TEXT) {
            return false;
        }
        values.insert_or_assign(std::move(key), columnText(row, 4));
        return true;
    default:
        return false;
    }
}

bool insertValue(sqlite3* db, sqlite3_stmt* insert, const std::string& key,
                 const StoredValue& value, std::string& error) {
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(insert, 2, kInt);
        sqlite3_bind_int(insert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(insert, 2, kFloat);
        sqlite3_bind_double(insert, 4, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(insert, 2, kText);
        sqlite3_bind_text(insert, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(insert) != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// Replaces the rows of `file` (created if absent) in one transaction. `errorCode` receives the
// SQLite result code of a failure.
bool writeRows(const std::filesystem::path& file, std::span<const SnapshotEntry> entries,
               int& errorCode, std::string& error) {
    errorCode = SQLITE_OK;
    Connection db = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!db) {
        errorCode = SQLITE_CANTOPEN;
        return false;
    }
    // DELETE journal mode: with synchronous=FULL a commit survives power loss, the file at rest
    // is a single self-contained database (no -wal/-shm beside it), which the replace-by-rename
    // repair relies on, and settings are written too rarely for WAL's write speed to matter.
    bool ok = exec(db.get(), "PRAGMA journal_mode=DELETE", error) &&
              exec(db.get(), "PRAGMA synchronous=FULL", error) &&
              exec(db.get(), "BEGIN IMMEDIATE", error);
    if (ok) {
        ok = exec(db.get(), kCreateTable, error) && exec(db.get(), "DELETE FROM settings", error);
        Statement insert = ok ? prepare(db.get(),
                                        "INSERT INTO settings(key, kind, int_value, real_value, "
                                        "text_value) VALUES(?1, ?2, ?3, ?4, ?5)",
                                        error)
                              : nullptr;
        ok = ok && insert != nullptr;
        for (auto it = entries.begin(); ok && it != entries.end(); ++it) {
            ok = insertValue(db.get(), insert.get(), it->key, it->value, error);
        }
        insert.reset();
        ok =
            ok && exec(db.get(), "PRAGMA user_version=1", error) && exec(db.get(), "COMMIT", error);
        if (!ok) {
            errorCode = sqlite3_extended_errcode(db.get());
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } else {
        errorCode = sqlite3_extended_errcode(db.get());
    }
    if (sqlite3_close(db.release()) != SQLITE_OK && ok) {
        error = "cannot close the database";
        errorCode = SQLITE_ERROR;
        return false;
    }
    return ok;
}

void removeIfPresent(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Makes a rename inside `folder` durable. Best effort: some file systems refuse to sync folders.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeFresh(const std::filesystem::path& file, std::span<const SnapshotEntry> entries,
                int& errorCode, std::string& error) {
    const std::filesystem::path temporary = withSuffix(file, ".new");
    removeIfPresent(temporary);
    removeIfPresent(withSuffix(temporary, "-journal"));
    if (!writeRows(temporary, entries, errorCode, error)) {
        removeIfPresent(temporary);
        removeIfPresent(withSuffix(temporary, "-journal"));
        return false;
    }
    // A journal left beside the replaced file would be rolled back into the new one.
    removeIfPresent(withSuffix(file, "-journal"));
    removeIfPresent(withSuffix(file, "-wal"));
    removeIfPresent(withSuffix(file, "-shm"));
    std::error_code renameError;
    std::filesystem::rename(temporary, file, renameError);
    if (renameError) {
        error = renameError.message();
        errorCode = -renameError.value();
        removeIfPresent(temporary);
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

} // namespace

bool SettingsDatabase::read(const std::filesystem::path& file, StoredValueMap& values,
                            std::string& error) {
    values.clear();
    // Read-write so that SQLite rolls back a journal left by an interrupted save.
    Connection db = open(file, SQLITE_OPEN_READWRITE, error);
    if (!db || !quickCheck(db.get(), error)) {
        return false;
    }
    bool found = false;
    if (!hasSettingsTable(db.get(), found, error)) {
        return false;
    }
    if (!found) {
        return true;
    }
    Statement rows = prepare(
        db.get(), "SELECT key, kind, int_value, real_value, text_value FROM settings", error);
    if (!rows) {
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (!readRow(rows.get(), values)) {
            values.clear();
            error = "unexpected row in the settings table";
            return false;
        }
    }
    if (rc != SQLITE_DONE) {
        values.clear();
        error = sqlite3_errmsg(db.get());
        return false;
    }
    return true;
}

SaveResult SettingsDatabase::write(const std::filesystem::path& file,
                                   std::span<const SnapshotEntry> entries, bool replace) {
    SaveResult result;
    std::error_code folderError;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    const bool exists = !folderError && std::filesystem::exists(file, folderError);
    if (folderError) {
        result.cause = -folderError.value();
        result.reason = folderError.message();
        return result;
    }
    if (replace || !exists) {
        result.ok = writeFresh(file, entries, result.cause, result.reason);
    } else if (writeRows(file, entries, result.cause, result.reason)) {
        result.ok = true;
    } else if (const int primary = result.cause & 0xff;
               primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        // The file was damaged after it was read: replace it as a whole.
        result.ok = writeFresh(file, entries, result.cause, result.reason);
    }
    if (result.ok) {
        result.cause = 0;
        result.reason.clear();
    }
    return result;
}

} // namespace eng
