#pragma once
// The station kinds besides the plain one: a Midas station that plays an attack with each dig,
// a barbecue that fires now and then, a boss that the miners shoot at, and mushrooms that pay
// on timers of their own without miners.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Routine.h"
#include "mine/BaseSummoner.h"
#include "mine/MinerActions.h"

class MidasTouchSummoner : public CommonSummoner {
public:
    engine::Ref<engine::SkeletonAnimation> ani;
    engine::Ref<engine::Transform> effectNode;
    std::string effectPath;

    void PlayAnimation(float time);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<EntryHook> hook = std::make_shared<EntryHook>();
};

class BBQSummoner : public CommonSummoner {
public:
    engine::Ref<engine::SkeletonAnimation> ani;
    float interval = 0.5f;
    engine::Ref<engine::Transform> effectNode;
    std::string effectPath;
    float effectLife = 4.0f;

    void Begin(const DezureduzE::SummonerCfg* cfg, int level) override;
    void Running() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool fire = false;
    float t = 0.0f;
    std::shared_ptr<EntryHook> hook = std::make_shared<EntryHook>();
};

class BossSummoner : public CommonSummoner {
public:
    struct Bullet {
        engine::Ref<engine::Transform> bullet;
        float speed = 0.0f;
        engine::Ref<Miner> miner;
        engine::Vector3 forward;
    };
    engine::Ref<engine::Transform> hit;
    std::string bulletRes, blastRes;
    engine::Ref<engine::SkeletonAnimation> boss;

    void Shoot(Miner* miner, float speed);
    void Running() override;
    void Clear() override;
    std::size_t BulletCount() const { return bullets.size(); }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Arrive(std::size_t i);
    std::vector<Bullet> bullets;
};

class MushroomSummoner : public BaseSummoner {
public:
    std::vector<engine::Ref<engine::SkeletonAnimation>> mushroom;
    std::vector<engine::Ref<engine::Transform>> goldPos;

    void Begin(const DezureduzE::SummonerCfg* cfg, int level) override;
    void UpdateProperty(const DezureduzE::SummonerCfg* cfg, int level) override;
    void Running() override;
    void Clear() override;
    void SetNum(int num);
    // Seconds between two payouts of one mushroom.
    float Interval() const { return workSpeed; }
    std::size_t TimerCount() const { return lastTime.size(); }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine SetNum2(int num);
    float PayInterval() const;
    std::vector<float> lastTime;
    float workSpeed = 0.0f;
    int m_num = -1;
};
