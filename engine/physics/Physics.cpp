/*
 * Passes the static query calls on to the one shared PhysicsWorld, which holds the colliders and
 * does the searching. Nothing is stored here, so results depend on that world's state at the time
 * of the call.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results, int layerMask,
                        QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, results, layerMask, triggers);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, int layerMask, QueryTriggerInteraction triggers) {
    // One slot is enough, since only whether the count is above zero matters.
    Collider* one[1];
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, one, layerMask, triggers) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    // The hit details are dropped. Triggers take the default, Collide, so a trigger can make this
    // return true.
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastAll(ray, results, maxDistance, layerMask, triggers);
}

int Physics::colliderCount() { return PhysicsWorld::Get().count(); }

} // namespace engine
