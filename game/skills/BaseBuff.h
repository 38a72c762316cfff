#pragma once
// A timed modifier on one battle object, made from one BuffConfig row by CreateBuff and held by
// that object's BuffControl. The base keeps the row's numbers, the stacking flags, the clock and
// an optional effect attached to the target; the kinds (BuffKinds.h) override the folds and the
// life-cycle hooks they need.
//
// Life: CreateBuff -> Init and appended (or merged into an older buff and dropped) -> OnUpdate
// every frame while alive -> OnActive once, in the first container pass after it was added ->
// OnDie once when it is over -> dropped by the container.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BaseObject.h"
#include "data/HeroType.h"
#include "engine/base/BlockPool.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BuffControl;

// What buffs need of the battle world, which lives above this folder: the battle installs these
// when it starts (BaseBuff::SetWorld). Every hook may be empty; the buff then does without, as
// noted per hook, and never fails.
struct BuffWorld {
    // A request for a named creature state ("CreatureFrozenState", "CreatureFearState",
    // "CreatureBeatBackState") with the values the state takes: `time` for frozen and fear,
    // `centerPos` and `distance` for the knock-back.
    struct StateRequest {
        std::string_view state;
        float time = 0.0f;
        engine::Vector3 centerPos{};
        float distance = 0.0f;
    };
    // Finds the state on the target's StateMachine (GetState<T>), writes the fields the state
    // takes and requests it with TryEnter. A target without such a state ignores it. Empty: the
    // disabling kinds keep only their effect and clock.
    std::function<void(BaseObject& target, const StateRequest& request)> enterState;
    // The size of a creature (Creature::Scale); nullopt for anything that is not a creature
    // (the castle). Empty: no target counts as a creature.
    std::function<std::optional<float>(const BaseObject& target)> creatureScale;
    // Resizes a creature at once; called only where creatureScale answered.
    std::function<void(BaseObject& target, float scale)> setCreatureScale;
    // The heroes of the active main scene's battle, in that list's order (FightControl::GetHeros).
    std::function<std::vector<engine::Ref<BaseObject>>()> heroes;
    // A hero's kind (`isFixed`); nullopt when the target is not a hero.
    std::function<std::optional<HeroType>(const BaseObject& target)> heroType;
    // One sound through the sound manager (SoundManager::PlayEffectOneShot).
    std::function<void(std::string_view clip)> playSound;
};

class BaseBuff {
public:
    virtual ~BaseBuff() = default;
    BaseBuff(const BaseBuff&) = delete;
    BaseBuff& operator=(const BaseBuff&) = delete;

    // Hits make and drop buffs all through a battle: their blocks come from the engine's block
    // pool, so a buff made after another of its kind has ended reuses that one's memory (every
    // buff is still built fresh from its row). The size is the whole kind's: the destructor is
    // virtual.
    static void* operator new(std::size_t size) { return engine::BlockPool::Take(size); }
    static void operator delete(void* p, std::size_t size) noexcept { engine::BlockPool::Give(p, size); }

    // A new buff of the kind of the row's type, filled from the row; none (logged) for an id
    // without a row or a type without a kind. Does not call Init.
    static std::unique_ptr<BaseBuff> CreateBuff(int buffID);
    // groupId of the row; 0 when there is none.
    static int GetBuffGroupID(int buffID);
    // 1, 2, 3 ... for the life of the process.
    static int GetUniqueNum();

    static BuffWorld& World();
    static void SetWorld(BuffWorld world);

    // Which folds a kind changes, so that the list calls only those (bit n is fold slot n). A
    // kind that does not say takes part in all of them.
    enum Fold : unsigned {
        kSkillCD = 1u << 0,
        kDamage = 1u << 1,
        kAtk = 1u << 2,
        kDefend = 1u << 3,
        kMaxHP = 1u << 4,
        kMoveSpeed = 1u << 5,
        kAtkSpeed = 1u << 6,
        kAllFolds = (1u << 7) - 1,
    };
    unsigned Folds() const { return folds_; }

    // ---- the folds and hooks, in slot order; the folds return their argument in the base
    virtual float OnSkillCD(float cd) { return cd; }
    virtual int OnDamage(int damage) { return damage; }
    virtual void OnUpgrade() {}
    virtual int GetAtk(int atk) { return atk; }
    virtual int GetDefend(int defense) { return defense; }
    virtual int GetMaxHP(int maxHp) { return maxHp; }
    virtual float GetMoveSpeed(float moveSpeed) { return moveSpeed; }
    virtual float GetAtkSpeed(float atkSpeed) { return atkSpeed; }
    virtual void Init(BaseObject* target, BaseObject* attacker, engine::Vector3 attackPos);
    virtual void Mix(const BaseBuff& buff) { duration_ += buff.duration_; }
    virtual void OnActive();
    virtual void OnUpdate();
    virtual void OnDie();

