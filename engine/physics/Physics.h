#pragma once
// 3D physics queries over the box colliders of every loaded scene. Results come in registration
// order (the order in which colliders became active and enabled), so runs are reproducible.
// Queries write into the caller's buffer and allocate nothing once warm.
#include <cstdint>
#include <span>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"

namespace engine {

class Collider;
class Transform;

enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = -1 & ~(1 << 2);  // all but "Ignore Raycast"

    // Colliders touching the axis-aligned box (centre, half extents) on the layers of mask; writes
    // at most results.size() of them (the first ones in registration order) and returns how many.
    static int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                          int layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, int layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Nearest hit along the ray up to maxDistance (ties go to the earlier registered collider).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers);
    // Every collider the ray hits up to maxDistance, in registration order, at most results.size().
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                          int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Registered colliders (for tools and tests).
    static int colliderCount();
};

} // namespace engine
