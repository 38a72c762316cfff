/*
 * Builds tweens that move, turn, scale or lead a Transform along a path. The simple shortcuts wrap
 * a getter and a setter in TweenTo, while rotations and paths have their own tween classes, whose
 * Startup settles the range or samples the curve when the tween starts, not when it is created.
 * The closures and the path tween hold a Ref to the Transform and test it before use, so a tween
 * that outlives its target writes nothing. Each tween is also given the Transform as its target,
 * which is how DOKill reaches it.
 */
#include "engine/anim/TweenShortcuts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

using TRef = Ref<Transform>;

FloatTween Axis(Transform& t, int axis, bool local, float end, float duration, bool snapping) {
    TRef r(&t);
    auto get = [r, axis, local] {
        if (!r) return 0.0f;
        return (local ? r->localPosition() : r->position())[axis];
    };
    auto set = [r, axis, local](float v) {
        if (!r) return;
        // Reads the whole position afresh and replaces one component, so an x tween and a y tween
        // can run on the same Transform together, and outside changes to the other two components
        // survive.
        Vector3 p = local ? r->localPosition() : r->position();
        p[axis] = v;
        if (local) r->SetLocalPosition(p);
        else r->SetPosition(p);
    };
    auto tw = TweenTo<float>(get, set, end, duration, &t);
    tw->SetSnapping(snapping);
    return tw;
}

// The same read, replace and write cycle as in Axis, on the local scale and without snapping.
FloatTween ScaleAxis(Transform& t, int axis, float end, float duration) {
    TRef r(&t);
    return TweenTo<float>([r, axis] { return r ? r->localScale()[axis] : 0.0f; },
                          [r, axis](float v) {
                              if (!r) return;
                              Vector3 s = r->localScale();
                              s[axis] = v;
                              r->SetLocalScale(s);
                          },
                          end, duration, &t);
}

// Rotation through Euler angles, so that FastBeyond360 can turn several times.
class RotationTweener : public Tweener<Vector3> {
public:
    static Vector3Tween Make(Transform& t, Vector3 end, float duration, RotateMode mode, bool local) {
        TRef r(&t);
        auto get = [r, local] { return r ? (local ? r->localEulerAngles() : r->eulerAngles()) : Vector3(); };
        // Taken once, at this call. The setter multiplies onto this fixed rotation and not onto
        // the one it wrote last, so the angles of an Add mode do not pile up from update to
        // update.
        Quaternion base = local ? t.localRotation() : t.rotation();
        auto set = [r, local, mode, base](Vector3 e) {
            if (!r) return;
            Quaternion q = Quaternion::Euler(e);
            // The order of the product picks the axes: an offset on the left turns about the outer
            // axes (the parent's when local is set), one on the right about the object's own. The
            // other modes take the Euler angles as the whole rotation.
            if (mode == RotateMode::WorldAxisAdd) q = q * base;
            else if (mode == RotateMode::LocalAxisAdd) q = base * q;
            if (local) r->SetLocalRotation(q);
            else r->SetRotation(q);
        };
        // The constructor is protected, so make_shared could not call it, but this static member
        // can.
        std::shared_ptr<RotationTweener> tw(new RotationTweener(get, set, end, duration, mode));
        tw->SetTarget(&t);
        Tweens::Add(tw);
        return tw;
    }

protected:
    RotationTweener(Getter g, Setter s, Vector3 end, float duration, RotateMode mode)
        : Tweener<Vector3>(std::move(g), std::move(s), end, duration), mode_(mode) {}
    // The base class reads the start angles and works out the end, then the range is rewritten for
    // the mode. FastBeyond360 keeps it unchanged, so 0 to 1170 degrees makes three and a quarter
    // turns.
    void Startup() override {
        if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
            relative_ = true;  // the angles are an offset, from zero
        }
        Tweener<Vector3>::Startup();
        if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
            // Takes the start back out and leaves the bare offset: from 30 with an offset of 90
            // the base class sets 30 to 120, and the range becomes 0 to 90. The starting rotation
            // comes in through base in the setter.
            Vector3 change = endValue() - startValue();
            SetRange(Vector3::zero, change);
        } else if (mode_ == RotateMode::Fast) {
            Vector3 s = startValue(), e = endValue();
            for (int i = 0; i < 3; ++i) {
                // fmod drops whole turns and keeps the sign, then the two tests bring d into -180
                // to 180. From 350 to 10 the difference is -340, which becomes 20, so the end
                // moves to 370 and the turn is 20 degrees forward.
                float d = std::fmod(e[i] - s[i], 360.0f);
                if (d > 180.0f) d -= 360.0f;
                if (d < -180.0f) d += 360.0f;
                e[i] = s[i] + d;
            }
            SetRange(s, e);
        }
    }

