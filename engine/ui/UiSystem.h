#pragma once
// The UI's part of the frame:
//   PreUpdate       the event system routes this frame's pointers (EventSystem::Process)
//   PostLateUpdate  canvases are sized to the screen, rects placed, layout groups and fitters run
//   Render          the visible graphics become draw items (before RenderQueue::kDrawOrder)
// Hit-testing uses the graphics gathered by the latest pass, rebuilt when pointers are active.
#include <array>
#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

class UiSystem {
public:
    // Installs the frame hooks once (idempotent).
    static void Install();

    // The passes, callable directly (tests, benchmarks).
    static void UpdateLayout();
    static void Collect();
    static void SubmitDraw();

    // Graphics under a screen point, topmost first (raycast targets of canvases with an enabled
    // GraphicRaycaster, not blocked by a canvas group, inside their masks).
    static void Raycast(Vector2 screen, std::vector<RaycastResult>& out);

    // The screen quad (bottom-left, bottom-right, top-right, top-left) of a rect, if it is on a
    // canvas that can be drawn now.
    static std::optional<std::array<Vector2, 4>> ScreenQuad(const RectTransform& rt);
    static std::optional<Vector2> ScreenCenter(const RectTransform& rt);
    // A screen point in a rect's local space (through its canvas's camera for world-space ones).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen);

    // Graphics gathered by the last pass (for tests and tools).
    static int collectedGraphicCount();

    // Layout runs only for root canvases whose tree changed since their last layout: a rect's
    // values, a parent or child list, a text, an enabled layout component, or the fields of the
    // groups, fitters and elements it read (compared with what they were). A change the layout
    // itself makes is laid out once more next pass, so a clean frame is a fixed point.
    static void MarkLayoutDirty(Transform& anyInTree);
    // A rect not placed yet; it is placed by the first layout after it is active.
    static void AddUnplaced(RectTransform& rt);
    // Tests: lay out every root on every pass.
    static void SetAlwaysFullLayout(bool v);
    // Root canvases the last UpdateLayout laid out.
    static int laidOutRootCount();
};

}  // namespace engine
