#pragma once
// Tween shortcuts on engine objects. Every one is bound to its target (killed with it, found
// by Tweens::Kill(target)). Colour, fade and fill shortcuts work on any component with
// color()/SetColor, alpha()/SetAlpha or fillAmount()/SetFillAmount (sprites, text meshes and the
// interface graphics alike).
#include <concepts>
#include <memory>
#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way, never past 360 degrees
    FastBeyond360,  // the Euler angles as given, so 720 turns twice
    WorldAxisAdd,   // adds the angles around the world axes
    LocalAxisAdd,   // adds the angles around the local axes
};
enum class PathType { Linear, CatmullRom };
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

using FloatTween = std::shared_ptr<Tweener<float>>;
using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;
using ColorTween = std::shared_ptr<Tweener<Color>>;

Vector3Tween DOMove(Transform& t, Vector3 end, float duration, bool snapping = false);
FloatTween DOMoveX(Transform& t, float end, float duration, bool snapping = false);
FloatTween DOMoveY(Transform& t, float end, float duration, bool snapping = false);
FloatTween DOMoveZ(Transform& t, float end, float duration, bool snapping = false);
Vector3Tween DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
FloatTween DOLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
FloatTween DOLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
FloatTween DOLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);
Vector3Tween DOScale(Transform& t, Vector3 end, float duration);
Vector3Tween DOScale(Transform& t, float end, float duration);
FloatTween DOScaleX(Transform& t, float end, float duration);
FloatTween DOScaleY(Transform& t, float end, float duration);
Vector3Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Vector3Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Through the waypoints from the current position, at constant speed along the curve;
// resolution is the samples per segment used to measure it.
TweenPtr DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                PathMode mode = PathMode::Full3D, int resolution = 10);
TweenPtr DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                     PathMode mode = PathMode::Full3D, int resolution = 10);
// Kills the target's tweens; the count killed.
int DOKill(const Object& target, bool complete = false);

template <class T>
concept ColorTweenable = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept AlphaTweenable = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept FillTweenable = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(a);
};

template <ColorTweenable T>
ColorTween DOColor(T& target, Color end, float duration) {
    Ref<T> r(&target);
    return TweenTo<Color>([r] { return r ? Color(r->color()) : Color(); }, [r](Color c) { if (r) r->SetColor(c); },
                          end, duration, &target);
}

template <class T>
    requires AlphaTweenable<T> || ColorTweenable<T>
FloatTween DOFade(T& target, float end, float duration) {
    Ref<T> r(&target);
    if constexpr (AlphaTweenable<T>) {
        return TweenTo<float>([r] { return r ? static_cast<float>(r->alpha()) : 0.0f; },
                              [r](float a) { if (r) r->SetAlpha(a); }, end, duration, &target);
    } else {
        return TweenTo<float>([r] { return r ? Color(r->color()).a : 0.0f; },
                              [r](float a) {
                                  if (!r) return;
                                  Color c = r->color();
                                  c.a = a;
                                  r->SetColor(c);
                              },
                              end, duration, &target);
    }
}

template <FillTweenable T>
FloatTween DOFillAmount(T& target, float end, float duration) {
    Ref<T> r(&target);
    return TweenTo<float>([r] { return r ? static_cast<float>(r->fillAmount()) : 0.0f; },
                          [r](float v) { if (r) r->SetFillAmount(Mathf::Clamp01(v)); }, Mathf::Clamp01(end), duration,
                          &target);
}

} // namespace engine
