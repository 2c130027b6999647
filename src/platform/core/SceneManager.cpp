/*
 * Keeps the scenes in the order they were added and notes which one to load next. Requests only
 * set pending_; activeIndex_ is not touched here, so activeName() still gives the old scene right
 * after load().
 */
#include "platform/core/SceneManager.h"

#include "platform/log/Log.h"

#include <string>

namespace eng {

namespace {
const std::string kNoScene;
}

int SceneManager::add(std::string name, SceneBuilder builder) {
    scenes_.push_back(Entry{std::move(name), std::move(builder)});
    return count() - 1;
}

const std::string& SceneManager::nameAt(int index) const {
    if (index < 0 || index >= count()) {
        return kNoScene;
    }
    return scenes_[static_cast<std::size_t>(index)].name;
}

// When names repeat, the first one added wins and the others can be reached only by index.
int SceneManager::indexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i) {
        if (scenes_[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

void SceneManager::load(int index) {
    if (index < 0 || index >= count()) {
        logWarning("Scene " + std::to_string(index) + " is not in the build list; load ignored");
        return;
    }
    // Replaces an earlier request still pending, whereas a rejected index leaves that request
    // standing.
    pending_ = index;
}

void SceneManager::load(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        logWarning("Scene '" + std::string(name) + "' is not in the build list; load ignored");
        return;
    }
    pending_ = index;
}

// Before any scene is active the index is -1, so load() just logs a warning.
void SceneManager::reloadActive() {
    load(activeIndex_);
}

const std::string& SceneManager::activeName() const {
    return nameAt(activeIndex_);
}

} // namespace eng
