/*
 * Loads and saves settings as rows of one SQLite table, treating the file as something that may be
 * locked, damaged or written by other software. Reading runs a chain of checks from file header to
 * single rows and stops at the first problem, returning no values in that case. Saving normally
 * rewrites all rows in one transaction. When a replacement is asked for, or the file is missing or
 * found damaged, a new database is built beside it, the old one is kept under another name, and a
 * rename puts the new one in place.
 */
#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace eng {

namespace {

// These numbers are stored in the kind column, so changing one would make existing files read
// wrongly.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// How long a save waits for another connection's lock.
constexpr int kWriteBusyTimeoutMs = 1000;

// sqlite3_close refuses a connection that still has open statements, so a Statement must be
// destroyed before the Connection it came from. Declaring the connection first gives that order.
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

// The columns of kCreateTable as PRAGMA table_info reports them.
struct Column {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool primaryKey;
};
// checkColumns compares by position, so the order here must match kCreateTable. A column added to
// one has to be added to the other, or files made here would be refused as foreign.
constexpr std::array<Column, 5> kColumns = {{
    {"key", "TEXT", true, true},
    {"kind", "INTEGER", true, false},
    {"int_value", "INTEGER", false, false},
    {"real_value", "REAL", false, false},
    {"text_value", "TEXT", false, false},
}};

// Folds ASCII letters only, independent of the locale, which is also how SQLite compares table and
// column names.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

FileCondition conditionOf(int resultCode) {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_RECOVERY is 261,
    // and 261 & 0xff is 5, SQLITE_BUSY. Codes outside the listed cases, such as a file that cannot
    // be opened, count as Unreadable.
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FileCondition::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FileCondition::Damaged;
    default:
        return FileCondition::Unreadable;
    }
}

