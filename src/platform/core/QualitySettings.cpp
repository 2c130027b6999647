/*
 * Keeps the current level a valid index into the names; every change passes through setLevel(), so
 * levelName() can index without a check.
 */
#include "platform/core/QualitySettings.h"

#include <algorithm>

namespace eng {

namespace {
const std::string kNoLevel;
}

QualitySettings::QualitySettings()
    : QualitySettings({"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, 3) {}

QualitySettings::QualitySettings(std::vector<std::string> names, int level)
    : names_(std::move(names)) {
    setLevel(level);
}

const std::string& QualitySettings::levelName() const {
    return names_.empty() ? kNoLevel : names_[static_cast<std::size_t>(level_)];
}

void QualitySettings::setLevel(int level) {
    // The empty list is handled first because std::clamp is undefined when its upper bound, here
    // -1, lies below the lower.
    level_ = names_.empty() ? 0 : std::clamp(level, 0, levelCount() - 1);
}

void QualitySettings::increaseLevel() {
    setLevel(level_ + 1);
}

void QualitySettings::decreaseLevel() {
    setLevel(level_ - 1);
}

} // namespace eng
