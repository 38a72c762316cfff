/*
 * Derives a camera's matrices from its transform and settings, converts points between world,
 * viewport and screen, and feeds the RenderQueue. Enabled cameras sit in one shared list, which
 * OnEnable and OnDisable maintain; the first camera enabled also hooks RenderAll into the Render
 * phase. The matrices are computed on request and not cached, so whatever a pre-cull handler
 * changes is already in the view registered right after it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct CameraRegistry {
    std::vector<Camera*> cameras;
    Event<Camera&> preCull;
    bool hooked = false;
    // Holds the items of one drawable at a time and is reused to save allocations.
    std::vector<DrawItem> scratch;
    std::vector<Ref<Camera>> cams;            // per-frame copies, kept to avoid reallocating
    std::vector<std::pair<int, int>> views;  // view index, culling mask
};

CameraRegistry& R() {
    static CameraRegistry* r = new CameraRegistry();  // outlives every camera, even at exit
    return *r;
}

// Negates the third row, turning a point 5 units along the transform's forward (z = 5) into z =
// -5, as camera space looks down -z.
Matrix4x4 FlipZ() {
    Matrix4x4 m = Matrix4x4::identity;
    m(2, 2) = -1.0f;
    return m;
}

}  // namespace

// registered_ is left at false on purpose: the copy is not in the list yet, and a copied true
// would make its OnEnable skip joining. The target texture is shared with the source, not
// duplicated.
Camera::Camera(const Camera& o)
    : Behaviour(o), orthographic_(o.orthographic_), orthographicSize_(o.orthographicSize_), fieldOfView_(o.fieldOfView_),
      near_(o.near_), far_(o.far_), aspect_(o.aspect_), rect_(o.rect_), depth_(o.depth_), cullingMask_(o.cullingMask_),
      clearFlags_(o.clearFlags_), background_(o.background_), target_(o.target_), customView_(o.customView_),
      view_(o.view_), customProjection_(o.customProjection_), projection_(o.projection_) {}

// Covers a camera destroyed while still listed, which would otherwise leave a dangling pointer in
// the list.
Camera::~Camera() {
    if (registered_) std::erase(R().cameras, this);
}

void Camera::OnEnable() {
    CameraRegistry& r = R();
    // The flag is not reset, so the hook is added once however often cameras come and go.
    if (!r.hooked) {
        r.hooked = true;
        Application::AddHook(FramePhase::Render, [] { Camera::RenderAll(); }, RenderQueue::kDrawOrder - 50);
    }
    if (!registered_) {
        registered_ = true;
        r.cameras.push_back(this);
        // Creation order, whatever the order of enabling.
        std::stable_sort(r.cameras.begin(), r.cameras.end(),
                         [](Camera* a, Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    }
}

void Camera::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(R().cameras, this);
}

// The list holds registered cameras sorted by instance ID, so the first match is the one with the
// lowest ID.
Camera* Camera::main() {
    for (Camera* c : R().cameras)
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return R().cameras; }
Event<Camera&>& Camera::onPreCull() { return R().preCull; }

// Clamps the corners rather than the size: x = -0.25 with width 0.75 spans -0.25..0.5 and becomes
// x = 0, width 0.5. A rectangle wholly off screen shrinks to zero width or height.
void Camera::SetRect(Rect r) {
    float x0 = Mathf::Clamp01(r.xMin()), y0 = Mathf::Clamp01(r.yMin());
    float x1 = Mathf::Clamp01(r.xMax()), y1 = Mathf::Clamp01(r.yMax());
    rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
    float w = target_ ? static_cast<float>(target_->width()) : static_cast<float>(Screen::width());
    float h = target_ ? static_cast<float>(target_->height()) : static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Zero or less means "not set". A viewport without height then gives 1 instead of a division
    // by zero.
    if (aspect_ > 0.0f) return aspect_;
    Rect p = pixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    const Transform& t = transform();
    // The scale is fixed at one, so scaling the camera's object does not stretch the view.
    return FlipZ() * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    view_ = m;
    customView_ = true;
}

void Camera::ResetWorldToCameraMatrix() { customView_ = false; }

// A matrix set by hand wins over the other settings. For orthographic, size 5 with aspect 2 spans
// -10..10 across and -5..5 up.
Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    if (orthographic_) {
        float h = orthographicSize_, w = orthographicSize_ * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    customProjection_ = true;
}

void Camera::ResetProjectionMatrix() { customProjection_ = false; }

Matrix4x4 Camera::worldToScreenMatrix() const {
    Rect p = pixelRect();
    // Maps clip -1..1 to pixels: for an 800 pixel wide rectangle at x = 0, -1 gives -400 + 400 = 0
    // and 1 gives 800.
    Matrix4x4 s = Matrix4x4::Translate({p.x + p.width * 0.5f, p.y + p.height * 0.5f, 0.0f}) *
                  Matrix4x4::Scale({p.width * 0.5f, p.height * 0.5f, 1.0f});
    return s * projectionMatrix() * worldToCameraMatrix();
}

Vector3 Camera::forward() const { return transform().forward(); }
Vector3 Camera::right() const { return transform().right(); }
Vector3 Camera::up() const { return transform().up(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = worldToCameraMatrix().MultiplyPoint(world);
    Vector4 clip = projectionMatrix() * Vector4(c.x, c.y, c.z, 1.0f);
    // In perspective, w is 0 for a point level with the camera; a tiny value stands in to avoid
    // dividing by zero.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -c.z};
}

Vector3 Camera::ViewportToCamera(Vector3 v) const {
    // Points of this viewport spot on the near and far planes, then the one at depth v.z.
    Matrix4x4 inv = projectionMatrix().inverse();
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 a = inv.MultiplyPoint({nx, ny, -1.0f}), b = inv.MultiplyPoint({nx, ny, 1.0f});
    float da = -a.z, db = -b.z;
    // Depth is linear along the segment from a to b: with planes at 1 and 11, v.z = 6 gives t =
    // 0.5. It is not clamped, so depths outside the planes work too. If both depths coincide, the
    // near point is used.
    float t = std::fabs(db - da) > 1e-12f ? (v.z - da) / (db - da) : 0.0f;
    return Vector3::LerpUnclamped(a, b, t);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return worldToCameraMatrix().inverse().MultiplyPoint(ViewportToCamera(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    // A zero-sized viewport gives 0 instead of dividing by zero; the depth in z passes through
    // unchanged.
    return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

bool Camera::Sees(const Bounds& b) const {
    // The six planes of the clip volume, read off the world -> clip matrix.
    Matrix4x4 clip = projectionMatrix() * worldToCameraMatrix();
    Vector4 w = clip.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        Vector4 r = clip.GetRow(axis);
        for (float sign : {1.0f, -1.0f}) {
            // A point is inside when -w <= r <= w on each axis, which gives the two planes w + r
            // >= 0 and w - r >= 0.
            Vector4 plane = w + r * sign;
            // The box corner furthest along the plane's normal.
            Vector3 n{plane.x, plane.y, plane.z};
            Vector3 far{b.center.x + (n.x >= 0 ? b.extents.x : -b.extents.x),
                        b.center.y + (n.y >= 0 ? b.extents.y : -b.extents.y),
                        b.center.z + (n.z >= 0 ? b.extents.z : -b.extents.z)};
            // If even the furthest corner is behind one plane, the whole box is. For the plane x
            // >= -5, a box centred at -7 with extent 1 reaches -6 and is rejected; with extent 3
            // it reaches -4 and passes.
            if (Vector3::Dot(n, far) + plane.w < 0.0f) return false;
        }
    }
    return true;
}

// The ray starts on the near plane, not at the camera, so distances along it count from there.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 a = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    Vector3 b = ViewportToWorldPoint({viewport.x, viewport.y, far_});
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::RenderAll() {
    CameraRegistry& r = R();
    auto& cams = r.cams;  // a pre-cull handler may enable, disable or destroy cameras
    cams.clear();
    // Cameras enabled by a handler during this pass are not in the copy and wait for the next
    // frame.
    for (Camera* c : r.cameras) cams.emplace_back(c);
    auto& views = r.views;
    views.clear();
    for (const Ref<Camera>& ref : cams) {
        Camera* c = ref.Get();
        if (!c) continue;
        r.preCull.Invoke(*c);
        // The handler may have destroyed the camera, so ref is tested before c is touched again.
        // Cameras with a target texture have still raised the event by now.
        if (!ref || !c->isActiveAndEnabled() || c->target_) continue;
        RenderView v;
        v.camera = c->id();
        // Rounded to a whole number, so depths 0 and 0.4 end up equal.
        v.depth = static_cast<int>(std::lround(c->depth_));
        v.worldToScreen = c->worldToScreenMatrix();
        // Skybox clears to the background colour just as SolidColor does.
        v.clearColor = c->clearFlags_ == CameraClearFlags::SolidColor || c->clearFlags_ == CameraClearFlags::Skybox;
        v.background = c->background_;
        v.viewport = c->rect_;
        views.emplace_back(RenderQueue::SetView(v), c->cullingMask_);
    }
    // Headless runs look at no draw list: the views above still serve hit tests.
    if (views.empty() || !Renderer::frameWanted()) return;
    const auto& drawables = Drawable::all();
    // Indexing with size() read on each pass keeps no iterator that a change to the list could
    // invalidate.
    for (size_t i = 0; i < drawables.size(); ++i) {
        Drawable* d = drawables[i];
        if (!d || !d->isVisible()) continue;
        // Layer 3 gives bit 8; the default mask of -1 has every bit set and so matches any layer.
        int bit = 1 << d->gameObject().layer();
        // Without this, the previous drawable's items would be submitted again. Items are
        // collected once and then shared by the matching views.
        r.scratch.clear();
        d->CollectDrawItems(r.scratch);
        if (r.scratch.empty()) continue;
        for (auto [index, mask] : views)
            if (mask & bit)
                for (const DrawItem& item : r.scratch) RenderQueue::SubmitWorld(index, item);
    }
}

} // namespace engine