// The failure of the last call on `db`.
ReadResult failure(sqlite3* db) {
    return {conditionOf(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
}

// Opens `file`; on failure fills `errorCode` and `error` and returns null.
Connection open(const std::filesystem::path& file, int flags, int busyTimeoutMs, int& errorCode,
                std::string& error) {
    sqlite3* raw = nullptr;
    errorCode = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed too, so it
    // is owned before the result is looked at. The message belongs to the handle and is copied
    // before the early return closes it.
    Connection db(raw);
    if (errorCode != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(errorCode);
        return nullptr;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    return db;
}

// Null when the SQL does not compile, for instance because the file is locked or is no database.
// The reason stays on `db`, so callers must fetch it before making another call there.
Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// The view points into memory owned by the statement and ends with the next step, reset or
// finalize, so text that has to live longer must be copied. A NULL column gives an empty view.
std::string_view columnView(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string_view(
                                 text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string_view();
}

// Runs a query of one row and calls `use` with it; a failure, or nothing.
template <class Use> std::optional<ReadResult> queryRow(sqlite3* db, const char* sql, Use use) {
    Statement query = prepare(db, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) {
        return failure(db);
    }
    // The callback runs while the statement is still alive, so it may use column views; what it
    // returns must own its text.
    return use(query.get());
}

// A header that asks for a newer SQLite file format, which SQLite opens read-only (write
// version) or not at all (read version, schema format): every save would fail.
std::optional<ReadResult> checkFileFormat(const std::filesystem::path& file) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    unsigned char header[48] = {};
    std::ifstream in(file, std::ios::binary);
    // A file too short for the header or without the magic is not judged here. An empty file is a
    // valid empty database to SQLite, and anything else is left for the queries that follow to
    // reject.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::string_view(reinterpret_cast<const char*>(header), kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    const int version = std::max(header[18], header[19]);
    // The header stores this number with the highest byte first: bytes 0, 0, 0, 4 give 4, the
    // highest format accepted below.
    const std::uint32_t schemaFormat = std::uint32_t{header[44]} << 24 |
                                       std::uint32_t{header[45]} << 16 |
                                       std::uint32_t{header[46]} << 8 | header[47];
    if (version > 2) {
        return ReadResult{FileCondition::Foreign,
                          "file format version " + std::to_string(version) + " is newer than 2"};
    }
    if (schemaFormat > 4) {
        return ReadResult{FileCondition::Foreign,
                          "schema format " + std::to_string(schemaFormat) + " is newer than 4"};
    }
    return std::nullopt;
}

std::optional<ReadResult> quickCheck(sqlite3* db) {
    // The argument 1 ends the check at the first problem found, as a single one is enough to
    // refuse the file. An intact database gives one row saying ok.
    return queryRow(db, "PRAGMA quick_check(1)",
                    [](sqlite3_stmt* row) -> std::optional<ReadResult> {
                        const std::string_view verdict = columnView(row, 0);
                        if (verdict != "ok") {
                            return ReadResult{FileCondition::Damaged,
                                              "integrity check: " + std::string(verdict)};
                        }
                        return std::nullopt;
                    });
}

std::optional<ReadResult> checkVersion(sqlite3* db) {
    return queryRow(db, "PRAGMA user_version", [](sqlite3_stmt* row) -> std::optional<ReadResult> {
        // A database that never had its version set reports 0, which passes.
        const int version = sqlite3_column_int(row, 0);
        if (version > SettingsDatabase::kSchemaVersion) {
            return ReadResult{FileCondition::Foreign,
                              "schema version " + std::to_string(version) + " is newer than " +
                                  std::to_string(SettingsDatabase::kSchemaVersion)};
        }
        if (version < 0) {
            return ReadResult{FileCondition::Foreign,
                              "unknown schema version " + std::to_string(version)};
        }
        return std::nullopt;
    });
}

// Checks that the schema holds nothing but the settings table (and its key index); sets
// `found` when the table is there.
std::optional<ReadResult> checkObjects(sqlite3* db, bool& found) {
    Statement objects = prepare(db, "SELECT type, name, tbl_name FROM sqlite_master");
    if (!objects) {
        return failure(db);
    }
    found = false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string_view type = columnView(objects.get(), 0);
        const std::string_view name = columnView(objects.get(), 1);
        const bool ofSettings = equalIgnoringCase(columnView(objects.get(), 2), "settings");
        if (type == "table" && ofSettings && equalIgnoringCase(name, "settings")) {
            // Leaving `found` false is no failure: a database without any objects simply holds no
            // settings yet, and read then skips the column and row checks.
            found = true;
        } else if (!(type == "index" && ofSettings && name.starts_with("sqlite_autoindex_"))) {
            return ReadResult{FileCondition::Foreign,
                              "unexpected " + std::string(type) + " '" + std::string(name) + "'"};
        }
    }
    // The loop also ends on an error, so only SQLITE_DONE proves that the whole schema was seen.
    return rc == SQLITE_DONE ? std::nullopt : std::optional(failure(db));
}

std::optional<ReadResult> checkColumns(sqlite3* db) {
    Statement columns = prepare(db, "PRAGMA table_info(settings)");
    if (!columns) {
        return failure(db);
    }
    std::size_t count = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string_view name = columnView(columns.get(), 1);
        // The count is tested first because it guards the array access: a sixth column stops there
        // and is reported by name. Fields 1, 2, 3 and 5 of table_info are name, type, not-null
        // flag and primary key position.
        const bool matches =
            count < kColumns.size() && equalIgnoringCase(name, kColumns[count].name) &&
            equalIgnoringCase(columnView(columns.get(), 2), kColumns[count].type) &&
            (sqlite3_column_int(columns.get(), 3) != 0) == kColumns[count].notNull &&
            (sqlite3_column_int(columns.get(), 5) != 0) == kColumns[count].primaryKey;
        if (!matches) {
            return ReadResult{FileCondition::Foreign, "unexpected column '" + std::string(name) +
                                                          "' in the settings table"};
        }
        ++count;
    }
    if (rc != SQLITE_DONE) {
        return failure(db);
    }
    // Matching columns that end early pass the loop, so a missing tail, or a missing table, is
    // caught here.
    if (count != kColumns.size()) {
        return ReadResult{FileCondition::Foreign, "columns missing from the settings table"};
    }
    return std::nullopt;
}

// Converts the current row; false when it does not match the schema.
bool readRow(sqlite3_stmt* row, StoredValueMap& values) {
    // The type is asked before the value is fetched, because fetching may convert the column and
    // leave its type undefined. SQLite does not enforce declared column types, so each row has to
    // be checked.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        return false;
    }
    std::string key(columnView(row, 0));
    switch (sqlite3_column_int(row, 1)) {
    case kInt: {
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
            return false;
        }
        const std::int64_t value = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits. A stored 2147483648 is refused here, as the cast to a
        // 32-bit int would change its value.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return false;
        }
        values.insert_or_assign(std::move(key), static_cast<int>(value));
        return true;
    }
    case kFloat: {
        const int type = sqlite3_column_type(row, 3);
        // Integer storage is accepted as well, since sqlite3_column_double converts it. The result
        // is then narrowed to float.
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
        values.insert_or_assign(std::move(key), std::string(columnView(row, 4)));
        return true;
    default:
        return false;
    }
}

