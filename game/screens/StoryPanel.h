#pragma once
// The intro story over the battle scene: the curtain opens, the first timeline plays, the curtain
// shuts and opens again, the second timeline plays, then the story monster comes out and the
// player kills it by a swipe. Closing (the kill or the skip) saves "key_story" 1 once, stops the
// story monster and counts the task event; the panel and the story object go 0.5 s later.
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

class StoryMonstory;

class StoryPanel : public BaseUI {
public:
    static constexpr const char* kStoryObject = "Animation/P_Plot_01";
    static constexpr const char* kTimeline1 = "Animation/Tl_Plot_01";
    static constexpr const char* kTimeline2 = "Animation/Tl_Plot_02";
    static constexpr const char* kExitClip = "A_StoryPanel_Exit";

    StoryPanel() = default;
    StoryPanel(const StoryPanel& o) = default;

    float startDelay = 0.667f;
    float midDelay = 1.667f;
    float stopDelay = 1.0f;
    engine::Vector3 storyPos;
    engine::Vector3 curtainPos;
    engine::Vector3 monsterPos;
    engine::Ref<engine::Graphic> mask;
    engine::Ref<engine::RectTransform> curtain;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::string monsterNode = "Monster";
    engine::Ref<engine::PlayableDirector> current;
    // The story's words under the curtain.
    engine::Ref<engine::Text> caption;

    void OnSkip();
    void StartStory();
    void OnStop(engine::PlayableDirector& director);
    void OnStop2(engine::PlayableDirector& director);
    void Close();
    engine::Routine Func(float delay, std::function<void()> action);

    bool closing() const { return closing_; }

protected:
    void OnShow(const std::any& arg) override;
    void Start() override;
    void Update() override;

private:
    // The fight: the swipe may now reach the story monster, whose removal ends the story.
    void Check();
    void SetCasterOrder(int order);
    void PlaceCurtain();

    engine::Ref<engine::GameObject> story_;
    int stopId_ = 0;
    int stop2Id_ = 0;
    bool closing_ = false;
    bool closeRequested_ = false;
    bool fightStarted_ = false;
    engine::Ref<StoryMonstory> fighting_;
};
