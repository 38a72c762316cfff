#pragma once
// The shop: five tabs (gifts, subscriptions, key chests, the shop page of reborn bonus levels
// and diamond boxes, diamonds). A chest opening runs a 2-second animation and is paid when it
// ends; goods are granted only for a payment that went through, and no second opening starts
// while one runs. Argument: the tab (boxed int) or none.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class RebornConfig;
class StoreConfig;
}  // namespace DezureduzE
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class AdPlusShopGift;
class ShopPanelItem;

class ShopPanelBuffItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> levelText, nameText, tipsText, buyCount;
    engine::Ref<engine::Button> buyBtn;
    const DezureduzE::RebornConfig* config = nullptr;
    std::function<void(int)> onBuyCallback;

    void Init(const DezureduzE::RebornConfig* cfg, std::function<void(int)> callback);
    void Refresh();
    void OnBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnDiamond(MsgType, const MsgArgs&) { Refresh(); }
};

class ShopPanelBoxItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText, tipsText, buyCount;
    engine::Ref<engine::GameObject> reward2xTrans;
    engine::Ref<engine::Button> buyBtn;
    const DezureduzE::StoreConfig* config = nullptr;
    std::function<void(int)> onBuyCallback;

    void Init(const DezureduzE::StoreConfig* cfg, std::function<void(int)> callback);
    void RefreshBuyBtn();
    // Pays the price; the row is granted only when the payment went through.
    void OnBuy();
    void OnShowTips();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnDiamond(MsgType, const MsgArgs&) { RefreshBuyBtn(); }
};

// A scene-placed row of the gift tab (kinds 5, 6, 7, 15) or of the subscription tab (8 to 11).
class ShopPanelGiftBagItem : public engine::Behaviour {
public:
    int m_configID = 0;
    int m_itemType = 0;
    engine::Ref<engine::Button> m_buyBtn;
    engine::Ref<AdPlusShopGift> m_adPlus;
    engine::Ref<engine::Text> m_buyInfo;
    const DezureduzE::StoreConfig* m_config = nullptr;

    void Init();
    void Refresh();
    void OnSkip();
    void OnWeekOrMonthDaily();
    void OnSubsDaily();
    void OnGiveAward();
    void OnShowTips();
    bool IsSubs() const { return m_itemType >= 8 && m_itemType <= 11; }
};

class ShopTipsPanel : public BaseUI {
public:
    engine::Ref<engine::Text> titleText, tipsText;
    int id = 0;
    const DezureduzE::StoreConfig* cfg = nullptr;
    void Refresh();

protected:
    void OnShow(const std::any& arg) override;
};

class ShopPanel : public BaseUI {
public:
    enum class ShopType { GiftBag = 0, SUBS = 1, Box = 2, Shop = 3, Diamond = 4, None = 5 };

    struct Chest {
        engine::Ref<engine::GameObject> particle;
        engine::Ref<engine::Text> costText, stockText, tenCostText, dmdBuyText, dmd10BuyText;
        engine::Ref<engine::Button> buyBtn, tenBuyBtn, dmdBuyBtn, dmd10BuyBtn;
        int key_cost = 1, key_10cost = 10;
        int dmdCost = 0, dmd10Cost = 0;
        const DezureduzE::StoreConfig* cfg = nullptr;
        int keyId = 0;
    };

    engine::Ref<engine::Text> diamond;
    std::vector<engine::Ref<engine::Transform>> scrollViews;
    std::vector<engine::Ref<engine::Transform>> headerBtns;
    engine::Ref<engine::GameObject> cellTemplate_BUFF, cellTemplate_BOX;
    // The diamond page: one row per advert offer (store rows of type 1).
    engine::Ref<engine::GameObject> cellTemplate_ITEM;
    std::vector<engine::Ref<ShopPanelGiftBagItem>> giftBagItems, subsItems;
    Chest silveryBox, goldBox;
    engine::Ref<engine::GameObject> openBoxNode, openSilveryBox, openGoldBox;
    float showDuration = 2.0f;
    std::vector<engine::Ref<ShopPanelBoxItem>> mCells_BOX;
    std::vector<engine::Ref<ShopPanelBuffItem>> mCells_BUFF;
    std::vector<engine::Ref<ShopPanelItem>> mCells_ITEM;
    ShopType currentSelect = ShopType::None;
    int initFlag = 0;
    bool isRefreshDiamond = false;
    int timerID = 0;

    void Selected(int type);
    void OnHeaderTap(engine::Button* button);
    void OnBuyBox(int type, bool useDiamond, bool is10);
    bool CheckCanBuyBox(int type, bool useDiamond, bool is10, int& openBoxCost);
    // Grants store row buyId (ten times over for a ten-opening) and shows it.
    void OnGiveAward(int buyId, bool is10 = false);
    void OnBuyBuff(int buyId);
    void Refresh();
    bool Opening() const { return timerID != 0; }
    // The totals the last grant showed.
    const std::map<std::int32_t, std::int32_t>& LastGrant() const { return lastGrant_; }

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Pending {
        int type = 0;
        bool useDiamond = false, is10 = false;
        int cost = 0, keyId = 0;
        const DezureduzE::StoreConfig* row = nullptr;
    };
    void InitItems();
    void FinishOpening();
    void CancelOpening();
    void ShowIdle(bool on);
    void RefreshChest(Chest& c);
    Chest* ChestOf(int type) { return type == 2 ? &goldBox : type == 1 ? &silveryBox : nullptr; }
    void OnDiamond(MsgType, const MsgArgs&);
    void OnItem(MsgType, const MsgArgs&) { Refresh(); }
    Pending opening_;
    std::map<std::int32_t, std::int32_t> lastGrant_;
};
