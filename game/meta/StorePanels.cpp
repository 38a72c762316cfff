/*
 * Builds the offline, shop, shop tips, reborn and reborn tips panels in code. Register files one
 * builder per panel under a path; a builder receives the root object, adds the panel component,
 * creates the widgets beneath it and stores references to the changing ones in that component.
 * Captions are looked up by text id while building, whereas labels for live values start empty or
 * at zero. Repeated rows are built once as an inactive cell and handed to the panel as a template.
 * Many widgets are found only through these references or their object names, so both have to stay
 * in step with the panel classes.
 */
#include "meta/StorePanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/ADButton.h"
#include "meta/AdPlusShopGift.h"
#include "meta/OfflinePanel.h"
#include "meta/RebornPanel.h"
#include "meta/ShopPanel.h"
#include "meta/ShopPanelItem.h"
#include "framework/text/TextFormat.h"
#include "screens/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace ScreenKit;

namespace {

// A label on a (light) button: dark text.
engine::Text* BtnLabel(const char* name, engine::Transform* button, std::string text, Vector2 pos, Vector2 size, int fontSize) {
    engine::Text* t = Label(name, button, std::move(text), pos, size, fontSize);
    t->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    return t;
}

// A vertical list laid out top-down inside a box area.
engine::Transform* List(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, float spacing) {
    // The column places the rows, which is why those added to a list are given no position of
    // their own.
    GameObject* list = Node(name, parent, size, pos);
    Column(list, spacing);
    return &list->transform();
}

// ---- offline earnings

void BuildOffline(GameObject& root) {
    // The captions on the left are final; the labels on the right start blank and are handed to
    // the panel.
    auto* panel = AddPanel<OfflinePanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 1100.0f});
    Label("Title", t, Text(3813), {0.0f, 470.0f}, {900.0f, 100.0f}, 54);
    Label("TimeLabel", t, Text(2602), {-200.0f, 360.0f}, {400.0f, 60.0f}, 36);
    panel->info = Label("Info", t, "", {200.0f, 360.0f}, {400.0f, 60.0f}, 40);
    Label("GoldLabel", t, Text(3044), {-200.0f, 270.0f}, {400.0f, 60.0f}, 36);
    panel->goldInfo = Label("GoldInfo", t, "", {200.0f, 270.0f}, {400.0f, 60.0f}, 40);
    Label("ExpLabel", t, Text(2603), {-200.0f, 180.0f}, {400.0f, 60.0f}, 36);
    panel->expInfo = Label("ExpInfo", t, "", {200.0f, 180.0f}, {400.0f, 60.0f}, 40);
    GameObject* items = Node("Items", t, {900.0f, 260.0f}, {0.0f, -20.0f});
    auto* grid = items->AddComponent<engine::GridLayoutGroup>();
    // Six cells with five gaps take 6 x 130 + 5 x 15 = 855 of the 900 width; a seventh would not
    // fit.
    grid->cellSize = {130.0f, 180.0f};
    grid->spacing = {15.0f, 10.0f};
    engine::Image* cell = Box("ItemInfo", &items->transform(), {130.0f, 180.0f}, {}, kCell);
    // Only the cell goes to the panel, so its icon and number can be reached just through it; keep
    // their names when changing the layout.
    Box("Icon", &cell->transform(), {110.0f, 110.0f}, {0.0f, 25.0f}, Color::white)->SetRaycastTarget(false);
    Label("Num", &cell->transform(), "", {0.0f, -60.0f}, {130.0f, 50.0f}, 30);
    // The template itself must not show up as an empty reward.
    cell->gameObject().SetActive(false);
    panel->itemInfo = &cell->gameObject();
    GameObject* block = nullptr;
    panel->adBtn = AdBlock(t, "video_Offline", Text(2600), {0.0f, -300.0f}, block);
    engine::Button* take =
        ClickBtn("GetBtn", t, Text(20), {0.0f, -440.0f}, panel, [](OfflinePanel& p) { p.OnGetBtn(); });
    // The panel gets the object rather than the Button, so the whole button can be shown or
    // hidden.
    panel->btn = &take->gameObject();
}

// ---- shop

