#pragma once
// 2D queries and trigger contacts. Contacts are found once per fixed step (after FixedUpdate)
// and reported in registration order: enters, then exits. A collider that is disabled or
// destroyed ends its contacts at once.
#include <span>

#include "engine/base/Vector2.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // First collider (registration order) containing the point.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    // Colliders overlapping the axis-aligned rectangle (centre, size), at most results.size().
    static int OverlapBox(Vector2 center, Vector2 size, std::span<Collider2D*> results, int layerMask = kAllLayers);
    // Finds contacts now (the fixed step calls it; tests and tools may too).
    static void UpdateContacts();
    static int colliderCount();

private:
    friend class Collider2D;
    static void Add(Collider2D& c);
    static void Remove(Collider2D& c, bool fromDestructor = false);
};

} // namespace engine
