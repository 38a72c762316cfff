/*
 * Sells store rows for diamonds or for watched adverts. ShopPrice::Pay takes the diamonds,
 * ShopButton counts adverts toward a purchase and keeps that count in the player's saved data, and
 * ShopPanelItem shows a row and connects the two. When enough adverts have been watched, the
 * button fires onBuy, which reaches the row's OnBuy and then the panel's callback. Both classes
 * can be cloned from a template, so they remap their references and handlers afterwards.
 */
#include "meta/ShopPanelItem.h"

#include <algorithm>

#include "data/ConfigRecords.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

namespace {
// The saved progress: adverts toward the next purchase + this many per purchase made.
constexpr int kPerPurchase = 1000;
}  // namespace

// The checks run left to right, so ChangeDiamond is reached only with a price that isn't negative
// and is covered by the balance. Callers send DiamondChange themselves after a true result.
bool ShopPrice::Pay(std::int32_t price) {
    PlayerData& pd = PlayerData::Instance();
    // Not enough diamonds, or a payment refused or cut short: nothing is bought.
    if (price < 0 || pd.GetDiamond() < price || !pd.ChangeDiamond(-price).Applied()) {
        Toast::Show(ScreenKit::Text(152));
        return false;
    }
    return true;
}

// ---- advert purchase counter

void ShopButton::Init(int rowId, int price) {
    // The id has to be set before OnInit, which loads the saved value by it. A price of 0 becomes
    // 1 and 1500 becomes 999, so the advert count never spills into the purchase count.
    id = rowId;
    // At least one advert a purchase, and fewer than the saved value's step.
    adPrice = std::clamp(price, 1, kPerPurchase - 1);
    OnInit();
}

void ShopButton::OnInit() {
    // One number holds both counters: 2003 means 3 adverts toward the next purchase and 2
    // purchases made. A negative saved value is read as 0.
    const int v = std::max(0, PlayerData::Instance().GetShopAdInfo(id));
    curAdTimes = v % kPerPurchase;
    curBuyTimes = v / kPerPurchase;
    Refresh();
}

void ShopButton::Refresh() {
    engine::Button* b = adBtn.Get();
    engine::GameObject* soldOut = no.Get();
    if (curBuyTimes >= buyCount) {
        if (soldOut) soldOut->SetActive(true);
        // Sold out switches the button's enabled state, not its interactable flag, because Update
        // sets that flag to true on every frame.
        if (b) b->SetEnabled(false);
        return;
    }
    if (b) b->SetEnabled(true);
    if (soldOut) soldOut->SetActive(false);
    if (engine::Text* t = timesInfo.Get()) t->SetText(TextFormat::Format("{0}/{1}", curAdTimes, adPrice));
}

void ShopButton::OnAdBtn() {
    // Reported before the checks, so presses that lead to no advert are counted as well.
    Analytics::BaiduGameButtonClickEvent("iaa_rwdall_click");
    // Sold out: the button is off, and a press that still arrives buys nothing.
    if (curBuyTimes >= buyCount) return;
    if (!AD::Instance().CanVideoAd(adID)) {
        Toast::Show(ScreenKit::Text(132));
        return;
    }
    engine::Ref<ShopButton> self(this);
    // The result arrives later, when the button may be gone, so it is looked up again through the
    // Ref.
    AD::Instance().ShowVideo(adID, [self](bool ret) {
        if (ShopButton* s = self.Get()) s->OnAdResult(ret);
    });
}

void ShopButton::OnAdResult(bool ret) {
    // The limit is checked again because the purchase count may have moved on while the advert
    // played.
    if (ret && curBuyTimes < buyCount) {
        ++curAdTimes;
        PlayerData& pd = PlayerData::Instance();
        if (curAdTimes < adPrice) {
            pd.SetShopAdInfo(id, curAdTimes + kPerPurchase * curBuyTimes);
        } else {
            curAdTimes = 0;
            ++curBuyTimes;
            // Saved before onBuy runs, because the grant ends in ShopPanel::Refresh, which reloads
            // these counters through OnInit. With adPrice 3 and 1002 saved, the next advert stores
            // 2000 and buys once.
            pd.SetShopAdInfo(id, kPerPurchase * curBuyTimes);
            Log::Info("广告购买: 商品 " + std::to_string(id) + " 第 " + std::to_string(curBuyTimes) + " 次");
            onBuy.Invoke();
        }
    }
    Refresh();
}