GameObject* ChestView(ShopPanel::Chest& c, engine::Transform* parent, const char* name, Vector2 pos, Color color) {
    engine::Image* bg = Box(name, parent, {460.0f, 900.0f}, pos, kCell);
    engine::Transform* t = &bg->transform();
    // The object name also picks the caption: "GoldBox" gets the gold title and any other name the
    // silver one, so renaming a card can change its text.
    Label("Name", t, std::string(name) == "GoldBox" ? Text(3850) : Text(3847), {0.0f, 390.0f},
          {440.0f, 70.0f}, 38);
    engine::Image* art = Box("Chest", t, {260.0f, 220.0f}, {0.0f, 200.0f}, color);
    art->SetRaycastTarget(false);
    engine::Image* glow = Box("Particle", t, {300.0f, 40.0f}, {0.0f, 70.0f}, Color(1.0f, 0.9f, 0.5f, 0.4f));
    glow->SetRaycastTarget(false);
    c.particle = &glow->gameObject();
    Label("StockLabel", t, Text(2604), {-90.0f, 10.0f}, {220.0f, 60.0f}, 32);
    c.stockText = Label("Stock", t, "0", {110.0f, 10.0f}, {160.0f, 60.0f}, 36);
    // Makes a key button and a diamond button of the same size in the same spot, so only one of
    // the two should be active at a time. No click is attached here; the buttons are handed over
    // through the references.
    auto pair = [&](const char* keyName, const char* dmdName, float y, engine::Ref<engine::Button>& key,
                    engine::Ref<engine::Text>& keyText, engine::Ref<engine::Button>& dmd, engine::Ref<engine::Text>& dmdText,
                    const std::string& label) {
        engine::Button* k = Btn(keyName, t, "", {0.0f, y}, {400.0f, 120.0f});
        keyText = BtnLabel("Cost", &k->transform(), "", {0.0f, 0.0f}, {380.0f, 110.0f}, 34);
        BtnLabel("What", &k->transform(), label, {0.0f, 40.0f}, {380.0f, 40.0f}, 26);
        key = k;
        engine::Button* d = Btn(dmdName, t, "", {0.0f, y}, {400.0f, 120.0f});
        dmdText = BtnLabel("Cost", &d->transform(), "", {0.0f, -10.0f}, {380.0f, 90.0f}, 34);
        // The diamond caption is a format text that takes the same label as the key button, so the
        // wording of one and ten openings is kept in one place.
        BtnLabel("What", &d->transform(), TextFormat::Format(Text(2687), label), {0.0f, 40.0f}, {380.0f, 40.0f}, 24);
        dmd = d;
    };
    // The single pair sits at -150 and the ten pair at -320; with a height of 120 that leaves 50
    // between them.
    pair("BuyBtn", "DmdBuyBtn", -150.0f, c.buyBtn, c.costText, c.dmdBuyBtn, c.dmdBuyText, Text(2605));
    pair("TenBuyBtn", "Dmd10BuyBtn", -320.0f, c.tenBuyBtn, c.tenCostText, c.dmd10BuyBtn, c.dmd10BuyText, Text(2606));
    return &bg->gameObject();
}

// Builds a gift or subscription row. The kind decides its right side: 15 is claimed through
// adverts, any other kind has a buy button. The references of the other branch stay unset, so code
// that handles rows of both sorts has to check them.
ShopPanelGiftBagItem* GiftRow(engine::Transform* list, const char* name, int configId, int kind, std::string title) {
    engine::Image* row = Box(name, list, {940.0f, 170.0f}, {}, kCell);
    auto* item = row->gameObject().AddComponent<ShopPanelGiftBagItem>();
    item->m_configID = configId;
    item->m_itemType = kind;
    Label("Title", &row->transform(), std::move(title), {-220.0f, 0.0f}, {480.0f, 80.0f}, 38);
    ClickBtn("Info", &row->transform(), "?", {40.0f, 0.0f}, item, [](ShopPanelGiftBagItem& r) { r.OnShowTips(); },
             {80.0f, 80.0f});
    if (kind == 15) {
        engine::Button* claim = Btn("Claim", &row->transform(), Text(20), {300.0f, 0.0f}, {300.0f, 110.0f});
        // Sits on the row, not on the claim button it refers to, so it stays active even while
        // that button is switched off.
        auto* plus = row->gameObject().AddComponent<AdPlusShopGift>();
        plus->adID = "video_ShopGift";
        plus->noAdTrans = &claim->gameObject();
        OnClick(claim, plus, [](AdPlusShopGift& p) { p.OnNoAd(); });
        plus->tipsText = Label("Cd", &row->transform(), "", {300.0f, -65.0f}, {300.0f, 40.0f}, 26);
        item->m_adPlus = plus;
    } else {
        engine::Button* buy = Btn("BuyBtn", &row->transform(), "", {300.0f, 0.0f}, {300.0f, 110.0f});
        item->m_buyBtn = buy;
        item->m_buyInfo = BtnLabel("BuyInfo", &buy->transform(), "", {}, {290.0f, 100.0f}, 32);
    }
    return item;
}

