#pragma once

#include "platform/store/StoredValue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The per-user key/value store: 32-bit ints, floats and UTF-8 texts by key.
//
// All values live in memory; reads and writes touch only that map (no I/O, no allocation for
// lookups), so they are cheap enough for frame handlers. save() writes the whole map to a SQLite
// file durably (see SettingsDatabase.h for the schema). A damaged or unreadable file is logged
// once when opened, reads as empty, and is replaced by the next save().
//
// Main thread only. Not copyable (one store owns its file).
class StoredSettings {
  public:
    // Loads `file` if it exists, creating its parent folders otherwise; the file itself is
    // created by the first save() that has something to write. An empty path keeps the values
    // in memory only: save() then writes nothing and succeeds.
    explicit StoredSettings(std::filesystem::path file = {});
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The stored value, or `fallback` when the key is absent or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    // Sets the key, replacing any value of any type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every value to the file in one durable transaction, only if something changed since
    // the last successful save or the file needs repair. Returns false and logs one line when the
    // file cannot be written; the values stay in memory and the next save() tries again.
    bool save();

    const std::filesystem::path& file() const { return file_; }
    // True while values differ from what the file last saved (or loaded) holds.
    bool dirty() const { return dirty_; }

  private:
    void set(std::string_view key, StoredValue value);

    std::filesystem::path file_;
    StoredValueMap values_;
    bool dirty_ = false;
    bool needsRepair_ = false;
};

} // namespace eng
