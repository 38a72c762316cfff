/*
 * Keeps the energy of a dungeon run, lets the player spend it on hero skills, pops up drops and
 * lists the result at the end. Attack messages raise the panel's energy and set a change flag; the
 * next Update passes the whole part to the hero buttons, and an accepted press takes the cost back
 * through the panel. Kill messages spawn pooled pop-ups that return themselves through a callback
 * once their time is up. The pools are made in OnCreate, filled from OnShow on and emptied in
 * OnHide. The settlement panel sends the exit message when it is hidden.
 */
#include "modes/CopySkillPanel.h"

#include <cmath>
#include <string>

#include "battle/CopyHero.h"
#include "battle/CopyScene.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/log/Log.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/ui/Toast.h"
#include "modes/ModesKit.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"
#include "screens/QualityIcon.h"
#include "skills/EffectHelp.h"

namespace {

// A quarter is exact in binary floating point, so repeated adding does not drift: four attacks
// give exactly one point.
constexpr float kEnergyPerAttack = 0.25f;
// MaskRoutine scales by 0.5, the inverse of this value; change the two together, or the mask no
// longer starts full and ends empty.
constexpr float kMaskSeconds = 2.0f;
constexpr const char* kTouchEffect = "Effect/UiEffect/P_UiEffect_CopySkill_Touch_01";

// Null when there is no scene manager or the visible scene is of another type. Callers ask again
// each time instead of keeping the pointer.
CopyScene* VisibleCopyScene() {
    return GameSceneManager::HasInstance() ? dynamic_cast<CopyScene*>(GameSceneManager::Instance().visible()) : nullptr;
}

}  // namespace

// ---- hero button

CopySkillItem::CopySkillItem(const CopySkillItem& o)
    : engine::Behaviour(o),
      m_heroIcon(o.m_heroIcon),
      m_btn(o.m_btn),
      m_energyIcon(o.m_energyIcon),
      m_energyNum(o.m_energyNum),
      m_dead(o.m_dead),
      m_mask(o.m_mask),
      m_effect(o.m_effect) {}

// The copy constructor carries over only these node references, which still name the template's
// nodes; hero, panel and cost keep their defaults until Init. Here each reference is moved to the
// clone's own node.
void CopySkillItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    m_heroIcon = map.Map(m_heroIcon);
    m_btn = map.Map(m_btn);
    m_energyIcon = map.Map(m_energyIcon);
    m_energyNum = map.Map(m_energyNum);
    m_dead = map.Map(m_dead);
    m_mask = map.Map(m_mask);
    m_effect = map.Map(m_effect);
    ScreenKit::Rebind(m_btn, this, [](CopySkillItem& s) { s.OnClick(); });
}

CopyHero* CopySkillItem::hero() const { return m_hero.Get(); }

// Also resets a button that comes back from the pool: the dead look, the ready effect and a mask
// left half run must not show on the next hero.
void CopySkillItem::Init(int heroID, CopySkillPanel* panel) {
    m_heroID = heroID;
    m_panel = panel;
    gameObject().SetName("Skill" + std::to_string(heroID));
    m_cfg = GameDataHelp::Instance().GetHeroConfig(heroID);
    auto data = HeroDataManager::Instance().GetHero(heroID);
    const int star = data ? std::max(1, data->star) : 1;
    // Rounded up to whole points: one star costs 3 (2.5), two stars 5, three stars 8 (7.5).
    m_costEnergy = static_cast<int>(std::ceil(static_cast<float>(star) * 2.5f));
    if (engine::Text* t = m_energyNum.Get()) t->SetText(std::to_string(m_costEnergy));
    // The icon list is indexed by star from 1, and stars past its end take the last entry: five
    // stars with three icons use index 2.
    if (QualityIcon* q = m_heroIcon.Get(); q && m_cfg && !m_cfg->icon().empty())
        q->Set(m_cfg->icon()[static_cast<std::size_t>(std::min<int>(star, static_cast<int>(m_cfg->icon().size())) - 1)], star);
    CopyScene* scene = VisibleCopyScene();
    // Looked up once, so the heroes must be in the scene before the panel is shown; one that is
    // missing now is marked dead by the first CheckDead.
    m_hero = scene ? scene->FindHero(heroID) : nullptr;
    if (QualityIcon* q = m_heroIcon.Get()) q->SetGray2(false);
    if (engine::GameObject* d = m_dead.Get()) d->SetActive(false);
    m_isdeadFlag = false;
    if (engine::Image* e = m_energyIcon.Get()) e->gameObject().SetActive(true);
    if (engine::GameObject* e = m_effect.Get()) e->SetActive(false);
    if (engine::Image* m = m_mask.Get()) m->SetEnabled(false);
}

