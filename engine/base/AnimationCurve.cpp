/*
 * Builds keyframe curves and samples them at a given time. The constructors and AddKey keep the
 * keys sorted by time, which the binary search in Evaluate depends on; the factories only choose
 * keys and tangents. Evaluate first brings a time outside the keys back into range through Wrap,
 * then finds the two keys around it and blends their values and slopes.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and can form a jump: at that time
    // Evaluate uses the last of them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    // The two tangents that face each other shape the segment: (0, 10) to (2, 20) puts a slope of
    // 5 on both, which makes it straight.
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        Keyframe k{points[i].first, points[i].second, 0, 0};
        // Points at the same time keep a zero tangent instead of dividing by zero. Slopes follow
        // the list order, so straight segments need points in ascending time.
        if (i > 0 && points[i].first != points[i - 1].first)
            k.inTangent = (points[i].second - points[i - 1].second) / (points[i].first - points[i - 1].first);
        if (i + 1 < points.size() && points[i + 1].first != points[i].first)
            k.outTangent = (points[i + 1].second - points[i].second) / (points[i + 1].first - points[i].first);
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

namespace {
// With keys from 0 to 2, Loop at time -0.5 gets -0.5 from fmod and adds 2, giving 1.5. PingPong
// folds a period of 4, so time 3 becomes 1.
float Wrap(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0.0f) return start;
    if (mode == WrapMode::Loop) {
        float r = std::fmod(t - start, len);
        if (r < 0.0f) r += len;
        return start + r;
    }
    if (mode == WrapMode::PingPong) {
        float r = std::fmod(t - start, 2.0f * len);
        if (r < 0.0f) r += 2.0f * len;
        return start + (r <= len ? r : 2.0f * len - r);
    }
    return std::clamp(t, start, end);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    if (time < start) time = Wrap(time, start, end, preWrapMode);
    else if (time > end) time = Wrap(time, start, end, postWrapMode);
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    // Reached when time equals the last key's, which includes times clamped to the end.
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs from 0 to 1, so dt scales them.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine
