#pragma once
// The window's stand-in for the advert the phone would play: Watch (reward), Close (closed
// early) or Fail. Escape closes it as a close. Shown by the SDK stand-in for every advert while
// its outcome is "ask".
#include "engine/core/Ref.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

class AdStandInPanel : public BaseUI {
public:
    static constexpr int kLayer = 30;

    engine::Ref<engine::Text> title;

    void Choose(engine::AdOutcome outcome);

    // Shows the panel for an advert waiting for a choice.
    static void Present(const engine::AdRequest& request);

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
};
