/*
 * Runs the cool-down of a claimable gift. OnBuy saves an end time, Refresh loads it into endMs,
 * and Show turns the time left into either the claim button or a countdown. Show is called from
 * Refresh and from each Update, and touches the UI only when the whole-second value differs from
 * shownLeft.
 */
#include "meta/AdPlusShopGift.h"

#include <any>

#include "framework/text/TextFormat.h"
#include "framework/time/GameTime.h"
#include "framework/ui/Toast.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {
::DateTime GameNow() { return ::DateTime::FromUnixMs(GameTime::Now().time_since_epoch().count()); }
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

// The argument is ignored, and the state is reread either way.
void AdPlusShopGift::Init(bool) { Refresh(); }

void AdPlusShopGift::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&AdPlusShopGift::OnItemChange>(this));
    Refresh();
}

void AdPlusShopGift::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange,
                                             EventListenerDelegate::Bind<&AdPlusShopGift::OnItemChange>(this));
}

void AdPlusShopGift::Refresh() {
    const DateTime now = GameNow();
    // Never claimed: ready now (the save's own clock must not decide it).
    PlayerData& pd = PlayerData::Instance();
    const bool claimed = pd.KeyExists(std::string(PlayerData::key_shop_ad_nextTime) + adID);
    // A saved time that cannot be parsed counts as now, which leaves the gift claimable instead of
    // locked.
    endMs = claimed ? DateTime::Parse(pd.GetShopAdNextTime(adID)).value_or(now).UnixMs() : now.UnixMs();
    // Show computes -1 or a value from 0 up, so -2 never matches and the next call must redraw.
    shownLeft = -2;  // show again whatever was shown
    Show(now.UnixMs());
}

// Every frame: the saved end only changes through this component, so only the clock is read.
void AdPlusShopGift::Update() { Show(GameTime::Now().time_since_epoch().count()); }

void AdPlusShopGift::Show(std::int64_t nowMs) {
    // Division drops the part second: 599500 ms left shows 599, and 400 ms left shows 0. Zero is
    // therefore still cooling down, and only -1 means the end has been reached.
    const std::int64_t left = endMs <= nowMs ? -1 : (endMs - nowMs) / 1000;
    if (left == shownLeft) return;
    shownLeft = left;
    engine::Text* tips = tipsText.Get();
    if (left < 0) {
        SetActive(adTrans, false);
        SetActive(adTicketTrans, false);
        SetActive(noTrans, false);
        if (tips && !tips->text().empty()) tips->SetText({});
        SetActive(noAdTrans, true);
        return;
    }
    SetActive(adTrans, false);
    SetActive(adTicketTrans, false);
    SetActive(noAdTrans, false);
    SetActive(noTrans, true);
    if (tips) tips->SetText(TextFormat::Format(MetaText(tipsId), left));
}

void AdPlusShopGift::OnBuy() {
    // The LL keeps the product in 64 bits: 600 seconds become 600000 ms after the current game
    // time.
    const DateTime end = DateTime::FromUnixMs(GameNow().UnixMs() + kCoolDownSeconds * 1000LL);
    PlayerData::Instance().SetShopAdNextTime(adID, end);
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (onBuyCallback) onBuyCallback();
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::WatchAD)});
    // Reads the end just saved back into endMs, which swaps the claim button for the countdown.
    Refresh();
}

void AdPlusShopGift::OnAd() {
    Analytics::BaiduGameButtonClickEvent(adID);
    AD& ad = AD::Instance();
    // With no video ready the player gets a toast, and neither the cool-down nor the gift is
    // touched.
    if (!ad.CanVideoAd("video_shoop")) {
        Toast::Show(MetaText(132));
        return;
    }
    engine::Ref<AdPlusShopGift> self(this);
    ad.ShowVideo("video_shoop", [self](bool ret) {
        Analytics::ShopGiftADEventClick();
        if (!ret) {
            Analytics::ShopGiftADEventFail();
            return;  // a failed or closed advert grants nothing
        }
        // Null if the component was destroyed during the video, and then no claim is saved.
        if (AdPlusShopGift* g = self.Get()) {
            g->OnBuy();
            g->Refresh();
        }
        Analytics::ShopGiftADEventReward();
    });
}

void AdPlusShopGift::OnTicket() {
    ItemHelp& items = ItemHelp::Instance();
    // Too few tickets ends the call before anything is spent or the cool-down starts.
    if (items.GetItemNum(ticketId) < ticketCost) return;
    items.UseItem(ticketId, -ticketCost, OutPutChannel::None, true);
    OnBuy();
}
