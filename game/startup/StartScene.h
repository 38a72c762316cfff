#pragma once
// The first scene: the start-up components, the clocks, the world, the panel manager on the root
// canvas, the cameras and the tuning values (content/scenes/Start.json).
namespace StartScene {

inline constexpr const char* kName = "Start";

// Registers the scene builder and the start-up panel templates.
void Register();

}  // namespace StartScene
