/*
 * Drives one hero slot of the battle HUD. Init ties the slot to its position record, Refresh picks
 * the locked, empty or filled look, and a filled slot goes on to ShowInfo, which finds the hero in
 * the active scene. From then on Update polls that hero's manual skill and redraws the cool-down.
 * Init has to run before Refresh, because the unlock level comes from the record it loads.
 */
#include "screens/HeroSkillItem.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "battle/FightControl.h"
#include "battle/Hero.h"
#include "battle/MainScene.h"
#include "data/ConfigMgr.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaText.h"
#include "player/HeroDataManager.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenWidgets.h"
#include "skills/MainSkill.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

// The cast yields null both for an empty reference and for a castle hero that is not a Hero, so
// callers need just one null test.
Skill::MainSkill* HeroSkillItem::skill() const {
    const auto* hero = dynamic_cast<const Hero*>(m_hero.Get());
    return hero ? hero->ManualSkill() : nullptr;
}

void HeroSkillItem::Init(int pos) {
    m_pos = pos;
    // Positions count from 0 and record ids from 1, so slot 0 reads record 1. Without a record the
    // type falls back to 0 and Refresh takes the unlock level as 0.
    m_posCfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::BattleFiledPosCfg>(pos + 1);
    m_heroType = static_cast<HeroType>(m_posCfg ? m_posCfg->type() : 0);
}

void HeroSkillItem::Refresh(int castleLv, int heroID) {
    m_heroID = heroID;
    // Dropping the hero first makes skill() return null for a locked or empty slot, and Update
    // then removes the glow and the enlarged scale.
    m_hero = nullptr;
    const int unlockLV = m_posCfg ? m_posCfg->unlockLV() : 0;
    if (castleLv >= unlockLV) {
        SetActive(m_lockNode, false);
        SetActive(m_unlockNode, true);
        SetPressable(m_btn, true);
        if (heroID <= 0) {
            SetActive(m_cd, false);
            SetActive(m_add, true);
            SetActive(m_icon, false);
        } else {
            SetActive(m_add, false);
            SetActive(m_icon, true);
            SetActive(m_cd, true);
            ShowInfo();
        }
    } else {
        SetText(m_unlockLv, TextFormat::Format(MetaText(156), unlockLV));
        SetActive(m_lockNode, true);
        SetActive(m_unlockNode, false);
        SetPressable(m_btn, false);
    }
}

void HeroSkillItem::ShowInfo() {
    // The id is read again from the roster by position and replaces the one Refresh was given.
    m_heroID = HeroDataManager::Instance().GetHeroUseList(m_pos);
    MainScene* scene = MainScene::Active();
    FightControl* fight = scene ? scene->fightControl() : nullptr;
    m_hero = fight ? fight->FindHero(m_heroID) : nullptr;
    const auto* cfg = GameDataHelp::Instance().GetHeroConfig(m_heroID);
    const auto data = HeroDataManager::Instance().GetHero(m_heroID);
    if (QualityIcon* icon = m_icon.Get(); icon && cfg && !cfg->battle_icon().empty())
        icon->Set(cfg->battle_icon().front(), data ? data->star : 0);
}

void HeroSkillItem::OnClick() {
    if (!UIManager::HasInstance()) return;
    std::vector<std::any> args{std::any(m_pos), std::any(m_heroType)};
    UIManager::Instance().Show("HeroChoosePanel", 4, true, true, false, std::any(std::move(args)));
}

void HeroSkillItem::SetScale(float s) {
    if (transform().localScale().x != s) transform().SetLocalScale({s, s, s});
}

void HeroSkillItem::Update() {
    const Skill::MainSkill* s = skill();
    if (!s) {
        SetActive(m_effect, false);
        SetScale(1.0f);
        return;
    }
    if (s->IsReady()) {
        if (engine::Image* cd = m_cd.Get()) cd->SetFillAmount(0.0f);
        if (shownSeconds_ != -1) {
            SetText(m_cdInfo, std::string());
            shownSeconds_ = -1;
        }
        SetActive(m_effect, true);
        SetScale(1.2f);
        return;
    }
    const float r = std::max(0.0f, s->GetPlayTime() - engine::Time::time());
    // The cast cuts the fraction off: 2.7 seconds left shows 2, and the last second shows 0.
    const int seconds = static_cast<int>(r);
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        SetText(m_cdInfo, TextFormat::Format("{0}", seconds) + MetaText(1899));
    }
    const float cd = s->CD();
    // With 3 seconds left of a cool-down of 12 the fill is 0.25; a cool-down of 0 gives an empty
    // fill instead of a division by zero.
    if (engine::Image* img = m_cd.Get()) img->SetFillAmount(cd > 0.0f ? std::clamp(r / cd, 0.0f, 1.0f) : 0.0f);
    SetScale(1.0f);
    SetActive(m_effect, false);
}
