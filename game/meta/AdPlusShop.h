#pragma once
// The price button of a shop offer paid for with adverts: N adverts per purchase, progress
// saved per offer. Only the no-advert path is offered.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"

class AdPlusShop : public engine::Behaviour {
public:
    std::string adID;
    engine::Ref<engine::GameObject> adTrans;
    engine::Ref<engine::Text> adTimesInfo;
    engine::Ref<engine::GameObject> adTicketTrans;
    engine::Ref<engine::Text> adTicketText, adTicketTimesInfo;
    engine::Ref<engine::GameObject> noAdTrans;
    engine::Ref<engine::Text> noAdTimesInfo;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::GameObject> noTrans;
    engine::Event<> onBuyCallback;
    int id = 1;
    int adPrice = 3;
    int tipsId = 0;
    int curAdTimes = 0;
    int ticketId = 307;
    int ticketCost = 1;

    void Init(int id, int adPrice, int tipsId);
    void OnAd();
    void OnTicket();
    void OnNoAd() { OnBuy(); }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuy();
    void OnItemChange(MsgType, const MsgArgs&) { Refresh(); }
};
