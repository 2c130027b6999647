#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace eng {

class LifeShare;

// Identity of a live scene object or component within its engine's LifeRegistry. A
// generation of 0 is never alive, so a default-constructed id reads as dead.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(LifeId, LifeId) = default;
};

// Generational slots behind every Ref into one engine: an id stays alive from acquire() until
// release(); afterwards alive() is false for it forever, even when the slot is reused. Each
// engine owns one; the engine and every Ref into it hold a LifeShare, so the registry outlives
// the engine while Refs remain and those Refs read null. Main thread only.
class LifeRegistry {
  public:
    LifeRegistry(const LifeRegistry&) = delete;
    LifeRegistry& operator=(const LifeRegistry&) = delete;

    // A new, empty registry and the first share in it.
    static LifeShare create();

    LifeId acquire();
    void release(LifeId id);
    bool alive(LifeId id) const {
        return id.generation != 0 && id.slot < generations_.size() &&
               generations_[id.slot] == id.generation;
    }

  private:
    friend class LifeShare;
    LifeRegistry() = default;

    // Odd generations are live, even ones dead, so a released slot never matches an id
    // handed out before.
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> freeSlots_;
    std::atomic<std::uint32_t> shares_{0};
};

} // namespace eng
