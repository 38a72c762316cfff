#pragma once
// Tracks of skeletal animations, advanced by Update(dt). Each track plays one entry and may
// queue more; a new entry mixes from the old one over its mix duration. Callbacks are queued
// while the times advance and run after, so a callback may set or queue animations freely.
//
// Timing (seconds of track time, which runs at dt x state time scale x entry time scale):
//   an event at time t fires in the update whose step crosses t (an event at 0 in the first
//   update); a loop completes each time it crosses a multiple of the duration, a non-looping
//   entry once when it reaches its duration; a queued entry starts when the one before reaches
//   the queued delay (by default its end), carrying the overshoot into its own time.
// An animation the skeleton does not have is logged and plays as an empty entry of length 0,
// which completes in the next update, so nothing waits on it forever.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/base/Mathf.h"

namespace engine {

class AnimationState;

class TrackEntry {
public:
    const std::string& animationName() const { return animation_ ? animation_->name : name_; }
    // Null for an empty or missing animation.
    const SkeletonAnimationData* animation() const { return animation_; }
    float duration() const { return animation_ ? animation_->duration : 0.0f; }
    int trackIndex() const { return track_; }

    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float v) { timeScale_ = v; }
    float mixDuration() const { return mixDuration_; }
    void SetMixDuration(float v) { mixDuration_ = v < 0.0f ? 0.0f : v; }
    float mixTime() const { return mixTime_; }
    // Seconds (of the previous entry's track time) before this queued entry starts.
    float delay() const { return delay_; }
    void SetDelay(float v) { delay_ = v; }
    float trackTime() const { return static_cast<float>(trackTime_); }
    void SetTrackTime(float t) { trackTime_ = t; }
    // Time within the animation (wrapped when looping, held at the end otherwise).
    float animationTime() const;
    bool isComplete() const { return trackTime_ >= duration(); }
    // Weight of this entry while it mixes in (1 when done or without mix).
    float mixAlpha() const { return mixDuration_ > 0.0f && mixingFrom_ ? Mathf::Clamp01(mixTime_ / mixDuration_) : 1.0f; }
    const std::shared_ptr<TrackEntry>& next() const { return next_; }
    const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }

    // Per-entry listeners; Add returns an id for Remove.
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&, const AnimationEventData&> onEvent;

private:
    friend class AnimationState;
    std::string name_;  // only for an animation the skeleton does not have
    std::shared_ptr<const SkeletonData> owner_;  // keeps animation_ alive
    const SkeletonAnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    float delay_ = 0.0f;
    double trackTime_ = 0.0;
    bool fresh_ = true;       // not advanced yet: events at 0 still due
    bool completed_ = false;  // a non-looping entry reported its completion
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
public:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // Clears every track (their entries end) and uses new data.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays (the old entry is interrupted and mixed out); drops the
    // entries queued after it.
    EntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of the track; delay <= 0 means at its end plus delay. On an
    // empty track it starts after delay seconds.
    EntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    EntryPtr SetEmptyAnimation(int track, float mixDuration);
    EntryPtr AddEmptyAnimation(int track, float mixDuration, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    EntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float deltaTime);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float v) { timeScale_ = v; }

    // State-wide listeners (after the entry's own).
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&, const AnimationEventData&> onEvent;

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Queued {
        EntryPtr entry;
        Kind kind;
        const AnimationEventData* event;
    };
    EntryPtr NewEntry(int track, std::string_view name, bool loop);
    void SetCurrent(int track, EntryPtr entry, bool interrupt);
    void Advance(const EntryPtr& entry, double delta);
    void EndEntry(const EntryPtr& entry);
    void Drain();
    EntryPtr& Slot(int track);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<EntryPtr> tracks_;
    std::vector<Queued> queue_;
    float timeScale_ = 1.0f;
    bool draining_ = false;
};

} // namespace engine
