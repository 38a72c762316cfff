#pragma once
// Test helper: a render back-end that keeps a copy of each frame's queue when it is drawn.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace mktest {

class CaptureBackend final : public engine::RenderBackend {
public:
    const char* name() const override { return "capture"; }
    // Texts of queued items live until the queue is cleared: the copies keep their own.
    void DrawFrame() override {
        texts.clear();
        views = engine::RenderQueue::views();
        world = engine::RenderQueue::worldItems();
        overlay = engine::RenderQueue::overlayItems();
        for (auto& w : world) w.item.text = Keep(w.item.text);
        for (auto& item : overlay) item.text = Keep(item.text);
    }
    std::vector<engine::RenderView> views;
    std::vector<engine::RenderQueue::WorldItem> world;
    std::vector<engine::DrawItem> overlay;

private:
    std::string_view Keep(std::string_view s) { return texts.emplace_back(s); }
    std::deque<std::string> texts;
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