private:
    RotateMode mode_;
};

// Position along a polyline or Catmull-Rom curve through the points, by arc length.
class PathTweener : public Tween {
public:
    static TweenPtr Make(Transform& t, std::vector<Vector3> points, float duration, PathType type, bool local,
                         int resolution) {
        std::shared_ptr<PathTweener> tw(new PathTweener(TRef(&t), std::move(points), duration, type, local, resolution));
        tw->SetTarget(&t);
        Tweens::Add(tw);
        return tw;
    }

protected:
    // Holding resolution within 1 to 100 gives Startup at least one step per segment, so it never
    // divides by zero.
    PathTweener(TRef r, std::vector<Vector3> points, float duration, PathType type, bool local, int resolution)
        : r_(r), waypoints_(std::move(points)), speedOrDuration_(duration), type_(type), local_(local),
          resolution_(std::clamp(resolution, 1, 100)) {
        duration_ = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
    }
    void Startup() override {
        Vector3 start = r_ ? (local_ ? r_->localPosition() : r_->position()) : Vector3();
        pts_.clear();
        pts_.push_back(start);
        // Relative waypoints are each offset from the start, not from the waypoint before: from x
        // = 3, offsets 2 and 4 give 5 and 7.
        for (const auto& p : waypoints_) pts_.push_back(relative_ ? start + p : p);
        // Sample the curve and measure it.
        samples_.clear();
        lengths_.clear();
        samples_.push_back(pts_[0]);
        lengths_.push_back(0.0f);
        // Two ends measure a straight segment exactly, so only the curve is subdivided. Both lists
        // grow together: lengths_[i] is the distance from the start to samples_[i] along the
        // sampled line.
        int steps = type_ == PathType::CatmullRom ? resolution_ : 1;
        for (size_t seg = 0; seg + 1 < pts_.size(); ++seg)
            for (int k = 1; k <= steps; ++k) {
                Vector3 p = Point(seg, static_cast<float>(k) / static_cast<float>(steps));
                lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), p));
                samples_.push_back(p);
            }
        // The length is known only now. A path 6 units long at speed 2 takes 3 seconds.
        if (speedBased_) duration_ = speedOrDuration_ > 0.0f ? lengths_.back() / speedOrDuration_ : 0.0;
    }
    void ApplyLoop(int loopIndex, double pos) override {
        if (!r_ || samples_.empty()) return;
        double p = backward(loopIndex) ? duration_ - pos : pos;
        float total = lengths_.back();
        float want = Eased(p) * total;
        Vector3 v = samples_.back();
        // An easing that overshoots is held at the ends of the path. Without waypoints the total
        // is 0, and the Transform stays at its start.
        if (want <= 0.0f) {
            v = samples_.front();
        } else if (want < total) {
            // want lies strictly between 0 and total here, so the search finds an entry and i is
            // at least 1. With lengths 0, 2, 4, 6 and want 3, i is 2 and f is 0.5, halfway between
            // samples 1 and 2.
            auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
            size_t i = static_cast<size_t>(it - lengths_.begin());
            float seg = lengths_[i] - lengths_[i - 1];
            float f = seg > 0.0f ? (want - lengths_[i - 1]) / seg : 0.0f;
            v = Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
        }
        if (local_) r_->SetLocalPosition(v);
        else r_->SetPosition(v);
    }