// Works as a latch: the first time the hero is found dead the look changes, and later calls return
// at once. Only Init clears the flag.
void CopySkillItem::CheckDead() {
    if (m_isdeadFlag) return;
    // A hero that never came into the scene, or is gone from it, counts as dead.
    CopyHero* h = m_hero.Get();
    if (h && !h->IsDestroy && h->HP() > 0) return;
    m_isdeadFlag = true;
    if (QualityIcon* q = m_heroIcon.Get()) q->SetGray2(true);
    if (engine::GameObject* d = m_dead.Get()) d->SetActive(true);
    if (engine::Image* e = m_energyIcon.Get()) e->gameObject().SetActive(false);
    if (engine::GameObject* e = m_effect.Get()) e->SetActive(false);
}

// Gets the energy cut to whole points. Costs are whole too, so the answer is the same as with the
// fraction: 4.75 arrives as 4 and stays below a cost of 5.
void CopySkillItem::Refresh(int energy) {
    if (m_isdeadFlag) return;
    const bool ready = energy >= m_costEnergy;
    if (engine::Button* b = m_btn.Get()) b->SetInteractable(ready);
    if (QualityIcon* q = m_heroIcon.Get()) q->SetGray(false);
    if (engine::GameObject* e = m_effect.Get()) e->SetActive(ready);
    if (engine::Image* e = m_energyIcon.Get()) e->SetGrey(!ready);
}

// ManualPlay stands last in the condition because it starts the cast; it is reached only when the
// panel, the energy and the hero have passed.
void CopySkillItem::OnClick() {
    CopySkillPanel* panel = m_panel.Get();
    CopyHero* h = m_hero.Get();
    // The energy is tested first: a press before the button's redraw must not cast for free.
    if (!panel || panel->energy() < static_cast<float>(m_costEnergy) || !h || h->IsDestroy || !h->ManualPlay()) {
        Toast::Show(ScreenKit::Text(137));
        return;
    }
    // Charged only after ManualPlay has accepted, so a refused cast costs nothing.
    panel->CostEnergy(m_costEnergy);
    Log::Info("副本英雄手动技能: " + std::to_string(m_heroID) + " 能量 " + std::to_string(m_costEnergy));
    EffectHelp::PlayEffect(kTouchEffect, &transform(), 2.0f);
    StartCoroutine(MaskRoutine());
}

// Drains the mask over two seconds: after 0.5 s, 1.5 s remain and the fill is 0.75.
engine::Routine CopySkillItem::MaskRoutine() {
    engine::Image* mask = m_mask.Get();
    if (!mask) co_return;
    mask->SetFillAmount(1.0f);
    mask->SetEnabled(true);
    float t = kMaskSeconds;
    for (;;) {
        co_await engine::NextFrame{};
        // Fetched again after each wait, since the image can be destroyed between two frames.
        mask = m_mask.Get();
        if (!mask) co_return;
        t -= engine::Time::deltaTime();
        mask->SetFillAmount(t * 0.5f);
        if (!(t > 0.0f)) break;
    }
    mask->SetEnabled(false);
}

// ---- drop pop-up

void CopyPanelItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    m_icon = map.Map(m_icon);
    m_num = map.Map(m_num);
}

// A set callback doubles as the sign that the pop-up is running; Update does nothing without one.
void CopyPanelItem::Init(int id, int num, std::function<void(CopyPanelItem*)> onEnd) {
    onEnd_ = std::move(onEnd);
    m_endTime = engine::Time::time() + m_life;
    if (engine::Text* t = m_num.Get()) t->SetText(std::to_string(num));
    if (const DezureduzE::ItemConfig* cfg = ModesKit::Item(id))
        if (QualityIcon* q = m_icon.Get()) q->Set(cfg->icon(), cfg->quality());
}

void CopyPanelItem::Update() {
    if (!onEnd_ || engine::Time::time() <= m_endTime) return;
    // Taken out of the member before the call, because the callback puts this item back in the
    // pool. The member is cleared by hand, as a moved-from std::function has no guaranteed state,
    // and so the end is reported once.
    auto done = std::move(onEnd_);
    onEnd_ = nullptr;
    done(this);
}

