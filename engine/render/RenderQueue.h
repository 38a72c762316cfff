#pragma once
// What the frame draws, gathered each frame before the Render phase draws it.
//
// World renderers (sprites, particles, lines, text meshes) submit items in world space for a view;
// a camera registers its view every frame (its world -> screen matrix and depth). The UI appends
// its canvases: screen-space canvases as overlay items (already in screen pixels and in draw order),
// world-space canvases as world items of their camera's view.
//
// Screen pixels: origin at the bottom-left corner, y up, Screen::width() x Screen::height().
//
// Timing: submit during the frame up to and including FramePhase::Render with an order below
// RenderQueue::kDrawOrder; the renderer draws at kDrawOrder and clears the queue afterwards.
// Per view, world items draw by (sortingLayer, sortingOrder, submission); views by depth.
// Items are small: the sprite is an interned path id and the text a view. Submitting copies the
// text into the queue's per-frame storage, which is reused from frame to frame (texts change every
// frame: fly words, countdowns), so a view in a queued item stays valid until Clear.
// A world item that lies wholly outside its view's screen rectangle is dropped at submission.
// Cameras register their view every frame, also when Renderer::frameWanted() is false (headless):
// the UI hit-tests world-space canvases through the views; only draw items may then be skipped.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/base/Vector3.h"
#include "engine/render/SpritePath.h"

namespace engine {

enum class DrawKind : uint8_t {
    Sprite,  // sprite path (PNG under the asset root, else a placeholder); empty path = solid colour
    Text,    // text (rich colour tags allowed) laid out inside the quad
};

// Text alignment inside a box (the nine anchors).
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    SpritePath sprite;                 // resource path without extension ("UI/Icon/gold")
    // Corners: bottom-left, bottom-right, top-right, top-left. World units for world items,
    // screen pixels for overlay items.
    std::array<Vector3, 4> corners{};
    Color color = Color::white;
    Rect uv{0, 0, 1, 1};               // part of the sprite shown (fills crop this)
    float radialFill = 1.0f;           // < 1: pie of this fraction, clockwise from the top
    bool grey = false;                 // drawn desaturated
    int sortingLayer = 0;              // world items: layer value (lower first)
    int sortingOrder = 0;              // world items: order inside the layer
    // Text: while building an item, any string that outlives the submission; once queued, the
    // queue's own copy.
    std::string_view text;
    float fontSize = 0.0f;             // same units as the corners
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    // Clipping (masks): screen pixels.
    bool clip = false;
    Rect clipRect;
};

// A camera's view of the world for this frame.
struct RenderView {
    ObjectId camera;                   // the camera component (world-space canvases name it)
    int depth = 0;                     // lower draws first
    Matrix4x4 worldToScreen;           // world point -> screen pixels (MultiplyPoint: x, y; z ignored)
    bool clearColor = false;
    Color background = Color::black;
    Rect viewport{0, 0, 1, 1};         // normalised part of the screen the view covers
};

class RenderQueue {
public:
    static constexpr int kDrawOrder = 100;

    // Registers (or updates) the view of a camera for this frame; returns its index.
    static int SetView(const RenderView& view);
    // The view of a camera registered this frame, or null.
    static const RenderView* FindView(ObjectId camera);
    static const std::vector<RenderView>& views();
    // The views as they were when the queue was last cleared (hit tests before this frame's).
    static const std::vector<RenderView>& previousViews();

    static void SubmitWorld(int view, const DrawItem& item);
    static void SubmitOverlay(const DrawItem& item);

    struct WorldItem {
        int view;
        uint32_t seq;
        DrawItem item;
    };
    static const std::vector<WorldItem>& worldItems();
    static const std::vector<DrawItem>& overlayItems();
    // World items in draw order: by view depth, then sorting layer, order and submission. Sorted
    // in place on the first call after a change; valid until the next submission or Clear.
    static const std::vector<const WorldItem*>& SortedWorldItems();
    // World items dropped by culling since the last Clear.
    static int culledCount();

    static void Clear();
};

} // namespace engine
