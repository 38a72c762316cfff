#pragma once
// Test helper: a render back-end that keeps a copy of each frame's queue when it is drawn.
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace mktest {

class CaptureBackend final : public engine::RenderBackend {
public:
    const char* name() const override { return "capture"; }
    void DrawFrame() override {
        views = engine::RenderQueue::views();
        world = engine::RenderQueue::worldItems();
        overlay = engine::RenderQueue::overlayItems();
    }
    std::vector<engine::RenderView> views;
    std::vector<engine::RenderQueue::WorldItem> world;
    std::vector<engine::DrawItem> overlay;
};

// Installs the renderer with a capture back-end; returns it (owned by the renderer).
inline CaptureBackend* InstallCapture() {
    auto b = std::make_unique<CaptureBackend>();
    CaptureBackend* raw = b.get();
    engine::Renderer::Install();
    engine::Renderer::SetBackend(std::move(b));
    return raw;
}

}  // namespace mktest
