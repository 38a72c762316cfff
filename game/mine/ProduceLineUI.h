#pragma once
// The world-space panel of a production line, drawn by the mine camera: the line's number,
// level and output with the upgrade buttons while it runs, the requirements and unlock buttons
// while it waits for its unlock, the revive button while it waits for its revival. Keeps the
// pressable state of the one button its level looks after up to date every frame and repeats
// gold upgrades while the gold button is held.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "mine/ProduceLine.h"

class ADButton;
class AdPlus;

class ProduceLineUI : public engine::Behaviour {
public:
    enum class Check { None = 0, Unlock = 1, UpgradeAD = 2, UpgradeDiamond = 3, UpgradeGold = 4, UpgradeLine = 5 };

    // Values every panel reads each frame, taken once per rendered frame and shared.
    struct CheckContion {
        static int HighestUnlockLevel();
        static int Diamond();
        static bool UpgradeAD();
        static bool UnlockAD();
    };

    ProduceLineUI() = default;
    ProduceLineUI(const ProduceLineUI&) = default;

    // Scene data (set by the line template).
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::GameObject> reviveMask, infoNode;
    engine::Ref<engine::Text> lineInfo, inputInfo, minerNumInfo, digTimeInfo, capacityInfo;
    engine::Ref<engine::GameObject> nextUpNode;
    engine::Ref<engine::Text> nextUpInputInfo, nextUpMinerNumInfo, nextUpCapacityInfo;
    engine::Ref<engine::GameObject> unlockNode;
    engine::Ref<engine::Text> unlockLvInfo, unlockBattleLvInfo, unlockGoldInfo, unlockDiamondInfo, unlockADTip;
    engine::Ref<engine::Button> unlockGoldBtn, unlockDiamondBtn;
    std::vector<engine::Ref<engine::Text>> unlockADPlusTips;
    engine::Ref<engine::GameObject> unlockADPlus;
    engine::Ref<engine::GameObject> upgradeNode;
    engine::Ref<engine::Text> upgradeGoldInfo, upgradeDiamondInfo, upgradeLineUnlockInfo, lineLevel;
    engine::Ref<engine::Button> upgradeGoldBtn, upgradeDiamondBtn;
    engine::Ref<ADButton> upgradeAdBtn;
    engine::Ref<AdPlus> upgradeAdPlus;
    engine::Ref<engine::GameObject> upgradeLinelock;
    engine::Ref<engine::Button> reviveBtn;
    engine::Ref<ADButton> unlockAdBtn;

    // Seconds a press on the gold upgrade button is held before it repeats, and the repeat step.
    static constexpr float kHoldDelay = 1.0f;
    static constexpr float kRepeatStep = 0.15f;

    void Init(ProduceLine* line, int lineID);
    void ForbidClick(bool forbid);
    void Hide(bool hide);
    void SetUnlockState(ProduceLine::State state);
    void RefreshProduceInfo();
    void RefreshUpgradeInfo(int level);
    void UnlockStateCheck();

    void OnGoldUnlockBtn();
    void OnDiamondUnlockBtn();
    void OnAdUnlockBtn();
    void OnReviveBtn();
    void OnGoldUpgradeBtn();
    void OnDiamondUpgradeBtn();
    void OnAdUpgradeBtn();
    void OnPointerDown();
    void OnPointerUp();
    void CheckUnlockBtn();

    Check uiCheck() const { return uiCheck_; }
    bool Repeating() const { return repeat_.isRunning(); }
    ProduceLine* Line() const { return line.Get(); }

    // Builds the panel under a line's object (the line template calls it).
    static ProduceLineUI* Build(engine::GameObject& lineObject, engine::Vector2 lineSize, int lineID);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine LongPress();
    void Wire();
    void StopRepeat();
    void UnlockEffect();
    void UpgradeEffects();
    void SetAdUnlockTip(const std::string& text);

    int lineID = 0;
    engine::Ref<ProduceLine> line;
    engine::Ref<engine::GameObject> unlockGoldBtnEffect;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    Check uiCheck_ = Check::None;
    engine::Coroutine repeat_;
};
