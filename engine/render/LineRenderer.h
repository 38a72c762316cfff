#pragma once
// A polyline drawn as a strip of quads in the x/y plane: points (world or local space), a width
// and a colour that run from the start to the end, optionally closed.
#include <span>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class LineRenderer : public Drawable {
public:
    friend class RenderTypes;  // field registration for data templates
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with copies of the last point (zero when empty) or drops the tail.
    void SetPositionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);
    int GetPositions(std::span<Vector3> out) const;
    const std::vector<Vector3>& positions() const { return points_; }

    bool useWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool v) { worldSpace_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    // Sprite path of the line's texture (empty: a plain colour).
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string t) { texture_ = std::move(t); }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds ComputeBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Vector3> points_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f, endWidth_ = 1.0f, widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white, endColor_ = Color::white;
    std::string texture_;
    SpritePathCache textureId_;
};

} // namespace engine
