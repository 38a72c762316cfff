#pragma once
// Player-level rewards: per listed player level a gold reward, an advert chest and a
// battle-pass chest, in a virtualised list of UpgradeItem cells. Cells claim gold themselves;
// the chests are claimed when the chest previews send PlayerUpgradeAwardAD [entry id, flag].
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class LevelRewardConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class RecycleListView;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class UpgradePanel;

class UpgradeItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelInfo;
    engine::Ref<engine::GameObject> sliderLight1, sliderLight2;
    engine::Ref<engine::Image> adAwardIcon;
    engine::Ref<engine::GameObject> adAwardEffect;
    engine::Ref<engine::Button> adAwardButton;
    engine::Ref<engine::GameObject> adAwardCheck;
    engine::Ref<engine::Text> adAwardRemainTime;
    engine::Ref<engine::GameObject> adAwardPast;
    engine::Ref<engine::Image> buyAwardIcon;
    engine::Ref<engine::GameObject> buyAwardEffect;
    engine::Ref<engine::Button> buyAwardButton;
    engine::Ref<engine::GameObject> buyAwardCheck;
    engine::Ref<engine::Button> goldAwardBtn;
    engine::Ref<engine::GameObject> goldAwardEffect;
    engine::Ref<engine::Text> goldNum;
    engine::Ref<engine::GameObject> goldCheck;
    std::string boxOpenSprite = "UI/upgrade/box_open";

    const DezureduzE::LevelRewardConfig* cfg = nullptr;
    bool isGetGold = false, isGetAD = false, isGetBuy = false;
    bool active = false;

    std::int32_t ID() const;
    void UpdateContent(const DezureduzE::LevelRewardConfig& config);
    void Init(const DezureduzE::LevelRewardConfig& config, int curLevel, int pastTime, bool getGold, bool getAD,
              bool getBuy, int adTime);
    void Upgrade(int curLevel);
    void OnGetGoldBtn();
    void OnAdBtn();
    void OnBattlePassBtn();
    // flag 0 the advert chest, 1 the battle-pass chest. Only a reached, unclaimed chest is granted.
    void OnGetAdAward(int flag);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void SetClickState();
    void OpenChest(const char* panel, std::int32_t chest, int flag);
};

// The virtualised list of level-reward entries.
class UpgradeScrollView : public engine::Behaviour {
public:
    float cellSize = 100.0f;
    engine::Ref<engine::RecycleListView> list;

    void UpdateData(std::vector<const DezureduzE::LevelRewardConfig*> data);
    void ScrollTo(int index);
    void Test();
    const std::vector<const DezureduzE::LevelRewardConfig*>& Data() const { return data_; }

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<const DezureduzE::LevelRewardConfig*> data_;
};

class UpgradePanel : public BaseUI {
public:
    static inline UpgradePanel* panel = nullptr;

    engine::Ref<UpgradeScrollView> scrollView;
    engine::Ref<engine::GameObject> end, endLight, endGray;
    engine::Ref<engine::Text> curLevel, nextLevel;
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Text> expInfo;
    int pastTime = 600;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> buyBtnInfo;
    int playerLevel = 0;
    std::vector<engine::Ref<UpgradeItem>> items;
    bool flag = false;

    void RegisterItems(UpgradeItem* item);
    void SetEnd(bool full);
    void SetExp(bool changeLevel);
    // The cell showing the entry, if one is registered.
    UpgradeItem* FindItem(std::int32_t id) const;

protected:
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Init();
    void OnMsg(MsgType type, const MsgArgs& args);
};
