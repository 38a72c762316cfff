#pragma once
// A camera: orthographic or perspective projection, a viewport rectangle on the screen (or a
// render texture), a view matrix that follows the transform unless set by hand (the sheared
// battle view), and the conversions between world, viewport and screen points.
//
// Conventions, as in the classic engines: camera space looks down -z (the view matrix flips the
// transform's forward), viewport points run 0..1 over the camera's rectangle, screen points are
// pixels from the bottom-left corner, and the z of a viewport or screen point is the distance in
// front of the camera along its forward axis.
//
// Every frame (Render phase) each enabled camera on an active object raises onPreCull, then
// registers its view with the RenderQueue; the world drawables then submit their items to every
// view whose culling mask holds their layer. A camera that renders into a texture registers no
// screen view (headless, render-to-texture previews draw nowhere).
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "engine/core/Behaviour.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    friend class RenderTypes;  // field registration for data templates
    Camera() = default;
    Camera(const Camera& o);
    ~Camera() override;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float v) { fieldOfView_ = v; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    // Width / height of the pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float v) { aspect_ = v; }
    void ResetAspect() { aspect_ = 0.0f; }

    // Normalised viewport on the screen; values are clamped into 0..1.
    Rect rect() const { return rect_; }
    void SetRect(Rect r);
    // The viewport in pixels (of the screen, or of the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    float depth() const { return depth_; }
    void SetDepth(float v) { depth_ = v; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // World -> camera space. Follows the transform until set; Reset goes back to following.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix();
    bool hasCustomWorldToCamera() const { return customView_; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix();
    // World point -> screen pixels (projective; z is not the depth).
    Matrix4x4 worldToScreenMatrix() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Whether a world box lies at least partly inside the view (between the near and far planes,
    // within the viewport's sides). Conservative near the frustum's corners.
    bool Sees(const Bounds& worldBounds) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera" (creation order), or null.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // Raised for each camera just before it registers its view (shakes apply themselves here).
    static Event<Camera&>& onPreCull();

    // Registers the views and lets the drawables submit (the Render hook calls it).
    static void RenderAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Viewport point in camera space (for orthographic and perspective alike).
    Vector3 ViewportToCamera(Vector3 viewport) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0.0f;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> target_;
    bool customView_ = false;
    Matrix4x4 view_ = Matrix4x4::identity;
    bool customProjection_ = false;
    Matrix4x4 projection_ = Matrix4x4::identity;
    bool registered_ = false;
};

} // namespace engine
