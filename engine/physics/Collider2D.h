#pragma once
// Base of the 2D colliders (the x/y plane; z is ignored). They take part in Physics2D while
// active and enabled, on their object's layer. Trigger contacts begin and end between two
// colliders of which at least one is a trigger; both sides hear of it (through the collider's
// events and through every TriggerListener2D component of their object).
#include <cstdint>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/core/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Collider2D;

// Implemented by components that want the trigger contacts of the colliders on their object.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

class Collider2D : public Behaviour {
public:
    friend class PhysicsTypes;  // field registration for data templates
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    // The outline in world space (x, y), counter-clockwise or clockwise; at least 3 points for
    // an area, fewer for a degenerate shape.
    virtual void WorldPoints(std::vector<Vector2>& out) const = 0;
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    bool Overlaps(const Collider2D& other) const;

    uint64_t registrationOrder() const { return order_; }
    // In the 2D world (active and enabled).
    bool registered() const { return registered_; }

    Event<Collider2D&> onTriggerEnter;
    Event<Collider2D&> onTriggerExit;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Behaviour(o), isTrigger_(o.isTrigger_), offset_(o.offset_) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    bool isTrigger_ = false;
    Vector2 offset_;
    bool registered_ = false;
    uint64_t order_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    friend class PhysicsTypes;  // field registration for data templates
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = {s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y}; }
    void WorldPoints(std::vector<Vector2>& out) const override;

private:
    Vector2 size_ = Vector2::one;
};

// A simple (not self-crossing) polygon in local space.
class PolygonCollider2D : public Collider2D {
public:
    friend class PhysicsTypes;  // field registration for data templates
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    void WorldPoints(std::vector<Vector2>& out) const override;

private:
    std::vector<Vector2> points_;
};

} // namespace engine
