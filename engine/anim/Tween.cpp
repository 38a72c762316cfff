/*
 * Advances values over time and runs ordered timelines of them. New sequences join one shared
 * manager list through Tweens::Add, and a frame hook steps that list after each update. Step turns
 * frame time into tween time and uses up the delay, then GotoElapsed works out the loop and
 * position, shows it through the virtual ApplyLoop and fires the callbacks. A sequence's ApplyLoop
 * in turn drives its children through GotoNested, so the manager must not step them as well.
 * Killing only marks a tween; the list drops it at the end of an update pass.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

constexpr double kEpsilon = 1e-6;  // sums of float frame times land a hair short of exact ends

struct Manager {
    std::vector<TweenPtr> tweens;
    float timeScale = 1.0f;
    bool hooked = false;
    // Frame number last seen by Add or Update; a smaller one later means the frame counter began
    // again.
    int lastFrame = 0;
};

Manager& M() {
    static Manager* m = new Manager();  // tweens may be killed from destructors at exit
    return *m;
}

// Catches whatever a callback throws, so that one failing callback cannot cut short the pass over
// the remaining tweens.
void Safe(const Tween::Callback& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in tween callback: ") + e.what());
    } catch (...) {
        Debug::LogError("Exception in tween callback");
    }
}

}  // namespace

Tween::Tween() = default;

TweenPtr Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    // Eased prefers a curve over the named ease, so an earlier curve has to be cleared for this
    // one to take effect.
    curve_.reset();
    return shared_from_this();
}
TweenPtr Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
    // Negative, infinite and NaN delays all become 0.
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // 0 becomes a single loop and any negative count becomes -1, so loops_ is never 0.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}
TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}
TweenPtr Tween::SetRelative(bool relative) {
    // Ignored after the start, when Startup has already run.
    if (!started_) relative_ = relative;
    return shared_from_this();
}
TweenPtr Tween::SetSpeedBased(bool speedBased) {
    if (!started_) speedBased_ = speedBased;
    return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}
TweenPtr Tween::SetTarget(const Object* target) {
    // Keeps the id rather than the pointer, so TargetAlive can look the object up later and notice
    // that it is gone. Null unbinds the tween, which then counts as alive for good.
    target_ = target ? target->id() : ObjectId{};
    hasTarget_ = target != nullptr;
    return shared_from_this();
}
TweenPtr Tween::SetTimeScale(float scale) {
    // 0 is allowed and freezes the tween; negative or non-finite scales fall back to 1.
    timeScale_ = std::isfinite(scale) && scale >= 0.0f ? scale : 1.0f;
    return shared_from_this();
}
TweenPtr Tween::OnStart(Callback fn) { onStart_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnUpdate(Callback fn) { onUpdate_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(Callback fn) { onStepComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnComplete(Callback fn) { onComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnKill(Callback fn) { onKill_ = std::move(fn); return shared_from_this(); }

bool Tween::TargetAlive() const { return !hasTarget_ || detail::g_objects.Resolve(target_) != nullptr; }

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : duration_);
}
float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0.0) return static_cast<float>(elapsed_);
    // Time within the current loop: with a duration of 2 and 5 seconds elapsed, 5 - 2 * 2 gives 1.
    return static_cast<float>(elapsed_ - std::floor(elapsed_ / duration_) * duration_);
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    double d = includeLoops ? FullDuration() : duration_;
    // An endless or zero-length tween has no meaningful fraction, so it reports just 0 or 1 by its
    // completion flag.
    if (!(d > 0.0) || std::isinf(d)) return complete_ ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(Elapsed(includeLoops) / d, 0.0, 1.0));
}

float Tween::Eased(double pos) const {
    // A zero-length tween is at its end at once; this also avoids dividing by zero.
    if (duration_ <= 0.0) return 1.0f;
    float t = static_cast<float>(std::clamp(pos / duration_, 0.0, 1.0));
    if (curve_) return curve_->Evaluate(t);
    return EaseValue(ease_, t, overshoot_, period_);
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set before the calls below, so a callback that moves this tween does not start it a second
    // time.
    started_ = true;
    Startup();
    Safe(onStart_);
}

// The central move: every change of position, by frame step, jump, restart or parent sequence,
// ends up here. It takes time without the delay but with the loops included.
void Tween::GotoElapsed(double e) {
    if (killed_) return;
    EnsureStarted();
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    double full = FullDuration();
    if (e < 0.0) e = 0.0;
    // The tolerance lets 0.9999995 of a 1 second tween count as finished. A zero-length tween is
    // done at once, even when set to loop forever.
    bool done = duration_ <= 0.0 || e + kEpsilon >= full;
    int loopIndex;
    double pos;
    if (done) {
        e = duration_ <= 0.0 ? 0.0 : full;
        loopIndex = loops_ < 0 ? 0 : loops_ - 1;
        pos = duration_;
    } else {
        // With a duration of 2 and 3 loops, 4.5 seconds gives loop 2 at position 0.5.
        loopIndex = static_cast<int>(std::floor(e / duration_));
        pos = e - loopIndex * duration_;
        if (pos + kEpsilon >= duration_) {  // exactly on a loop boundary: the start of the next
            ++loopIndex;
            pos = 0.0;
        }
    }
    elapsed_ = e;
    int before = completedLoops_;
    ApplyLoop(loopIndex, pos);
    completedLoops_ = done ? (loops_ < 0 ? loopIndex + 1 : loops_) : loopIndex;
    bool wasComplete = complete_;
    // Moving back clears the flag, so a tween without auto-kill can run and complete again.
    complete_ = done;
    Safe(onUpdate_);
    // Fires once for each loop passed, so a long frame that crosses two loop ends fires twice. The
    // last loop is reported before onComplete_, and a callback that kills the tween stops the
    // rest.
    for (int i = before; i < completedLoops_ && !killed_; ++i) Safe(onStepComplete_);
    if (done && !wasComplete && !killed_) {
        Safe(onComplete_);
        // A nested tween is left alive, because its sequence may rewind it and play it again on
        // the next loop.
        if (autoKill_ && !parent_) Kill(false);
    }
}

// Clamps the parent's time to this child's own range. A finished child is touched again only when
// time moves back inside its range.
void Tween::GotoNested(double local) {
    if (killed_) return;
    if (local < delay_) {
        if (started_) GotoElapsed(0.0);  // rewound before this child: back to its start
        return;
    }
    double full = FullDuration();
    if (std::isinf(full)) full = duration_;  // a nested tween loops at most once per pass
    if (complete_ && local - delay_ >= full) return;  // done: leave its target alone
    GotoElapsed(std::min(local - delay_, full));
}

bool Tween::Step(float scaledDelta, float unscaledDelta) {
    if (killed_ || parent_) return false;
    if (!playing_ || complete_) return !killed_;
    if (!TargetAlive()) {
        Kill(false);
        return false;
    }
    // The tween's own scale and the manager's scale multiply, and both also apply to tweens that
    // ignore the game's time scale.
    double dt = static_cast<double>(ignoreTimeScale_ ? unscaledDelta : scaledDelta) * timeScale_ * M().timeScale;
    // Written this way round so that NaN becomes 0 along with negative steps.
    if (!(dt >= 0.0)) dt = 0.0;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kEpsilon < delay_) return true;
        // Time left over from the delay goes to the tween itself: with a delay of 0.5, 0.45 waited
        // and a step of 0.1, it starts 0.05 in.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    GotoElapsed(elapsed_ + dt);
    return !killed_;
}

void Tween::Play() { playing_ = true; }
void Tween::Pause() { playing_ = false; }
void Tween::TogglePause() { playing_ = !playing_; }

void Tween::Restart(bool includeDelay) {
    if (killed_) return;
    if (includeDelay) delayElapsed_ = 0.0;
    complete_ = false;
    completedLoops_ = 0;
    playing_ = true;
    if (started_) {
        // Must come before the move to 0: a sequence forgets its last position here, so ApplyLoop
        // does not first play the interrupted loop to its end.
        Rewound();
        GotoElapsed(0.0);
    }
    completedLoops_ = 0;
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    double full = FullDuration();
    if (std::isinf(full)) full = (std::floor(elapsed_ / std::max(duration_, kEpsilon)) + 1.0) * duration_;
    delayElapsed_ = delay_;
    if (loops_ < 0) {  // forever: end the current loop and stop
        EnsureStarted();
        // With a duration of 2 and 5 seconds elapsed, this shows the end of loop 2. The lower
        // bound on the divisor covers a zero duration.
        ApplyLoop(static_cast<int>(std::floor(elapsed_ / std::max(duration_, kEpsilon))), duration_);
        complete_ = true;
        Safe(onComplete_);
        if (autoKill_ && !parent_) Kill(false);
        return;
    }
    GotoElapsed(full);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    killed_ = true;
    // Complete may already have killed the tween through auto-kill; FireKill's own flag keeps
    // onKill_ from running twice.
    FireKill();
}

void Tween::FireKill() {
    if (killFired_) return;
    killFired_ = true;
    Safe(onKill_);
}

void Tween::Goto(float time, bool andPlay) {
    if (killed_) return;
    // The given time excludes the delay, so any remaining wait is dropped.
    delayElapsed_ = delay_;
    if (andPlay) playing_ = true;
    GotoElapsed(time);
}

// ---------------------------------------------------------------------------------------------
// Sequence

SequencePtr Sequence::Create() {
    // The constructor is protected, which rules out make_shared. The object must be owned by a
    // shared pointer before any setter calls shared_from_this.
    SequencePtr s(new Sequence());
    // Linear keeps the children on real time; the default ease would bend the whole timeline.
    s->ease_ = Ease::Linear;
    Tweens::Add(s);
    return s;
}

// Takes a tween over from the manager: once parent_ is set, Step refuses it and the next Update
// drops it from the list, while items_ keeps it alive. Refused tweens leave the timeline
// unchanged.
bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) return false;
    if (started_) {
        Debug::LogError("Sequence: tweens cannot be added once it has started");
        return false;
    }
    if (tween->parent_ || tween->killed_) {
        Debug::LogError("Sequence: a tween can only be nested once, and not after it ended");
        return false;
    }
    // The sequence needs a finite length for each child to place what follows.
    if (tween->loops_ < 0) {
        Debug::LogWarning("Sequence: a nested tween cannot loop forever; it plays once");
        tween->loops_ = 1;
    }
    if (tween->speedBased_) {
        Debug::LogWarning("Sequence: speed-based tweens are timed by their duration value inside a sequence");
        tween->speedBased_ = false;
    }
    tween->parent_ = this;
    return true;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween)) {
        lastStart_ = duration_;
        items_.push_back({tween, nullptr, duration_});
        // The span is read once, here: a delay of 0.5 with two loops of 2 seconds adds 4.5. Set
        // delay and loops before adding, since later changes do not move the items that follow.
        duration_ += tween->span();
    }
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween)) {
        items_.push_back({tween, nullptr, lastStart_});
        // Grows only if the joined tween outlasts the rest: joining 3 seconds to an appended 2
        // gives 3, and the next Append starts there.
        duration_ = std::max(duration_, lastStart_ + tween->span());
    }
    return Self();
}

SequencePtr Sequence::Insert(float atTime, const TweenPtr& tween) {
    if (Adopt(tween)) {
        double at = std::max(0.0f, atTime);
        // A following Join lines up with the inserted tween.
        lastStart_ = at;
        items_.push_back({tween, nullptr, at});
        duration_ = std::max(duration_, at + tween->span());
    }
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (!started_ && seconds > 0.0f) duration_ += seconds;
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (started_ || !(seconds > 0.0f)) return Self();
    // Callbacks shift along with tweens: items at 0 and 2 move to 1 and 3 for an interval of 1.
    for (auto& it : items_) it.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
    return Self();
}

SequencePtr Sequence::AppendCallback(Callback fn) {
    if (!started_) items_.push_back({nullptr, std::move(fn), duration_});
    return Self();
}

SequencePtr Sequence::InsertCallback(float atTime, Callback fn) {
    if (!started_) {
        double at = std::max(0.0f, atTime);
        items_.push_back({nullptr, std::move(fn), at});
        // Extends the sequence when the callback lies past its end, so that playback reaches it.
        duration_ = std::max(duration_, at);
    }
    return Self();
}

void Sequence::Rewound() {
    for (auto& it : items_)
        if (it.tween && it.tween->started_) it.tween->GotoElapsed(0.0);
    // Lies before every item, so a callback at time 0 counts as crossed on the next run.
    lastTime_ = -1.0;
}

void Sequence::Run(double from, double to) {
    // Visits items in the order they were added, not by start time. The list cannot grow
    // meanwhile, as adding is refused once started, so the reference stays valid while callbacks
    // run.
    for (size_t i = 0; i < items_.size() && !killed_; ++i) {
        Item& it = items_[i];
        if (it.callback) {
            double at = it.start;
            // The starting edge is left out going forward: a step from 0.9 to 1.0 fires a callback
            // at 1.0, and the next step from 1.0 does not repeat it.
            bool crossed = (from < at && at <= to) || (to < at && at <= from) || (from < 0.0 && at == 0.0 && to >= 0.0);
            if (crossed) Safe(it.callback);
        } else if (it.tween) {
            it.tween->GotoNested(to - it.start);
        }
    }
}

void Sequence::ApplyLoop(int loopIndex, double pos) {
    auto seqTime = [&](int loop, double p) {
        double t = static_cast<double>(Eased(p)) * duration_;
        // A backward yoyo loop mirrors the time: in a linear 4 second sequence, position 1 shows
        // time 3.
        return backward(loop) ? duration_ - t : t;
    };
    // Skipped on a fresh or rewound sequence, which has no earlier loop to finish.
    if (loopIndex != lastLoop_ && lastTime_ > -1.0) {
        // Finish the loop that ended, then begin the new one: a yoyo turns round at the end, a
        // restart rewinds every child to its start (no callbacks) and plays again from 0.
        Run(lastTime_, backward(lastLoop_) ? 0.0 : duration_);
        if (backward(loopIndex)) {
            lastTime_ = duration_;
        } else {
            Rewound();
        }
    }
    double t = seqTime(loopIndex, pos);
    Run(lastTime_, t);
    lastTime_ = t;
    lastLoop_ = loopIndex;
}

// ---------------------------------------------------------------------------------------------
// Manager

void Tweens::Add(const TweenPtr& tween) {
    Manager& m = M();
    if (!m.hooked) {
        // Never reset, so the hook is added only once; a second one would step the tweens twice
        // per frame.
        m.hooked = true;
        Application::AddHook(FramePhase::PostUpdate, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    }
    // A world that was torn down and started again (tests, a new game) leaves no tweens behind.
    if (Time::frameCount() < m.lastFrame) {
        // Sets the flag directly instead of calling Kill, so no onKill_ callbacks run for these
        // tweens.
        for (auto& t : m.tweens) t->killed_ = true;
        m.tweens.clear();
    }
    m.lastFrame = Time::frameCount();
    m.tweens.push_back(tween);
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    Manager& m = M();
    if (Time::frameCount() < m.lastFrame) {
        for (auto& t : m.tweens) t->killed_ = true;
        m.tweens.clear();
    }
    m.lastFrame = Time::frameCount();
    // Tweens made by callbacks during this pass start next frame.
    size_t n = m.tweens.size();
    for (size_t i = 0; i < n && i < m.tweens.size(); ++i) {
        // Holds its own pointer, because a callback may add tweens and make the vector reallocate.
        TweenPtr t = m.tweens[i];
        t->Step(scaledDelta, unscaledDelta);
    }
    // Removal waits until the pass is over so that indices stay valid. Completed tweens without
    // auto-kill stay listed and can be restarted.
    std::erase_if(m.tweens, [](const TweenPtr& t) { return t->killed_ || t->parent_; });
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto s = Sequence::Create();
    s->AppendInterval(delay);
    // Sits at the end of the interval. With a delay of 0 or less the sequence has no length and
    // the call runs on its first step.
    s->AppendCallback(std::move(fn));
    s->SetUpdate(ignoreTimeScale);
    return s;
}

namespace {
template <class Pred, class Act>
int ForEach(Pred pred, Act act) {
    // Works on a copy because callbacks run by act may change the list. Flags are tested just
    // before each act, so a tween killed by an earlier callback is neither touched nor counted.
    // Nested tweens are skipped: they are reached only through their sequence, which has to match
    // by itself.
    std::vector<TweenPtr> copy = M().tweens;
    int n = 0;
    for (auto& t : copy)
        if (t->IsActive() && !t->IsNested() && pred(*t)) {
            act(*t);
            ++n;
        }
    return n;
}
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    ObjectId id = target->id();
    return ForEach([&](Tween& t) { return t.targetId() == id; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach([&](Tween& t) { return t.id() == id; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweens::KillAll(bool complete) {
    return ForEach([](Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweens::Complete(const Object* target) {
    if (!target) return 0;
    ObjectId id = target->id();
    // Leaves out tweens already complete, so the count covers only those this call finishes.
    return ForEach([&](Tween& t) { return t.targetId() == id && !t.IsComplete(); }, [](Tween& t) { t.Complete(); });
}
int Tweens::Pause(const Object* target) {
    if (!target) return 0;
    ObjectId id = target->id();
    return ForEach([&](Tween& t) { return t.targetId() == id; }, [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const Object* target) {
    if (!target) return 0;
    ObjectId id = target->id();
    return ForEach([&](Tween& t) { return t.targetId() == id; }, [](Tween& t) { t.Play(); });
}
bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    ObjectId id = target->id();
    // Tweens still waiting out their delay count as playing; paused and completed ones do not.
    return ForEach([&](Tween& t) { return t.targetId() == id && t.IsPlaying(); }, [](Tween&) {}) > 0;
}
int Tweens::TotalActiveTweens() {
    return ForEach([](Tween&) { return true; }, [](Tween&) {});
}
int Tweens::TotalPlayingTweens() {
    return ForEach([](Tween& t) { return t.IsPlaying(); }, [](Tween&) {});
}
float Tweens::timeScale() { return M().timeScale; }
void Tweens::SetTimeScale(float scale) { M().timeScale = std::isfinite(scale) && scale >= 0.0f ? scale : 1.0f; }

} // namespace engine
