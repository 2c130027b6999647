#pragma once

#include "platform/store/StoredValue.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace eng {

// One stored setting as a save writes it.
struct SnapshotEntry {
    std::string key;
    StoredValue value;
};

// A copy of every stored setting, taken on the main thread and written by the settings writer.
// Taking a snapshot reuses the strings of the previous one, so once the keys and texts have been
// seen at their longest, assign() allocates nothing.
class SettingsSnapshot {
  public:
    void assign(const StoredValueMap& values);
    std::span<const SnapshotEntry> entries() const { return {entries_.data(), count_}; }

  private:
    std::vector<SnapshotEntry> entries_;
    std::size_t count_ = 0;
};

} // namespace eng
