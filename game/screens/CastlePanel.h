#pragma once
// The castle screen: castle level-up for gold, diamonds or an advert, the stage progress, the
// hero slots, the castle-skill tab and the tower tab (a tip until the second scene).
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
    // Whether a press of that kind may go through now: below the maximum, past the gate and paid for.
    bool CanPay(Kind kind) const;
};

class CastlePanelHeroItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_lockNode, m_unlockNode;
    engine::Ref<engine::Text> m_unlockLv;
    engine::Ref<engine::GameObject> m_add;
    engine::Ref<engine::Image> m_icon;
    int m_pos = 0;
    int m_unlockLV = 0;
    int m_heroType = 0;

    void Init(int pos);
    void CastleUpgrade(int castleLv, int heroID);
    void OnClick();
};

class CastlePanelSkillItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_lockNode;
    engine::Ref<engine::Text> m_lockInfo;
    engine::Ref<engine::Image> m_lockIcon;
    engine::Ref<engine::Text> m_skillInfo;
    engine::Ref<engine::GameObject> m_unlockNode;
    engine::Ref<engine::Image> m_unlockIcon;
    engine::Ref<engine::Text> m_title, m_lv, m_cdInfo, m_info;
    engine::Ref<engine::GameObject> m_upgradeNode;
    UpgradeButtonSet buttons;
    int m_type = 0;
    int m_level = 0;

    void Init(int type);
    void Refresh(int castleLv);
    bool CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const;
    void OnGoldUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Gold); }
    void OnDiamondUpgradeBtn() { OnUp(UpgradeButtonSet::Kind::Diamond); }
    void OnAdUpgradeBtn(bool ret);
    // Refused (nothing charged) below the balance, at the maximum or behind the line gate.
    bool OnUp(UpgradeButtonSet::Kind type);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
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

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshHero(int lv);
    void OnMsg(MsgType type, const MsgArgs& args);
    bool built_ = false;
};
