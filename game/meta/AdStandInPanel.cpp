/*
 * Lets a person pick an advert's outcome on the desktop. Present opens the panel with the request
 * as its argument, OnShow writes it into the title, and Choose passes the outcome to the SDK and
 * hides the panel.
 */
#include "meta/AdStandInPanel.h"

#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"

void AdStandInPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    engine::Ref<AdStandInPanel> self(this);
    customEscapeAction.Add([self] {
        if (AdStandInPanel* p = self.Get()) p->Choose(engine::AdOutcome::Close);
    });
}

void AdStandInPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // The pointer form of any_cast gives null for another type instead of throwing, so the title
    // is then left alone.
    if (const auto* request = std::any_cast<engine::AdRequest>(&arg); request && title) {
        title->SetText(std::string(request->rewarded ? "Rewarded advert" : "Interstitial advert") + " #" +
                       std::to_string(request->id) + "\n(desktop stand-in)");
    }
}

void AdStandInPanel::Choose(engine::AdOutcome outcome) {
    // With no advert waiting this only logs, and the panel still hides.
    if (!engine::PublisherSdk::Resolve(outcome)) Log::Waring("广告模拟:没有等待选择的广告");
    Hide();
}

void AdStandInPanel::Present(const engine::AdRequest& request) {
    UIManager::Instance().Show("AdStandInPanel", kLayer, true, true, false, std::any(request));
}
