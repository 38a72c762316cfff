/*
 * Runs the intro story as a chain of delayed routines and director callbacks: a wait, the first
 * timeline, a pause behind the shut curtain, the second timeline, then the fight. Each step
 * arranges the next one, so a step that cannot go on has to end the story itself. Such failures
 * and the monster's removal only raise closeRequested_, which Update turns into Close; the skip
 * calls Close directly. From then on closing_ keeps a second ending out.
 */
#include "screens/StoryPanel.h"

#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "battle/StoryMonstory.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/ui/UiPoint.h"
#include "meta/Analytics.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/ScreenKit.h"

void StoryPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // Blocks taps on the battle below until Check lifts the mask for the fight.
    if (engine::Graphic* m = mask.Get()) m->SetRaycastTarget(true);
    PlaceCurtain();
    StartCoroutine(Func(startDelay, [this] { StartStory(); }));
}

// curtainPos is a point in the battle world, so it is converted through the root canvas and its
// camera. Inactive objects are included in the search, and the converted depth is dropped.
void StoryPanel::PlaceCurtain() {
    engine::RectTransform* c = curtain.Get();
    if (!c) return;
    auto* graphic = c->GetComponentInChildren<engine::Graphic>(true);
    engine::Canvas* canvas = graphic ? graphic->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (canvas) canvas = canvas->rootCanvas();
    auto* uiCamera = canvas ? dynamic_cast<engine::Camera*>(canvas->worldCamera().Get()) : nullptr;
    engine::Vector3 p = UiPoint::FromWorld(curtainPos, nullptr, canvas, uiCamera);
    p.z = 0.0f;
    c->SetPosition(p);
}

void StoryPanel::Start() {
    if (engine::SkeletonGraphic* s = skeleton.Get()) s->animationState().SetAnimation(0, "Open", false);
}

// Delay and action are taken by value because they must live in the coroutine's frame across the
// wait. Delays up to 0.001 s skip the wait.
engine::Routine StoryPanel::Func(float delay, std::function<void()> action) {
    if (delay > 0.001f) co_await engine::WaitForSeconds{delay};
    if (action) action();
}

// Does nothing when there is no active scene, battlefield or caster renderer, so the panel also
// works without a battle.
void StoryPanel::SetCasterOrder(int order) {
    MainScene* scene = MainScene::Active();
    Battlefield* field = scene ? scene->battlefield() : nullptr;
    if (engine::SpriteRenderer* r = field ? field->CasterRenderer() : nullptr) r->SetSortingOrder(order);
}

void StoryPanel::StartStory() {
    engine::GameObject* obj = ResourcesBuilder::Instance().GetGameObject(kStoryObject);
    if (!obj) {
        Log::Error("剧情对象不存在，跳过剧情");
        closeRequested_ = true;
        return;
    }
    // Stored before the director and timeline are checked, so that Close destroys the object on
    // the failure path too.
    story_ = obj;
    obj->transform().SetPosition(storyPos);
    auto* director = obj->GetComponent<engine::PlayableDirector>();
    auto timeline = engine::TimelineAsset::Load(kTimeline1);
    if (!director || !timeline) {
        Log::Error("剧情时间线无法播放，跳过剧情");
        closeRequested_ = true;
        return;
    }
    director->SetPlayableAsset(timeline);
    obj->SetActive(true);
    engine::Ref<StoryPanel> self(this);
    // Subscribed before Play, so the end of the timeline cannot be missed. An id of 0 stands for
    // no subscription in Close.
    stopId_ = director->stopped.Add([self](engine::PlayableDirector& d) {
        if (StoryPanel* p = self.Get()) p->OnStop(d);
    });
    director->Play();
    current = director;
    SetCasterOrder(1);
    Log::Info("剧情第一段开始");
}

