#pragma once
// Registers the animation components with the TypeRegistry under their class names, with the
// fields that data templates set:
//   {"type": "SkeletonAnimation", "fields": {"skeletonDataPath": "orc", "startingAnimation": "idle", "loop": true}}
// Calling it again (after TypeRegistry::Clear, or twice) is harmless.
namespace engine {

class AnimTypes {
public:
    static void Register();
};

} // namespace engine
