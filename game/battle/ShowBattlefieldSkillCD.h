#pragma once
// A row of castle-skill icons, one per castle skill type, cloned from a template beside it when
// it wakes; their cooldown fills run once per frame and they refresh on castle and skill
// upgrades and at game start.
#include <vector>

#include "battle/BattlefieldSkillIcon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

class ShowBattlefieldSkillCD : public engine::Behaviour {
public:
    ShowBattlefieldSkillCD() = default;
    ShowBattlefieldSkillCD(const ShowBattlefieldSkillCD& o) : engine::Behaviour(o), skillTemplate(o.skillTemplate) {}

    engine::Ref<BattlefieldSkillIcon> skillTemplate;

    const std::vector<engine::Ref<BattlefieldSkillIcon>>& Icons() const { return m_skillIcon; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnRefresh(MsgType type, const MsgArgs& args);
    std::vector<engine::Ref<BattlefieldSkillIcon>> m_skillIcon;
};
