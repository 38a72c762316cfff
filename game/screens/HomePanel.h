#pragma once
// The hub screen over the main scenes, shown for the whole run: player level and experience
// (the level rises here, one step a frame), gold and diamonds, the castle's hit points, the
// mine's output per second and the bond diamonds to collect, the pass chest earned by clearing
// checkpoints, and the buttons that open the other panels behind their level gates.
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

class Fly;

class HomePanel : public BaseUI {
public:
    HomePanel() = default;
    HomePanel(const HomePanel&) = default;

    engine::Ref<engine::GameObject> group;
    engine::Ref<engine::Slider> hp;
    engine::Ref<engine::Text> hpInfo;
    engine::Ref<engine::Slider> exp;
    engine::Ref<engine::Text> exp_text, lvInfo, gold, diamond;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::GameObject> upgradeEffect;
    engine::Color upgradeNormalState{0.45f, 0.45f, 0.5f, 1.0f};
    engine::Color upgradeHasState{1.0f, 0.75f, 0.2f, 1.0f};
    engine::Ref<engine::GameObject> reviveMask, finger;
    engine::Ref<Fly> goldfly, diamodfly;
    engine::Ref<engine::Transform> goldEndNode, diamodEndNode, beginNode;
    engine::Ref<engine::GameObject> outputNode;
    engine::Ref<engine::Text> outLineCount, goldOutputNum, diamondOutputNum, diamondCollectNum;
    engine::Ref<engine::Button> diamondCollectBtn, swapMainSceneBtn, chestBtn;
    engine::Ref<engine::Text> swapMainSceneText, chestGetTime;
    engine::Ref<engine::Image> lineInfoBG;
    engine::Ref<engine::GameObject> sceneTip;
    std::vector<engine::Ref<engine::GameObject>> swapHideGroup;
    int passNeed = 5;
    int waitForTime = 60;
    float audioInterval = 30.0f;
    float soundTime = 0.0f;
    engine::Ref<engine::Image> hp_color_img;
    engine::Color hp_color_change{1.0f, 0.2f, 0.2f, 1.0f};
    engine::Color hp_color_origin;
    float flashtime = 0.2f;

    bool isRefreshGold = false, isRefreshExp = false, isRefreshDiamond = false, isRefreshLine = false;
    int passChestGetTime = 0;
    int lastPassChestGetTime = 0;
    static inline int passTimes = 0;
    // Set by the intro story once it exists; until then the buttons show from the start.
    static inline bool storyInstalled = false;

    // Button operations.
    void OnLevelUpgrade();
    void OnSetting();
    void OnSign();
    void OnMiningGamePanel();
    void OnMiniMiner();
    void OnTurntable();
    void OnReborn();
    void OnDungeon();
    void OnUpSkill();
    void OpenHero();
    void OnDoublePanel();
    void OpenStore();
    void OnOpenShop2Diamond();
    void OnOpenBagPanel();
    void OpenTask();
    void OpenCashOut();
    void OpenLimitedBoxPanel();
    void OnSwapMainScene();
    void OnCollectFetter();
    void ShowQuitPanel();
    void CheckUpgrade(int lv);

    bool IsFlashing() const { return is_flash; }
    // The countdown text of R seconds left (what chestGetTime shows).
    static std::string ChestTimeText(int remain);


protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnShow(const std::any& arg) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Listen(bool on);
    void OnMessage(MsgType type, const MsgArgs& args);
    void OnHpChange(int value, int max);
    void OnMonsterDead(const MsgArgs& args);
    void OnPassLevel();
    void RefreshExp();
    void RefreshSwapButton();
    void RefreshPassChest();
    engine::Routine DelayOutputRefresh();
    void OutputRefresh();
    // Opens a panel by class name, or logs that it does not exist yet.
    BaseUI* Open(std::string_view name, int layer = 4, bool mask = true, bool exclusive = true, const std::any& param = {});

    float _flashtime = 0.0f;
    bool is_flash = false;
    bool listeningExp_ = false;
    bool listening_ = false;
};
