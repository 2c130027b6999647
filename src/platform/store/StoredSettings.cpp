/*
 * Keeps the settings in a map in memory, and decides when a copy goes to the file and what to do
 * when the file could not be read. Opening records the file's condition, and each real change
 * raises a count. save() first collects the previous result, then, depending on the condition,
 * gives up, reads a locked file again or hands the map to the writer with the current count.
 * Results of writes come back only through collectResult(), so a failure shows at the next save()
 * or waitForSaves(), not when the write ends.
 */
#include "platform/store/StoredSettings.h"

#include "platform/log/EscapedText.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SettingsWriter.h"

#include <limits>
#include <system_error>
#include <utility>

namespace eng {

namespace {

// How long opening the store waits for another connection's lock.
constexpr int kLoadBusyTimeoutMs = 1000;

// Logs one line; file names and SQLite's messages may hold line breaks, so nothing is left raw.
void logStoreLine(const std::string& line) {
    logWarning("Stored settings: " + escapedForLog(line, std::numeric_limits<std::size_t>::max()));
}

} // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) {
        return;
    }
    writer_ = std::make_unique<SettingsWriter>(file_);
    std::error_code error;
    const bool exists = std::filesystem::exists(file_, error);
    // exists() returns false on an error too, so the error is tested as well; otherwise a file
    // that cannot be examined would pass for an absent one.
    if (exists || error) {
        adopt(error ? ReadResult{FileCondition::Unreadable, error.message()}
                    : SettingsDatabase::read(file_, values_, kLoadBusyTimeoutMs));
    }
    if (condition_ == FileCondition::Unreadable) {
        return; // already logged as "playing without saving"
    }
    // Saves still try (the folder may become writable); their failures are not logged again.
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    if (const std::string problem = folderWriteProblem(folder); !problem.empty()) {
        folderUnwritable_ = true;
        logStoreLine("cannot write in the folder " + folder.string() + " (" + problem +
                     "); playing on without saving");
    }
}

// Waiting also collects the result, so a failure of the final save can still be logged. Changes
// made after the last save() are not written here.
StoredSettings::~StoredSettings() {
    waitForSaves();
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    // get_if gives null when the variant holds another type: with 2.5f stored, getInt(key, 7)
    // returns 7, not 2.
    const int* value = it != values_.end() ? std::get_if<int>(&it->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

float StoredSettings::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    const float* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string StoredSettings::getString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    const std::string* value =
        it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

void StoredSettings::setInt(std::string_view key, int value) {
    set(key, value);
}

void StoredSettings::setFloat(std::string_view key, float value) {
    set(key, value);
}

void StoredSettings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool StoredSettings::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void StoredSettings::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        changed(key);
    }
}

void StoredSettings::deleteAll() {
    if (!values_.empty()) {
        values_.clear();
        changedAll();
    }
}

void StoredSettings::save() {
    // Must come first: a failed write sets mustWrite_, which decides below whether this call may
    // be skipped. With changes_ and requested_ both 5, a failure makes this call write 5 again.
    collectResult();
    if (file_.empty()) {
        // With no file there is nothing to lag behind, so the counts are levelled and dirty()
        // turns false.
        saved_ = requested_ = changes_;
        return;
    }
    if (condition_ == FileCondition::Unreadable ||
        (condition_ == FileCondition::Locked && !readAgain())) {
        // Reported when the file was read; the values stay in memory.
        lastSaveOk_ = false;
        return;
    }
    if (changes_ == requested_ && !mustWrite_) {
        return;
    }
    const bool replace =
        condition_ == FileCondition::Damaged || condition_ == FileCondition::Foreign;
    writer_->request(values_, changes_, replace);
    // Cleared when the snapshot is handed over, not when it is written, so `replace` has to be
    // worked out before this. From here on the writer remembers an unfinished replacement.
    condition_ = FileCondition::Read;
    requested_ = changes_;
    mustWrite_ = false;
}

bool StoredSettings::waitForSaves() {
    if (writer_) {
        writer_->waitUntilIdle();
    }
    collectResult();
    return lastSaveOk_;
}

bool StoredSettings::savesFailing() const {
    return folderUnwritable_ || condition_ == FileCondition::Unreadable || !lastSaveOk_;
}