private:
    Vector3 Point(size_t seg, float t) const {
        const Vector3& p1 = pts_[seg];
        const Vector3& p2 = pts_[seg + 1];
        if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
        // The curve needs a neighbour on each side, so at the ends of the path one is mirrored: p1
        // = 0 and p2 = 2 give p0 = -2. This keeps samples evenly spaced along evenly spaced points
        // in a line.
        Vector3 p0 = seg > 0 ? pts_[seg - 1] : p1 * 2.0f - p2;
        Vector3 p3 = seg + 2 < pts_.size() ? pts_[seg + 2] : p2 * 2.0f - p1;
        float t2 = t * t, t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }

    TRef r_;
    std::vector<Vector3> waypoints_;
    float speedOrDuration_;
    PathType type_;
    bool local_;
    int resolution_;
    std::vector<Vector3> pts_, samples_;
    std::vector<float> lengths_;
};

}  // namespace

// Writes all three components on each update, so unlike the single-axis versions it overwrites
// outside changes to any of them.
Vector3Tween DOMove(Transform& t, Vector3 end, float duration, bool snapping) {
    TRef r(&t);
    auto tw = TweenTo<Vector3>([r] { return r ? r->position() : Vector3(); }, [r](Vector3 p) { if (r) r->SetPosition(p); },
                               end, duration, &t);
    tw->SetSnapping(snapping);
    return tw;
}
FloatTween DOMoveX(Transform& t, float end, float duration, bool snapping) { return Axis(t, 0, false, end, duration, snapping); }
FloatTween DOMoveY(Transform& t, float end, float duration, bool snapping) { return Axis(t, 1, false, end, duration, snapping); }
FloatTween DOMoveZ(Transform& t, float end, float duration, bool snapping) { return Axis(t, 2, false, end, duration, snapping); }

Vector3Tween DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    TRef r(&t);
    auto tw = TweenTo<Vector3>([r] { return r ? r->localPosition() : Vector3(); },
                               [r](Vector3 p) { if (r) r->SetLocalPosition(p); }, end, duration, &t);
    tw->SetSnapping(snapping);
    return tw;
}
FloatTween DOLocalMoveX(Transform& t, float end, float duration, bool snapping) { return Axis(t, 0, true, end, duration, snapping); }
FloatTween DOLocalMoveY(Transform& t, float end, float duration, bool snapping) { return Axis(t, 1, true, end, duration, snapping); }
FloatTween DOLocalMoveZ(Transform& t, float end, float duration, bool snapping) { return Axis(t, 2, true, end, duration, snapping); }

Vector3Tween DOScale(Transform& t, Vector3 end, float duration) {
    TRef r(&t);
    return TweenTo<Vector3>([r] { return r ? r->localScale() : Vector3(); }, [r](Vector3 s) { if (r) r->SetLocalScale(s); },
                            end, duration, &t);
}
Vector3Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
FloatTween DOScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
FloatTween DOScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }

Vector3Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationTweener::Make(t, endEuler, duration, mode, false);
}
Vector3Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationTweener::Make(t, endEuler, duration, mode, true);
}

TweenPtr DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode, int resolution) {
    // Only a warning: a tween is still returned, so callers can chain calls on the result.
    if (waypoints.empty()) Debug::LogWarning("DOPath without waypoints on " + t.name());
    return PathTweener::Make(t, std::move(waypoints), duration, type, false, resolution);
}
TweenPtr DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                     int resolution) {
    if (waypoints.empty()) Debug::LogWarning("DOLocalPath without waypoints on " + t.name());
    return PathTweener::Make(t, std::move(waypoints), duration, type, true, resolution);
}

int DOKill(const Object& target, bool complete) { return Tweens::Kill(&target, complete); }

} // namespace engine
