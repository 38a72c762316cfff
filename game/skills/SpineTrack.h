#pragma once
// A sequencer track of skeleton animations, so cut-scenes (the intro story) play them as
// clips. Track kind "SpineTrack"; each clip names its animation ("animationName", else the
// clip's name) and may force the first pose at once ("force"):
//   {"kind": "SpineTrack", "binding": "Hero", "clips": [{"start": 0, "duration": 3, "animationName": "run"}]}
// A clip longer than its animation loops it; a shorter one plays it once and is cut.
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Ref.h"

class SpineClipBehaviour : public engine::ClipBehaviour {
public:
    std::string animationName;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    bool force = false;

    void OnBehaviourPlay(const engine::ClipContext& ctx) override;
};

class SpineClipAsset {
public:
    std::string animationName;
    bool force = false;
    engine::Ref<engine::SkeletonAnimation> skeleton;

    static SpineClipAsset FromClip(const engine::TimelineClip& clip);
    std::unique_ptr<SpineClipBehaviour> CreatePlayable() const;
};

class SpineTrack {
public:
    static constexpr const char* kKind = "SpineTrack";
    // Makes the kind known to every director (idempotent); the game calls it once at start.
    static void Register();
    // The skeleton a track binding stands for (none when the object has no world skeleton).
    static engine::SkeletonAnimation* Bind(engine::GameObject* binding);
};
