#pragma once
// A minimal timeline sequencer. A TimelineAsset holds tracks of timed clips; each track has a
// kind (a registered name) and a binding (a child path of the director's object, or the object
// itself). A PlayableDirector plays an asset in scaled time: a clip's behaviour is told when
// the clip starts, every frame while it runs (its local time) and when it ends; when the end of
// the asset is reached the director stops and raises `stopped` (or holds, or loops).
// JSON form:
//   {"duration": 4.0,
//    "tracks": [{"kind": "Skeleton", "binding": "Hero",
//                "clips": [{"start": 0, "duration": 2, "name": "run", "force": true}]},
//               {"kind": "Activation", "binding": "Smoke", "clips": [{"start": 1, "duration": 1}]}]}
// Built-in kinds: "Skeleton" (plays the clip's "name" on track 0 of the bound skeleton, looping
// when the clip is longer than the animation; "force" steps it at once) and "Activation" (the
// bound object is active only during its clips). Game code adds kinds with RegisterTrackKind.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Behaviour.h"

namespace engine {

class PlayableDirector;

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string name;
    nlohmann::json data;  // the clip's own fields, for its kind
    double end() const { return start + duration; }
};

struct TimelineTrack {
    std::string kind;
    std::string binding;
    std::vector<TimelineClip> clips;
};

class TimelineAsset {
public:
    std::string name;
    double duration = 0.0;  // at least the end of the last clip
    std::vector<TimelineTrack> tracks;

    static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& doc, std::string name);
    // Through Resources, cached; null (logged) when missing or unreadable.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view path);
};

struct ClipContext {
    PlayableDirector& director;
    GameObject* binding;  // null when the track's binding was not found
    const TimelineClip& clip;
    double localTime;     // seconds into the clip
};

class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnBehaviourPlay(const ClipContext& ctx) { (void)ctx; }
    virtual void ProcessFrame(const ClipContext& ctx) { (void)ctx; }
    virtual void OnBehaviourPause(const ClipContext& ctx) { (void)ctx; }
};

enum class DirectorWrapMode { None, Hold, Loop };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Behaviour {
public:
    using Factory = std::function<std::unique_ptr<ClipBehaviour>(const TimelineClip&)>;
    static void RegisterTrackKind(std::string kind, Factory factory);
    static bool HasTrackKind(std::string_view kind);

    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& o);

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    // Binds a track (by index) to an object instead of its path.
    void SetGenericBinding(int track, GameObject* object);
    DirectorWrapMode extrapolationMode() const { return wrap_; }
    void SetExtrapolationMode(DirectorWrapMode m) { wrap_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    // Ends every running clip and raises stopped.
    void Stop();
    PlayState state() const { return state_; }
    double time() const { return time_; }
    void SetTime(double t) { time_ = t < 0.0 ? 0.0 : t; }
    double duration() const { return asset_ ? asset_->duration : 0.0; }
    // Steps now (Update does this each frame).
    void Advance(float dt);

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Running {
        int track;
        int clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        Ref<GameObject> binding;
    };
    GameObject* Binding(int track) const;
    void Evaluate();
    void EndAll();

    std::shared_ptr<const TimelineAsset> asset_;
    std::vector<Ref<GameObject>> overrides_;
    std::vector<Running> running_;
    double time_ = 0.0;
    PlayState state_ = PlayState::Paused;
    DirectorWrapMode wrap_ = DirectorWrapMode::None;
    bool playOnAwake_ = false;
};

} // namespace engine
