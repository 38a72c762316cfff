/*
 * Plays named clips on an object: Update passes the frame time to Advance, which moves the current
 * state's time, poses the object through SampleAnimation and sends the events it crossed through
 * Fire. playing_ names the current state, its enabled flag tells whether it runs, and queue_ holds
 * the names waiting behind it. Play and the queue both start a clip through Begin. Event handlers
 * run inside these calls and can start other clips or destroy the component.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

namespace engine {

// A copy takes the clips and their speeds but no playback: times are 0, nothing is enabled, and
// playing_ and queue_ stay empty, so its own Start can play the default clip.
Animation::Animation(const Animation& o)
    : Behaviour(o), defaultClip_(o.defaultClip_), playAutomatically_(o.playAutomatically_) {
    for (const auto& s : o.states_) states_.push_back({s.name, s.clip, 0.0f, s.speed, false});
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Debug::LogError("Animation.AddClip with no clip on " + this->name());
        return;
    }
    if (name.empty()) name = clip->name;
    // An existing name gets the new clip in place and keeps its time, speed and enabled flag.
    if (auto* s = (*this)[name]) {
        s->clip = std::move(clip);
        return;
    }
    states_.push_back({name, std::move(clip), 0.0f, 1.0f, false});
    if (defaultClip_.empty()) defaultClip_ = name;
}

void Animation::RemoveClip(std::string_view name) {
    if (playing_ == name) playing_.clear();
    std::erase_if(states_, [&](const AnimationClipState& s) { return s.name == name; });
}

AnimationClipState* Animation::operator[](std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationClipState* Animation::operator[](std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animation::Start() {
    if (playAutomatically_ && !defaultClip_.empty() && playing_.empty()) Play();
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
    AnimationClipState* s = (*this)[name];
    if (!s) {
        Debug::LogWarning("The animation state " + std::string(name) + " could not be played because it couldn't be found (" +
                          this->name() + ")");
        return false;
    }
    for (auto& o : states_) o.enabled = false;
    queue_.clear();
    Begin(*s);
    return true;
}

void Animation::Begin(AnimationClipState& s) {
    s.time = 0.0f;
    s.enabled = true;
    playing_ = s.name;
    // Poses the object at once, so it does not show the old pose until the next Advance.
    s.clip->SampleAnimation(gameObject(), 0.0f);
    Fire(s, -1.0f, 0.0f);  // events at 0 fire on the first step
}

bool Animation::PlayQueued(std::string_view name, QueueMode mode) {
    if (!(*this)[name]) {
        Debug::LogWarning("The animation state " + std::string(name) + " could not be queued (" + this->name() + ")");
        return false;
    }
    if (mode == QueueMode::PlayNow || !isPlaying()) return Play(name);
    queue_.emplace_back(name);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    queue_.clear();
    playing_.clear();
}

void Animation::Stop(std::string_view name) {
    if (auto* s = (*this)[name]) {
        s->enabled = false;
        s->time = 0.0f;
        if (playing_ == name) playing_.clear();
    }
}

void Animation::Rewind(std::string_view name) {
    if (auto* s = (*this)[name]) s->time = 0.0f;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto* s = (*this)[name];
    return s && s->enabled;
}

void Animation::Fire(const AnimationClipState& s, float from, float to) {
    // from < 0: the pass begins now, so events at 0 are due as well.
    auto clip = s.clip;
    for (const auto& e : clip->events)
        if ((from < 0.0f ? e.time >= 0.0f : e.time > from) && e.time <= to + 1e-6f) detail::SendAnimationEvent(gameObject(), e);
}

void Animation::Advance(float dt) {
    AnimationClipState* s = playing_.empty() ? nullptr : (*this)[playing_];
    if (!s || !s->enabled) return;
    // A handler may destroy this component; self then turns false and the checks after Fire return
    // before touching members.
    Ref<Animation> self(this);
    float len = s->length();
    float before = s->time;
    s->time += dt * s->speed;
    float t = s->time;
    std::string name = s->name;
    auto clip = s->clip;
    ClipWrapMode mode = clip->wrapMode;
    // A length of 0 ends here whatever the mode, which also keeps the divisions by len below from
    // dividing by zero.
    if (mode == ClipWrapMode::Once || mode == ClipWrapMode::ClampForever || len <= 0.0f) {
        float shown = std::min(t, len);
        clip->SampleAnimation(gameObject(), shown);
        Fire(*s, before, shown);
        if (!self) return;
        if (t + 1e-6f >= len && mode != ClipWrapMode::ClampForever) {
            s = (*this)[name];
            // A handler may have stopped this clip or played another; playing_ then differs and
            // the new choice is left alone.
            if (s && playing_ == name) {
                s->enabled = false;
                playing_.clear();
                if (!queue_.empty()) {
                    std::string next = queue_.front();
                    queue_.erase(queue_.begin());
                    if (auto* n = (*this)[next]) Begin(*n);
                }
            }
        }
        return;
    }
    // Loop and ping-pong: events of every pass crossed.
    long k0 = static_cast<long>(std::floor(before / len)), k1 = static_cast<long>(std::floor(t / len));
    for (long k = k0; k <= k1 && self; ++k) {
        float a = std::max(0.0f, before - k * len), b = std::min(len, t - k * len);
        if (k > k0) a = -1.0f;
        Fire(*s, a, b);
    }
    if (!self) return;
    float local = std::fmod(t, len);
    // Odd passes run backwards: with len 1 and t 1.25 the remainder 0.25 becomes 0.75.
    if (mode == ClipWrapMode::PingPong && (static_cast<long>(std::floor(t / len)) % 2) == 1) local = len - local;
    clip->SampleAnimation(gameObject(), local);
    if (!queue_.empty() && k1 > k0) {  // a queued clip waits for the end of a pass
        std::string next = queue_.front();
        queue_.erase(queue_.begin());
        if (auto* n = (*this)[next]) {
            s->enabled = false;
            Begin(*n);
        }
    }
}

void Animation::Update() { Advance(Time::deltaTime()); }

} // namespace engine
