#pragma once
// Tweens: values driven from a start to an end over time, with easing, delays, loops and
// callbacks. A tween starts playing when made; after its delay it reads its start value and
// then advances once per frame (after Update and the routines) by the scaled frame time, or the
// unscaled one with SetUpdate(true). A tween bound to an engine object (every shortcut is) is
// killed quietly once that object is destroyed. Tweens put into a Sequence are driven by it.
//
// Handles are shared pointers: holding one after the tween ended is safe (IsActive() is false).
// Settings return the tween itself so that they chain:
//   auto t = DOLocalMoveY(label, 60, 0.2f)->SetEase(Ease::OutBack)->SetDelay(0.1f)->OnComplete(fn);
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Ease.h"
#include "engine/core/Ref.h"

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0.0f);
    TweenPtr SetEase(AnimationCurve curve);
    TweenPtr SetDelay(float seconds);
    // loops < 0: forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetUpdate(bool ignoreTimeScale);
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // The duration given is a speed (units per second); the time follows from the distance.
    TweenPtr SetSpeedBased(bool speedBased = true);
    TweenPtr SetId(std::string id);
    TweenPtr SetTarget(const Object* target);
    TweenPtr SetTimeScale(float scale);
    TweenPtr OnStart(Callback fn);
    TweenPtr OnUpdate(Callback fn);
    TweenPtr OnStepComplete(Callback fn);
    TweenPtr OnComplete(Callback fn);
    TweenPtr OnKill(Callback fn);

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (values reapplied) and playing again.
    void Restart(bool includeDelay = true);
    // To the end: end values, then the completion callbacks (and the kill, with auto-kill).
    void Complete();
    // Stops for good; with complete, goes to the end first.
    void Kill(bool complete = false);
    // To a time (seconds without the delay, loops included).
    void Goto(float time, bool andPlay = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsStarted() const { return started_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    bool isSpeedBased() const { return speedBased_; }
    const std::string& id() const { return id_; }
    ObjectId targetId() const { return target_; }
    float timeScale() const { return timeScale_; }

    // Advances a top-level tween (the tween manager calls it); false once it is over.
    bool Step(float scaledDelta, float unscaledDelta);

protected:
    Tween();
    // Reads start values (after the delay); speed-based tweens set duration_ here.
    virtual void Startup() {}
    // Shows the state at pos seconds into loop loopIndex.
    virtual void ApplyLoop(int loopIndex, double pos) = 0;
    virtual bool TargetAlive() const;
    // Back to the start before a restart (sequences rewind their children).
    virtual void Rewound() {}
    float Eased(double pos) const;
    bool backward(int loopIndex) const { return loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1; }
    void GotoElapsed(double elapsed);
    void EnsureStarted();
    // Inside a sequence: local time from the child's start (its delay included).
    void GotoNested(double local);
    double FullDuration() const;
    double span() const { return delay_ + FullDuration(); }

    double duration_ = 0.0;
    bool speedBased_ = false;
    bool relative_ = false;
    bool snapping_ = false;
    LoopType loopType_ = LoopType::Restart;

private:
    friend class Sequence;
    friend class Tweens;
    void FireKill();

    Ease ease_ = Ease::OutQuad;
    float overshoot_ = 1.70158f;
    float period_ = 0.0f;
    std::optional<AnimationCurve> curve_;
    float delay_ = 0.0f;
    float timeScale_ = 1.0f;
    int loops_ = 1;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    std::string id_;
    ObjectId target_;
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool killFired_ = false;
    Sequence* parent_ = nullptr;
};

// A timeline of tweens and callbacks played as one tween.
class Sequence : public Tween {
public:
    static SequencePtr Create();
    // At the end of the sequence.
    SequencePtr Append(const TweenPtr& tween);
    // At the start of the last appended (or joined) item.
    SequencePtr Join(const TweenPtr& tween);
    SequencePtr Insert(float atTime, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float atTime, Callback fn);

protected:
    Sequence() = default;
    void ApplyLoop(int loopIndex, double pos) override;
    bool TargetAlive() const override { return true; }
    void Rewound() override;

private:
    struct Item {
        TweenPtr tween;
        Callback callback;
        double start = 0.0;
    };
    bool Adopt(const TweenPtr& tween);
    void Run(double from, double to);
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double lastTime_ = -1.0;
    int lastLoop_ = 0;
};

// The tween manager.
class Tweens {
public:
    static SequencePtr Sequence() { return Sequence::Create(); }
    // Calls fn after delay seconds (real time unless ignoreTimeScale is false).
    static TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

    // Counts the tweens affected.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    static float timeScale();
    static void SetTimeScale(float scale);

    // Advances every playing tween (the frame hook calls it).
    static void Update(float scaledDelta, float unscaledDelta);
    // Puts a new tween under the manager (done by every factory).
    static void Add(const TweenPtr& tween);
};

} // namespace engine
