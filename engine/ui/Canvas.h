#pragma once
// Root of a drawn UI tree. Screen-space canvases cover the screen (scaled by a CanvasScaler) and
// draw over the world in sorting order; world-space canvases sit in the world and draw through
// their camera with the world's sprites. A nested canvas with overrideSorting sorts on its own;
// without it, it draws and hit-tests as part of its parent canvas.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    // The camera component whose view draws (and hit-tests) a world-space canvas.
    Ref<Component> worldCamera() const { return worldCamera_; }
    void SetWorldCamera(Ref<Component> camera) { worldCamera_ = camera; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // A canvas with no enabled canvas above it (or one that sorts on its own).
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Order used for drawing and hit-testing: its own for root and override canvases, else the parent's.
    int effectiveSortingOrder();
    // Screen pixels per canvas unit of a screen-space root canvas (set by its CanvasScaler).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }

    // Runs the layout pass now (sizes, layout groups, fitters) instead of at the end of the frame.
    static void ForceUpdateCanvases();
    // Enabled canvases in creation order.
    static const std::vector<Canvas*>& allCanvases();

protected:
    void OnCloned(const CloneMap& map) override { worldCamera_ = map.Map(worldCamera_); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera_;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
