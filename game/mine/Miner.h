#pragma once
// One worker of a production line: plays its station's script, one action after the other,
// round and round, until it dies or the station is cleared.
#include <functional>
#include <memory>
#include <vector>

#include "data/MinerData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "mine/BaseAction.h"
#include "mine/MinerActions.h"

class BaseSummoner;

class Miner : public engine::Behaviour {
public:
    Miner() = default;
    // A copy keeps the looked-up references' names only; Init finds them again.
    Miner(const Miner& o) : engine::Behaviour(o) {}

    const MinerData& Data() const { return data; }
    MinerData& Data() { return data; }
    bool IsDie() const { return isDie; }
    engine::Transform* HUD() const { return hud.Get(); }
    engine::Transform* Hit() const { return hit.Get(); }
    BaseSummoner* Belong() const { return belong; }
    bool IsVisiable() const { return isVisiable; }
    // The second skin when it exists and shows, else the first.
    engine::SkeletonAnimation* Animation() const;
    BaseAction* CurrentAction() const;
    int CurIndex() const { return curIndex; }

    void Init(BaseSummoner* station, const MinerData& d);
    void Run(bool visible);
    void SetSkin(int id);
    void SetHide(bool hide);
    void RandomTalk();
    void UpdateData(const MinerData& d) { data = d; }
    void Dead();
    void Dead(std::function<void(Miner*)> callback);

private:
    MinerData data;
    bool isVisiable = false;
    BaseSummoner* belong = nullptr;  // the station owns the miner
    engine::Ref<engine::SkeletonAnimation> ani, ani2;
    engine::Ref<engine::Transform> hud, hit, effect, turbo;
    bool isDie = false;
    std::vector<std::unique_ptr<BaseAction>> actions;
    std::vector<std::unique_ptr<BaseAction>> dying_;  // the script of a miner that died mid-action
    int curIndex = -1;
    std::function<void(Miner*)> deadAct;
    EntryHook deadHook;
    float repeat_time = 0.0f;
};
