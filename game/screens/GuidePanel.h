#pragma once
// The tutorial's panel: one object per guide, each carrying the guide's behaviour tree; a second
// after it is shown it starts every guide whose bit is not yet saved and removes itself when none
// was due. A tree that ends without recording its guide clears "guideRunning" (logged), so the
// back key never stays dead.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/bt/BehaviorTree.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"
#include "player/GuideManager.h"

class GuidePanel : public BaseUI {
public:
    struct KeyValue {
        GuideType type = GuideType::None;
        engine::Ref<engine::GameObject> guide;
    };

    GuidePanel() = default;
    GuidePanel(const GuidePanel&) = default;

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    bool deadProc = true;
    std::vector<KeyValue> guides;
    std::vector<engine::Ref<engine::GameObject>> hideGroups;
    bool hasGuides = false;

    void HideGuide(bool hide);
    void HideGuide(GuideType type, engine::GameObject* guide);
    void OnBattlefieldDead(MsgType type, const MsgArgs& args);
    // A guide's tree answered: what is not recorded yet gives the back key back.
    void OnTreeFinished(GuideType type, bt::BehaviorTree& tree, bt::TaskStatus status);

protected:
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Trigger();
    bool listening_ = false;
};
