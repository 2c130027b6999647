#include "platform/store/StoredSettings.h"

#include "platform/log/Log.h"
#include "platform/store/SettingsDatabase.h"
#include "platform/store/SettingsWriter.h"

#include <system_error>
#include <utility>

namespace eng {

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) {
        return;
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(file_, error);
    if (!exists && !error) {
        // A folder that cannot be created now is created again (and reported) by save().
        if (file_.has_parent_path()) {
            std::filesystem::create_directories(file_.parent_path(), error);
        }
        return;
    }
    std::string reason = error ? error.message() : std::string();
    if (error || !SettingsDatabase::read(file_, values_, reason)) {
        values_.clear();
        replaceFile_ = true;
        mustWrite_ = true;
        logLine("Stored settings: cannot read " + file_.string() + " (" + reason +
                "); starting from defaults");
    }
}

StoredSettings::~StoredSettings() {
    waitForSaves();
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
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
        changed();
    }
}

void StoredSettings::deleteAll() {
    if (!values_.empty()) {
        values_.clear();
        changed();
    }
}

void StoredSettings::save() {
    collectResult();
    if (file_.empty()) {
        saved_ = requested_ = changes_;
        return;
    }
    if (changes_ == requested_ && !mustWrite_) {
        return;
    }
    if (!writer_) {
        writer_ = std::make_unique<SettingsWriter>(file_, replaceFile_);
    }
    writer_->request(values_, changes_);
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

void StoredSettings::collectResult() {
    std::optional<SaveResult> result = writer_ ? writer_->takeResult() : std::nullopt;
    if (!result) {
        return;
    }
    lastSaveOk_ = result->ok;
    if (result->ok) {
        saved_ = result->generation;
        loggedCause_ = 0;
        return;
    }
    mustWrite_ = true;
    if (result->cause != loggedCause_) {
        loggedCause_ = result->cause;
        logLine("Stored settings: cannot save " + file_.string() + " (" + result->reason + ")");
    }
}

void StoredSettings::set(std::string_view key, StoredValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        changed();
    } else if (it->second != value) {
        it->second = std::move(value);
        changed();
    }
    if (onSet) {
        onSet(key);
    }
}

} // namespace eng
