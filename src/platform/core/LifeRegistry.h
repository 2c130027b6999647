#pragma once

#include <cstdint>

namespace eng {

// Identity of a live scene object or component. A generation of 0 is never alive, so a
// default-constructed id reads as dead.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(LifeId, LifeId) = default;
};

// Generational slots behind every Ref: an id stays alive from acquire() until release();
// afterwards alive() is false for it forever, even when the slot is reused. Main thread only.
class LifeRegistry {
  public:
    static LifeId acquire();
    static void release(LifeId id);
    static bool alive(LifeId id);
};

} // namespace eng
