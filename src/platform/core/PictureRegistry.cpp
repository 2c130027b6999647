/*
 * Keeps pictures by name and stamps each accepted one from a single counter that removals also
 * advance, so a name removed and published again still gets a new generation.
 */
#include "platform/core/PictureRegistry.h"

#include "platform/log/Log.h"

#include <utility>

namespace eng {

void PictureRegistry::publish(std::string_view name, Picture picture) {
    // The sign tests are needed because the size check is unsigned: -2 x -2 would wrap round to 4
    // pixels and accept 16 bytes.
    if (picture.empty() || picture.width < 0 || picture.height < 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        logWarning("Picture '" + std::string(name) + "' has no pixels to show");
        remove(name);
        return;
    }
    ++revision_;
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        found = entries_.emplace(std::string(name), Entry{}).first;
    }
    found->second.picture = std::move(picture);
    found->second.generation = revision_;
}

void PictureRegistry::remove(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end()) {
        entries_.erase(found);
        ++revision_;
    }
}

const PictureRegistry::Entry* PictureRegistry::find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace eng
