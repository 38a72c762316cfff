#pragma once
// Box hit box: centre and size in the object's local space (scaled and turned with it).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    friend class PhysicsTypes;  // field registration for data templates
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return size_; }
    // Negative sizes are taken by their magnitude.
    void SetSize(Vector3 s);

    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 p) const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsBox(Vector3 min, Vector3 max) const override;
    bool boundsAreExact() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

} // namespace engine
