/*
 * Puts a monster into the intro story and runs it without a wave driver. Create fills the
 * component from its record, begins it, announces it on the message bus and keeps the static
 * reference that Monster() hands out until the monster is destroyed. Update then drives it, while
 * the StoryStop message can destroy it from outside. Either way the end shows up as IsDestroy,
 * which Update turns into a single report.
 */
#include "battle/StoryMonstory.h"

#include <limits>

#include "battle/BattleScenes.h"
#include "battle/MainScene.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"

StoryMonstory* StoryMonstory::Create(engine::GameObject* obj) {
    if (!obj) return nullptr;
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(1);
    MainScene* scene = MainScene::Active();
    if (!cfg || !scene) {
        Log::Error("剧情怪物无法创建：缺少怪物配置 1 或主场景");
        return nullptr;
    }
    StoryMonstory* m = obj->GetComponent<StoryMonstory>();
    if (!m) m = obj->AddComponent<StoryMonstory>();
    constexpr float kMax = std::numeric_limits<float>::max();
    m->FightRange = {-kMax, kMax};
    std::vector<int> skills(cfg->skillIDs().begin(), cfg->skillIDs().end());
    m->Init(scene, 1.0f, cfg->baseHP(), 0, cfg->baseSpeed(), skills, 0);
    engine::Vector3 p = m->transform().position();
    p.y = scene->GroundHeight();
    m->transform().SetPosition(p);
    obj->SetActive(true);
    // Alive, so the swipe reaches it.
    m->Begin();
    MsgCenter::Instance().SendMsg(MsgType::CreateStoryMonster, {std::any(m)});
    monster = m;
    return m;
}

StoryMonstory* StoryMonstory::Monster() {
    StoryMonstory* m = monster.Get();
    return m && !m->IsDestroy ? m : nullptr;
}

void StoryMonstory::OnEnable() {
    ::Monster::OnEnable();
    // Keeps a repeated enable from registering a second observer.
    if (listening_) return;
    listening_ = true;
    MsgCenter::Instance().RegisterObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&StoryMonstory::OnStoryStop>(this), 0);
}

void StoryMonstory::OnDisable() {
    // HasInstance is asked first so that a disable during shutdown does not reach for a bus that
    // is already gone.
    if (listening_ && MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&StoryMonstory::OnStoryStop>(this));
    listening_ = false;
    ::Monster::OnDisable();
}

void StoryMonstory::Update() {
    if (!IsDestroy) OnUpdate();
    // Tested after OnUpdate and not in an else, so a monster destroyed during this update is
    // reported in the same frame.
    if (IsDestroy && !reported_) {
        reported_ = true;
        gameObject().SetActive(false);
        if (OnDead) OnDead(this);
    }
}

void StoryMonstory::OnStoryStop(MsgType, const MsgArgs&) {
    if (!IsDestroy) Destroy();
}

void StoryMonstory::OnInjured(int atk, int flag) {
    // The player defeats it by hand: towers, heroes and castle skills leave it alone.
    if (flag != kSwipeFlag) return;
    ::Monster::OnInjured(atk, flag);
}
