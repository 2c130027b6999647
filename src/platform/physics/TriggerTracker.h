#pragma once

#include <cstdint>
#include <vector>

class btCollisionDispatcher;

namespace eng {

class Collider;
class GameObject;

// Turns the trigger overlaps of each world step into enter, stay and leave events. An
// overlap is a contact point of negative distance between a trigger and a non-trigger
// collider (exact shapes, not bounding boxes). After each step the sorted set of (trigger,
// other) pairs is compared with the previous one: new pairs enter, continuing ones stay,
// ended ones leave. A collider that leaves the world while in a pair owes a leave, delivered
// at the next update, or at once when it is about to be destroyed.
//
// Each event goes to the active, started components of the trigger's object and of the
// other collider's object, and of the objects of their rigid bodies when those differ; the
// argument is the collider on the other side. Order: owed leaves first, then pairs by the
// creation order of the trigger, then of the other collider. Main thread only.
class TriggerTracker {
  public:
    TriggerTracker();

    // Reads the last step's contact manifolds and delivers the events.
    void update(btCollisionDispatcher& dispatcher);
    // The collider left the world: its pairs end.
    void colliderRemoved(const Collider& collider);
    // Delivers the owed leaves of a collider about to be destroyed.
    void flushLeaves(const Collider& collider);
    // Drops every mention of a collider being deleted.
    void forget(const Collider& collider);
    // Current pairs: (trigger, other), sorted.
    int pairCount() const { return static_cast<int>(current_.size()); }
    bool overlapping(const Collider& trigger, const Collider& other) const;

  private:
    enum class Kind : std::uint8_t { Enter, Stay, Leave };
    struct Pair {
        Collider* trigger;
        Collider* other;
        std::uint64_t triggerKey;
        std::uint64_t otherKey;
        GameObject* triggerCarrier; // object of the trigger's body, when not its own
        GameObject* otherCarrier; // object of the other collider's body, when not its own
    };
    struct Event {
        Kind kind;
        Pair pair;
    };

    static bool before(const Pair& a, const Pair& b);
    static bool same(const Pair& a, const Pair& b);
    static Pair makePair(Collider& trigger, Collider& other);
    void collect(btCollisionDispatcher& dispatcher);
    static void deliver(const Event& event);
    static void deliverTo(GameObject* object, Kind kind, Collider& other);

    std::vector<Pair> current_;
    std::vector<Pair> found_;
    std::vector<Pair> owedLeaves_;
    std::vector<Event> events_;
};

} // namespace eng