    // Restores a saved clock: passTime never goes below 0.
    void ModifyRemainTime(float duration, float remain);
    void SetEffectScale(float scale);

    // ---- fields
    bool IsDie() const { return isDie_; }
    void SetIsDie(bool v) { isDie_ = v; }
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool v) { isActive_ = v; }
    bool Persist() const { return persist_; }
    void SetPersist(bool v) { persist_ = v; }
    bool IsMix() const { return isMix_; }
    void SetIsMix(bool v) { isMix_ = v; }
    bool KeepOld() const { return keepOld_; }
    void SetKeepOld(bool v) { keepOld_ = v; }
    bool IsOnlyOne() const { return isOnlyOne_; }
    void SetIsOnlyOne(bool v) { isOnlyOne_ = v; }
    int UniqueID() const { return uniqueID_; }
    void SetUniqueID(int v) { uniqueID_ = v; }
    int ID() const { return id_; }
    void SetID(int v) { id_ = v; }
    int GroupID() const { return groupID_; }
    void SetGroupID(int v) { groupID_ = v; }
    int Type() const { return type_; }
    void SetType(int v) { type_ = v; }
    float Duration() const { return duration_; }
    void SetDuration(float v) { duration_ = v; }
    float Hp() const { return hp_; }
    void SetHp(float v) { hp_ = v; }
    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float v) { moveSpeed_ = v; }
    float Interval() const { return interval_; }
    void SetInterval(float v) { interval_ = v; }
    float AtkSpeed() const { return atkSpeed_; }
    void SetAtkSpeed(float v) { atkSpeed_ = v; }
    float Atk() const { return atk_; }
    void SetAtk(float v) { atk_ = v; }
    float Scale() const { return scale_; }
    void SetScale(float v) { scale_ = v; }
    float Defense() const { return defense_; }
    void SetDefense(float v) { defense_ = v; }
    float MaxHp() const { return maxHp_; }
    void SetMaxHp(float v) { maxHp_ = v; }
    // The row's own array, shared by every buff of the row.
    const std::vector<std::string>& Effcets() const { return *effcets_; }
    engine::Vector3 AttackerPos() const { return attackerPos_; }
    void SetAttackerPos(engine::Vector3 v) { attackerPos_ = v; }
    BaseObject* target() const { return target_.Get(); }
    BaseObject* attacker() const { return attacker_.Get(); }
    engine::Vector3 attackPos() const { return attackPos_; }
    float passTime() const { return passTime_; }
    // Seconds left; negative on the frame the buff dies.
    float Remain() const { return duration_ - passTime_; }
    engine::GameObject* Effect() const { return effect_.Get(); }

protected:
    BaseBuff() = default;
    explicit BaseBuff(unsigned folds) : folds_(folds) {}

    // Heals the target by ceil(Hp x its maximum HP) through its damage entry; the amount.
    int HealByFraction();
    // A pooled copy of path under the target's root, reset to its origin and shown; none when
    // the path is empty or has no template (the spawner logs it).
    engine::GameObject* AttachEffect(const std::string& path);
    // Gives a copy back to its pool, once; a copy that died with its parent is left alone.
    static void ReleaseEffect(engine::Ref<engine::GameObject>& effect, bool& released);

private:
    friend class BuffControl;
    static const std::vector<std::string> kNoEffects;

    bool isDie_ = false;
    bool isActive_ = false;
    bool persist_ = false;
    bool isMix_ = false;
    int uniqueID_ = 0;
    int id_ = 0;
    int groupID_ = 0;
    int type_ = 0;
    bool keepOld_ = false;
    bool isOnlyOne_ = false;
    float duration_ = 0.0f;
    float hp_ = 0.0f;
    float moveSpeed_ = 0.0f;
    float interval_ = 0.0f;
    float atkSpeed_ = 0.0f;
    float atk_ = 0.0f;
    float scale_ = 0.0f;
    float defense_ = 0.0f;
    float maxHp_ = 0.0f;
    const std::vector<std::string>* effcets_ = &kNoEffects;
    engine::Vector3 attackerPos_{};
    engine::Ref<BaseObject> target_;
    engine::Ref<BaseObject> attacker_;
    engine::Vector3 attackPos_{};
    float passTime_ = 0.0f;
    engine::Ref<engine::GameObject> effect_;
    bool effectReleased_ = false;
    bool dieDone_ = false;  // the container has called OnDie
    unsigned folds_ = kAllFolds;
};
