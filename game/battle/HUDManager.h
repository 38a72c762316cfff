#pragma once
// The main scene's own battle display on a world-space canvas seen by the main camera: an
// add-hero button over every castle slot without a warrior on it ("bottom", "lock", "add"), the
// castle button once a line is unlocked, and a hint finger that points at a monster when the
// player has not swiped for a while. Refresh does nothing before the intro story was seen.
#include <vector>

#include "battle/MainSceneParts.h"
#include "data/HeroType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"


class HUDManager : public BattleDisplay {
public:
    static constexpr float kTipDelay = 10.0f;

    HUDManager() = default;
    HUDManager(const HUDManager& o)
        : BattleDisplay(o), hudShowTime(o.hudShowTime), addHeroBtn(o.addHeroBtn), finger(o.finger), castorBtn(o.castorBtn) {}

    float hudShowTime = 5.0f;
    engine::Ref<engine::Button> addHeroBtn;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::Button> castorBtn;

    bool IsRunning() const { return isRunning; }
    bool ShowTip() const { return showTip; }
    float TipTime() const { return tipTime; }
    const std::vector<engine::Ref<engine::Button>>& AddBtns() const { return addBtns; }

    void Init(MainScene* scene) override;
    void Refresh() override;
    void Freeze() override;
    void OnUpdate() override;

    void SetTip(bool show);
    void TipCheck();
    void RefreshHeroBtn();
    void RecycleHeroBtn();
    void SetBtnInfo(engine::Button* btn, bool unlock, bool has, int index, HeroType heroType);
    void OnInput() { SetTip(false); }
    void OnOpenCastlePanel();
    void OnOponHeroPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnRefreshHeroBtn(MsgType type, const MsgArgs& args);
    void OnStarGame(MsgType type, const MsgArgs& args);
    void OnUnlockLine(MsgType type, const MsgArgs& args);
    // Builds the templates the scene did not set.
    void BuildDefaults();

    bool isRunning = false;
    std::vector<engine::Ref<engine::Button>> addBtns;
    ComponentPool<engine::Button> addHeroPool;
    engine::Ref<MainScene> mainScene;
    bool showTip = false;
    float tipTime = 0.0f;
    bool poolBuilt_ = false;
};
