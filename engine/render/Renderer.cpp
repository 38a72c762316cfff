/*
 * Draws the queued frame through a replaceable backend and saves screenshots on request. Install
 * hooks two steps into the frame loop: drawing in the Render phase, then clearing the queue at the
 * end of the frame, so captures happen while the items still exist. All calls share one static
 * state.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"

namespace engine {

namespace {

struct RendererState {
    bool installed = false;
    std::unique_ptr<RenderBackend> backend = std::make_unique<HeadlessBackend>();
    std::string shotPath;
    int shotFrame = 0;
    bool shotPending = false;
    bool shotWritten = false;
    std::string nextShotPath;
    int nextShotsWritten = 0;
};

RendererState& R() {
    static RendererState s;
    return s;
}

// A positive shotFrame is due from that frame on, so a request for frame 10 is still met at 11 if
// 10 was not drawn. Zero or less waits for a quit request.
bool ShotDue() {
    RendererState& s = R();
    return s.shotPending && (s.shotFrame > 0 ? Time::frameCount() >= s.shotFrame : Application::isQuitRequested());
}

void DrawNow() {
    RendererState& s = R();
    s.backend->DrawFrame();
    if (s.shotPending) {
        if (ShotDue()) {
            // Cleared whatever the capture returns, so a failed shot is not retried.
            s.shotPending = false;
            s.shotWritten = Screenshot::Capture(s.shotPath);
        }
    }
    if (!s.nextShotPath.empty()) {
        if (Screenshot::Capture(s.nextShotPath)) ++s.nextShotsWritten;
        s.nextShotPath.clear();
    }
}

}  // namespace

void Renderer::Install() {
    RendererState& s = R();
    if (s.installed) return;
    s.installed = true;
    Application::AddHook(FramePhase::Render, [] { DrawNow(); }, RenderQueue::kDrawOrder);
    Application::AddHook(FramePhase::EndOfFrame, [] { RenderQueue::Clear(); }, 1000);
}

// Null falls back to the headless backend, so backend() has an object to dereference.
void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    R().backend = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

RenderBackend& Renderer::backend() { return *R().backend; }

void Renderer::RequestScreenshot(std::string path, int frame) {
    RendererState& s = R();
    s.shotPath = std::move(path);
    s.shotFrame = frame;
    s.shotPending = !s.shotPath.empty();
    s.shotWritten = false;
}

void Renderer::RequestNextFrameShot(std::string path) { R().nextShotPath = std::move(path); }
int Renderer::nextFrameShotsWritten() { return R().nextShotsWritten; }

bool Renderer::screenshotWritten() { return R().shotWritten; }
bool Renderer::screenshotPending() { return R().shotPending; }

// With a headless backend, draw items matter only in a frame that will be captured.
bool Renderer::frameWanted() {
    return dynamic_cast<HeadlessBackend*>(R().backend.get()) == nullptr || ShotDue() || !R().nextShotPath.empty();
}

}  // namespace engine
