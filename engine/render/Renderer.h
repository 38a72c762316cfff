#pragma once
// Draws each frame's RenderQueue through the current back-end, at FramePhase::Render with order
// RenderQueue::kDrawOrder, and clears the queue at the end of the frame. The headless back-end
// (the default) draws nothing; the SDL window draws to the screen. Screenshots are drawn by the
// software renderer in either case.
#include <memory>
#include <string>

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void DrawFrame() = 0;
};

class HeadlessBackend final : public RenderBackend {
public:
    const char* name() const override { return "headless"; }
    void DrawFrame() override {}
};

class Renderer {
public:
    // Installs the frame hooks once (idempotent).
    static void Install();
    // Takes ownership; null restores the headless back-end.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& backend();

    // Writes a PNG of frame `frame` (Time::frameCount) once it is drawn; frame <= 0 means the
    // frame in which quitting was requested. Replaces an earlier request.
    static void RequestScreenshot(std::string path, int frame);
    // Whether the requested screenshot was written (false while pending or after a failure).
    static bool screenshotWritten();
    static bool screenshotPending();
    // Writes a PNG of the next frame drawn, beside any request above (input scripts take a series
    // of pictures this way). Replaces an earlier one still pending.
    static void RequestNextFrameShot(std::string path);
    static int nextFrameShotsWritten();
    // Whether this frame's draw items will be looked at (a drawing back-end, or a screenshot due
    // now). Submitters may skip building them when not: a headless run then costs nothing to draw.
    static bool frameWanted();
};

}  // namespace engine