// Header i belongs to view i: the captions, headerBtns, scrollViews and the sections filled below
// all follow one order, which is gifts, subscriptions, chests, the shop page and diamonds. Moving
// a tab means moving it in each of them.
void BuildShop(GameObject& root) {
    auto* panel = AddPanel<ShopPanel>(root);
    // The item ids of the keys that open the silver and the gold chest.
    panel->silveryBox.keyId = 304;
    panel->goldBox.keyId = 305;
    // Diamond openings are paid: one and ten of each chest.
    panel->silveryBox.dmdCost = 60;
    // Ten openings cost as much as nine single ones: 9 x 60 = 540 here and 9 x 260 = 2340 for
    // gold.
    panel->silveryBox.dmd10Cost = 540;
    panel->goldBox.dmdCost = 260;
    panel->goldBox.dmd10Cost = 2340;
    engine::Transform* t = PanelBox(root, {1040.0f, 1800.0f});
    Label("Title", t, Text(2319), {-200.0f, 830.0f}, {500.0f, 90.0f}, 56);
    Label("DiamondLabel", t, Text(2610), {200.0f, 830.0f}, {300.0f, 60.0f}, 30);
    panel->diamond = Label("Diamond", t, "0", {380.0f, 830.0f}, {160.0f, 60.0f}, 36);
    const std::string tabs[] = {Text(2607), Text(3861), Text(2609), Text(2608), Text(2610)};
    for (int i = 0; i < 5; ++i) {
        // The centres run from -416 to 416 in steps of 208, which puts the third header in the
        // middle and leaves 8 between buttons 200 wide.
        engine::Button* h = Btn(("Header" + std::to_string(i)).c_str(), t, "", {-416.0f + 208.0f * i, 720.0f}, {200.0f, 100.0f});
        // The chosen and the unchosen look lie on top of each other, each with its own caption,
        // and both start active. Neither they nor the dot may catch touches, or the header beneath
        // would not get its press.
        engine::Image* on = Box("Enable", &h->transform(), {200.0f, 100.0f}, {}, kGreen);
        on->SetRaycastTarget(false);
        Label("Text", &on->transform(), tabs[i], {}, {190.0f, 90.0f}, 26);
        engine::Image* off = Box("Disable", &h->transform(), {200.0f, 100.0f}, {}, kCell);
        off->SetRaycastTarget(false);
        Label("Text", &off->transform(), tabs[i], {}, {190.0f, 90.0f}, 26);
        engine::Image* dot = Box("Red Dot", &h->transform(), {30.0f, 30.0f}, {85.0f, 35.0f}, Color(0.9f, 0.15f, 0.15f, 1.0f));
        dot->SetRaycastTarget(false);
        // Copied into the handler, because a capture by reference would dangle once this turn of
        // the loop ends. The tap passes the button itself, not its index, and the panel holds the
        // same headers in headerBtns to match it against.
        engine::Ref<engine::Button> hb(h);
        OnClick(h, panel, [hb](ShopPanel& p) { p.OnHeaderTap(hb.Get()); });
        panel->headerBtns.emplace_back(&h->transform());
    }
    std::vector<engine::Transform*> views;
    for (int i = 0; i < 5; ++i) {
        // The five views have the same place and size, so they overlap until only one is left
        // active.
        GameObject* v = Node(("View" + std::to_string(i)).c_str(), t, {1000.0f, 1500.0f}, {0.0f, -60.0f});
        views.push_back(&v->transform());
        panel->scrollViews.emplace_back(&v->transform());
    }
    // Gifts.
    engine::Transform* gifts = List("Rows", views[0], {1000.0f, 1400.0f}, {0.0f, 0.0f}, 20.0f);
    // The first number is the store row and the second the kind. The battle pass has row 15 but
    // kind 5; it is the advert gift, row 22, whose kind 15 takes the advert branch in GiftRow.
    panel->giftBagItems.emplace_back(GiftRow(gifts, "BattlePass", 15, 5, Text(3853)));
    panel->giftBagItems.emplace_back(GiftRow(gifts, "WeekCard", 16, 6, Text(3856)));
    panel->giftBagItems.emplace_back(GiftRow(gifts, "MonthCard", 17, 7, Text(3859)));
    panel->giftBagItems.emplace_back(GiftRow(gifts, "AdGift", 22, 15, Text(2611)));
    // Subscriptions.
    engine::Transform* subs = List("Rows", views[1], {1000.0f, 1400.0f}, {0.0f, 0.0f}, 20.0f);
    // Kinds 8 to 11 all get the ordinary buy button.
    panel->subsItems.emplace_back(GiftRow(subs, "SubsBasic", 18, 8, Text(3861)));
    panel->subsItems.emplace_back(GiftRow(subs, "SubsPremium", 19, 9, Text(3864)));
    panel->subsItems.emplace_back(GiftRow(subs, "FingerDay", 20, 10, Text(3867)));
    panel->subsItems.emplace_back(GiftRow(subs, "FingerForever", 21, 11, Text(3870)));
    // Key chests.
    ChestView(panel->silveryBox, views[2], "SilveryBox", {-240.0f, 200.0f}, Color(0.75f, 0.75f, 0.8f, 1.0f));
    ChestView(panel->goldBox, views[2], "GoldBox", {240.0f, 200.0f}, Color(0.95f, 0.75f, 0.25f, 1.0f));
    // Added after both chest cards, so it is drawn over them.
    GameObject* opening = Node("OpenBoxNode", views[2], {1000.0f, 1500.0f});
    // Unlike the decorations it keeps catching touches, so the buy buttons beneath cannot be
    // pressed through it while an opening is shown.
    engine::Image* shade = Box("Shade", &opening->transform(), {1000.0f, 1500.0f}, {}, Color(0, 0, 0, 0.7f));
    (void)shade;
    Label("Opening", &opening->transform(), Text(2612), {0.0f, -300.0f}, {800.0f, 80.0f}, 44);
    // Both chest pictures share the centre; the panel holds each of them so that the one being
    // opened can be shown alone.
    panel->openSilveryBox = &Box("Silvery", &opening->transform(), {320.0f, 260.0f}, {}, Color(0.75f, 0.75f, 0.8f, 1.0f))->gameObject();
    panel->openGoldBox = &Box("Gold", &opening->transform(), {320.0f, 260.0f}, {}, Color(0.95f, 0.75f, 0.25f, 1.0f))->gameObject();
    opening->SetActive(false);
    panel->openBoxNode = opening;
    // The shop page: reborn bonus cells, then diamond boxes.
    engine::Image* page = Box("Page", views[3], {1000.0f, 1480.0f}, {}, Color(0.12f, 0.11f, 0.1f, 1.0f));
    // Cuts off the cells that scroll beyond the page, as the content is taller than the 1480
    // visible.
    page->gameObject().AddComponent<engine::Mask>();
    auto* scroll = page->gameObject().AddComponent<engine::ScrollRect>();
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The width of 0 is added to the stretch between the left and right anchors set below, so the
    // content is as wide as the page. With anchors and pivot at the top, it starts at the first
    // row and extends downwards.
    GameObject* content = Node("Content", &page->transform(), {0.0f, 3200.0f});
    Rt(content).SetAnchorMin({0.0f, 1.0f});
    Rt(content).SetAnchorMax({1.0f, 1.0f});
    Rt(content).SetPivot({0.5f, 1.0f});
    // Two columns take 2 x 470 + 20 = 960 of the 1000 width. Ten rows with their gaps take 3180 of
    // the 3200 height, so a longer list needs taller content.
    Grid(content, {470.0f, 300.0f}, {20.0f, 20.0f}, 2);
    scroll->SetContent(&Rt(content));
    {
        // Template for a reborn bonus. It shares the grid with the boxes, so both cells are built
        // at the grid's size of 470 x 300.
        engine::Image* cell = Box("BuffCell", &content->transform(), {470.0f, 300.0f}, {}, kCell);
        auto* c = cell->gameObject().AddComponent<ShopPanelBuffItem>();
        c->iconImage = Box("Icon", &cell->transform(), {110.0f, 110.0f}, {-160.0f, 60.0f}, Color::white);
        c->nameText = Label("Name", &cell->transform(), "", {60.0f, 100.0f}, {330.0f, 50.0f}, 32);
        c->levelText = Label("Level", &cell->transform(), "", {60.0f, 45.0f}, {330.0f, 50.0f}, 30);
        c->tipsText = Label("Tips", &cell->transform(), "", {0.0f, -30.0f}, {450.0f, 70.0f}, 26);
        engine::Button* b = Btn("BuyBtn", &cell->transform(), "", {0.0f, -105.0f}, {260.0f, 80.0f});
        c->buyCount = BtnLabel("Price", &b->transform(), "", {}, {250.0f, 70.0f}, 32);
        c->buyBtn = b;
        // The handler is bound to the cell's component, so a press concerns the item of that cell
        // and not the panel as a whole.
        OnClick(b, c, [](ShopPanelBuffItem& i) { i.OnBuy(); });
        cell->gameObject().SetActive(false);
        panel->cellTemplate_BUFF = &cell->gameObject();
    }
    {
        engine::Image* cell = Box("BoxCell", &content->transform(), {470.0f, 300.0f}, {}, kCell);
        auto* c = cell->gameObject().AddComponent<ShopPanelBoxItem>();
        c->iconImage = Box("Icon", &cell->transform(), {110.0f, 110.0f}, {-160.0f, 60.0f}, Color::white);
        c->nameText = Label("Name", &cell->transform(), "", {60.0f, 90.0f}, {330.0f, 60.0f}, 32);
        c->tipsText = Label("Tips", &cell->transform(), "", {0.0f, -20.0f}, {450.0f, 60.0f}, 26);
        // The doubling badge is kept as an object, to be switched on or off as a whole.
        c->reward2xTrans = &Label("x2", &cell->transform(), "x2", {190.0f, 120.0f}, {80.0f, 50.0f}, 34)->gameObject();
        engine::Button* b = Btn("BuyBtn", &cell->transform(), "", {0.0f, -105.0f}, {260.0f, 80.0f});
        c->buyCount = BtnLabel("Price", &b->transform(), "", {}, {250.0f, 70.0f}, 32);
        c->buyBtn = b;
        OnClick(b, c, [](ShopPanelBoxItem& i) { i.OnBuy(); });
        ClickBtn("Info", &cell->transform(), "?", {190.0f, 40.0f}, c, [](ShopPanelBoxItem& i) { i.OnShowTips(); },
                 {60.0f, 60.0f});
        cell->gameObject().SetActive(false);
        panel->cellTemplate_BOX = &cell->gameObject();
    }
    // Diamonds, keys and cream for watched adverts, a few purchases a day.
    {
        engine::Transform* rows = List("Rows", views[4], {1000.0f, 1400.0f}, {0.0f, 0.0f}, 16.0f);
        engine::Image* cell = Box("ItemCell", rows, {940.0f, 190.0f}, {}, kCell);
        auto* c = cell->gameObject().AddComponent<ShopPanelItem>();
        engine::Transform* ct = &cell->transform();
        c->iconImage = Box("Icon", ct, {130.0f, 130.0f}, {-380.0f, 0.0f}, Color::white);
        c->nameText = Label("Name", ct, "", {-120.0f, 40.0f}, {380.0f, 60.0f}, 34);
        c->tipsText = Label("Tips", ct, "", {-120.0f, -35.0f}, {380.0f, 60.0f}, 26);
        // The diamond button and the advert button lie in the same spot. An advert row shows only
        // the second, a diamond-priced row is bought with the first.
        engine::Button* buy = Btn("BuyBtn", ct, "", {300.0f, 0.0f}, {300.0f, 120.0f});
        c->buyCount = BtnLabel("Price", &buy->transform(), "", {}, {290.0f, 110.0f}, 32);
        c->buyBtn = buy;
        OnClick(buy, c, [](ShopPanelItem& i) { i.OnBuy(); });
        engine::Button* ad = Btn("AdBtn", ct, "", {300.0f, 0.0f}, {300.0f, 120.0f});
        // The counter lives on the advert button's own object, so hiding the button hides its
        // counter as well.
        auto* counter = ad->gameObject().AddComponent<ShopButton>();
        counter->adBtn = ad;
        c->adBuyText = BtnLabel("Watch", &ad->transform(), "", {0.0f, 22.0f}, {290.0f, 50.0f}, 28);
        counter->timesInfo = BtnLabel("Times", &ad->transform(), "", {0.0f, -28.0f}, {290.0f, 50.0f}, 30);
        OnClick(ad, counter, [](ShopButton& b) { b.OnAdBtn(); });
        // Covers the advert button's place but is a child of the cell, so it can be shown whether
        // or not that button is active. It starts hidden and is switched through the counter's no
        // reference.
        engine::Text* soldOut = Label("SoldOut", ct, Text(2613), {300.0f, 0.0f}, {300.0f, 120.0f}, 32);
        soldOut->gameObject().SetActive(false);
        counter->no = &soldOut->gameObject();
        // Ties the row to its counter: the counter adds up the adverts, and the row grants the
        // goods once a purchase is complete.
        c->adBuyBtn = counter;
        cell->gameObject().SetActive(false);
        panel->cellTemplate_ITEM = &cell->gameObject();
    }
    CloseBtn(t, panel, {470.0f, 840.0f});
}