// ---- HUD

void CopySkillPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    m_skillPool.Recycled = [](CopySkillItem* c) { c->gameObject().SetActive(false); };
    m_itemPool.Recycled = [](CopyPanelItem* c) { c->gameObject().SetActive(false); };
    // Without a template no pool is made, which is why the spawning code tests Template() first.
    if (CopySkillItem* t = m_tempalte.Get()) m_skillPool.CreatePool(t, 0);
    if (CopyPanelItem* t = m_item.Get()) m_itemPool.CreatePool(t, 0);
}

void CopySkillPanel::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::HeroAttack, EventListenerDelegate::Bind<&CopySkillPanel::OnHeroAttack>(this), 0);
    bus.RegisterObserver(MsgType::CopyMonsterDead, EventListenerDelegate::Bind<&CopySkillPanel::OnDropItem>(this), 0);
}

void CopySkillPanel::OnDisable() {
    // The bus may already be gone at shutdown; then there is nothing to unregister from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::HeroAttack, EventListenerDelegate::Bind<&CopySkillPanel::OnHeroAttack>(this));
    bus.RemoveObserver(MsgType::CopyMonsterDead, EventListenerDelegate::Bind<&CopySkillPanel::OnDropItem>(this));
}

void CopySkillPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // An argument of another type gives a null pointer here, and the panel opens without buttons.
    const auto* ids = std::any_cast<std::vector<int>>(&arg);
    m_heroIDs = ids ? *ids : std::vector<int>{};
    // No clock value from zero up equals -1, so the first Update writes the time even when it is
    // 0.
    m_lastTime = -1;
    m_costEnergy = 0.0f;
    m_change = true;
    const int level = PlayerData::Instance().GetBattlefieldLevel();
    // Level 1 gives 21, level 7 gives 22 (1.4 rounded up to 2, plus 20).
    m_energyMax = static_cast<int>(std::ceil(static_cast<float>(level) * 0.2f)) + 20;
    for (int id : m_heroIDs) {
        // Slots without a hero come as 0 and get no button.
        if (id <= 0) continue;
        CopySkillItem* item = m_skillPool.Template() ? m_skillPool.Spawn() : nullptr;
        if (!item) continue;
        item->Init(id, this);
        m_skills.emplace_back(item);
        item->gameObject().SetActive(true);
    }
}

// OnShow appends to the button list without emptying it, so this has to run between two shows.
void CopySkillPanel::OnHide() {
    BaseUI::OnHide();
    for (auto& s : m_skills)
        if (CopySkillItem* c = s.Get()) m_skillPool.Recycle(c);
    m_skills.clear();
    for (auto& i : m_items)
        if (CopyPanelItem* c = i.Get()) m_itemPool.Recycle(c);
    m_items.clear();
}

void CopySkillPanel::Update() {
    // Several attacks or a cast within one frame end in a single redraw.
    if (m_change) {
        m_change = false;
        if (engine::Image* s = slider.Get()) s->SetFillAmount(m_costEnergy / static_cast<float>(m_energyMax));
        // The bar shows the fraction, the number does not: 7.75 reads 7.
        const int whole = static_cast<int>(m_costEnergy);
        if (engine::Text* t = m_energyInfo.Get()) t->SetText(std::to_string(whole));
        for (auto& s : m_skills)
            if (CopySkillItem* c = s.Get()) c->Refresh(whole);
    }
    // Follows Refresh on purpose: a hero found dead in this frame loses the ready effect that
    // Refresh may just have switched on.
    for (auto& s : m_skills)
        if (CopySkillItem* c = s.Get()) c->CheckDead();
    CopyScene* scene = VisibleCopyScene();
    const int t = scene ? static_cast<int>(scene->residueTime()) : 0;
    if (t != m_lastTime) {
        m_lastTime = t;
        if (engine::Text* x = m_time.Get()) x->SetText(ModesKit::MinutesSeconds(t));
    }
}

void CopySkillPanel::OnHeroAttack(MsgType, const MsgArgs&) {
    // At the cap nothing changes, so no redraw is asked for.
    if (m_costEnergy >= static_cast<float>(m_energyMax)) return;
    m_costEnergy = std::min(m_costEnergy + kEnergyPerAttack, static_cast<float>(m_energyMax));
    m_change = true;
}

