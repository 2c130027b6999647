/*
 * Turns a set of colliders into one Bullet compound plus the centre of mass, principal axes and
 * unit-mass inertia that go with it. build() lays everything out and stores each child's pose
 * relative to the body node; refreshChildPoses() later compares against those poses and changes
 * only the compound. A child has the same index in children_, volumes_ and the compound.
 */
#include "platform/physics/BodyShape.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <algorithm>

namespace eng {

using namespace bulletmath;

namespace {
// A body without colliders turns like a 1 kg sphere of this radius (scaled by its mass).
constexpr float emptyBodyRadius = 0.25f;
// Lower bound for each principal moment, so that none ends up zero or negative.
constexpr float smallestMoment = 1e-6f;
} // namespace

BodyShape::BodyShape() : compound_(std::make_unique<btCompoundShape>(true)) {}

BodyShape::~BodyShape() = default;

btTransform BodyShape::relativePose(const Collider& collider, Vec3 bodyPosition,
                                    Quat bodyRotation) {
    const Node& node = collider.node();
    const Quat inverse = glm::inverse(bodyRotation);
    const Quat rotation = node.rotation();
    const Vec3 position = node.position() + rotation * collider.scaledCenter();
    // Takes the body's pose out of the shape's: with an unrotated body at x = 1 and the shape
    // centre at x = 3, the relative origin is x = 2.
    return toBt(inverse * (position - bodyPosition), glm::normalize(inverse * rotation));
}

void BodyShape::build(const Node& bodyNode, Vec3 bodyPosition, Quat bodyRotation,
                      const std::vector<Collider*>& colliders, const Vec3* centerOfMass) {
    // Taking the last child each time leaves the other indices alone. The shapes themselves belong
    // to the colliders.
    while (compound_->getNumChildShapes() > 0) {
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    }
    children_.clear();
    volumes_.clear();
    anyChildNode_ = false;

    float totalVolume = 0.f;
    std::vector<float>& volumes = volumes_;
    for (Collider* collider : colliders) {
        if (collider->shape_ == nullptr) {
            continue;
        }
        const bool ownNode = &collider->node() == &bodyNode;
        anyChildNode_ = anyChildNode_ || !ownNode;
        children_.push_back(
            {collider, relativePose(*collider, bodyPosition, bodyRotation), ownNode});
        // The lower bound keeps totalVolume above zero for the divisions below.
        const float volume = std::max(collider->volume(collider->builtScale_), 1e-9f);
        volumes.push_back(volume);
        totalVolume += volume;
    }

    btVector3 center(0.f, 0.f, 0.f);
    // Volume-weighted mean: volumes 1 and 3 at x = 0 and x = 4 give 0.25 * 0 + 0.75 * 4 = 3.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        center += children_[i].relative.getOrigin() * (volumes[i] / totalVolume);
    }
    if (centerOfMass != nullptr) {
        center = toBt(*centerOfMass);
    }

    if (children_.empty()) {
        // Solid sphere, 2/5 r^2: 0.4 * 0.25 * 0.25 = 0.025 about each axis.
        const float moment = 0.4f * emptyBodyRadius * emptyBodyRadius;
        centerOfMassFrame_ = btTransform(btQuaternion::getIdentity(), center);
        unitInertia_ = btVector3(moment, moment, moment);
        return;
    }

    // Inertia tensor about the centre of mass, then its principal axes.
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const float childMass = volumes[i] / totalVolume;
        btVector3 moments;
        children_[i].collider->shape_->calculateLocalInertia(childMass, moments);
        const btMatrix3x3& r = children_[i].relative.getBasis();
        // Turns the child's moments from its own axes into the body node's axes: R * diag(moments)
        // * R^T.
        btMatrix3x3 local = r.scaled(moments) * r.transpose();
        const btVector3 d = children_[i].relative.getOrigin() - center;
        const float d2 = d.length2();
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Parallel axis theorem: for d = (2, 0, 0) this adds nothing about x and 4 *
                // childMass about y and z.
                const float parallel = (row == col ? d2 : 0.f) - d[row] * d[col];
                local[row][col] += childMass * parallel;
            }
        }
        tensor = btMatrix3x3(tensor[0] + local[0], tensor[1] + local[1], tensor[2] + local[2]);
    }
    btMatrix3x3 axes;
    axes.setIdentity();
    // Leaves the principal moments on the tensor's diagonal and the rotation from principal to
    // node axes in `axes`.
    tensor.diagonalize(axes, 1e-6f, 32);
    unitInertia_ =
        btVector3(std::max(tensor[0][0], smallestMoment), std::max(tensor[1][1], smallestMoment),
                  std::max(tensor[2][2], smallestMoment));
    centerOfMassFrame_ = btTransform(axes, center);

    // Children go in last because their compound poses depend on the finished principal frame.
    const btTransform toPrincipal = centerOfMassFrame_.inverse();
    for (const Child& child : children_) {
        compound_->addChildShape(toPrincipal * child.relative, child.collider->shape_.get());
    }
}

bool BodyShape::refreshChildPoses(Vec3 bodyPosition, Quat bodyRotation) {
    if (!anyChildNode_) {
        return false;
    }
    bool moved = false;
    const btTransform toPrincipal = centerOfMassFrame_.inverse();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Child& child = children_[i];
        if (child.ownNode) {
            continue;
        }
        const btTransform now = relativePose(*child.collider, bodyPosition, bodyRotation);
        const bool shifted = (now.getOrigin() - child.relative.getOrigin()).length2() > 1e-8f;
        // q and -q are the same rotation, hence the absolute value. The limits are about 0.1 mm
        // and 0.16 degrees.
        const bool turned =
            std::abs(now.getRotation().dot(child.relative.getRotation())) < 1.f - 1e-6f;
        if (!isFinite(now) || !(shifted || turned)) {
            continue;
        }
        // Stored only when applied, so a slow drift below the limits adds up until it is noticed.
        child.relative = now;
        compound_->updateChildTransform(static_cast<int>(i), toPrincipal * now, false);
        moved = true;
    }
    if (moved) {
        // The updates above pass false to skip the bounds, which are recalculated once here.
        compound_->recalculateLocalAabb();
    }
    return moved;
}

} // namespace eng
