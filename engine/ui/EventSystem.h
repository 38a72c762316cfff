#pragma once
// Routes pointers to UI objects. Every frame, for each touch (the mouse is the first one): a
// press goes to the topmost raycast target's receiver of pointer-down (or click); moving past the
// drag threshold starts a drag on the nearest drag receiver (which takes the press away from a
// different pressed object, so a scroll view can be dragged by its buttons); the release sends
// pointer-up and, when the press was not taken away and the pointer is still over the pressed
// object, a click. Canvases are tried from the highest sort order down.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    static void Process();

    static bool enabled();
    static void SetEnabled(bool v);
    // In screen pixels.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float px);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);
    // A pointer (touch id; any when -1) is over a UI raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out);

    // Drops all pointer state (after a scene change, or in tests).
    static void Reset();
};

}  // namespace engine