// Takes the whole amount or nothing, which keeps the energy from going below zero: 5.25 less 5
// leaves 0.25.
bool CopySkillPanel::CostEnergy(int energy) {
    if (m_costEnergy < static_cast<float>(energy)) return false;
    m_costEnergy -= static_cast<float>(energy);
    m_change = true;
    return true;
}

void CopySkillPanel::OnExitCopyScene() { MsgCenter::Instance().SendMsg(MsgType::EndCopyScene); }

void CopySkillPanel::OnDropItem(MsgType, const MsgArgs& args) {
    engine::Vector3 pos;
    int id = 0, count = 0;
    // Position, item id and count sit at places 0, 3 and 4 of the message; if reading one throws,
    // the kill shows no pop-up.
    try {
        pos = MsgArg<engine::Vector3>(args, 0);
        id = MsgArg<int>(args, 3);
        count = MsgArg<int>(args, 4);
    } catch (const std::exception&) {
        return;
    }
    if (id > 0) DropItem(id, count, false, pos);
}

void CopySkillPanel::DropItem(int id, int num, bool, engine::Vector3 screenPos) {
    CopyPanelItem* item = m_itemPool.Template() ? m_itemPool.Spawn() : nullptr;
    if (!item) return;
    engine::Vector2 local;
    engine::UiSystem::ScreenPointToLocalPointInRectangle(ScreenKit::Rt(this), {screenPos.x, screenPos.y}, local);
    ScreenKit::Rt(item).SetAnchoredPosition(local);
    // Listed before it starts, since RecycleItem ignores an item that is not in the list.
    m_items.emplace_back(item);
    // The pop-up holds a Ref, not a bare pointer, so its end does nothing if the panel has been
    // destroyed meanwhile.
    engine::Ref<CopySkillPanel> self(this);
    item->Init(id, num, [self](CopyPanelItem* i) {
        if (CopySkillPanel* p = self.Get()) p->RecycleItem(i);
    });
    item->gameObject().SetActive(true);
}

void CopySkillPanel::RecycleItem(CopyPanelItem* item) {
    if (!item) return;
    engine::Ref<CopyPanelItem> ref(item);
    auto it = std::find(m_items.begin(), m_items.end(), ref);
    // An item that OnHide has already returned is no longer listed; stopping here keeps it from
    // entering the pool twice.
    if (it == m_items.end()) return;
    m_items.erase(it);
    m_itemPool.Recycle(item);
}

// ---- settlement

void RaidSettlementPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    m_pool.Create(m_prefab.Get());
}

void RaidSettlementPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    const int mode = PanelArgs::Int(arg, 0, 0);
    const std::any* a = PanelArgs::At(arg, 1);
    const auto* pairs = a ? std::any_cast<std::vector<int>>(a) : nullptr;
    if (pairs && !pairs->empty()) {
        m_pool.RecycleAll();
        shown_.clear();
        // Reads id and count in twos and drops a trailing id without a count: [101, 2, 205] lists
        // only two of 101.
        for (std::size_t i = 0; i + 1 < pairs->size(); i += 2) ShowItem((*pairs)[i], (*pairs)[i + 1]);
    }
    if (engine::GameObject* f = m_failNode.Get()) f->SetActive(mode <= 0);
    if (engine::GameObject* w = m_winNode.Get()) w->SetActive(mode > 0);
    Log::Info("副本结算: 模式 " + std::to_string(mode) + " 物品 " + std::to_string(shown_.size()));
}

void RaidSettlementPanel::ShowItem(int id, int num) {
    // A chest is listed by what it holds, once, whatever its count: as the item service grants it.
    const bool chest = ModesKit::ItemTypeOf(id) == 6;
    ChestContents::ForEachLeaf(id, chest ? 1 : num, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        if (RewardIcon* icon = m_pool.Spawn()) icon->Show(cfg.id(), n, "RaidSettlementPanel");
        // Recorded even when the pool gave no icon, so shown() tells what the run yielded rather
        // than what was drawn.
        shown_.push_back(cfg.id());
    });
}

void RaidSettlementPanel::OnHide() {
    BaseUI::OnHide();
    m_pool.RecycleAll();
    shown_.clear();
    // Hidden or destroyed, the way back is the same; the scene acts on it once.
    MsgCenter::Instance().SendMsg(MsgType::ExitCopyScene);
}
