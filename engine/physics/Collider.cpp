/*
 * Ties a collider's lifetime to the shared physics world: enabling registers it, disabling or
 * destruction removes it, shape changes mark it dirty.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (proxy_ >= 0) PhysicsWorld::Get().Remove(*this, false);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }
void Collider::ShapeChanged() { PhysicsWorld::Get().MarkDirty(*this); }

} // namespace engine
