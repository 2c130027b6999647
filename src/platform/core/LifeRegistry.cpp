#include "platform/core/LifeRegistry.h"

#include <vector>

namespace eng {

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    // Generation of a slot while it is alive; odd values are live, even values are dead, so a
    // released slot can never match an id handed out before.
};

Slots& slots() {
    static Slots instance;
    return instance;
}

} // namespace

LifeId LifeRegistry::acquire() {
    Slots& s = slots();
    std::uint32_t slot;
    if (s.freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(s.generations.size());
        s.generations.push_back(0);
    } else {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    }
    std::uint32_t& generation = s.generations[slot];
    generation += 1; // even (dead) -> odd (alive)
    return LifeId{slot, generation};
}

void LifeRegistry::release(LifeId id) {
    if (!alive(id)) {
        return;
    }
    Slots& s = slots();
    s.generations[id.slot] += 1; // odd (alive) -> even (dead)
    s.freeSlots.push_back(id.slot);
}

bool LifeRegistry::alive(LifeId id) {
    const Slots& s = slots();
    return id.generation != 0 && id.slot < s.generations.size() &&
           s.generations[id.slot] == id.generation;
}

} // namespace eng
