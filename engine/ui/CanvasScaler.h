#pragma once
// Scales a screen-space root canvas so that layouts made for a reference resolution fit the
// screen: the canvas is sized screen / scale with scale = a blend (in log space) of the width and
// height ratios, by matchWidthOrHeight (0 = width, 1 = height).
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float f) { constantScale_ = f; }

    float ComputeScale(Vector2 screen) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    float constantScale_ = 1.0f;
};

}  // namespace engine
