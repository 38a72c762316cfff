/*
 * Shows how much of one castle skill's cooldown is left. Refresh looks the skill up by type and
 * sets its sprite; OnUpdate then works from that held skill alone, so a swapped or released skill
 * is seen here after the next Refresh.
 */
#include "battle/BattlefieldSkillIcon.h"

#include <algorithm>
#include <cmath>

#include "battle/BattlefieldSkillManager.h"
#include "data/ConfigRecords.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "skills/MainSkill.h"

Skill::MainSkill* BattlefieldSkillIcon::skill() const { return m_skill.Get(); }

void BattlefieldSkillIcon::OnCloned(const engine::CloneMap& map) {
    m_cdImg = map.Map(m_cdImg);
    m_icon = map.Map(m_icon);
    // A copy holds no skill until its own Refresh looks one up.
    m_skill = nullptr;
}

float BattlefieldSkillIcon::CooldownFill(float readyAt, float now, float cd) {
    // A cooldown of 0 (or a broken one) shows an empty fill rather than a NaN one.
    if (!(cd > 0.0f) || !std::isfinite(readyAt)) return 0.0f;
    // With readyAt 10, now 6 and cd 8 this gives 4 / 8 = 0.5.
    return std::clamp((readyAt - now) / cd, 0.0f, 1.0f);
}

void BattlefieldSkillIcon::Refresh() {
    m_skill = BattlefieldSkillManager::Instance().GetSkill(m_type);
    Skill::MainSkill* s = m_skill.Get();
    if (s && s->Cfg)
        if (engine::Image* icon = m_icon.Get()) icon->SetSprite(s->Cfg->icon());
}

void BattlefieldSkillIcon::OnUpdate() {
    Skill::MainSkill* s = m_skill.Get();
    engine::Image* icon = m_icon.Get();
    // No skill at all takes the other branch and hides the icon, like a ready one.
    if (s && !s->IsReady()) {
        if (engine::Image* fill = m_cdImg.Get()) fill->SetFillAmount(CooldownFill(s->GetPlayTime(), engine::Time::time(), s->CD()));
        if (icon) icon->gameObject().SetActive(true);
    } else if (icon) {
        icon->gameObject().SetActive(false);
    }
}
