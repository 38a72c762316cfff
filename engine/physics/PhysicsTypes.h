#pragma once
// Registers the colliders with the TypeRegistry under their class names, with the fields that
// data templates set:
//   {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [1, 2, 1], "isTrigger": false}}
// Calling it again (after TypeRegistry::Clear, or twice) is harmless.
namespace engine {

class PhysicsTypes {
public:
    static void Register();
};

} // namespace engine
