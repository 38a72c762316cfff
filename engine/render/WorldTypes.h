#pragma once
// Registers the world components (colliders, renderers, cameras, skeletons, animation, audio)
// with the TypeRegistry under their class names, with the fields that data templates set:
//   {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [1, 2, 1], "isTrigger": false}}
//   {"type": "SpriteRenderer", "fields": {"sprite": "Battle/Orc", "sortingOrder": 3}}
//   {"type": "SkeletonAnimation", "fields": {"skeletonDataPath": "orc", "startingAnimation": "idle", "loop": true}}
// Call once at start-up (again after TypeRegistry::Clear); calling twice is harmless.
namespace engine {

class WorldTypes {
public:
    static void Register();
};

} // namespace engine
