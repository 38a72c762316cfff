#pragma once
// Actions that deal damage: each selects targets in an axis-aligned box around the skill (half
// extents `range`) on the layers its target flags give for the owner's side, and hits each one:
// hit animation, sound, effect, the buff roll, then OnInjured(the skill's Atk read now, flag).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "skills/ActionWorld.h"
#include "skills/SkillAction.h"

class BaseObject;
namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine
namespace vomu {
template <class T>
class ObjectPool;
}

namespace Skill {

class HitAction : public SkillAction {
public:
    enum class EffectType : int { None = 0, Rotate = 1, Follow = 2 };

    std::string hitEffect;
    float effectTime = 1.0f;
    // Clear: an effect on a creature is scaled by 1 / its scale.
    bool effectScale = false;
    EffectType effectType = static_cast<EffectType>(3);  // flags: Rotate and Follow
    std::string hitSound;
    bool hitAnimation = false;
    int flag = 0;

    // The box selection around a centre with the skill's target as priority.
    static void BoxSelect(Selection& selects, engine::Vector3 center, engine::Vector3 halfExtents, int mask, int count,
                          const BaseObject* priority);
    static void BoxSelect(Selection& selects, const ExcludeSet& exclude, engine::Vector3 center,
                          engine::Vector3 halfExtents, int mask, int count, const BaseObject* priority);
    // One hit on target (the steps above).
    void HitObject(BaseObject* target);

protected:
    HitAction() = default;
    int MaskFor(SelectTargets targets) const;
    // Hits every object of the list still alive, in order.
    void HitAll(const Selection& list);
};

class Damage_OnceHit : public HitAction {
public:
    SelectTargets targetGroup = SelectTargets::Hostile;
    engine::Vector3 range{1.0f, 1.0f, 1.0f};
    void Start(Skill* owner) override;

private:
    Selection selects_;
};

class Damage_ContinueHit : public HitAction {
public:
    SelectTargets targetGroup = SelectTargets::Hostile;
    engine::Vector3 range{1.0f, 1.0f, 1.0f};
    // On: a target may be hit on every pass; off: once per run of the event.
    bool useRepeatSelect = true;
    float interval = 0.2f;

    void Start(Skill* owner) override;
    void OnUpdate() override;

private:
    Selection selects_;
    ExcludeSet record_;
    float lastTime_ = 0.0f;
    int mask_ = 0;
};

class Damage_FlyHit : public HitAction {
public:
    SelectTargets targetGroup = SelectTargets::Hostile;
    engine::Vector3 range{1.0f, 1.0f, 1.0f};
    // Below 0.001: only the first frame of contact hits.
    float interval = 0.2f;
    std::string collideEvent = "collide";

    void Start(Skill* owner) override;
    void OnUpdate() override;
    int HitCount() const { return hitCount_; }

private:
    Selection selects_;
    ExcludeSet record_;
    float lastTime_ = 0.0f;
    int hitCount_ = 0;
    int mask_ = 0;
};

// Hits around every particle of the fire stream on the skill's descendant "FireFloow", ticking
// every 0.1 s.
class Damage_KnightFireHit : public HitAction {
public:
    SelectTargets m_targetGroup = SelectTargets::Hostile;
    engine::Vector3 m_fireRange{1.0f, 1.0f, 1.0f};
    // Kept for the templates; the tick is fixed.
    float m_damageInterval = 0.2f;

    void OnInit() override;
    void Start(Skill* owner) override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> m_particle;
    Selection hits_;  // this tick's targets, out of the shared scratch before they are hit
    float m_lastTime = 0.0f;
    int m_mask = 0;
};

// A chain that grows by box selection every 0.1 s up to the skill's target count; each link is
// hit every damageInterval while it can be attacked and drawn with the line renderer.
class Damage_LightningChainHit : public HitAction {
public:
    struct Info {
        engine::Ref<BaseObject> obj;
        engine::Ref<engine::GameObject> point;
        float time = 0.0f;
        engine::Vector3 pos;
        bool priority = false;
    };

    SelectTargets targetGroup = SelectTargets::Hostile;
    engine::Vector3 range{1.0f, 1.0f, 1.0f};
    float damageInterval = 0.2f;

    Damage_LightningChainHit();
    ~Damage_LightningChainHit() override;
    void OnInit() override;
    void Start(Skill* owner) override;
    void OnUpdate() override;

    std::size_t LinkCount() const { return infos_.size(); }
    const Info& Link(std::size_t i) const { return *infos_[i]; }

private:
    bool Holds(const BaseObject* obj) const;

    float lastTime_ = 0.0f;
    int mask_ = 0;
    engine::Ref<engine::LineRenderer> lines_;
    engine::Ref<engine::GameObject> end_;
    std::vector<std::shared_ptr<Info>> infos_;
    std::unique_ptr<vomu::ObjectPool<Info>> pool_;
    Selection selects_;
};

}  // namespace Skill
