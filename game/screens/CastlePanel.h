#pragma once
// The castle screen: castle level-up for gold, diamonds or an advert, the stage progress, the
// hero slots, the castle-skill tab and the tower tab (a tip until the second scene, then one
// entry per tower).
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class ADButton;
class QualityIcon;
namespace Skill {
class MainSkill;
}

// The gold / diamond / advert buttons of one upgradable thing, and which of them follows the
// balance. Costs are those of the record last shown.
struct UpgradeButtonSet {
    enum class Kind { Gold = 0, Diamond = 1, AD = 2, None = 3 };

    engine::Ref<engine::Text> goldInfo;
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Text> diamondInfo;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::Text> lineUnlockInfo;  // its parent is the gate node

    Kind type = Kind::None;
    double gold = 0.0;
    int diamond = 0, ad = 0;

    // Shows the buttons for a level's costs, or the gate (line lock or maximum) text.
    void Show(double upgradeGold, int upgradeDiamod, int upgradeAd, int unlockLine, int curLv, int maxLv,
              std::function<void(bool)> onAd);
    // Every frame: the following button is pressable exactly while the balance covers it.
    void Check() const;
    // No button and no gate text: the owner shows a tip of its own instead.
    void Hide();
    // Whether a press of that kind may go through now: below the maximum, past the gate and paid for.
    bool CanPay(Kind kind) const;
};

class CastlePanelHeroItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_lockNode, m_unlockNode;
    engine::Ref<engine::Text> m_unlockLv;
    engine::Ref<engine::GameObject> m_add;
    engine::Ref<QualityIcon> m_icon;
    int m_pos = 0;
    int m_unlockLV = 0;
    int m_heroType = 0;

    void Init(int pos);
    void CastleUpgrade(int castleLv, int heroID);
    // The hero's battle picture framed by its star count.
    void ShowInfo(int heroID);
    void OnClick();
};

// One upgradable entry of a tab (a castle skill type or a tower): locked with its castle level,
// or its level, cooldown and upgrade buttons.
class CastlePanelEntry : public engine::Behaviour {
public:
    static constexpr const char* kLevelUpEffect = "Effect/UiEffect/P_Effect_UiLeveUp_03";

    engine::Ref<engine::GameObject> m_lockNode;
    engine::Ref<engine::Text> m_lockInfo;
    engine::Ref<engine::Image> m_lockIcon;
    engine::Ref<engine::Text> m_skillInfo;
    engine::Ref<engine::GameObject> m_unlockNode;
    engine::Ref<engine::Image> m_unlockIcon;
    engine::Ref<engine::Text> m_title, m_lv, m_cdInfo, m_info;
    engine::Ref<engine::Image> m_cdImg;  // fill = share of the cooldown still to run
    engine::Ref<engine::GameObject> m_upgradeNode;
    UpgradeButtonSet buttons;
    int m_level = 0;
    // The live skill of the castle or tower; none while locked.
    engine::Ref<Skill::MainSkill> m_skill;

    virtual void Refresh(int castleLv) = 0;
    virtual bool CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const = 0;
    void OnGoldUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Gold); }
    void OnDiamondUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Diamond); }
    virtual void OnAdUpgradeBtn(bool ret) = 0;
    // Refused (nothing charged) below the balance, at the maximum or behind the line gate.
    virtual bool OnUp(UpgradeButtonSet::Kind type) = 0;

protected:
    // The lock or the unlock view of a level's record; true for the unlock view.
    template <class Cfg>
    bool Show(const Cfg* cfg, int castleLv, int maxLv, Skill::MainSkill* skill);
    template <class Cfg>
    bool HotDot(const Cfg* cfg, int maxLv, double gold, int diamond, int highestLine, int castleLv) const;
    void PlayLevelUp();
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};

class CastlePanelSkillItem : public CastlePanelEntry {
public:
    int m_type = 0;

    void Init(int type);
    void Refresh(int castleLv) override;
    bool CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const override;
    void OnAdUpgradeBtn(bool ret) override;
    bool OnUp(UpgradeButtonSet::Kind type) override;
};

class CastlePanelTowerItem : public CastlePanelEntry {
public:
    int m_id = 0;

    void Init(int id);
    void Refresh(int castleLv) override;
    bool CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const override;
    void OnAdUpgradeBtn(bool ret) override;
    bool OnUp(UpgradeButtonSet::Kind type) override;
};

class CastlePanel : public BaseUI {
public:
    engine::Ref<engine::Text> m_lvMin, m_lvMax;
    engine::Ref<engine::Slider> m_lvSlider;
    engine::Ref<engine::Image> m_castleIcon;
    engine::Ref<engine::Text> m_hp;
    engine::Ref<engine::GameObject> m_hpNextNode;
    engine::Ref<engine::Text> m_hpNext;
    engine::Ref<engine::GameObject> m_upgradeNode;
    UpgradeButtonSet buttons;
    engine::Ref<engine::Text> m_heroNum;
    std::vector<engine::Ref<CastlePanelHeroItem>> heroItems;
    engine::Ref<engine::Button> m_towerBtn, m_skillBtn;
    engine::Ref<CastlePanelSkillItem> skillTemplate;
    engine::Ref<engine::Image> m_skillRedDot, m_towerRedDot;
    std::vector<engine::Ref<CastlePanelSkillItem>> skills;
    // Makes tower entry i (0-based) under the tab's list; the entries are made once the second
    // scene has started.
    std::function<CastlePanelTowerItem*(int)> towerTemplate;
    std::vector<engine::Ref<CastlePanelTowerItem>> towers;

    int m_battlefieldLevel = 0;
    int m_page = 0;

    void Refresh();
    void OnGoldUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Gold); }
    void OnDiamondUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Diamond); }
    void OnAdUpgradeBtn(bool ret) {
        if (ret) OnUp(UpgradeButtonSet::Kind::AD);
    }
    // Refused (nothing saved or charged) below the balance, at the stage's end or behind the gate.
    bool OnUp(UpgradeButtonSet::Kind type);
    void OnSwapSkillBtn();
    void OnSwapTowerBtn();
    void SwapPage(int page);
    static constexpr const char* kLevelUpEffect = "Effect/UiEffect/P_Effect_UiLeveUp_02";

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshHero(int lv);
    void InitTowers();
    template <class Entry>
    static bool Dot(const std::vector<engine::Ref<Entry>>& entries, int castleLv);
    void OnMsg(MsgType type, const MsgArgs& args);
    bool built_ = false;
};
