/*
 * Hands out slot and generation pairs, reusing released slots: slot 0 goes out as generation 1, is
 * released to 2 and returns as 3, so the first id no longer matches.
 */
#include "platform/core/LifeRegistry.h"

#include "platform/core/LifeShare.h"

namespace eng {

LifeShare LifeRegistry::create() {
    return LifeShare(new LifeRegistry());
}

LifeId LifeRegistry::acquire() {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(0);
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    std::uint32_t& generation = generations_[slot];
    generation += 1; // even (dead) -> odd (alive)
    return LifeId{slot, generation};
}

void LifeRegistry::release(LifeId id) {
    // A second release must not queue the slot twice.
    if (!alive(id)) {
        return;
    }
    generations_[id.slot] += 1; // odd (alive) -> even (dead)
    freeSlots_.push_back(id.slot);
}

} // namespace eng
