/*
 * Stores a polyline and turns it into flat sprite quads, one per segment. Edits go straight to the
 * point list, in local or world space as the flag says. WorldPositions converts the list afresh on
 * every call, and both the bounds and the draw items are built from that copy, so no cached
 * geometry has to be invalidated after an edit.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
    n = std::max(0, n);
    // Points A, B resized to 4 become A, B, B, B; the added segments have no length until their
    // points are set.
    Vector3 fill = points_.empty() ? Vector3() : points_.back();
    points_.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index out of range: " + std::to_string(index));
        return;
    }
    points_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3();
    return points_[index];
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { points_.assign(points.begin(), points.end()); }

int LineRenderer::GetPositions(std::span<Vector3> out) const {
    int n = static_cast<int>(std::min(out.size(), points_.size()));
    std::copy_n(points_.begin(), n, out.begin());
    return n;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (worldSpace_) return points_;
    std::vector<Vector3> w;
    w.reserve(points_.size());
    const Matrix4x4& m = transform().localToWorldMatrix();
    for (const auto& p : points_) w.push_back(m.MultiplyPoint3x4(p));
    return w;
}

Bounds LineRenderer::ComputeBounds() const {
    auto w = WorldPositions();
    if (w.empty()) return Drawable::ComputeBounds();
    // Starts as an empty box on the first point, not at the origin, which would stretch the box
    // for distant lines.
    Bounds b(w[0], Vector3::zero);
    for (const auto& p : w) b.Encapsulate(p);
    float half = std::max(startWidth_, endWidth_) * widthMultiplier_ * 0.5f;
    b.Expand(half * 2.0f);
    return b;
}

void LineRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    auto w = WorldPositions();
    if (w.size() < 2) return;
    // Closes the copy, not the stored points: three points then give three segments instead of
    // two.
    if (loop_) w.push_back(w.front());
    float total = 0.0f;
    for (size_t i = 1; i < w.size(); ++i) total += Vector3::Distance(w[i - 1], w[i]);
    float along = 0.0f;
    for (size_t i = 1; i < w.size(); ++i) {
        Vector3 a = w[i - 1], b = w[i];
        float seg = Vector3::Distance(a, b);
        // Fractions of the length, not of the point count. For x = 0, 1, 4 the first segment runs
        // from 0 to 0.25 and the second from 0.25 to 1. Neighbours share the value at their joint,
        // so their widths match there.
        float t0 = total > 0 ? along / total : 0.0f, t1 = total > 0 ? (along + seg) / total : 1.0f;
        along += seg;
        Vector2 d = Vector2(b - a).normalized();
        // The direction turned a quarter left in the x/y plane: a segment along +x gets the normal
        // +y.
        Vector3 n(-d.y, d.x, 0.0f);
        float w0 = Mathf::Lerp(startWidth_, endWidth_, t0) * widthMultiplier_ * 0.5f;
        float w1 = Mathf::Lerp(startWidth_, endWidth_, t1) * widthMultiplier_ * 0.5f;
        DrawItem item = MakeItem(DrawKind::Sprite);
        item.sprite = textureId_.Get(texture_);
        item.corners = {a - n * w0, b - n * w1, b + n * w1, a + n * w0};
        // A quad has a single colour, taken at its middle, so a gradient advances in steps of one
        // segment.
        item.color = tint(Color::Lerp(startColor_, endColor_, (t0 + t1) * 0.5f));
        out.push_back(std::move(item));
    }
}

} // namespace engine