// Title and text both start empty, so one panel serves for any tip.
void BuildShopTips(GameObject& root) {
    auto* panel = AddPanel<ShopTipsPanel>(root);
    engine::Transform* t = PanelBox(root, {860.0f, 600.0f});
    panel->titleText = Label("Title", t, "", {0.0f, 220.0f}, {800.0f, 80.0f}, 46);
    panel->tipsText = Label("Tips", t, "", {0.0f, 0.0f}, {800.0f, 300.0f}, 34);
    CloseBtn(t, panel, {380.0f, 250.0f});
}

// ---- reborn

void BuildReborn(GameObject& root) {
    auto* panel = AddPanel<RebornPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1700.0f});
    Label("Title", t, Text(2314), {0.0f, 780.0f}, {900.0f, 90.0f}, 56);
    Label("DiamondLabel", t, Text(2610), {250.0f, 690.0f}, {300.0f, 60.0f}, 30);
    panel->diamondShow = Label("Diamond", t, "0", {420.0f, 690.0f}, {140.0f, 60.0f}, 34);
    Label("RewardLabel", t, Text(2614), {-200.0f, 600.0f}, {400.0f, 60.0f}, 36);
    panel->rebornShow = Label("Reward", t, "0", {150.0f, 600.0f}, {300.0f, 70.0f}, 48);
    panel->rebornShow2 = Label("Reward2", t, "0", {150.0f, 530.0f}, {300.0f, 50.0f}, 30);
    // A small empty node near the reward labels that only marks where effects are attached.
    panel->effectRoot = &Node("EffectRoot", t, {10.0f, 10.0f}, {0.0f, 560.0f})->transform();
    panel->rebornBtn = ClickBtn("RebornBtn", t, Text(2314), {-230.0f, 420.0f}, panel,
                                [](RebornPanel& p) { p.OnReborn(); }, {380.0f, 120.0f});
    // AdBlock needs somewhere to put its block; this panel keeps just the button it returns.
    GameObject* block = nullptr;
    panel->adBtn = AdBlock(t, "video_Reborn", Text(2601), {230.0f, 420.0f}, block);
    panel->adText = Label("AdText", t, "", {230.0f, 330.0f}, {440.0f, 50.0f}, 26);
    ClickBtn("TipsBtn", t, "?", {-440.0f, 780.0f}, panel, [](RebornPanel& p) { p.OnOpenTips(); }, {90.0f, 90.0f});
    // Starts out below the bonus list, which is created later; the end of this builder moves it to
    // the front.
    engine::Image* tips = Box("Tips", t, {900.0f, 500.0f}, {0.0f, 200.0f}, Color(0.05f, 0.05f, 0.05f, 0.95f));
    Label("Text", &tips->transform(), Text(2615),
          {0.0f, 40.0f}, {860.0f, 300.0f}, 32);
    ClickBtn("Close", &tips->transform(), Text(2644), {0.0f, -180.0f}, panel, [](RebornPanel& p) { p.OnCloseTips(); },
             {200.0f, 90.0f});
    panel->tips = &tips->gameObject();
    // Eight rows take 8 x 110 + 7 x 10 = 950 of the 1000 height; a ninth would run past the end.
    engine::Transform* list = List("Bonuses", t, {960.0f, 1000.0f}, {0.0f, -300.0f}, 10.0f);
    engine::Image* cell = Box("BonusCell", list, {940.0f, 110.0f}, {}, kCell);
    auto* item = cell->gameObject().AddComponent<RebornItem>();
    item->icon = Box("Icon", &cell->transform(), {90.0f, 90.0f}, {-400.0f, 0.0f}, Color::white);
    item->buffName = Label("Name", &cell->transform(), "", {-150.0f, 0.0f}, {380.0f, 60.0f}, 32);
    item->level = Label("Level", &cell->transform(), "", {150.0f, 0.0f}, {200.0f, 60.0f}, 30);
    item->gold = Label("Price", &cell->transform(), "", {340.0f, 0.0f}, {160.0f, 60.0f}, 30);
    engine::Image* mark = Box("Tip", &cell->transform(), {24.0f, 24.0f}, {445.0f, 35.0f}, Color(0.9f, 0.15f, 0.15f, 1.0f));
    // The mark lies on the row, which is itself the button, so it must let the press through.
    mark->SetRaycastTarget(false);
    item->tip = &mark->gameObject();
    // The whole row is pressed, so the button goes on the cell's own object instead of on a child.
    OnClick(cell->gameObject().AddComponent<engine::Button>(), item, [](RebornItem& i) { i.OnClick(); });
    cell->gameObject().SetActive(false);
    panel->templateCell = &cell->gameObject();
    // Has to follow the creation of the list, or the bonus rows would be drawn over the tips. The
    // panel's close button is added after it and so stays on top.
    tips->transform().SetAsLastSibling();
    tips->gameObject().SetActive(false);
    CloseBtn(t, panel, {450.0f, 790.0f});
}

