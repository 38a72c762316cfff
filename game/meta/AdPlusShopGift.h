#pragma once
// The claim button of the shop's free advert gift: a 600-second cool-down saved per gift. Only
// the no-advert path is offered.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"

class AdPlusShopGift : public engine::Behaviour {
public:
    static constexpr int kCoolDownSeconds = 600;

    std::string adID;
    engine::Ref<engine::GameObject> adTrans, adTicketTrans;
    engine::Ref<engine::Text> adTicketText;
    engine::Ref<engine::GameObject> noAdTrans;
    engine::Ref<engine::GameObject> noTrans;
    engine::Ref<engine::Text> tipsText;
    std::function<void()> onBuyCallback;
    int tipsId = 133;
    int ticketId = 307;
    int ticketCost = 1;

    void Init(bool refresh);
    void OnAd();
    void OnTicket();
    void OnNoAd() { OnBuy(); }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnBuy();
    void Show(std::int64_t nowMs);
    std::int64_t endMs = 0;     // the saved end of the cool-down, read on refresh
    std::int64_t shownLeft = -1;  // whole seconds last shown; -1: the claim button
    void OnItemChange(MsgType, const MsgArgs&) { Refresh(); }
};
