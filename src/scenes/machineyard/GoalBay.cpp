/*
 * Keeps a list of the tagged blocks in a trigger bay and rewrites the count as they come and go.
 * Enter and leave events both turn their collider into a block through blockOf(), and completion
 * latches the first time the target is reached.
 */
#include "scenes/machineyard/GoalBay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace scenes {

namespace {
constexpr std::size_t kMostBlocks = 16;
}

void GoalBay::onCreate() {
    inside_.reserve(kMostBlocks);
}

void GoalBay::onFirstRun() {
    show();
}

eng::GameObject* GoalBay::blockOf(eng::Collider& collider) {
    // Climbs from the collider's own node to the root, so a collider on a child part still finds
    // its tagged block.
    for (eng::Node* at = &collider.node(); at != nullptr; at = at->parent()) {
        if (at->object().compareTag(kBlockTag)) {
            return &at->object();
        }
    }
    return nullptr;
}

void GoalBay::onTriggerEnter(eng::Collider& other) {
    eng::GameObject* block = blockOf(other);
    // A block already listed is not added twice, and a seventeenth is ignored, which keeps the
    // list within its reserve.
    if (block == nullptr || inside_.size() >= kMostBlocks ||
        std::find(inside_.begin(), inside_.end(), block) != inside_.end()) {
        return;
    }
    inside_.emplace_back(block);
    show();
    // `complete_` is not cleared again, so with a target of 2 a block that leaves and returns
    // neither logs nor opens the panel a second time.
    if (!complete_ && count() >= target) {
        complete_ = true;
        eng::logLine("Yard task complete");
        if (eng::GameObject* panel = finishPanel.get()) {
            panel->setActive(true);
        }
    }
}

void GoalBay::onTriggerLeave(eng::Collider& other) {
    eng::GameObject* block = blockOf(other);
    const auto found = std::find(inside_.begin(), inside_.end(), block);
    if (block == nullptr || found == inside_.end()) {
        return;
    }
    inside_.erase(found);
    show();
}

void GoalBay::show() {
    if (eng::Text* text = countText.get()) {
        text->text =
            "Loads in the bay: " + std::to_string(count()) + " / " + std::to_string(target);
    }
}

} // namespace scenes
