#pragma once

#include "platform/math/Types.h"

#include <LinearMath/btTransform.h>

#include <memory>
#include <vector>

class btCompoundShape;

namespace eng {

class Collider;
class Node;

// The compound shape and mass distribution of one rigid body. Bullet turns a body about the
// origin of its shape, so the compound is laid out in the body's principal frame: centred
// on the centre of mass with axes along the principal axes of inertia. The mass is shared
// among the colliders in proportion to their volumes.
class BodyShape {
  public:
    BodyShape();
    BodyShape(const BodyShape&) = delete;
    BodyShape& operator=(const BodyShape&) = delete;
    ~BodyShape();

    btCompoundShape* compound() const { return compound_.get(); }

    // Lays out `colliders` (built shapes) for a body node at the given world pose.
    // `centerOfMass` is the set centre in the node frame, or null for the volume centre.
    void build(const Node& bodyNode, Vec3 bodyPosition, Quat bodyRotation,
               const std::vector<Collider*>& colliders, const Vec3* centerOfMass);
    // Moves children on other nodes than the body's that moved relative to it; true when any
    // did. Mass properties stay as built.
    bool refreshChildPoses(Vec3 bodyPosition, Quat bodyRotation);

    // The principal frame in the body node's frame (unscaled).
    const btTransform& centerOfMassFrame() const { return centerOfMassFrame_; }
    // Principal moments of inertia of a 1 kg body, kg m^2.
    const btVector3& unitInertia() const { return unitInertia_; }

  private:
    struct Child {
        Collider* collider;
        btTransform relative; // collider shape pose in the body node frame
        bool ownNode; // on the body's node: never moves relative to it
    };
    static btTransform relativePose(const Collider& collider, Vec3 bodyPosition, Quat bodyRotation);

    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Child> children_;
    std::vector<float> volumes_;
    bool anyChildNode_ = false;
    btTransform centerOfMassFrame_ = btTransform::getIdentity();
    btVector3 unitInertia_{0.025f, 0.025f, 0.025f};
};

} // namespace eng
