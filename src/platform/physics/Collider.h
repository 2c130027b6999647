#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace eng {

class PhysicsWorld;
class RigidBody;

// A collision volume on a scene object. Part of the nearest RigidBody on its object or an
// ancestor (in that body's compound shape), or static (its own Bullet object) when there is
// none. A trigger does not collide: it reports other colliders entering, staying in and
// leaving it (Component::onTriggerEnter/Stay/Leave) and is never part of a compound.
//
// The collider enters the world when enabled and leaves at once when disabled or destroyed;
// the leave events of its trigger pairs follow at the next event delivery, or at its
// destruction at the latest (see TriggerTracker). Size, centre and the trigger flag are read
// at every physics step; sizes scale with the node's lossy scale. A trigger on a body moves
// with it and never reports that body's own colliders.
// A size of zero, negative or NaN leaves the collider out of the simulation (logged).
// Main thread only.
class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    Vec3 center{0.f}; // local to the node
    bool isTrigger = false;

    // The RigidBody on this object or the nearest ancestor, or null.
    RigidBody* attachedBody() const;
    // True while the collider takes part in the simulation.
    bool inWorld() const { return body_ != nullptr || ownObject_ != nullptr; }
    // Creation order; a stable key for sorting.
    std::uint64_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    // The Bullet shape for a node of lossy scale `scale`, centred on the origin; null when
    // the size is degenerate.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // The size parameters; a change rebuilds the shape.
    virtual Vec4 sizeKey() const = 0;
    // m^3 at the given scale, for sharing a body's mass among its colliders.
    virtual float volume(Vec3 scale) const = 0;

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class BodyShape;
    friend class TriggerTracker;

    // The transform of the shape relative to the node (centre offset, scaled).
    Vec3 scaledCenter() const;
    void rebuildAndAttach();
    void buildShape();
    // Joins the nearest simulated body, or stands alone (static or trigger).
    void refreshAttachment();
    void detach();
    void addOwnObject(bool trigger, RigidBody* carrier);
    bool settingsChanged() const;
    void placeOwnObject(bool force);
    // A static collider sleeps (no contact tests against bodies at rest); the bodies about it
    // are woken when it appears, moves or goes.
    void wakeBodiesAbout();
    RigidBody* nearestSimulatedBody() const;

    std::uint64_t serial_;
    PhysicsWorld* world_ = nullptr; // set while registered (enabled)
    PhysicsWorld* knownWorld_ = nullptr; // the world it was ever registered with
    RigidBody* body_ = nullptr; // the body whose compound holds it
    RigidBody* carrier_ = nullptr; // the body a trigger moves with
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> ownObject_; // static collider or trigger
    Vec4 builtSize_{0.f};
    Vec3 builtCenter_{0.f};
    Vec3 builtScale_{1.f};
    bool builtTrigger_ = false;
    bool loggedBadSize_ = false;
    bool loggedBadPose_ = false;
    unsigned long long poseStamp_ = 0;
};

} // namespace eng
