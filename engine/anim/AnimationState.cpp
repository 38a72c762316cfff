/*
 * Keeps the time of skeleton animations on numbered tracks and reports what happens to them.
 * SetAnimation and AddAnimation make an entry, which SetCurrent puts on its track or which waits
 * in the next_ chain of the entry before it. Update advances the current entries, switches to
 * waiting ones when their delay is reached and ends finished mixes. All of these only append
 * notices to queue_; Drain then calls the listeners, once the tracks are in a consistent state.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/BlockPool.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // sums of float frame times land a hair short of exact marks
constexpr int kMaxLoopsPerUpdate = 64;

// Every change of animation makes a track entry. Their blocks (the entry with its shared count)
// come from the block pool and go back to it when the last strong and weak reference is gone,
// so a warm change allocates nothing. A block is reused only after every weak_ptr to the old
// entry is released: an expired weak reference never sees a new entry.
static_assert(sizeof(TrackEntry) + 64 <= BlockPool::kMaxPooledSize, "a track entry's block must stay pooled");
}  // namespace

float TrackEntry::animationTime() const {
    float d = duration();
    if (d <= 0.0f) return 0.0f;
    double t = trackTime_ < 0.0 ? 0.0 : trackTime_;
    // A loop wraps and anything else holds its end: with a duration of 1 and a track time of 2.3,
    // a loop gives 0.3 and a single run gives 1.
    if (loop_) return static_cast<float>(std::fmod(t, static_cast<double>(d)));
    return static_cast<float>(std::min(t, static_cast<double>(d)));
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Cleared first, so that End listeners run while data_ is still the old skeleton. Inside a
    // listener their calls wait for the outer drain.
    ClearTracks();
    data_ = std::move(data);
}

// Grows the list on demand and treats a negative track as 0, whereas GetCurrent returns null for
// both. The reference lasts until tracks_ is next resized.
AnimationState::EntryPtr& AnimationState::Slot(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return tracks_[track];
}

AnimationState::EntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track];
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop) {
    auto e = std::allocate_shared<TrackEntry>(PoolAllocator<TrackEntry>());
    e->track_ = track < 0 ? 0 : track;
    e->loop_ = loop;
    e->owner_ = data_;
    if (data_) e->mixDuration_ = data_->defaultMix;
    // An empty name is the deliberate empty animation and is not logged. An unknown name also
    // yields an entry without an animation rather than null, so callers can use the result either
    // way.
    if (!name.empty()) {
        e->animation_ = data_ ? data_->FindAnimation(name) : nullptr;
        if (!e->animation_) e->name_ = std::string(name);
        if (!e->animation_)
            Debug::LogError("Animation not found: " + std::string(name) + " (skeleton " +
                            (data_ ? data_->name : std::string("none")) + "); it completes at once");
    }
    return e;
}

// Notices go out in a fixed order: Interrupt for the old entry, End for what it was still mixing
// from, End for the old entry if it was not yet advanced, then Start. If C replaces B while A
// fades out under B, listeners get Interrupt B, End A, Start C, and B fades out under C.
void AnimationState::SetCurrent(int track, EntryPtr entry, bool interrupt) {
    EntryPtr& slot = Slot(track);
    EntryPtr from = slot;
    slot = entry;
    if (from) {
        if (interrupt) queue_.push_back({from, Kind::Interrupt, nullptr});
        from->next_ = nullptr;
        // One level of mixing is kept; anything older is done.
        if (from->mixingFrom_) {
            EndEntry(from->mixingFrom_);
            from->mixingFrom_ = nullptr;
        }
        if (from->fresh_) {
            EndEntry(from);  // never shown: replaced without a mix
        } else {
            entry->mixingFrom_ = from;
            entry->mixTime_ = 0.0f;
        }
    }
    queue_.push_back({entry, Kind::Start, nullptr});
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    EntryPtr& cur = Slot(track);
    if (cur) cur->next_ = nullptr;  // queued entries that never started are dropped
    EntryPtr e = NewEntry(track, name, loop);
    SetCurrent(track, e, true);
    Drain();
    return e;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    EntryPtr e = NewEntry(track, name, loop);
    EntryPtr last = Slot(track);
    if (!last) {
        SetCurrent(track, e, false);
        // Start is reported now, but Update holds the entry at time 0 until this delay has run
        // out. It is set before Drain so that listeners see it.
        e->delay_ = delay > 0.0f ? delay : 0.0f;
        Drain();
        return e;
    }
    while (last->next_) last = last->next_;
    // A delay above 0 is a time on the previous entry's track. Otherwise it counts from that
    // entry's end, less the default mix: with duration 1, mix 0.2 and delay 0, a single run
    // switches at 0.8, and a loop now at 2.3 switches at 2.8, before its current pass ends.
    if (delay <= 0.0f) {
        double d = last->duration();
        double t = last->trackTime_;
        double at;
        if (d > 0.0) at = last->loop_ ? d * (1.0 + std::floor(t / d)) : std::max(d, t);
        else at = t;
        delay = static_cast<float>(at + delay - (data_ ? data_->defaultMix : 0.0f));
    }
    e->delay_ = delay;
    last->next_ = e;
    return e;
}

AnimationState::EntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    EntryPtr e = SetAnimation(track, "", false);
    // Update reads the mix duration while mixing, so it can still be set after the entry has
    // become current.
    e->SetMixDuration(mixDuration);
    return e;
}

AnimationState::EntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    EntryPtr e = AddAnimation(track, "", false, delay);
    e->SetMixDuration(mixDuration);
    return e;
}

void AnimationState::EndEntry(const EntryPtr& entry) {
    // ended_ limits an entry to one End, whichever path gets here first.
    if (!entry || entry->ended_) return;
    entry->ended_ = true;
    queue_.push_back({entry, Kind::End, nullptr});
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
    // This reference keeps the entry alive once its slot is emptied.
    EntryPtr cur = tracks_[track];
    tracks_[track] = nullptr;
    cur->next_ = nullptr;
    if (cur->mixingFrom_) EndEntry(cur->mixingFrom_);
    cur->mixingFrom_ = nullptr;
    EndEntry(cur);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    tracks_.clear();
}

void AnimationState::Advance(const EntryPtr& e, double delta) {
    // -1 on the first step lets events at time 0 pass the test against prev; later steps begin at
    // the time already reached.
    double prev = e->fresh_ ? -1.0 : e->trackTime_;
    e->fresh_ = false;
    if (delta < 0.0) delta = 0.0;  // no playing backwards
    e->trackTime_ += delta;
    double cur = e->trackTime_ + kTimeEpsilon;
    double d = e->duration();
    // An entry without an animation has to leave here, as the code below dereferences animation_.
    // It reports Complete on its first step.
    if (d <= 0.0) {
        if (!e->completed_) {
            e->completed_ = true;
            queue_.push_back({e, Kind::Complete, nullptr});
        }
        return;
    }
    const auto& events = e->animation_->events;
    if (e->loop_) {
        // With a duration of 1, prev 0.8 and cur 2.1, passes 0 to 2 are visited: Complete at 1, an
        // event at 0.5 is sent for 1.5, then Complete at 2.
        long k0 = prev < 0.0 ? 0 : static_cast<long>(std::floor(prev / d));
        long k1 = static_cast<long>(std::floor(cur / d));
        if (k1 - k0 > kMaxLoopsPerUpdate) k0 = k1 - kMaxLoopsPerUpdate;  // a huge step reports the last loops
        for (long k = k0; k <= k1; ++k) {
            double base = static_cast<double>(k) * d;
            for (const auto& ev : events) {
                double at = base + ev.time;
                if (at > prev && at <= cur) queue_.push_back({e, Kind::Event, &ev});
            }
            double end = base + d;
            if (end > prev && end <= cur) queue_.push_back({e, Kind::Complete, nullptr});
        }
    } else {
        for (const auto& ev : events)
            if (ev.time > prev && ev.time <= cur) queue_.push_back({e, Kind::Event, &ev});
        // A single run reports Complete once and stays the current entry, holding its last pose
        // until something replaces it.
        if (!e->completed_ && cur >= d) {
            e->completed_ = true;
            queue_.push_back({e, Kind::Complete, nullptr});
        }
    }
}

void AnimationState::Update(float deltaTime) {
    double delta = static_cast<double>(deltaTime) * timeScale_;
    // Written as a negated test so that a NaN step becomes 0 too.
    if (!(delta >= 0.0)) delta = 0.0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        EntryPtr cur = tracks_[i];
        if (!cur) continue;
        double d = delta * cur->timeScale_;
        if (cur->delay_ > 0.0f) {  // first entry of a track, added with a delay
            cur->delay_ -= static_cast<float>(d);
            if (cur->delay_ > 0.0f) continue;
            // The time left after the delay is played at once: a delay of 0.1 and a step of 0.25
            // leave 0.15.
            d = -cur->delay_;
            cur->delay_ = 0.0f;
        }
        Advance(cur, d);
        bool switched = false;
        // A loop, since one long step may pass several waiting entries.
        while (cur->next_ && cur->trackTime_ + kTimeEpsilon >= cur->next_->delay_) {
            EntryPtr next = cur->next_;
            double over = std::max(0.0, cur->trackTime_ - next->delay_);
            // The overshoot is converted between time scales: 0.25 left over at scale 2 is 0.125
            // of unscaled time, so a next entry at scale 1 advances by 0.125.
            double nd = cur->timeScale_ == 0.0f ? 0.0 : over / cur->timeScale_ * next->timeScale_;
            // Once the entry is current, a delay left here would be taken by the next Update for a
            // wait before starting.
            next->delay_ = 0.0f;
            SetCurrent(static_cast<int>(i), next, true);
            Advance(next, nd);
            cur = next;
            switched = true;
        }
        if (cur->mixingFrom_) {
            // Mixing runs on the state's time scale, not the entry's, and starts from 0 in the
            // frame of a switch. The outgoing entry is not advanced, so its time stands still and
            // it sends no more events.
            if (!switched) cur->mixTime_ += static_cast<float>(delta);
            if (cur->mixTime_ >= cur->mixDuration_) {
                EndEntry(cur->mixingFrom_);
                cur->mixingFrom_ = nullptr;
            }
        }
    }
    Drain();
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain reaches what callbacks queue
    draining_ = true;
    // Listeners may append to queue_ and make it reallocate, hence the index and the copy of the
    // element, which also keeps its entry alive during the calls.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Queued q = queue_[i];
        TrackEntry& e = *q.entry;
        switch (q.kind) {
            // The entry's own listeners are called before those of the whole state.
            case Kind::Start: e.onStart.Invoke(e); onStart.Invoke(e); break;
            case Kind::Interrupt: e.onInterrupt.Invoke(e); onInterrupt.Invoke(e); break;
            case Kind::End: e.onEnd.Invoke(e); onEnd.Invoke(e); break;
            case Kind::Complete: e.onComplete.Invoke(e); onComplete.Invoke(e); break;
            case Kind::Event: e.onEvent.Invoke(e, *q.event); onEvent.Invoke(e, *q.event); break;
        }
    }
    queue_.clear();
    draining_ = false;
}

} // namespace engine
