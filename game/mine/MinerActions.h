#pragma once
// The action kinds of miner scripts. Movement is along world x; a miner faces the way it goes.
// Handlers on animation entries are removed when they fire or when the action goes away, so
// none outlives its action.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Vector3.h"
#include "mine/BaseAction.h"

// A subscription to one track entry's completion or events, ended with its owner.
class EntryHook {
public:
    EntryHook() = default;
    EntryHook(const EntryHook&) = delete;
    EntryHook& operator=(const EntryHook&) = delete;
    ~EntryHook() { Clear(); }
    void OnComplete(const engine::AnimationState::EntryPtr& e, std::function<void(engine::TrackEntry&)> fn);
    void OnEvent(const engine::AnimationState::EntryPtr& e,
                 std::function<void(engine::TrackEntry&, const engine::AnimationEventData&)> fn);
    void Clear();
    bool Active() const { return id_ != 0; }

private:
    std::weak_ptr<engine::TrackEntry> entry_;
    int id_ = 0;
    bool event_ = false;
};

// An action that completes with the animation entry its Enter started.
class AnimatedAction : public BaseAction {
protected:
    // Completes when e completes (at once without an entry); the handler goes with it.
    void CompleteWith(const engine::AnimationState::EntryPtr& e);
    EntryHook hook;
};

class SetPosition : public BaseAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Run() override;
private:
    engine::Ref<engine::Transform> target;
};

class PlayAnimation : public AnimatedAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override {}
private:
    std::string aniName;
};

class ChangeSkinAction : public BaseAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Run() override;
private:
    int skin = 1;
};

class HideAction : public BaseAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Run() override;
private:
    int hide = 0;
};

class EventAction : public BaseAction {
public:
    enum class EvenType { None = 0, AddOre = 1, AddGold = 2, AddGoldOnMiner = 3, MidasTouch = 4, KillMiner = 5, Talk = 6, Shoot = 7 };
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Run() override;
private:
    EvenType type = EvenType::None;
};

class WaitAction : public BaseAction {
public:
    void Enter() override;
    void Run() override;
private:
    float passTime = 0.0f;
    float duration = 0.0f;
};

class MoveToTarget : public BaseAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override;
protected:
    // Steps toward the target by dist (never past it); true once within 0.1 in x.
    bool Step(float dist);
    void Face();
    engine::Ref<engine::Transform> target;
    std::string moveAni;
    float speed = 0.0f;
};

class MinerMoveToTarget : public MoveToTarget {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override;
protected:
    void StartWalk(const std::string& ani);
    float aniControl = 1.0f;
    std::weak_ptr<engine::TrackEntry> entry;
};

class MinerRandomMoveToTarget : public MinerMoveToTarget {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
private:
    std::vector<std::string> aniNames;
};

class QueueMoveToTarget : public MoveToTarget {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override;
private:
    void Idle();
    float aniControl = 1.0f;
    float interval = 0.0f;
    std::string idleAni = "idle";
    Miner* pre = nullptr;  // the miner ahead, this frame only
};

class Working : public BaseAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override;
protected:
    virtual void Finish() {}
    std::string aniName;
    int aniScale = 0;
    int aniAdd = 0;
    float passTime = 0.0f;
};

class WorkingWithEffect : public Working {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
private:
    std::string effectName;
};

class Digging : public Working {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
protected:
    void Finish() override { hook.Clear(); }
    virtual void OnAnimationEvent();
    EntryHook hook;
private:
    engine::Ref<engine::Transform> effectPos;
    std::string effectName;
};

class ShootWorking : public Digging {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
protected:
    void OnAnimationEvent() override;
};

class Jump : public AnimatedAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override;
private:
    float speedControl = 1.0f;
    std::string aniName;
    float range = 1.0f;
    engine::Vector3 pos;
    engine::Vector3 target;
};

class FlyBread : public AnimatedAction {
public:
    void Init(Miner* m, const ActionConfig::Params& p) override;
    void Enter() override;
    void Run() override {}
private:
    std::string breadName;
    std::string aniName;
    std::vector<std::string> aniNames;
};
