#pragma once
// The dungeon HUD and the settlement.
//
// CopySkillPanel: an energy bar that fills as the heroes attack (a quarter point per general
// attack, up to ceil(castle level x 0.2) + 20), one button per hero that casts its manual skill
// for ceil(star x 2.5) energy, a pop-up where each dropping monster fell, the time left and the
// exit button (ends the run). Argument: the hero id per slot (std::vector<int>).
//
// RaidSettlementPanel: the items the run dropped (already granted at each kill; the panel only
// lists them, a chest by its contents). However it closes, the dungeon is left once.
// Argument: [int mode, std::vector<int> (item id, count) pairs].
#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace DezureduzE {
class HeroConfig;
}
class CopyHero;
class CopySkillPanel;
class HeroData;
class QualityIcon;

class CopySkillItem : public engine::Behaviour {
public:
    CopySkillItem() = default;
    CopySkillItem(const CopySkillItem& o);

    engine::Ref<QualityIcon> m_heroIcon;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Image> m_energyIcon;
    engine::Ref<engine::Text> m_energyNum;
    engine::Ref<engine::GameObject> m_dead;
    engine::Ref<engine::Image> m_mask;
    engine::Ref<engine::GameObject> m_effect;

    int heroID() const { return m_heroID; }
    int costEnergy() const { return m_costEnergy; }
    bool isDead() const { return m_isdeadFlag; }
    CopyHero* hero() const;

    void Init(int heroID, CopySkillPanel* panel);
    void CheckDead();
    void Refresh(int energy);
    void OnClick();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine MaskRoutine();

    engine::Ref<CopySkillPanel> m_panel;
    int m_heroID = 0;
    engine::Ref<CopyHero> m_hero;
    const DezureduzE::HeroConfig* m_cfg = nullptr;
    int m_costEnergy = 0;
    bool m_isdeadFlag = false;
};

class CopyPanelItem : public engine::Behaviour {
public:
    CopyPanelItem() = default;
    CopyPanelItem(const CopyPanelItem& o) : engine::Behaviour(o), m_icon(o.m_icon), m_num(o.m_num), m_life(o.m_life) {}

    engine::Ref<QualityIcon> m_icon;
    engine::Ref<engine::Text> m_num;
    // The pop-up's clip length.
    float m_life = 1.0f;

    void Init(int id, int num, std::function<void(CopyPanelItem*)> onEnd);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;

private:
    std::function<void(CopyPanelItem*)> onEnd_;
    float m_endTime = 0.0f;
};

class CopySkillPanel : public BaseUI {
public:
    engine::Ref<CopySkillItem> m_tempalte;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> m_energyInfo;
    engine::Ref<CopyPanelItem> m_item;
    engine::Ref<engine::Text> m_time;

    float energy() const { return m_costEnergy; }
    int energyMax() const { return m_energyMax; }
    const std::vector<engine::Ref<CopySkillItem>>& skills() const { return m_skills; }
    const std::vector<engine::Ref<CopyPanelItem>>& items() const { return m_items; }

    void OnExitCopyScene();
    bool CostEnergy(int energy);
    void DropItem(int id, int num, bool canAD, engine::Vector3 screenPos);
    void RecycleItem(CopyPanelItem* item);

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnHeroAttack(MsgType type, const MsgArgs& args);
    void OnDropItem(MsgType type, const MsgArgs& args);

    int m_lastTime = -1;
    std::vector<int> m_heroIDs;
    std::vector<engine::Ref<CopySkillItem>> m_skills;
    ComponentPool<CopySkillItem> m_skillPool;
    std::vector<engine::Ref<CopyPanelItem>> m_items;
    ComponentPool<CopyPanelItem> m_itemPool;
    float m_costEnergy = 0.0f;
    int m_energyMax = 21;
    bool m_change = false;
};

class RaidSettlementPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> m_prefab;
    engine::Ref<engine::GameObject> m_winNode;
    engine::Ref<engine::GameObject> m_failNode;

    // Item ids listed, in order.
    const std::vector<int>& shown() const { return shown_; }
    void ShowItem(int id, int num);

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    RewardIconPool m_pool;
    std::vector<int> shown_;
};
