#pragma once
// One hero in detail: its model, name, type, stars and skill; health with a paid heal; level
// with the level-up buttons (a long press on the gold button repeats); attributes now and at the
// next level; the star-up section and, for a hero not owned, the unlock section. Arrows step
// through all heroes.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"
#include "screens/CastlePanel.h"

namespace DezureduzE {
class HeroConfig;
class StarConfig;
}  // namespace DezureduzE
namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class HeroData;
class HeroStar;
class QualityIcon;

class HeroInfoPanel : public BaseUI {
public:
    enum class UpgradeLevelType { Gold = 0, Diamond = 1, AD = 2, None = 3 };
    enum class UpgradeStarType { Diamond = 0, Item = 1, None = 2 };
    static constexpr const char* kLevelUpEffect = "Effect/UiEffect/P_Effect_HeroPanle_LeveUp_01";
    static constexpr int kHealCost = 2;

    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Image> m_profession;
    engine::Ref<HeroStar> m_stars;
    engine::Ref<engine::Text> m_skillName, m_skillInfo;
    // Health row.
    engine::Ref<engine::GameObject> m_hpNode;
    engine::Ref<engine::Slider> m_hpSlider;
    engine::Ref<engine::Text> m_hpInfo;
    engine::Ref<engine::Button> m_hpButton;
    engine::Ref<engine::Text> m_hpCost;
    engine::Ref<engine::Transform> m_heroRoot;
    // Star-up section.
    engine::Ref<QualityIcon> m_debrisIcon;
    engine::Ref<engine::Text> m_debrisNum;
    engine::Ref<QualityIcon> m_itemIcon;
    engine::Ref<engine::Text> m_itemNum;
    engine::Ref<engine::Button> m_upgradeBtn;
    engine::Ref<engine::Text> m_upgradeDiamond;
    engine::Ref<engine::GameObject> m_starMaxTip, m_starUnlock;
    engine::Ref<engine::Image> m_starLock;
    // Unlock section.
    engine::Ref<QualityIcon> m_lockDebris;
    engine::Ref<engine::Text> m_lockDebrisInfo;
    engine::Ref<engine::Image> m_lockDebrisSlider;
    engine::Ref<engine::GameObject> m_unlockTip;
    engine::Ref<engine::Button> m_unlockBtn;
    // Attributes.
    engine::Ref<engine::GameObject> m_attNode, m_attMaxNode;
    engine::Ref<engine::Text> m_hp, m_maxHp, m_hpNext, m_hpUp, m_atk, m_maxAtk, m_atkNext, m_atkUp, m_cd, m_maxCD,
        m_cdNext, m_cdUp;
    // Level row and level-up (gold, diamond, advert and the line gate, as on the castle screen).
    engine::Ref<engine::GameObject> m_lvNode;
    engine::Ref<engine::Text> m_lvMin, m_lvMax;
    engine::Ref<engine::Slider> m_slider;
    UpgradeButtonSet buttons;
    engine::Ref<engine::GameObject> m_upgradeStarTip, m_maxLevelTip;

    UpgradeStarType m_upgradeStarType = UpgradeStarType::None;
    int m_heroID = 0;
    std::shared_ptr<HeroData> m_hero;
    const DezureduzE::HeroConfig* m_cfg = nullptr;
    const DezureduzE::StarConfig* m_starConfig = nullptr;
    engine::Ref<engine::Transform> m_upgradeEffect;
    int m_lastHP = -1;
    int m_hpGetWellCost = -1;
    std::vector<std::shared_ptr<HeroData>> m_showList;

    UpgradeLevelType m_upgradeLevelType() const { return static_cast<UpgradeLevelType>(buttons.type); }

    void Refresh();
    void Refresh2();
    void Refresh3();
    void OnGoldUpgradeBtn() { OnUp(UpgradeLevelType::Gold); }
    void OnDiamondUpgradeBtn() { OnUp(UpgradeLevelType::Diamond); }
    void OnAdUpgradeBtn(bool ret) {
        if (ret) OnUp(UpgradeLevelType::AD);
    }
    // Refused (nothing charged) at the cap (with its tip), without the balance or past the gate.
    bool OnUp(UpgradeLevelType type);
    void OnPointerDown();
    void OnPointerUp();
    bool OnUpStar();
    bool OnUnlock();
    bool OnGetWellBtn();
    void OnTipBtn(const engine::Button* button);
    void OnNext();
    void OnPre();
    bool LongPressRunning() const { return repeat_.isRunning(); }

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UnloadHeroShow();
    void RefreshInfo();
    void RefreshHpInfo();
    void CheckHpInfo();
    void RefreshStar();
    void RefreshUnlock();
    void RefreshLevel();
    void RefreshAtt();
    void RefreshUpgradeBtn();
    void Step(int by);
    void OnItemChange(MsgType type, const MsgArgs& args);
    engine::Routine BtnLong();
    engine::Coroutine repeat_;
};