std::optional<ReadResult> readRows(sqlite3* db, StoredValueMap& values) {
    Statement rows =
        prepare(db, "SELECT key, kind, int_value, real_value, text_value FROM settings");
    if (!rows) {
        return failure(db);
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // One bad row rejects the whole table. Rows converted before it are still in `values` at
        // this point; read clears them.
        if (!readRow(rows.get(), values)) {
            return ReadResult{FileCondition::Foreign, "unexpected row in the settings table"};
        }
    }
    return rc == SQLITE_DONE ? std::nullopt : std::optional(failure(db));
}

bool insertValue(sqlite3* db, sqlite3_stmt* insert, const std::string& key,
                 const StoredValue& value, std::string& error) {
    // One statement serves all rows. It must be reset before new values can be bound, and clearing
    // the bindings sets the unused value columns to NULL; otherwise an int row after a text row
    // would also store the old text.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    // SQLITE_STATIC makes SQLite use the caller's memory without copying, so key and value must
    // stay unchanged until the step below has run.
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
    Connection db = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kWriteBusyTimeoutMs,
                         errorCode, error);
    if (!db) {
        return false;
    }
    // DELETE journal mode: with synchronous=FULL a commit survives power loss, the file at rest
    // is a single self-contained database (no -wal/-shm beside it), which the replace-by-rename
    // repair relies on, and settings are written too rarely for WAL's write speed to matter.
    bool ok = exec(db.get(), "PRAGMA journal_mode=DELETE", error) &&
              exec(db.get(), "PRAGMA synchronous=FULL", error) &&
              exec(db.get(), "BEGIN IMMEDIATE", error);
    if (ok) {
        // Deleting and inserting happen in the same transaction, so a failure at any row leaves
        // the previous settings in the file. BEGIN IMMEDIATE has already taken the write lock, so
        // waiting for another writer happened before any change.
        ok = exec(db.get(), kCreateTable, error) && exec(db.get(), "DELETE FROM settings", error);
        Statement insert =
            ok ? prepare(db.get(), "INSERT INTO settings(key, kind, int_value, "
                                   "real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)")
               : nullptr;
        if (ok && !insert) {
            error = sqlite3_errmsg(db.get());
            ok = false;
        }
        for (auto it = entries.begin(); ok && it != entries.end(); ++it) {
            ok = insertValue(db.get(), insert.get(), it->key, it->value, error);
        }
        // The statement has to be finalized before sqlite3_close below, which would otherwise
        // report the connection as busy.
        insert.reset();
        const std::string setVersion =
            "PRAGMA user_version=" + std::to_string(SettingsDatabase::kSchemaVersion);
        ok = ok && exec(db.get(), setVersion.c_str(), error) && exec(db.get(), "COMMIT", error);
        if (!ok) {
            // Taken before the ROLLBACK, which would replace the connection's error code with its
            // own result.
            errorCode = sqlite3_extended_errcode(db.get());
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } else {
        errorCode = sqlite3_extended_errcode(db.get());
    }
    // Closed by hand because the deleter drops the result. After an earlier failure that first
    // error is kept, whatever closing returns.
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

// Appends to the name itself without a path separator, so settings.sqlite becomes
// settings.sqlite-journal, the name under which SQLite looks for a journal.
std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// True when something (a file, a folder, a dangling link) has that name.
bool present(const std::filesystem::path& path) {
    // Only a definite not-found counts as absent. A path that cannot be examined is reported as
    // present.
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

// Makes a rename inside `folder` durable. Best effort: some file systems refuse to sync folders.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// "<file>.damaged-<UTC time>", with a number added when that name is taken.
std::filesystem::path asidePath(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::filesystem::path base = withSuffix(file, std::string(".damaged-") + stamp);
    std::filesystem::path candidate = base;
    // The first choice has no number, so the second file set aside within the same second ends in
    // -2 and the next in -3.
    for (int n = 2; present(candidate); ++n) {
        candidate = withSuffix(base, "-" + std::to_string(n));
    }
    return candidate;
}

// Keeps `file` and its journal under `aside`. The file is hard-linked, so its own name still
// holds it until the new file is renamed over it; where links are refused it is renamed.
bool setAside(const std::filesystem::path& file, const std::filesystem::path& aside, int& errorCode,
              std::string& error) {
    if (::link(file.c_str(), aside.c_str()) != 0 && ::rename(file.c_str(), aside.c_str()) != 0) {
        // System errors are stored negated, which keeps them apart from the positive SQLite result
        // codes in the same field.
        errorCode = -errno;
        error = "cannot keep the old file: " + std::generic_category().message(errno);
        return false;
    }
    // A journal left beside the new file would be rolled back into it; it belongs to the old.
    for (std::string_view suffix : kCompanionSuffixes) {
        // The companion takes the aside name plus the same suffix, so SQLite still finds it when
        // the old database is opened under its new name.
        const std::filesystem::path companion = withSuffix(file, suffix);
        if (present(companion) &&
            ::rename(companion.c_str(), withSuffix(aside, suffix).c_str()) != 0) {
            errorCode = -errno;
            error = "cannot keep the old journal: " + std::generic_category().message(errno);
            return false;
        }
    }
    return true;
}

// Writes a new database beside `file` and renames it over `file`, keeping an existing `file`
// aside first.
bool writeFresh(const std::filesystem::path& file, std::span<const SnapshotEntry> entries,
                SaveResult& result) {
    const std::filesystem::path temporary = withSuffix(file, ".new");
    const std::filesystem::path temporaryJournal = withSuffix(temporary, "-journal");
    // Leftovers of an interrupted attempt go first: writeRows would open an old temporary file
    // instead of starting from an empty one, and an old journal could be rolled back into it.
    removeIfPresent(temporary);
    removeIfPresent(temporaryJournal);
    const auto cleanUp = [&] {
        removeIfPresent(temporary);
        removeIfPresent(temporaryJournal);
    };
    // The new database is complete and closed before the existing file is touched, so a failure up
    // to here costs nothing but the temporary file.
    if (!writeRows(temporary, entries, result.cause, result.reason)) {
        cleanUp();
        return false;
    }
    if (present(file)) {
        const std::filesystem::path aside = asidePath(file);
        if (!setAside(file, aside, result.cause, result.reason)) {
            cleanUp();
            return false;
        }
        result.setAside = aside;
    } else {
        // A journal without its database belongs to nothing, but would be rolled back into the
        // new file.
        for (std::string_view suffix : kCompanionSuffixes) {
            removeIfPresent(withSuffix(file, suffix));
        }
    }
    // Both names are in one folder, so the rename replaces the target in a single step, and
    // someone opening the file sees either the old database or the new one.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        result.cause = -errno;
        result.reason = std::generic_category().message(errno);
        cleanUp();
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

} // namespace

ReadResult SettingsDatabase::read(const std::filesystem::path& file, StoredValueMap& values,
                                  int busyTimeoutMs) {
    values.clear();
    ReadResult result;
    // Read-write so that SQLite rolls back a journal left by an interrupted save.
    int errorCode = SQLITE_OK;
    // Without SQLITE_OPEN_CREATE a missing file is an error and is not created by reading. SQLite
    // opens lazily, so damaged content shows up in the checks below, not here.
    Connection db = open(file, SQLITE_OPEN_READWRITE, busyTimeoutMs, errorCode, result.reason);
    if (!db) {
        result.condition = conditionOf(errorCode);
        return result;
    }
    bool found = false;
    std::optional<ReadResult> problem = checkFileFormat(file);
    // Each step runs only while no problem has been found. The version comes before the objects
    // and columns, so a file with a newer schema is reported as newer and not as having unexpected
    // contents.
    problem = problem ? problem : quickCheck(db.get());
    problem = problem ? problem : checkVersion(db.get());
    problem = problem ? problem : checkObjects(db.get(), found);
    if (!problem && found) {
        problem = checkColumns(db.get());
        problem = problem ? problem : readRows(db.get(), values);
    }
    if (problem) {
        values.clear();
        return *problem;
    }
    return result;
}

SaveResult SettingsDatabase::write(const std::filesystem::path& file,
                                   std::span<const SnapshotEntry> entries, bool replace) {
    SaveResult result;
    std::error_code folderError;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    // A dangling link counts as missing here, because exists follows links; writeFresh still
    // notices it and sets it aside.
    const bool exists = !folderError && std::filesystem::exists(file, folderError);
    if (folderError) {
        result.cause = -folderError.value();
        result.reason = folderError.message();
        return result;
    }
    if (replace || !exists) {
        result.ok = writeFresh(file, entries, result);
    } else if (writeRows(file, entries, result.cause, result.reason)) {
        result.ok = true;
    } else if (conditionOf(result.cause) == FileCondition::Damaged) {
        // The file was damaged after it was read: replace it as a whole.
        result.ok = writeFresh(file, entries, result);
    }
    // After a successful replacement the fields still hold the error of the failed first attempt,
    // so they are cleared.
    if (result.ok) {
        result.cause = 0;
        result.reason.clear();
    }
    return result;
}

} // namespace eng
