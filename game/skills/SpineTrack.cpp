/*
 * Turns a sequencer track's clip data into behaviours that start skeleton animations. Register
 * installs a factory that reads each clip into an asset and builds a behaviour from it. When the
 * clip starts, the behaviour finds its skeleton through Bind, unless it already has one, and
 * replaces what track 0 was playing.
 */
#include "skills/SpineTrack.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

SpineClipAsset SpineClipAsset::FromClip(const engine::TimelineClip& clip) {
    SpineClipAsset a;
    a.animationName = clip.name;
    // A missing or non-string value leaves the clip's own name in place.
    if (auto it = clip.data.find("animationName"); it != clip.data.end() && it->is_string())
        a.animationName = it->get<std::string>();
    if (auto it = clip.data.find("force"); it != clip.data.end() && it->is_boolean()) a.force = it->get<bool>();
    return a;
}

std::unique_ptr<SpineClipBehaviour> SpineClipAsset::CreatePlayable() const {
    auto b = std::make_unique<SpineClipBehaviour>();
    b->animationName = animationName;
    b->skeleton = skeleton;
    b->force = force;
    return b;
}

void SpineClipBehaviour::OnBehaviourPlay(const engine::ClipContext& ctx) {
    // The binding is taken each time the clip starts, as the track binds at mixer build.
    if (!skeleton) skeleton = engine::Ref<engine::SkeletonAnimation>(SpineTrack::Bind(ctx.binding));
    engine::SkeletonAnimation* s = skeleton.Get();
    if (!s || animationName.empty()) return;
    if (!s->valid()) s->Initialize();
    auto entry = s->animationState().SetAnimation(0, animationName, false);
    // Looping is settled afterwards because the entry supplies the animation's length: 3 s over a
    // 1 s animation loops, equal lengths do not.
    if (entry) entry->SetLoop(ctx.clip.duration > entry->duration());
    if (force) s->Advance(engine::Time::deltaTime());
}

engine::SkeletonAnimation* SpineTrack::Bind(engine::GameObject* binding) {
    return binding ? binding->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void SpineTrack::Register() {
    if (engine::PlayableDirector::HasTrackKind(kKind)) return;
    engine::PlayableDirector::RegisterTrackKind(kKind, [](const engine::TimelineClip& clip) -> std::unique_ptr<engine::ClipBehaviour> {
        return SpineClipAsset::FromClip(clip).CreatePlayable();
    });
}
