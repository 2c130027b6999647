/*
 * Compares the penetrating pairs of one world step with those of the step before and calls the
 * trigger handlers for the difference. An update gathers pairs from Bullet's manifolds into a
 * sorted, duplicate-free list, merges it with the current list into a queue of events, and only
 * then runs handlers. Pairs of colliders that leave in between move to a list of owed leaves,
 * which the next update sends first. Pairs hold raw pointers, so a collider about to be destroyed
 * needs its owed leaves flushed first and its pairs forgotten after.
 */
#include "platform/physics/TriggerTracker.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {

TriggerTracker::TriggerTracker() {
    current_.reserve(64);
    found_.reserve(64);
    owedLeaves_.reserve(16);
    events_.reserve(64);
}

// Orders by the trigger's serial, then the other's, so event order does not depend on pointer
// values. Both lists merged in update must be sorted this way.
bool TriggerTracker::before(const Pair& a, const Pair& b) {
    return a.triggerKey != b.triggerKey ? a.triggerKey < b.triggerKey : a.otherKey < b.otherKey;
}

bool TriggerTracker::same(const Pair& a, const Pair& b) {
    return a.trigger == b.trigger && a.other == b.other;
}

TriggerTracker::Pair TriggerTracker::makePair(Collider& trigger, Collider& other) {
    GameObject* triggerCarrier =
        trigger.carrier_ != nullptr ? &trigger.carrier_->object() : nullptr;
    GameObject* otherCarrier = other.body_ != nullptr ? &other.body_->object() : nullptr;
    // A carrier equal to the collider's own object is dropped, or deliverTo would run the same
    // components twice for one event.
    if (triggerCarrier == &trigger.object()) {
        triggerCarrier = nullptr;
    }
    if (otherCarrier == &other.object()) {
        otherCarrier = nullptr;
    }
    return {&trigger, &other, trigger.serial(), other.serial(), triggerCarrier, otherCarrier};
}

bool TriggerTracker::overlapping(const Collider& trigger, const Collider& other) const {
    return std::any_of(current_.begin(), current_.end(), [&](const Pair& pair) {
        return pair.trigger == &trigger && pair.other == &other;
    });
}

void TriggerTracker::collect(btCollisionDispatcher& dispatcher) {
    found_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool aTrigger = a->getUserIndex() == collision::TriggerMark;
        const bool bTrigger = b->getUserIndex() == collision::TriggerMark;
        if (aTrigger == bTrigger) {
            continue; // no trigger, or two triggers: no events
        }
        auto* trigger = static_cast<Collider*>((aTrigger ? a : b)->getUserPointer());
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            if (!(point.getDistance() < 0.f)) {
                continue;
            }
            Collider* other = aTrigger ? PhysicsWorld::colliderOf(b, point.m_index1)
                                       : PhysicsWorld::colliderOf(a, point.m_index0);
            if (other != nullptr && other != trigger) {
                found_.push_back(makePair(*trigger, *other));
            }
        }
    }
    // One pair can yield several contact points; sorting puts its copies side by side, which
    // unique needs to drop them.
    std::sort(found_.begin(), found_.end(), before);
    found_.erase(std::unique(found_.begin(), found_.end(), same), found_.end());
}

void TriggerTracker::update(btCollisionDispatcher& dispatcher) {
    collect(dispatcher);
    events_.clear();
    for (const Pair& pair : owedLeaves_) {
        events_.push_back({Kind::Leave, pair});
    }
    // Emptied before any handler runs, so a leave that a handler causes stays owed for the next
    // update.
    owedLeaves_.clear();
    std::size_t was = 0;
    std::size_t now = 0;
    while (was < current_.size() || now < found_.size()) {
        // Merge of two sorted lists: with current A, C and found B, C it emits leave A, enter B,
        // stay C. The size tests come first, so neither index reads past its end.
        if (now == found_.size() || (was < current_.size() && before(current_[was], found_[now]))) {
            events_.push_back({Kind::Leave, current_[was++]});
        } else if (was == current_.size() || before(found_[now], current_[was])) {
            events_.push_back({Kind::Enter, found_[now++]});
        } else {
            events_.push_back({Kind::Stay, found_[now++]});
            ++was;
        }
    }
    // Swapped before delivery so that handlers asking for overlaps see this step's pairs, and
    // removals they cause act on these.
    current_.swap(found_);
    // Handlers may end pairs (owed leaves come next update) but never touch this list.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        deliver(events_[i]);
    }
    events_.clear();
}

void TriggerTracker::colliderRemoved(const Collider& collider) {
    for (std::size_t i = 0; i < current_.size();) {
        if (current_[i].trigger == &collider || current_[i].other == &collider) {
            owedLeaves_.push_back(current_[i]);
            // Erasing in place keeps the sorted order the merge relies on; the index stays because
            // the next pair slides into its slot.
            current_.erase(current_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void TriggerTracker::flushLeaves(const Collider& collider) {
    // Taken out of the member list first, because handlers may add owed leaves or flush again
    // during delivery.
    std::vector<Pair> due;
    for (std::size_t i = 0; i < owedLeaves_.size();) {
        if (owedLeaves_[i].trigger == &collider || owedLeaves_[i].other == &collider) {
            due.push_back(owedLeaves_[i]);
            owedLeaves_.erase(owedLeaves_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (const Pair& pair : due) {
        deliver({Kind::Leave, pair});
    }
}

// Silent, unlike flushLeaves: leaves still owed here are dropped without an event.
void TriggerTracker::forget(const Collider& collider) {
    auto mentions = [&](const Pair& pair) {
        return pair.trigger == &collider || pair.other == &collider;
    };
    std::erase_if(current_, mentions);
    std::erase_if(owedLeaves_, mentions);
}

void TriggerTracker::deliver(const Event& event) {
    Collider& trigger = *event.pair.trigger;
    Collider& other = *event.pair.other;
    deliverTo(&trigger.object(), event.kind, other);
    deliverTo(event.pair.triggerCarrier, event.kind, other);
    deliverTo(&other.object(), event.kind, trigger);
    deliverTo(event.pair.otherCarrier, event.kind, trigger);
}

void TriggerTracker::deliverTo(GameObject* object, Kind kind, Collider& other) {
    if (object == nullptr) {
        return;
    }
    // Handlers may add components: index, and read the size each time.
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        // Checked right before each call, so a component disabled by an earlier handler misses
        // this event.
        if (!component->started() || !component->isActiveAndEnabled()) {
            continue;
        }
        switch (kind) {
        case Kind::Enter:
            component->onTriggerEnter(other);
            break;
        case Kind::Stay:
            component->onTriggerStay(other);
            break;
        case Kind::Leave:
            component->onTriggerLeave(other);
            break;
        }
    }
}

} // namespace eng
