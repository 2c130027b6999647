/*
 * Casts a segment through Bullet's broadphase and narrows the objects it meets down to the closest
 * solid hit. probeRay builds a ClosestSolidRay, the broadphase hands that object its candidates
 * through process, and process passes an accepted shape, or each child of a compound, to
 * testShape. The member fraction is the shared state: it starts at 1, the far end of the segment,
 * and shrinks with each closer hit, so later shapes have to beat it. probeRay then turns the
 * winner into world-space values and looks up the engine's collider and body.
 */
#include "platform/physics/RayProbe.h"

#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

namespace eng {
namespace {

// A point on the surface counts as inside, so a ray that starts exactly on a box face does not hit
// that box.
bool inside(const btVector3& point, const btVector3& half) {
    return btFabs(point.x()) <= half.x() && btFabs(point.y()) <= half.y() &&
           btFabs(point.z()) <= half.z();
}

// Walks the broadphase candidates of the ray and keeps the closest solid hit.
struct ClosestSolidRay : btBroadphaseRayCallback {
    ClosestSolidRay(const btVector3& rayFrom, const btVector3& rayTo, const btCollisionObject* skip)
        : from(rayFrom), to(rayTo), ignored(skip) {
        fromTransform.setIdentity();
        fromTransform.setOrigin(from);
        toTransform.setIdentity();
        toTransform.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // The broadphase's slab tests multiply by these inverses; a zero component gets a huge
            // finite value in place of a division by zero.
            m_rayDirectionInverse[i] = direction[i] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        // With a unit direction this is the segment's length, the limit for the broadphase walk.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (fraction == 0.f) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The ray is filtered as if it were a dynamic body, and both sides must agree: the
        // object's group in the ray's mask, and the ray's group in the object's mask.
        const bool meets = (proxy->m_collisionFilterGroup & collision::DynamicMask) != 0 &&
                           (collision::Dynamic & proxy->m_collisionFilterMask) != 0;
        if (!meets || object == ignored || object->getUserIndex() == collision::TriggerMark ||
            (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0) {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& transform = object->getWorldTransform();
        if (!shape->isCompound()) {
            testShape(*object, *shape, transform, -1);
            return true;
        }
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            testShape(*object, *compound->getChildShape(i),
                      transform * compound->getChildTransform(i), i);
        }
        return true;
    }

    void testShape(btCollisionObject& object, const btCollisionShape& shape,
                   const btTransform& transform, int childIndex) {
        btScalar hitFraction = fraction;
        btVector3 hitNormal;
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 localFrom = transform.invXform(from);
            btVector3 inward;
            // hitFraction goes into btRayAabb as the far limit and comes out as the entry point.
            // For a box of half size 1 at the origin and a ray from y = 3 to y = -2, entry is at
            // (3 - 1) / 5 = 0.4. An equal fraction does not replace the earlier hit.
            if (inside(localFrom, half) ||
                !btRayAabb(localFrom, transform.invXform(to), -half, half, hitFraction, inward) ||
                hitFraction >= fraction) {
                return;
            }
            hitNormal = -(transform.getBasis() * inward); // btRayAabb reports it inwards
        } else {
            btCollisionWorld::ClosestRayResultCallback single(from, to);
            single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            // Starting from the best fraction so far lets Bullet drop farther hits itself.
            single.m_closestHitFraction = fraction;
            btCollisionWorld::rayTestSingle(fromTransform, toTransform, &object, &shape, transform,
                                            single);
            if (!single.hasHit() || single.m_closestHitFraction >= fraction) {
                return;
            }
            hitFraction = single.m_closestHitFraction;
            hitNormal = single.m_hitNormalWorld;
        }
        fraction = hitFraction;
        normal = hitNormal;
        hitObject = &object;
        hitChild = childIndex;
    }

    btVector3 from;
    btVector3 to;
    btTransform fromTransform;
    btTransform toTransform;
    const btCollisionObject* ignored;
    btScalar fraction = 1.f;
    btVector3 normal{0.f, 1.f, 0.f};
    const btCollisionObject* hitObject = nullptr;
    int hitChild = -1; // child shape index in a compound, -1 for a plain shape
};

} // namespace

bool probeRay(btCollisionWorld& world, Vec3 origin, Vec3 direction, float length,
              const btCollisionObject* ignored, RaycastHit& hit) {
    const btVector3 from(origin.x, origin.y, origin.z);
    const Vec3 end = origin + direction * length;
    const btVector3 to(end.x, end.y, end.z);
    ClosestSolidRay ray(from, to, ignored);
    world.getBroadphase()->rayTest(from, to, ray);
    if (ray.hitObject == nullptr) {
        return false;
    }
    const btVector3 point = from.lerp(to, ray.fraction);
    const btVector3 normal = ray.normal.normalized();
    hit.point = Vec3(point.x(), point.y(), point.z());
    hit.normal = Vec3(normal.x(), normal.y(), normal.z());
    // This holds because direction is unit length: 0.4 of a 5 m ray is 2 m. On a miss hit is left
    // as it was.
    hit.distance = ray.fraction * length;
    hit.collider = PhysicsWorld::colliderOf(ray.hitObject, ray.hitChild);
    hit.body = PhysicsWorld::bodyOf(ray.hitObject);
    return true;
}

} // namespace eng
