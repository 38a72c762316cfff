/*
 * Parses timelines and plays them on a director. Advance moves the director's time and applies the
 * wrap mode; Evaluate then compares the list of running clips with those covering that time and
 * calls their pause, play and frame methods. A registry maps each track kind to a factory that
 * makes one behaviour per started clip. Running entries refer to the asset by track and clip
 * index, so the asset may change only after they have ended. Clip callbacks can stop or destroy
 * the director, hence the checks after them.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

class SkeletonClip : public ClipBehaviour {
public:
    void OnBehaviourPlay(const ClipContext& ctx) override {
        if (!ctx.binding || ctx.clip.name.empty()) return;
        auto* skel = ctx.binding->GetComponent<SkeletonAnimation>();
        if (!skel) return;
        if (!skel->valid()) skel->Initialize();
        auto e = skel->animationState().SetAnimation(0, ctx.clip.name, false);
        // Set after the start because the animation's length is known from the returned entry. A
        // 2.5 s clip loops a 1 s animation; a 1 s clip plays a 3 s one once and leaves it
        // unfinished.
        e->SetLoop(ctx.clip.duration > e->duration());  // a longer clip loops the animation
        auto f = ctx.clip.data.find("force");
        // With "force" set, the animation moves on by this frame's time right away.
        if (f != ctx.clip.data.end() && f->is_boolean() && f->get<bool>()) skel->Advance(Time::deltaTime());
    }
};

// Shows the object for the span of the clip. The earlier state is not remembered: the object ends
// up inactive even if it was active before, and also when the director is stopped midway.
class ActivationClip : public ClipBehaviour {
public:
    void OnBehaviourPlay(const ClipContext& ctx) override {
        if (ctx.binding) ctx.binding->SetActive(true);
    }
    void OnBehaviourPause(const ClipContext& ctx) override {
        if (ctx.binding) ctx.binding->SetActive(false);
    }
};

// Built on first use, so kinds can be registered during static initialisation of other source
// files. The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, PlayableDirector::Factory, std::less<>>& Kinds() {
    static std::map<std::string, PlayableDirector::Factory, std::less<>> kinds = {
        {"Skeleton", [](const TimelineClip&) { return std::make_unique<SkeletonClip>(); }},
        {"Activation", [](const TimelineClip&) { return std::make_unique<ActivationClip>(); }},
    };
    return kinds;
}

// Keeps an exception from a clip's code inside that call: it is logged, and the director goes on
// with its other clips.
template <class Fn>
void Guarded(const char* what, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in timeline clip ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Exception in timeline clip ") + what);
    }
}

}  // namespace

// A track without a kind is logged and skipped, a clip that is not an object is skipped silently.
// An unknown kind is kept, since it may be registered later; Evaluate reports it.
std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& doc, std::string name) {
    if (!doc.is_object()) {
        Debug::LogError("Timeline " + name + ": not a JSON object");
        return nullptr;
    }
    auto a = std::make_shared<TimelineAsset>();
    a->name = std::move(name);
    double end = 0.0;
    if (auto ts = doc.find("tracks"); ts != doc.end() && ts->is_array())
        for (const auto& t : *ts) {
            if (!t.is_object() || !t.contains("kind") || !t["kind"].is_string()) {
                Debug::LogError("Timeline " + a->name + ": track without a kind, skipped");
                continue;
            }
            TimelineTrack track;
            track.kind = t["kind"].get<std::string>();
            if (auto b = t.find("binding"); b != t.end() && b->is_string()) track.binding = b->get<std::string>();
            if (auto cs = t.find("clips"); cs != t.end() && cs->is_array())
                for (const auto& c : *cs) {
                    if (!c.is_object()) continue;
                    TimelineClip clip;
                    // Missing, negative and non-finite numbers all read as 0. A clip of zero
                    // duration covers no moment and so never starts.
                    auto num = [&](const char* k) {
                        auto it = c.find(k);
                        double v = it != c.end() && it->is_number() ? it->get<double>() : 0.0;
                        return std::isfinite(v) && v > 0.0 ? v : 0.0;
                    };
                    clip.start = num("start");
                    clip.duration = num("duration");
                    if (auto n = c.find("name"); n != c.end() && n->is_string()) clip.name = n->get<std::string>();
                    // The whole entry is kept so that a track kind can read keys of its own, as
                    // SkeletonClip does with "force".
                    clip.data = c;
                    end = std::max(end, clip.end());
                    track.clips.push_back(std::move(clip));
                }
            a->tracks.push_back(std::move(track));
        }
    double d = 0.0;
    if (auto it = doc.find("duration"); it != doc.end() && it->is_number()) d = it->get<double>();
    // The timeline always reaches at least the end of its last clip: a stated 2 with clips up to
    // 3.5 gives 3.5.
    a->duration = std::max(std::isfinite(d) ? d : 0.0, end);
    return a;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view path) {
    static bool registered = [] {
        Resources::RegisterJsonLoader<TimelineAsset>([](const nlohmann::json& doc, const std::string& name) { return FromJson(doc, name); });
        return true;
    }();
    (void)registered;
    if (!Resources::Exists(path)) {
        Debug::LogError("Timeline missing: " + std::string(path));
        return nullptr;
    }
    return Resources::Load<TimelineAsset>(path);
}

// Registering a known name replaces its factory, built-in kinds included. Clips already running
// keep the behaviour they have.
void PlayableDirector::RegisterTrackKind(std::string kind, Factory factory) { Kinds()[std::move(kind)] = std::move(factory); }
bool PlayableDirector::HasTrackKind(std::string_view kind) { return Kinds().find(kind) != Kinds().end(); }

// Copies only the settings: the copy starts at time 0 with no running clips, binding overrides or
// listeners.
PlayableDirector::PlayableDirector(const PlayableDirector& o)
    : Behaviour(o), asset_(o.asset_), wrap_(o.wrap_), playOnAwake_(o.playOnAwake_) {}

// The running clips must end while the old asset is still set, because EndAll looks them up in it
// by index; a paused director can have some too. Overrides are stored by track number and mean
// nothing for another asset, so SetGenericBinding has to follow this call.
void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (state_ == PlayState::Playing) Stop();
    EndAll();
    asset_ = std::move(asset);
    overrides_.clear();
    time_ = 0.0;
}

// Affects clips that start later; running ones keep the object they began with. Passing null
// returns the track to the path in the asset.
void PlayableDirector::SetGenericBinding(int track, GameObject* object) {
    if (track < 0) return;
    if (static_cast<size_t>(track) >= overrides_.size()) overrides_.resize(track + 1);
    overrides_[track] = Ref<GameObject>(object);
}

// A live override wins, then an empty path means the director's own object, then the path is
// searched below it. Null means nothing was found, and clips have to cope with that.
GameObject* PlayableDirector::Binding(int track) const {
    if (static_cast<size_t>(track) < overrides_.size() && overrides_[track]) return overrides_[track].Get();
    const std::string& path = asset_->tracks[track].binding;
    if (path.empty()) return &gameObject();
    Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void PlayableDirector::Awake() {
    if (playOnAwake_ && asset_) Play();
}

// Continues from the current time, and evaluates at once so that clips due now start in this
// frame. The played event is raised only when the director was not already playing.
void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogWarning("PlayableDirector.Play without a timeline (" + name() + ")");
        return;
    }
    bool was = state_ == PlayState::Playing;
    state_ = PlayState::Playing;
    if (!was) played.Invoke(*this);
    Evaluate();
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

// Running clips stay in the list and are not told, so Resume can carry on with them at the next
// Update.
void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (asset_ && state_ == PlayState::Paused) state_ = PlayState::Playing;
}

// Raises stopped also for a paused director with clips still running, but not on a second call in
// a row. State and time are reset before the event, so a listener that calls Play again is not
// overruled afterwards.
void PlayableDirector::Stop() {
    bool was = state_ == PlayState::Playing || !running_.empty();
    EndAll();
    state_ = PlayState::Paused;
    time_ = 0.0;
    if (was) stopped.Invoke(*this);
}

void PlayableDirector::EndAll() {
    // The list is emptied before the callbacks, so a Stop from inside one of them does not end the
    // same clips twice.
    auto running = std::move(running_);
    running_.clear();
    for (auto& r : running) {
        if (!asset_) continue;
        const TimelineClip& clip = asset_->tracks[r.track].clips[r.clip];
        // Clips cut short are given their full duration as the local time, wherever they had got
        // to.
        ClipContext ctx{*this, r.binding.Get(), clip, clip.duration};
        Guarded(clip.name.c_str(), [&] { r.behaviour->OnBehaviourPause(ctx); });
    }
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    Ref<PlayableDirector> self(this);
    // The end is exclusive, so of two clips meeting at 2.5 s only the second is active at that
    // moment.
    auto active = [&](const TimelineClip& c) { return time_ >= c.start && time_ < c.end(); };
    // Clips that are over end first, then new ones begin, then every running one gets its frame.
    for (auto it = running_.begin(); it != running_.end();) {
        const TimelineClip& clip = asset_->tracks[it->track].clips[it->clip];
        if (active(clip)) {
            ++it;
            continue;
        }
        Running r = std::move(*it);
        it = running_.erase(it);
        // The time may have run past the end or jumped back: a clip from 1 to 1.5 s ended at 1.53
        // s is given 0.5, and after a jump to before its start, 0.
        ClipContext ctx{*this, r.binding.Get(), clip, std::clamp(time_ - clip.start, 0.0, clip.duration)};
        Guarded(clip.name.c_str(), [&] { r.behaviour->OnBehaviourPause(ctx); });
        if (!self) return;
    }
    // Shared by all directors for the life of the process, since an unknown kind would otherwise
    // be logged every frame.
    static std::set<std::string> unknown;
    for (int t = 0; t < static_cast<int>(asset_->tracks.size()); ++t) {
        const TimelineTrack& track = asset_->tracks[t];
        for (int c = 0; c < static_cast<int>(track.clips.size()); ++c) {
            const TimelineClip& clip = track.clips[c];
            if (!active(clip)) continue;
            bool already = std::any_of(running_.begin(), running_.end(), [&](const Running& r) { return r.track == t && r.clip == c; });
            if (already) continue;
            auto kind = Kinds().find(track.kind);
            if (kind == Kinds().end()) {
                if (unknown.insert(track.kind).second) Debug::LogError("Timeline track kind not registered: " + track.kind);
                continue;
            }
            auto behaviour = kind->second(clip);
            if (!behaviour) continue;
            GameObject* binding = Binding(t);
            // Listed before its start call, so a clip whose start throws still gets its frames and
            // its end.
            running_.push_back({t, c, std::move(behaviour), Ref<GameObject>(binding)});
            ClipContext ctx{*this, binding, clip, time_ - clip.start};
            ClipBehaviour* b = running_.back().behaviour.get();
            Guarded(clip.name.c_str(), [&] { b->OnBehaviourPlay(ctx); });
            // When the callback paused the director, the remaining clips are not in the list yet
            // and start at a later Evaluate.
            if (!self || state_ != PlayState::Playing) return;
        }
    }
    // Includes the clips just started, which thus get their first frame in the same pass.
    for (size_t i = 0; i < running_.size(); ++i) {
        const TimelineClip& clip = asset_->tracks[running_[i].track].clips[running_[i].clip];
        ClipContext ctx{*this, running_[i].binding.Get(), clip, time_ - clip.start};
        ClipBehaviour* b = running_[i].behaviour.get();
        Guarded(clip.name.c_str(), [&] { b->ProcessFrame(ctx); });
        if (!self || state_ != PlayState::Playing) return;
    }
}

void PlayableDirector::Advance(float dt) {
    if (state_ != PlayState::Playing || !asset_) return;
    time_ += std::max(0.0f, dt);
    double d = asset_->duration;
    // The small margin absorbs rounding in the summed frame times, so 3.4999995 counts as having
    // reached 3.5.
    if (time_ + 1e-6 >= d) {
        switch (wrap_) {
            case DirectorWrapMode::Loop:
                if (d > 0.0) {
                    double over = time_;
                    // No clip covers the end time, so evaluating there ends them all, including
                    // one that would also be active after the wrap and must start afresh. Then
                    // 2.03 s in a 2 s timeline continues at 0.03. A zero length cannot wrap and is
                    // handled like None.
                    time_ = d;
                    Evaluate();  // end what was running
                    time_ = std::fmod(over, d);
                    break;
                }
                [[fallthrough]];
            case DirectorWrapMode::None:
                time_ = d;
                Evaluate();
                // Skipped when a clip callback has already paused or stopped the director.
                if (state_ == PlayState::Playing) Stop();
                return;
            case DirectorWrapMode::Hold:
                // The director stays in the Playing state at its end, and stopped is not raised
                // until something calls Stop.
                time_ = d;
                break;
        }
    }
    Evaluate();
}

void PlayableDirector::Update() { Advance(Time::deltaTime()); }

void PlayableDirector::OnDisable() {
    if (state_ == PlayState::Playing) Stop();
}

} // namespace engine
