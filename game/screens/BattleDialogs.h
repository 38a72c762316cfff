#pragma once
// The main scene's dialogs around the fight: the resurrection offer after the castle falls, the
// next challenge boss preview, and the confirmation that starts the second main scene.
#include <any>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace DezureduzE {
class ChallengeBossCfg;
}
class ADButton;
class BaseObject;

class ResurrectionPanel : public BaseUI {
public:
    engine::Ref<ADButton> AdButton;
    int buffID = 5;
    int playerLevel = 0;
    int historyHighestUnlockLevel = 0;

    // Free revive: costs progress, taken by the main scene.
    void OnReviveBtn();
    // Advert revive: no cost, the castle gets buffID.
    void OnADComplate(bool ret);

    // The castle of the active main scene, unless a source is set (tests).
    static inline std::function<BaseObject*()> castleSource;

protected:
    void OnShow(const std::any& arg) override;

private:
    // Revive goes out only while the castle is saved as dead: a late advert callback or a second
    // press after a revive must neither revive again nor charge the free revive's price twice.
    bool SendRevive(bool ad);
};

class BossInfoPanel : public BaseUI {
public:
    // Holds the boss model while the panel shows.
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Text> hp, atk, boosName;
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<engine::Button> challengeBtn;
    const DezureduzE::ChallengeBossCfg* cfg = nullptr;
    int level = 0;

    void OnChallengeBoss();
    int IconCount() const { return static_cast<int>(pool.Shown().size()); }

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    void ShowBoss();
    void ShowDrop();

    RewardIconPool pool;
};

class ConfirmPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> lockTrans, unlockTrans;

    void OnClick();
    void OnOpenCastlePanel();
    bool Locked() const { return locked_; }

protected:
    void OnShow(const std::any& arg) override;

private:
    bool locked_ = true;
    // A second tap while the scene loads must not load it twice.
    bool starting_ = false;
};