void ShopButton::Update() {
    lastFrame = engine::Time::frameCount();
    if (engine::Button* b = adBtn.Get()) b->SetInteractable(true);
}

void ShopButton::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    timesInfo = map.Map(timesInfo);
    adBtn = map.Map(adBtn);
    no = map.Map(no);
    ScreenKit::Rebind(adBtn, this, [](ShopButton& s) { s.OnAdBtn(); });
    // Handlers copied from the template are dropped; the row's Init adds the clone's own.
    onBuy.Clear();
}

// ---- general row

void ShopPanelItem::Init(const DezureduzE::StoreConfig* cfg, std::function<void(int)> callback) {
    config = cfg;
    onBuyCallback = std::move(callback);
    if (!cfg) return;
    if (engine::Image* i = iconImage.Get()) i->SetSprite(cfg->icon());
    if (engine::Text* t = nameText.Get()) t->SetText(ScreenKit::Text(cfg->name()));
    if (engine::Text* t = tipsText.Get()) t->SetText(ScreenKit::Text(cfg->tips()));
    ShopButton* ad = adBuyBtn.Get();
    // Both ways to buy are hidden first, then the one that fits the row type is shown. A row of
    // any other kind shows neither.
    if (ad) ad->gameObject().SetActive(false);
    if (engine::Button* b = buyBtn.Get()) b->gameObject().SetActive(false);
    RefreshBuyBtn();
    if (cfg->type() == 2) {
        if (engine::Button* b = buyBtn.Get()) b->gameObject().SetActive(true);
        if (engine::Text* t = buyCount.Get()) t->SetText(TextFormat::ToString(cfg->money()));
    } else if (cfg->type() == 1 && cfg->productID().empty() && ad) {
        ad->gameObject().SetActive(true);
        // Cleared first, so a second Init can't make one purchase grant twice.
        ad->onBuy.Clear();
        engine::Ref<ShopPanelItem> self(this);
        ad->onBuy.Add([self] {
            if (ShopPanelItem* i = self.Get()) i->OnBuy();
        });
        if (engine::Text* t = adBuyText.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(153), static_cast<int>(cfg->money())));
        // For advert rows the money value is the number of adverts needed, not a diamond price.
        ad->Init(cfg->id(), static_cast<int>(cfg->money()));
    }
    gameObject().SetActive(true);
}

void ShopPanelItem::RefreshBuyBtn() {
    if (!config) return;
    if (engine::GameObject* r = reward2xTrans.Get())
        r->SetActive(!config->productID().empty() && PlayerData::Instance().GetShopIsFirst(config->productID()) == 0);
    if (engine::Button* b = buyBtn.Get())
        b->SetInteractable(PlayerData::Instance().GetDiamond() >= static_cast<int>(config->money()));
}

void ShopPanelItem::OnBuy() {
    if (!config) return;
    // Only type 2 rows are charged here. Advert rows arrive through onBuy, already paid for by
    // watching.
    if (config->type() == 2) {
        if (!ShopPrice::Pay(static_cast<std::int32_t>(config->money()))) return;
        MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    }
    if (onBuyCallback) onBuyCallback(config->id());
}

void ShopPanelItem::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelItem::OnDiamond>(this), 0);
}

void ShopPanelItem::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelItem::OnDiamond>(this));
}

void ShopPanelItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    iconImage = map.Map(iconImage);
    nameText = map.Map(nameText);
    tipsText = map.Map(tipsText);
    adBuyText = map.Map(adBuyText);
    buyCount = map.Map(buyCount);
    adBuyBtn = map.Map(adBuyBtn);
    buyBtn = map.Map(buyBtn);
    reward2xTrans = map.Map(reward2xTrans);
    // Only buyBtn is rebound here; the advert button rebinds its own press in
    // ShopButton::OnCloned.
    ScreenKit::Rebind(buyBtn, this, [](ShopPanelItem& i) { i.OnBuy(); });
}
