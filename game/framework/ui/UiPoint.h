#pragma once
// Where a screen point lies in the interface's world: an overlay canvas lays out in screen
// pixels, a camera canvas through its camera. Used to put interface marks over scene objects.
#include "engine/base/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace UiPoint {

inline engine::Vector3 FromScreen(engine::Vector3 screen, const engine::Canvas* rootCanvas, engine::Camera* uiCamera) {
    if (uiCamera && rootCanvas && rootCanvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
        return uiCamera->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, screen.z};
}

// The interface point over a world point seen by worldCamera (the main camera when null).
inline engine::Vector3 FromWorld(engine::Vector3 world, engine::Camera* worldCamera, const engine::Canvas* rootCanvas,
                                 engine::Camera* uiCamera) {
    engine::Camera* cam = worldCamera ? worldCamera : engine::Camera::main();
    if (!cam) return world;
    engine::Vector3 screen = cam->WorldToScreenPoint(world);
    screen.z = 0.0f;
    return FromScreen(screen, rootCanvas, uiCamera);
}

}  // namespace UiPoint