// Only Damaged and Foreign break out of the switch and reach the forced write at the end; the
// other conditions return early.
void StoredSettings::adopt(const ReadResult& read) {
    condition_ = read.condition;
    const std::string file = file_.string();
    switch (read.condition) {
    case FileCondition::Read:
        return;
    case FileCondition::Locked:
        logStoreLine(file + " is locked by another program (" + read.reason +
                     "); starting from defaults, reading it again at the next save");
        return;
    case FileCondition::Unreadable:
        logStoreLine("cannot read " + file + " (" + read.reason +
                     "); keeping it as it is and playing without saving");
        return;
    case FileCondition::Damaged:
        logStoreLine("cannot read " + file + " (" + read.reason +
                     "); starting from defaults, the next save keeps it aside");
        break;
    case FileCondition::Foreign:
        logStoreLine(file + " is not a settings file of this version (" + read.reason +
                     "); starting from defaults, the next save keeps it aside");
        break;
    }
    // The next save replaces the file even if nothing changes.
    mustWrite_ = true;
}

bool StoredSettings::readAgain() {
    std::error_code error;
    StoredValueMap stored;
    // A file that has gone by now counts as Read with no values. If exists() itself fails, read()
    // is left to find out the condition.
    const ReadResult read = !std::filesystem::exists(file_, error) && !error
                                ? ReadResult{}
                                : SettingsDatabase::read(file_, stored, /*busyTimeoutMs=*/0);
    // Leaves without adopt(), so the lock is not logged again and the record of changed keys is
    // kept for the next try.
    if (read.condition == FileCondition::Locked) {
        return false;
    }
    for (auto& [key, value] : stored) {
        // What was changed in memory wins. If the file holds a=1 and b=2 and b was set to 5
        // meanwhile, a joins the map and b stays 5. Values taken over do not raise changes_, since
        // the file already holds them.
        if (!clearedWhileLocked_ && !changedWhileLocked_.contains(key)) {
            values_.emplace(key, std::move(value));
        }
    }
    changedWhileLocked_.clear();
    clearedWhileLocked_ = false;
    adopt(read);
    // Damaged and Foreign count as success here, because save() can go on and replace the file.
    return condition_ != FileCondition::Unreadable;
}

void StoredSettings::collectResult() {
    std::optional<SaveResult> result = writer_ ? writer_->takeResult() : std::nullopt;
    if (!result) {
        return;
    }
    lastSaveOk_ = result->ok;
    // Tested apart from the outcome, so the name of the kept file is logged even if the save then
    // failed.
    if (!result->setAside.empty()) {
        logStoreLine("kept the replaced " + file_.string() + " as " + result->setAside.string());
    }
    if (result->ok) {
        // Takes the count of the written snapshot, not the current one: if 5 was written and
        // changes_ is now 7, dirty() stays true.
        saved_ = result->generation;
        loggedCause_ = 0;
        folderUnwritable_ = false;
        return;
    }
    mustWrite_ = true;
    if (result->cause != loggedCause_ && !folderUnwritable_) {
        loggedCause_ = result->cause;
        logStoreLine("cannot save " + file_.string() + " (" + result->reason + ")");
    }
}

void StoredSettings::changed(std::string_view key) {
    ++changes_;
    if (condition_ == FileCondition::Locked) {
        changedWhileLocked_.emplace(key);
    }
}

void StoredSettings::changedAll() {
    ++changes_;
    // Stays set until the file has been read, and outweighs single keys, so none has to be
    // recorded here.
    clearedWhileLocked_ = clearedWhileLocked_ || condition_ == FileCondition::Locked;
}

void StoredSettings::set(std::string_view key, StoredValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        // Comparing variants compares the type first, so int 1 replaced by float 1 is a change,
        // while setting an equal value is not. A NaN differs from itself and counts as a change
        // every time.
        changed(key);
    } else if (it->second != value) {
        it->second = std::move(value);
        changed(key);
    }
    // Runs even when the value was equal, and after the map is updated, so the callback reads the
    // new value.
    if (onSet) {
        onSet(key);
    }
}

} // namespace eng
