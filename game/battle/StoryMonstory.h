#pragma once
// The monster of the intro story: monster record 1 made on an object of the story, with no fight
// range limit and no attack, updated by itself (no wave driver owns it). It removes itself when
// the story stops.
#include <functional>

#include "battle/Monster.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

class StoryMonstory : public ::Monster {
public:
    StoryMonstory() = default;
    StoryMonstory(const StoryMonstory&) = default;

    std::function<void(Creature*)> OnDead;

    // Turns obj into the story monster (null, logged, without monster record 1 or a main scene).
    static StoryMonstory* Create(engine::GameObject* obj);
    // The live story monster, or null once it was destroyed.
    static StoryMonstory* Monster();

    // Only the swipe's hits count.
    static constexpr int kSwipeFlag = -2;
    void OnInjured(int atk, int flag) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStoryStop(MsgType type, const MsgArgs& args);
    bool listening_ = false;
    bool reported_ = false;
    static inline engine::Ref<StoryMonstory> monster;
};