void BuildRebornTips(GameObject& root) {
    auto* panel = AddPanel<RebornTipsPanel>(root);
    engine::Transform* t = PanelBox(root, {860.0f, 800.0f});
    panel->icon = Box("Icon", t, {160.0f, 160.0f}, {0.0f, 230.0f}, Color::white);
    panel->title = Label("Title", t, "", {0.0f, 110.0f}, {800.0f, 70.0f}, 42);
    panel->level = Label("Level", t, "", {0.0f, 40.0f}, {800.0f, 60.0f}, 34);
    panel->tip = Label("Tip", t, "", {0.0f, -60.0f}, {800.0f, 120.0f}, 32);
    engine::Button* b = Btn("Btn", t, "", {0.0f, -260.0f}, {360.0f, 120.0f});
    // The unlock and the upgrade caption share one place on one button, above a common price. Both
    // start active, and the panel holds each so that just one is left showing.
    panel->unlockObj = &BtnLabel("Unlock", &b->transform(), Text(2301), {0.0f, 25.0f}, {340.0f, 50.0f}, 30)->gameObject();
    panel->upgradeObj = &BtnLabel("Upgrade", &b->transform(), Text(2300), {0.0f, 25.0f}, {340.0f, 50.0f}, 30)->gameObject();
    panel->gold = BtnLabel("Price", &b->transform(), "", {0.0f, -25.0f}, {340.0f, 50.0f}, 30);
    panel->btn = b;
    // One handler serves unlocking and upgrading alike, so it is the panel that has to tell which
    // of them applies.
    OnClick(b, panel, [](RebornTipsPanel& p) { p.OnClick(); });
    CloseBtn(t, panel, {380.0f, 350.0f});
}

}  // namespace

namespace StorePanels {

// Stores the builders without running them, so no widget exists until a template is asked for. The
// panel name is appended directly to uiPath, which must therefore already end in its separator. A
// new panel needs both a builder above and a line here.
void Register(std::string_view uiPath) {
    const std::string p(uiPath);
    engine::Templates::Register(p + "OfflinePanel", &BuildOffline);
    engine::Templates::Register(p + "ShopPanel", &BuildShop);
    engine::Templates::Register(p + "ShopTipsPanel", &BuildShopTips);
    engine::Templates::Register(p + "RebornPanel", &BuildReborn);
    engine::Templates::Register(p + "RebornTipsPanel", &BuildRebornTips);
}

}  // namespace StorePanels
