#pragma once
// Base of the 3D colliders. A collider takes part in the queries of Physics while its object is
// active and the component is enabled, on its object's layer (a layer change counts at once: the
// world hears of it and refreshes what it caches). Colliders of all loaded scenes share one world.
#include <cstdint>

#include "engine/base/Bounds.h"
#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct RaycastHit;

class Collider : public Behaviour {
public:
    friend class PhysicsTypes;  // field registration for data templates
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }

    // World-space axis-aligned bounds (zero-size at the object's position while not registered).
    virtual Bounds bounds() const = 0;
    // The point of the collider nearest to p (p itself when it lies inside).
    virtual Vector3 ClosestPoint(Vector3 p) const = 0;
    Vector3 ClosestPointOnBounds(Vector3 p) const { return bounds().ClosestPoint(p); }
    // Ray against this collider only; a ray that starts inside does not hit.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    // Exact overlap with a world axis-aligned box.
    virtual bool OverlapsBox(Vector3 min, Vector3 max) const = 0;
    // True when the world bounds are the shape itself (an unturned box): queries skip the exact test.
    virtual bool boundsAreExact() const { return false; }

    // Registration order in the physics world: the order of query results.
    uint64_t registrationOrder() const { return order_; }

protected:
    Collider() = default;
    Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_) {}
    void OnEnable() override;
    void OnDisable() override;
    // A change of shape: the world refreshes this collider's bounds before the next query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    int proxy_ = -1;
    uint64_t order_ = 0;
};

} // namespace engine
