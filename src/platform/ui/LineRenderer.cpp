/*
 * Stores the points of a line and guards reads and writes by index.
 */
#include "platform/ui/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace eng {

void LineRenderer::setPositionCount(int count) {
    // Growing from 2 to 4 keeps the first two points and adds two at the origin.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0.f));
}

bool LineRenderer::checkIndex(int index) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    // Reads and writes share this flag, so a bad read silences later bad writes; it is mutable
    // because getPosition is const.
    if (!reportedBadIndex_) {
        reportedBadIndex_ = true;
        logWarning("LineRenderer on '" + object().name() + "': position index " +
                   std::to_string(index) + " is outside the " + std::to_string(positionCount()) +
                   " positions; ignored");
    }
    return false;
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (checkIndex(index)) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

Vec3 LineRenderer::getPosition(int index) const {
    return checkIndex(index) ? positions_[static_cast<std::size_t>(index)] : Vec3(0.f);
}

} // namespace eng
