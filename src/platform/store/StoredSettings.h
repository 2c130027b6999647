#pragma once

#include "platform/store/SettingsDatabase.h"
#include "platform/store/StoredValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class SettingsWriter;

// The per-user key/value store: 32-bit ints, floats and UTF-8 texts by key.
//
// All values live in memory; reads and writes touch only that map (no I/O, no allocation for
// lookups), so they are cheap enough for frame handlers, and a read always sees the latest
// write. save() hands a copy of the map to a writer thread, which writes it to a SQLite file
// durably (see SettingsDatabase.h for the schema); the main thread never waits for the disk
// unless it asks to (waitForSaves(), the destructor).
//
// A folder that cannot be written is logged once when the store opens, and play goes on with
// the values in memory; saves keep trying without logging again until one succeeds.
//
// A file that cannot be read is logged once when opened and the store starts from defaults;
// what happens next depends on why (FileCondition): a locked file is read again at the next
// save, and its values join the ones set meanwhile; a file that cannot be read for other
// reasons (permissions, I/O) is kept as it is and never written; a damaged or foreign file is
// kept aside as "<file>.damaged-<time>" and replaced by the next save.
//
// Main thread only. Not copyable (one store owns its file).
class StoredSettings {
  public:
    // Loads `file` if it exists, creating its parent folders otherwise; the file itself is
    // created by the first save() that has something to write. An empty path keeps the values
    // in memory only: save() then writes nothing.
    explicit StoredSettings(std::filesystem::path file = {});
    // Waits for the last requested save to finish.
    ~StoredSettings();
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

    // Called with the key after every set, in the order of the writes (tests follow it).
    std::function<void(std::string_view key)> onSet;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Requests that every value be written to the file in one durable transaction, if something
    // changed since the last requested save, the last save failed or the file needs repair.
    // Returns at once: the writing happens on the writer thread. A save requested while another
    // is being written replaces any save still waiting (the latest values win). A failed save
    // logs one line per cause (not per attempt); the values stay in memory and the next save()
    // tries again.
    void save();
    // Waits until every requested save has finished. True when the file holds the values of the
    // last save() (also when nothing needed writing); false when that save failed.
    bool waitForSaves();

    const std::filesystem::path& file() const { return file_; }
    // True while the values differ from what the file held after the last finished save (or the
    // load), as of the last save() or waitForSaves() call.
    bool dirty() const { return changes_ != saved_; }
    // True while the values cannot reach the file: its folder cannot be written (found when the
    // store opened, until a save succeeds), it cannot be read, or the last save failed.
    bool savesFailing() const;

  private:
    void set(std::string_view key, StoredValue value);
    // Counts a change of `key`, or of every key.
    void changed(std::string_view key);
    void changedAll();
    // Takes on what reading the file found, and logs it unless it was read.
    void adopt(const ReadResult& read);
    // Reads a file that was locked again, without waiting: false while it is still locked.
    bool readAgain();
    // Takes the writer's latest result: updates what the file holds and reports a failure.
    void collectResult();

    std::filesystem::path file_;
    StoredValueMap values_;
    FileCondition condition_ = FileCondition::Read;
    // While the file is locked: the keys set or deleted since the start, and whether every key
    // was deleted, so that the file's values do not override them once it can be read.
    std::set<std::string, std::less<>> changedWhileLocked_;
    bool clearedWhileLocked_ = false;
    // Change counts: `changes_` grows with every change, `requested_` is the count of the last
    // snapshot handed to the writer, `saved_` the count the file holds.
    std::uint64_t changes_ = 0;
    std::uint64_t requested_ = 0;
    std::uint64_t saved_ = 0;
    // The next save must write even without changes (the file needs repair, or a save failed).
    bool mustWrite_ = false;
    bool lastSaveOk_ = true;
    // The cause of the failure last logged, 0 after a success.
    int loggedCause_ = 0;
    // The folder could not be written when the store opened (logged then), until a save works.
    bool folderUnwritable_ = false;
    std::unique_ptr<SettingsWriter> writer_;
};

} // namespace eng
