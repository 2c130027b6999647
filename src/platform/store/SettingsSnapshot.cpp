/*
 * Copies the map into a vector that grows but never shrinks; a separate count marks how many
 * leading entries are current.
 */
#include "platform/store/SettingsSnapshot.h"

namespace eng {

void SettingsSnapshot::assign(const StoredValueMap& values) {
    if (entries_.size() < values.size()) {
        entries_.resize(values.size());
    }
    count_ = 0;
    for (const auto& [key, value] : values) {
        SnapshotEntry& entry = entries_[count_++];
        entry.key.assign(key);
        entry.value = value;
    }
}

} // namespace eng
