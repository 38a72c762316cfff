/*
 * Describes three collider types to the TypeRegistry, each as a chain pairing a field name with
 * the member it fills.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void PhysicsTypes::Register() {
    // isTrigger_ belongs to the base class, so AsMemberOf presents its pointer as one of
    // BoxCollider's.
    TypeRegistry::Register<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_)
        .Field("isTrigger", AsMemberOf<BoxCollider>(&Collider::isTrigger_));
    TypeRegistry::Register<BoxCollider2D, Collider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size_)
        .Field("offset", AsMemberOf<BoxCollider2D>(&Collider2D::offset_))
        .Field("isTrigger", AsMemberOf<BoxCollider2D>(&Collider2D::isTrigger_));
    // Both fields are inherited; the outline is not registered, so it is set through SetPoints.
    TypeRegistry::Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("offset", AsMemberOf<PolygonCollider2D>(&Collider2D::offset_))
        .Field("isTrigger", AsMemberOf<PolygonCollider2D>(&Collider2D::isTrigger_));
}

} // namespace engine
