/*
 * Animates a value by taking its start from a getter and handing start plus change times the eased
 * time to a setter. From, if used, has to be called before the tween starts, because Startup fixes
 * the range and, for speed-based tweens, the duration. ApplyLoop then works each value out from
 * that range alone, without reading the current one back. A subclass can replace the range with
 * SetRange after the base Startup has run.
 */
#pragma once
// A tween of one value through a getter and a setter: float, Vector2, Vector3 or Color (any type
// with +, - and * float). The start value is read when the tween starts (after its delay).
#include <cmath>
#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace engine {

namespace tween_detail {
inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Color a, Color b) {
    return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) + (b.a - a.a) * (b.a - a.a));
}
inline float Snap(float v) { return std::round(v); }
inline Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
// Colours ignore snapping, as rounding would leave only whole channel values.
inline Color Snap(Color c) { return c; }
}  // namespace tween_detail

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, T endValue, float duration,
                                           const Object* target = nullptr) {
        std::shared_ptr<Tweener> t(new Tweener(std::move(getter), std::move(setter), endValue, duration));
        t->SetTarget(target);
        Tweens::Add(t);
        return t;
    }

    // Plays from this value to the current one (applied at once).
    std::shared_ptr<Tweener> From(T fromValue, bool relative = false) {
        // Does nothing once the tween has started or its target is gone. fromValue is a copy, so
        // endParam_ can be overwritten even when From() passed it in. With a current value of 4
        // and a relative 3, the tween runs from 7 to 4.
        if (!IsStarted() && TargetAlive()) {
            T current = getter_();
            endParam_ = current;
            start_ = relative ? current + fromValue : fromValue;
            isFrom_ = true;
            setter_(start_);
        }
        return Self();
    }
    // From the end value to the current one.
    std::shared_ptr<Tweener> From() { return From(endParam_, relative_); }
    std::shared_ptr<Tweener> SetSnapping(bool snapping) {
        snapping_ = snapping;
        return Self();
    }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    // For subclasses that adjust the range once it is read (rotations).
    void SetRange(T start, T end) {
        start_ = start;
        end_ = end;
    }

protected:
    Tweener(Getter g, Setter s, T endValue, float duration)
        : getter_(std::move(g)), setter_(std::move(s)), endParam_(endValue), speedOrDuration_(duration) {
        duration_ = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
    }
    void Startup() override {
        if (!isFrom_) {
            start_ = getter_();
            end_ = relative_ ? start_ + endParam_ : endParam_;
        } else {
            // From has stored the absolute end already, so relative_ must not add the start to it
            // again.
            end_ = endParam_;
        }
        // Needs the range from above: 3 to -1 at speed 2 is 4 / 2 = 2 seconds.
        if (speedBased_) {
            float d = tween_detail::Distance(start_, end_);
            duration_ = speedOrDuration_ > 0.0f ? d / speedOrDuration_ : 0.0;
        }
    }
    void ApplyLoop(int loopIndex, double pos) override {
        double p = backward(loopIndex) ? duration_ - pos : pos;
        float e = Eased(p);
        T change = end_ - start_;
        // e can leave 0 to 1, so an easing such as OutBack passes the end value for a while.
        T v = start_ + change * e;
        // From 0 to 2, loop 1 adds 2 and so runs from 2 to 4.
        if (loopType_ == LoopType::Incremental) v = v + change * static_cast<float>(loopIndex);
        if (snapping_) v = tween_detail::Snap(v);
        setter_(v);
    }

private:
    // shared_from_this requires that a shared_ptr already owns the tween, so the constructor
    // cannot use this.
    std::shared_ptr<Tweener> Self() { return std::static_pointer_cast<Tweener>(shared_from_this()); }
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T endParam_;
    float speedOrDuration_;
    bool isFrom_ = false;
};

template <class T>
std::shared_ptr<Tweener<T>> TweenTo(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                                    const Object* target = nullptr) {
    return Tweener<T>::Create(std::move(getter), std::move(setter), endValue, duration, target);
}

} // namespace engine
