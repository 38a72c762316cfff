#pragma once
// The towers of the second main scene: turrets beside the castle, numbered from 1, each unlocked
// by a castle level. A running tower owns one castle skill of its saved level; every 0.2 s while
// that skill is ready it makes sure of an attackable monster in range, turns its head towards it
// on screen and plays "attack", whose firing frame casts the skill from the muzzle.
//
// Towers the scene does not place are built from the tower model at the scene values'
// positions ("TowerManager": "positions": [[x, y, z], ...], relative to the castle).
#include <array>
#include <vector>

#include "battle/MainSceneParts.h"
#include "battle/ObjectGroup.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

namespace engine {
class Animation;
class Collider;
}  // namespace engine
namespace Skill {
class MainSkill;
}
class Creature;
class MainScene;

class Tower : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float interval = 0.2f;
    static std::array<engine::Collider*, 100> results;
    // Logs every shot (debug runs and tests).
    static inline bool trace = false;

    Tower() = default;
    Tower(const Tower& o)
        : engine::Behaviour(o), m_animation(o.m_animation), m_rotationNode(o.m_rotationNode), m_shootNode(o.m_shootNode) {}

    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::Transform> m_rotationNode;
    engine::Ref<engine::Transform> m_shootNode;
    engine::Ref<Creature> target;

    MainScene* mainScene() const { return mainScene_.Get(); }
    int unlockLV() const { return m_unlockLv; }
    int level() const { return m_level; }
    int id() const { return m_id; }
    bool pause() const { return m_pause; }
    Skill::MainSkill* skill() const;

    void Init(int id, MainScene* scene);
    void Begin();
    void Pause(bool pause);
    void Upgrade();
    void OnUpdate();
    void PlaySkill();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

    static Creature* FindAroundObject(engine::Vector3 pos, float length, float width, ObjectGroup group);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<MainScene> mainScene_;
    int m_unlockLv = 0;
    int m_level = 0;
    bool m_pause = true;
    int m_id = 0;
    engine::Ref<Skill::MainSkill> m_skill;
    float curTime = 0.0f;
};

class TowerManager : public TowerDriver {
public:
    static constexpr const char* kModel = "Prefabs/Tower/Tower";

    TowerManager() = default;
    TowerManager(const TowerManager& o) : TowerDriver(o), m_towers(o.m_towers) {}

    std::vector<engine::Ref<Tower>> m_towers;

    MainScene* mainScene() const { return mainScene_.Get(); }
    int battlefieldLevel() const { return m_battlefieldLevel; }

    void Init(MainScene2* scene) override;
    void Begin() override { CheckTowers(true); }
    void Stop() override;
    void OnUpdate() override;
    void UpgradeTower(int id);
    Tower* GetTower(int id) const;
    void CheckTowers(bool unlockCheck);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnBattlefieldUpgrade(MsgType type, const MsgArgs& args);

private:
    void BuildTowers();
    engine::Ref<MainScene> mainScene_;
    int m_battlefieldLevel = 0;
};

// The tower model: a base, a turning head with the muzzle, and the clips "idle" and "attack"
// (firing at 0.25 s); idempotent.
void RegisterTowerModel();
