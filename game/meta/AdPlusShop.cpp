/*
 * Counts adverts toward an offer's price and reports the purchase once the count reaches it. Init
 * loads the saved count, and the advert, ticket and no-advert paths all end in OnBuy. OnBuy adds
 * and saves one step, then redraws through Refresh, which picks between the no-advert button and
 * the sold-out object.
 */
#include "meta/AdPlusShop.h"

#include <any>

#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "meta/AD.h"
#include "meta/MetaText.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* text = t.Get()) text->SetText(std::move(s));
}
}  // namespace

void AdPlusShop::Init(int offerId, int price, int tips) {
    id = offerId;
    adPrice = price;
    tipsId = tips;
    // Loaded before Refresh, which draws from curAdTimes and does not read the save itself.
    curAdTimes = PlayerData::Instance().GetShopAdInfo(id);
    Refresh();
    SetText(tipsText, TextFormat::Format(MetaText(tipsId)));
}

void AdPlusShop::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&AdPlusShop::OnItemChange>(this));
    Refresh();
}

void AdPlusShop::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&AdPlusShop::OnItemChange>(this));
}

void AdPlusShop::Refresh() {
    // With adPrice 3, counts 0 to 2 show the button with "0/3" to "2/3", and 3 shows noTrans
    // alone.
    if (curAdTimes >= adPrice) {
        SetActive(noTrans, true);
        SetActive(adTrans, false);
        SetActive(adTicketTrans, false);
        SetActive(noAdTrans, false);
        return;
    }
    SetActive(noTrans, false);
    SetActive(adTrans, false);
    SetActive(adTicketTrans, false);
    SetActive(noAdTrans, true);
    const std::string progress = TextFormat::Format("{0}/{1}", curAdTimes, adPrice);
    SetText(adTimesInfo, progress);
    SetText(adTicketTimesInfo, progress);
    SetText(noAdTimesInfo, progress);
}

void AdPlusShop::OnAd() {
    AD& ad = AD::Instance();
    if (!ad.CanVideoAd("video_shoop")) return;
    // The component may be destroyed while the video plays. The reference then yields null and the
    // result is dropped, where a captured this would dangle.
    engine::Ref<AdPlusShop> self(this);
    ad.ShowVideo("video_shoop", [self](bool ret) {
        if (AdPlusShop* s = self.Get(); s && ret) s->OnBuy();
    });
}

void AdPlusShop::OnTicket() {
    ItemHelp& items = ItemHelp::Instance();
    if (items.GetItemNum(ticketId) < ticketCost) return;
    items.UseItem(ticketId, -ticketCost, OutPutChannel::None, true);
    OnBuy();
}

void AdPlusShop::OnBuy() {
    if (curAdTimes >= adPrice) return;  // sold out: a late result buys nothing more
    curAdTimes += 1;
    // Saved before the callback and the message, so whoever handles them reads the new count.
    PlayerData::Instance().SetShopAdInfo(id, curAdTimes);
    // Runs once per offer, on the step from 2 to 3 when adPrice is 3. The task message below goes
    // out on each step.
    if (curAdTimes >= adPrice) onBuyCallback.Invoke();
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::WatchAD)});
    Refresh();
}
