/*
 * Casts one ray for a wheel through the Bullet world and turns the closest accepted hit into a
 * RaycastHit. ClosestGroundHit filters the candidates and remembers which child shape was struck.
 * If that shape is a box, refineOnBox replaces Bullet's fraction and normal with exact ones. The
 * point and the distance are derived from the fraction only after that step, so they agree with
 * the refined face.
 */
#include "platform/physics/WheelRay.h"

#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

namespace eng {
namespace {

struct ClosestGroundHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestGroundHit(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : ClosestRayResultCallback(from, to), ignored(skip) {
        m_collisionFilterGroup = collision::Dynamic;
        m_collisionFilterMask = collision::DynamicMask;
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Candidates are rejected here, before their shape is tested, so a trigger or the ignored body
    // in front of the ground cannot become the closest hit and hide it. The base class still
    // applies the group and mask set in the constructor.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignored || object->getUserIndex() == collision::TriggerMark ||
            (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0) {
            return false;
        }
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in m_triangleIndex. It is
        // overwritten on each accepted hit, together with the base class's closest hit, so both
        // describe the same object at the end. -1 means no sub-shape was reported.
        childIndex =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const btCollisionObject* ignored;
    int childIndex = -1;
};

// Bullet's ray tests leave the normal of a box face off by up to a milliradian, enough to push
// a parked car sideways; on a box the exact face is recomputed here.
void refineOnBox(const btCollisionObject& object, int childIndex, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform transform = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return;
        }
        // The child's transform is relative to the compound, so the product takes box coordinates
        // to world space.
        transform = transform * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return;
    }
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    // The slab test reads this as the far end of the ray, 1 being the whole length, and writes the
    // entry fraction back. On a miss Bullet's own fraction and normal are kept.
    btScalar param = 1.f;
    btVector3 localNormal;
    if (btRayAabb(transform.invXform(from), transform.invXform(to), -half, half, param,
                  localNormal)) {
        fraction = param;
        normal = -(transform.getBasis() * localNormal); // btRayAabb reports it inwards
    }
}

} // namespace

bool castWheelRay(const PhysicsWorld& world, Vec3 origin, Vec3 direction, float length,
                  const RigidBody* ignore, RaycastHit& hit) {
    const btVector3 from(origin.x, origin.y, origin.z);
    const Vec3 end = origin + direction * length;
    const btVector3 to(end.x, end.y, end.z);
    ClosestGroundHit result(from, to, ignore != nullptr ? ignore->bullet() : nullptr);
    world.bullet().rayTest(from, to, result);
    if (!result.hasHit()) {
        return false;
    }
    btScalar fraction = result.m_closestHitFraction;
    btVector3 normal = result.m_hitNormalWorld;
    refineOnBox(*result.m_collisionObject, result.childIndex, from, to, fraction, normal);
    normal.normalize();
    const btVector3 point = from.lerp(to, fraction);
    hit.point = Vec3(point.x(), point.y(), point.z());
    hit.normal = Vec3(normal.x(), normal.y(), normal.z());
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 0.8 m ray is 0.2 m. This is in metres
    // only because direction is unit.
    hit.distance = fraction * length;
    hit.collider = PhysicsWorld::colliderOf(result.m_collisionObject, result.childIndex);
    hit.body = PhysicsWorld::bodyOf(result.m_collisionObject);
    return true;
}

} // namespace eng
