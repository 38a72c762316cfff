#pragma once
// One castle skill's cooldown on the battle display: the icon shows while its skill runs or
// cools down, with a fill of the cooldown left. The display creates one per castle-skill type,
// refreshes it when castle levels or skills change and steps it once per frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
namespace Skill {
class MainSkill;
}

class BattlefieldSkillIcon : public engine::Behaviour {
public:
    BattlefieldSkillIcon() = default;
    BattlefieldSkillIcon(const BattlefieldSkillIcon&) = default;

    engine::Ref<engine::Image> m_cdImg;
    engine::Ref<engine::Image> m_icon;

    int type() const { return m_type; }
    Skill::MainSkill* skill() const;

    void Init(int type) { m_type = type; }
    void Refresh();
    void OnUpdate();
    // Share of the cooldown left, in [0, 1]; 0 for a skill without a cooldown.
    static float CooldownFill(float readyAt, float now, float cd);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int m_type = 0;
    engine::Ref<Skill::MainSkill> m_skill;
};
