#pragma once

// Broadphase filter groups of the objects made by the physics components, and the marks
// stored in btCollisionObject::getUserIndex() that tell them apart.
namespace eng::collision {

constexpr int Dynamic = 1;
constexpr int Static = 2;
constexpr int Kinematic = 4;
constexpr int Trigger = 64;

constexpr int DynamicMask = Dynamic | Static | Kinematic | Trigger;
constexpr int StaticMask = Dynamic | Trigger;
constexpr int KinematicMask = Dynamic | Trigger;
// A trigger carried by a body also meets static colliders; a static one does not.
constexpr int triggerMask(bool carried) {
    return Dynamic | Kinematic | (carried ? Static : 0);
}

// User index marks: user pointer is the RigidBody for BodyMark, the Collider otherwise.
constexpr int BodyMark = 1;
constexpr int StaticMark = 2;
constexpr int TriggerMark = 3;

} // namespace eng::collision
