/*
 * Plays by itself for a set time: Begin opens the period and turns a gold perk on, and Update
 * repeatedly swipes across a monster found by the fight control. One touch record holds the
 * current swipe, which StepTouch advances once a frame, feeding points to the skill handle and the
 * mouse trail.
 */
#include "skills/AutoSkillHandle.h"

#include "battle/FightControl.h"
#include "battle/GameWorld.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "player/PlayerData.h"
#include "skills/CameraControl.h"
#include "skills/MagicProperty.h"
#include "skills/MouseTrail.h"
#include "skills/SkillHandle.h"

void AutoSkillHandle::OnCloned(const engine::CloneMap& map) {
    SingletonMonoAsync::OnCloned(map);
    mouseTrail = map.Map(mouseTrail);
}

void AutoSkillHandle::Begin(float seconds) {
    // Zero makes the first swipe due at the next Update.
    nextTime = 0.0f;
    endTime = engine::Time::time() + seconds;
    running_ = true;
    MagicProperty::PayModifyProperty(kPerkKey, GlobalProperty::GoldTurbo, 10000);
}

void AutoSkillHandle::Update() {
    // The running swipe goes on past the period's end until its own time is over.
    if (touch_.active && !StepTouch()) touch_.active = false;
    float now = engine::Time::time();
    if (nextTime <= now && now <= endTime) {
        // This and the returns below leave nextTime alone, so the search is repeated next frame.
        if (!GameWorld::HasInstance()) return;
        GameWorld& world = GameWorld::Instance();
        MainScene* scene = PlayerData::Instance().IsSecondSceneStart() ? world.GetMainScene2() : nullptr;
        if (!scene) scene = world.GetMainScene1();
        if (!scene || !scene->fightControl()) return;
        Monster* target = scene->fightControl()->FindMonster();
        if (!target) return;
        engine::Camera* cam = CameraControl::HasInstance() ? CameraControl::Instance().Main() : engine::Camera::main();
        if (!cam) return;
        engine::Vector3 s = cam->WorldToScreenPoint(target->AttackedPos());
        BeginTouch({s.x, s.y}, scene->skillHandle() ? dynamic_cast<SkillHandle*>(scene->skillHandle()) : nullptr);
        nextTime = now + slideTime + interval;
    } else if (now > endTime && running_) {
        // Cleared so that the perk is cancelled once, not on every frame after the end.
        running_ = false;
        MagicProperty::CancelPay(kPerkKey);
    }
}

// Centres the swipe slightly left of the target: for (500, 300) it begins at (345, 275) and sweeps
// x up to 645 and y up to 325.
void AutoSkillHandle::BeginTouch(engine::Vector2 p, SkillHandle* handle) {
    p.x -= 5.0f;
    touch_.active = true;
    touch_.handle = handle;
    touch_.beginX = static_cast<int>(p.x - 150.0f);
    touch_.beginY = static_cast<int>(p.y - 25.0f);
    touch_.t = 0.0f;
    // The trail must begin first, because StepTouch gives up when it is not dragging.
    if (MouseTrail* trail = mouseTrail.Get()) trail->Begin({static_cast<float>(touch_.beginX), static_cast<float>(touch_.beginY)});
    // The first step runs in this frame.
    if (!StepTouch()) touch_.active = false;
}

bool AutoSkillHandle::StepTouch() {
    Touch& tc = touch_;
    MouseTrail* trail = mouseTrail.Get();
    if (tc.t >= slideTime) {
        if (trail) trail->End();
        return false;
    }
    // PingPong runs up to its length and back: at t = 0.75 the y offset is 75 folded at 50, which
    // is 25.
    engine::Vector2 point{static_cast<float>(tc.beginX) + engine::Mathf::PingPong(tc.t * static_cast<float>(slideSpeed), 300.0f),
                          static_cast<float>(tc.beginY) + engine::Mathf::PingPong(tc.t * 100.0f, 50.0f)};
    if (!trail || !trail->IsDrag()) return false;
    SkillHandle* handle = tc.handle.Get();
    // Points outside the range are skipped, yet time still advances, so the swipe can re-enter it.
    if (handle && handle->Range().Contains(point)) {
        handle->Slider(point);
        trail->Drag(point);
    }
    tc.t += engine::Time::deltaTime();
    return true;
}
