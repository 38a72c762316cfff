#pragma once
// The player's castle in a main scene: the attackable object at the left end of the lane. Its
// hit points live in the save, its model and background follow the castle level, every change
// of hit points is announced (HpChange, BuffEvent at the 60 % line), it dies at 0 (blast, dead
// model after a delay, heroes removed, BattlefieldDead) and is revived to full. It owns the
// hero slots: the children of the model's "arms" node, in order.
//
// The castle of the first main scene is frozen (fixed model, no listening) once the second main
// scene has started.
//
// Models: a castle model template holds the children "castle" (sprite), "arms" (slot nodes),
// "hit" (the attacked node), "shakeEffect" and a box collider; the dead model need hold none.
#include <cstdint>

#include "battle/BaseObject.h"
#include "data/HeroType.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

namespace engine {
class Animation;
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace DezureduzE {
class BattlefieldCfg;
}
class MainScene;

class Battlefield : public BaseObject {
public:
    static constexpr const char* kBlastEffect = "Effect/SkillsEffect/P_Effect_BigBigBlast_01";

    Battlefield() = default;
    Battlefield(const Battlefield&) = default;

    MainScene* mainScene() const;

    // Set in the scene.
    engine::Ref<engine::Transform> castleRoot;
    engine::Ref<engine::SpriteRenderer> background;
    // From this level on an upgrade no longer changes the running castle; the frozen model's level.
    int maxLevel = 59;
    engine::Ref<engine::Transform> freezePos;

    engine::Transform* heroPos() const { return heroPos_.Get(); }
    engine::SpriteRenderer* CasterRenderer() const;
    engine::GameObject* castle() const;
    engine::Transform* hitNode() const { return hit_.Get(); }
    int battlefieldLevel() const { return battlefieldLevel_; }
    int timerID() const { return timerID_; }
    bool IsDead() const { return HP() <= 0; }
    // The HP ratio shown by displays; 0 when the maximum is not positive.
    float HpRatio() const;

    // ---- BaseObject
    engine::SkeletonAnimation* Animation() const override { return nullptr; }
    ObjectGroup Group() const override { return ObjectGroup::Battlefiled; }
    // A random point on the hit box's lane-side face.
    engine::Vector3 AttackedPos() const override;
    engine::Transform* AttackedNode() const override { return hit_.Get(); }
    engine::Transform* Root() const override;
    bool CanBeAttacked() const override { return true; }
    engine::Vector3 GetNearestPos(engine::Vector3 pos) const override;
    // hurt > 0 damages (through the buffs), < 0 heals; HP stays within [0, MaxHP].
    void OnInjured(int hurt, int flag) override;
    void PlayHitAnimation() override;

    // ---- lifecycle, called by the main scene
    void Init(MainScene* scene);
    using BaseObject::Init;
    void Begin();
    void Freeze();
    void Revive();
    // Once a second by the game-wide heals; raises a dead castle's HP as well.
    void Heal(float ratio);

    // World position of hero slot index (1-based); the castle's own position for a slot past
    // the slots (logged).
    engine::Vector3 GetHeroPos(int index) const;
    // wPos clamped into the hit box.
    engine::Vector3 GetAttackedPos(engine::Vector3 wPos) const;
    int HeroSlotCount() const;

    // ---- model and heroes
    void UpgradeCastle();
    void ChangeDeadCastle();
    void CreateCastle(const DezureduzE::BattlefieldCfg& model);
    void InitHeros();
    // index from 0; an index past the slots is logged and ignored.
    void CreateHero(int id, int index);
    void UnloadHero(int id);
    void UnloadAndKillAllHeros();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

    void OnDead();
    void OnUpgrde(MsgType type, const MsgArgs& args);
    void OnLoadHero(MsgType type, const MsgArgs& args);
    void OnUnloadHero(MsgType type, const MsgArgs& args);

private:
    void RecycleModel();
    void SaveHP();
    void SendHpChange();

    engine::Ref<MainScene> mainScene_;
    engine::Ref<engine::Transform> heroPos_;
    engine::Ref<engine::SpriteRenderer> casterRenderer_;
    engine::Ref<engine::GameObject> castle_;
    engine::Ref<engine::GameObject> shakeEffect_;
    engine::Ref<engine::Animation> animator_;
    engine::Ref<engine::Transform> hit_;
    int timerID_ = 0;
    // Set by the fall, cleared by the revive: heals can lift a fallen castle's HP and a hit
    // drop it again, which must not fall a second time.
    bool deathActed_ = false;
    int battlefieldLevel_ = 1;
};