void StoryPanel::OnStop(engine::PlayableDirector& director) {
    // The second timeline plays on the same director; with this handler still attached, its end
    // would start the pause all over again.
    director.stopped.Remove(stopId_);
    stopId_ = 0;
    if (engine::SkeletonGraphic* s = skeleton.Get()) {
        s->animationState().SetAnimation(0, "Shut", false);
        // Queued behind "Shut", so the curtain reopens by itself while the routine below waits
        // midDelay.
        s->animationState().AddAnimation(0, "Open", false);
    }
    if (engine::Text* c = caption.Get()) c->SetText(ScreenKit::Text(4002));
    // The director may be destroyed during the delay, so it is held by Ref and looked up again
    // afterwards.
    engine::Ref<engine::PlayableDirector> d(&director);
    StartCoroutine(Func(midDelay, [this, d] {
        engine::PlayableDirector* dir = d.Get();
        auto timeline = engine::TimelineAsset::Load(kTimeline2);
        if (!dir || !timeline) {
            Log::Error("剧情第二段无法播放");
            closeRequested_ = true;
            return;
        }
        dir->SetPlayableAsset(timeline);
        engine::Ref<StoryPanel> self(this);
        stop2Id_ = dir->stopped.Add([self](engine::PlayableDirector& dd) {
            if (StoryPanel* p = self.Get()) p->OnStop2(dd);
        });
        dir->Play();
        Log::Info("剧情第二段开始");
    }));
}

void StoryPanel::OnStop2(engine::PlayableDirector& director) {
    director.stopped.Remove(stop2Id_);
    stop2Id_ = 0;
    Check();
}

void StoryPanel::Check() {
    if (engine::Graphic* m = mask.Get()) m->SetRaycastTarget(false);
    engine::PlayableDirector* dir = current.Get();
    // The monster is found by name under the story object, so monsterNode must match the name
    // given by the object's builder.
    engine::Transform* node = dir ? dir->transform().Find(monsterNode) : nullptr;
    StoryMonstory* monster = node ? StoryMonstory::Create(&node->gameObject()) : nullptr;
    SetCasterOrder(-2);
    if (!monster) {
        // Nothing to fight: the story ends rather than waiting for ever.
        Log::Error("剧情怪物缺失：" + monsterNode);
        closeRequested_ = true;
        return;
    }
    Log::Info("剧情怪物出现");
    if (engine::Text* c = caption.Get()) c->SetText(ScreenKit::Text(4003));
    fighting_ = monster;
    fightStarted_ = true;
}

// fightStarted_ tells a monster that is gone from one that has not come yet; fighting_ is empty in
// both cases.
void StoryPanel::Update() {
    // Routines end the story through here, never from inside themselves.
    if (fightStarted_ && (!fighting_ || fighting_.Get()->IsDestroy)) closeRequested_ = true;
    if (closeRequested_ && !closing_) Close();
}

void StoryPanel::OnSkip() {
    PlayerData& pd = PlayerData::Instance();
    // The OR keeps guides already recorded: 6 becomes 7, and a repeated skip changes nothing.
    pd.SetGuides(pd.GetGuides() | 1);
    Log::Info("跳过开场剧情");
    Close();
}

void StoryPanel::Close() {
    // The kill and a skip may both arrive during the exit: the story ends once.
    if (closing_) return;
    closing_ = true;
    // Cancels a pending start or second timeline. It must come before the exit routine is started
    // below, or it would cancel that as well.
    StopAllCoroutines();
    if (engine::PlayableDirector* d = current.Get()) {
        // Once detached, the director can stop during the exit without moving the story on.
        if (stop2Id_) d->stopped.Remove(stop2Id_);
        if (stopId_) d->stopped.Remove(stopId_);
        stopId_ = stop2Id_ = 0;
    }
    PlayerData::Instance().SetStory(1);
    if (engine::Animation* a = ani.Get()) a->Play(kExitClip);
    StartCoroutine(Func(0.5f, [this] {
        if (engine::GameObject* s = story_.Get()) engine::Object::Destroy(s);
        DestroySelf();
    }));
    MsgCenter& bus = MsgCenter::Instance();
    // closing_ is already set, so an observer that closes the story in response returns at once.
    bus.SendMsg(MsgType::StoryStop);
    SetCasterOrder(-2);
    Analytics::GuideSkipEvent();
    bus.SendMsg(MsgType::TaskEvent, {std::any(TaskType::UpPlayer)});
    Log::Info("开场剧情结束");
}
