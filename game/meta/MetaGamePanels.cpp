/*
 * Each Build function here turns an empty root object into one finished panel: it adds the panel
 * component, builds the boxes, labels and buttons under it, and stores the created parts in the
 * component's fields. Input then flows the other way, from a button or slider through a small
 * lambda into a method of that panel. Register hands the builders to engine::Templates by address,
 * so no panel is built at that moment. BuildFusion reads the item table when it runs, so the
 * configuration has to be loaded before that panel is requested, not before registration.
 */
#include "meta/MetaGamePanels.h"

#include <string>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/BPRewardPanel.h"
#include "meta/BagPanel.h"
#include "meta/ExchangePanel.h"
#include "meta/FusionPanel.h"
#include "meta/RankPanel.h"
#include "meta/SignPanel.h"
#include "meta/TaskPanel.h"
#include "meta/UseAndSalePanel.h"
#include "screens/QualityIcon.h"
#include "framework/text/TextFormat.h"
#include "screens/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace ScreenKit;

namespace {


// Returns the object rather than the Text because callers keep a mark as something to switch on
// and off as a whole, not as text to rewrite.
GameObject* Mark(const char* name, engine::Transform* parent, std::string text, Vector2 pos, Color color) {
    engine::Text* t = Label(name, parent, std::move(text), pos, {200.0f, 60.0f}, 36);
    t->SetColor(color);
    return &t->gameObject();
}

// A badge for the corner of a button. It takes no raycasts, so a press on the dot still reaches
// the button below it.
GameObject* RedDot(engine::Transform* parent, Vector2 pos) {
    engine::Image* d = Box("RedDot", parent, {36.0f, 36.0f}, pos, Color(0.9f, 0.15f, 0.15f, 1.0f));
    d->SetRaycastTarget(false);
    return &d->gameObject();
}

// A vertical scroll list in box; returns its content (laid out top-down).
engine::RectTransform* ScrollList(engine::Transform* box, Vector2 size, Vector2 pos, float spacing) {
    // The view is the fixed window and the content inside it is what moves. Mask cuts off rows
    // outside the window, and the clamped movement stops the content at its ends instead of
    // letting it overshoot.
    engine::Image* view = Box("List", box, size, pos, Color(0.12f, 0.11f, 0.1f, 1.0f));
    view->gameObject().AddComponent<engine::Mask>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = UiFactory::CreateObject("Content", &view->transform());
    engine::RectTransform& c = Rt(content);
    // The anchors span the view's top edge and the pivot sits on that edge, so when the content
    // gets taller it grows downwards and the first row stays at the top.
    c.SetAnchorMin({0.0f, 1.0f});
    c.SetAnchorMax({1.0f, 1.0f});
    c.SetPivot({0.5f, 1.0f});
    // With the anchors stretched sideways, a width delta of 0 means exactly as wide as the view.
    // The height starts at one view height.
    c.SetSizeDelta({0.0f, size.y});
    c.SetAnchoredPosition({0.0f, 0.0f});
    Column(content, spacing);
    scroll->SetContent(&c);
    return &c;
}

// ---- sign-in

SignItem* SignCell(engine::Transform* parent, int day, Vector2 pos) {
    // Builds one day of the sign-in grid with room for two rewards, each an icon with a count
    // under it. The item starts without pictures or counts; only the day number and the check text
    // are filled in here.
    engine::Image* bg = Box(("Day" + std::to_string(day)).c_str(), parent, {220.0f, 300.0f}, pos, kCell);
    auto* item = bg->gameObject().AddComponent<SignItem>();
    item->day = day;
    Label("Day", &bg->transform(), TextFormat::Format(Text(2681), day), {0.0f, 115.0f}, {200.0f, 50.0f}, 34);
    engine::Image* icon = UiFactory::CreateImage("icon", &bg->transform());
    icon->rectTransform().SetSizeDelta({120.0f, 120.0f});
    // The two icons share the cell's width of 220: the first covers x -100 to 20 and the second,
    // at 55 and 90 wide, covers 10 to 100. They overlap by 10 units, so widening either one hides
    // more of the other.
    icon->rectTransform().SetAnchoredPosition({-40.0f, 10.0f});
    icon->SetRaycastTarget(false);
    item->icon = icon;
    item->num = Label("num", &bg->transform(), "", {-40.0f, -80.0f}, {110.0f, 50.0f}, 32);
    engine::Image* icon2 = UiFactory::CreateImage("icon2", &bg->transform());
    icon2->rectTransform().SetSizeDelta({90.0f, 90.0f});
    icon2->rectTransform().SetAnchoredPosition({55.0f, 10.0f});
    icon2->SetRaycastTarget(false);
    item->icon2 = icon2;
    item->num2 = Label("num2", &bg->transform(), "", {55.0f, -80.0f}, {100.0f, 50.0f}, 30);
    item->check = Mark("check", &bg->transform(), Text(2682), {0.0f, -125.0f}, Color(0.5f, 1.0f, 0.4f, 1.0f));
    // The background image is the button's graphic, which makes the whole cell clickable. The
    // icons have raycasts switched off above for the same reason.
    auto* b = bg->gameObject().AddComponent<engine::Button>();
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    OnClick(b, item, [](SignItem& i) { i.OnClick(); });
    return item;
}

// Builds both weeks of cells in the same place, and likewise puts GetBtn and ClsBtn at the same
// position. All four stay active here, so whatever shows the panel has to choose one of each pair
// through the stored fields.
void BuildSign(GameObject& root) {
    auto* panel = AddPanel<SignPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1200.0f});
    Label("Title", t, Text(2617), {0.0f, 520.0f}, {900.0f, 100.0f}, 56);
    // Builds one grid and appends its cells in day order, so in a list that starts empty day d is
    // found at index d - 1. The list is passed by reference because the same code fills items and
    // normalItems.
    auto week = [&](const char* name, std::vector<engine::Ref<SignItem>>& cells) {
        GameObject* rootCells = UiFactory::CreateObject(name, t);
        Rt(rootCells).SetSizeDelta({960.0f, 700.0f});
        Rt(rootCells).SetAnchoredPosition({0.0f, 80.0f});
        for (int d = 1; d <= SignPanel::kFirstWeek; ++d) {
            // Days count from 1, so they are shifted to 0 before the split into rows of four: day
            // 4 gives row 0, column 3, and day 5 gives row 1, column 0.
            const int row = (d - 1) / 4;
            const int col = (d - 1) % 4;
            // The second row is laid out as three cells, so the grid is made for seven days. A
            // larger kFirstWeek would need new row arithmetic here.
            const int inRow = row == 0 ? 4 : 3;
            // Centres each row on x 0 with a step of 235. Day 1 gets (0 - 1.5) * 235 = -352.5,
            // while day 5, first in the row of three, gets (0 - 1) * 235 = -235.
            const Vector2 pos{(static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.0f) * 235.0f,
                              row == 0 ? 170.0f : -170.0f};
            cells.emplace_back(SignCell(&rootCells->transform(), d, pos));
        }
        return &rootCells->transform();
    };
    panel->itemsRoot = week("FirstWeek", panel->items);
    panel->normalItemsRoot = week("Week", panel->normalItems);
    panel->getBtn = ClickBtn("GetBtn", t, Text(20), {0.0f, -430.0f}, panel, [](SignPanel& p) { p.OnGetReward(); },
                             {360.0f, 120.0f});
    panel->clsBtn =
        ClickBtn("ClsBtn", t, Text(2329), {0.0f, -430.0f}, panel, [](SignPanel& p) { p.Close(); }, {360.0f, 120.0f});
    CloseBtn(t, panel, {440.0f, 540.0f});
}

// ---- tasks

void BuildTask(GameObject& root) {
    // Builds two tabs over one scrolling list. Both tabs call into the same panel and there is
    // only one list, so switching tabs means refilling it, not swapping containers.
    auto* panel = AddPanel<TaskPanel>(root);
    engine::Transform* t = PanelBox(root, {1020.0f, 1600.0f});
    Label("Title", t, Text(2321), {0.0f, 730.0f}, {900.0f, 90.0f}, 56);
    // Makes a tab from an invisible button with two full-size faces, On in gold and Off in the
    // cell colour. The label is repeated inside each face, so toggling one face switches
    // background and text colour together.
    auto tab = [&](const char* name, const std::string& label, float x) {
        // Fully transparent but still the click target: the On and Off faces ignore raycasts, so
        // the tab responds whichever of them is showing.
        engine::Image* bg = Box(name, t, {420.0f, 110.0f}, {x, 610.0f}, Color(0, 0, 0, 0));
        auto* b = bg->gameObject().AddComponent<engine::Button>();
        b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
        engine::Image* on = Box("On", &bg->transform(), {420.0f, 110.0f}, {}, kGold);
        on->SetRaycastTarget(false);
        Label("Label", &on->transform(), label, {}, {400.0f, 100.0f}, 40)->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
        engine::Image* off = Box("Off", &bg->transform(), {420.0f, 110.0f}, {}, kCell);
        off->SetRaycastTarget(false);
        Label("Label", &off->transform(), label, {}, {400.0f, 100.0f}, 40);
        return b;
    };
    panel->daily_btn = tab("DailyBtn", Text(2618), -220.0f);
    panel->achievement_btn = tab("AchievementBtn", Text(2619), 220.0f);
    OnClick(panel->daily_btn.Get(), panel, [](TaskPanel& p) { p.OnDaily(); });
    OnClick(panel->achievement_btn.Get(), panel, [](TaskPanel& p) { p.OnAchievenment(); });
    // Added after the faces, so the dot is the last child of the tab and lies over both. At (195,
    // 40) on a 420 by 110 tab, a 36-unit dot sticks out of the top right corner by 3 units.
    panel->daily_red_point = RedDot(&panel->daily_btn->transform(), {195.0f, 40.0f});
    panel->achievement_red_point = RedDot(&panel->achievement_btn->transform(), {195.0f, 40.0f});

    engine::RectTransform* content = ScrollList(t, {980.0f, 1320.0f}, {0.0f, -110.0f}, 14.0f);
    // Only one task row is built, and it goes to the panel through the field daily. Its texts stay
    // empty and its image unset until a task is put into it.
    engine::Image* cell = Box("Task", content, {950.0f, 170.0f}, {}, kCell);
    auto* item = cell->gameObject().AddComponent<TaskDailyItem>();
    engine::Transform* ct = &cell->transform();
    engine::Image* icon = UiFactory::CreateImage("Icon", ct);
    icon->rectTransform().SetSizeDelta({120.0f, 120.0f});
    icon->rectTransform().SetAnchoredPosition({-395.0f, 0.0f});
    icon->SetRaycastTarget(false);
    item->task_img = icon;
    item->des = Label("Des", ct, "", {-80.0f, 35.0f}, {480.0f, 70.0f}, 34);
    item->des->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->all = Label("All", ct, "", {-80.0f, -35.0f}, {480.0f, 60.0f}, 32);
    item->all->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->diamond = Label("Diamond", ct, "", {210.0f, 0.0f}, {140.0f, 60.0f}, 36);
    engine::Button* btn = Btn("Btn", ct, "", {370.0f, 0.0f}, {190.0f, 100.0f});
    item->btn = btn;
    // Btn creates its own label, so the text component has to be looked up among the button's
    // children before the item can change the caption.
    item->btnText = btn->GetComponentInChildren<engine::Text>(true);
    OnClick(btn, item, [](TaskDailyItem& i) { i.OnTaskComplete(); });
    // Occupies the same spot as the button at (370, 0), so it begins hidden and is meant to
    // replace the button, not to appear beside it.
    item->complete_img = Mark("Complete", ct, Text(2620), {370.0f, 0.0f}, Color(0.6f, 0.6f, 0.6f, 1.0f));
    item->can_get_img = Mark("CanGet", ct, "", {370.0f, 60.0f}, Color(0.5f, 1.0f, 0.4f, 1.0f));
    item->complete_img->SetActive(false);
    panel->daily = item;
    CloseBtn(t, panel, {450.0f, 740.0f});
}

// ---- bag

BagPanelItem* BagCell(engine::Transform* parent) {
    // Builds one bag cell in layers from back to front: a transparent click area, the gold
    // selection, the icon, then the count. The order matters because the selection is a full
    // square and not a frame.
    engine::Image* bg = Box("Cell", parent, {180.0f, 180.0f}, {}, Color(0, 0, 0, 0));
    auto* cell = bg->gameObject().AddComponent<BagPanelItem>();
    // Larger than the icon that covers it, 186 against 170, so only a gold rim of 8 units remains
    // visible on each side.
    engine::Image* sel = Box("Selected", &bg->transform(), {186.0f, 186.0f}, {}, kGold);
    sel->SetRaycastTarget(false);
    cell->m_selected = &sel->gameObject();
    cell->m_icon = QualityIcon::Create("Icon", &bg->transform(), {170.0f, 170.0f});
    // A separate parent for the count, so it can be hidden without touching the icon or the
    // selection.
    GameObject* info = UiFactory::CreateObject("Info", &bg->transform());
    cell->m_info = info;
    cell->m_num = Label("Num", &info->transform(), "", {40.0f, -62.0f}, {100.0f, 44.0f}, 32);
    auto* b = bg->gameObject().AddComponent<engine::Button>();
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    OnClick(b, cell, [](BagPanelItem& c) { c.OnClick(); });
    return cell;
}

// Used for both the slot layer and the item layer, so that an item always lines up with the slot
// behind it. Change the cell size or spacing only here. The content is 1000 wide, which leaves
// room for at most five columns: 5 * 180 + 4 * 20 = 980.
engine::GridLayoutGroup* BagGrid(GameObject* go) {
    engine::GridLayoutGroup* g = Grid(go, {180.0f, 180.0f}, {20.0f, 20.0f}, BagPanel::k_column);
    g->childAlignment = engine::TextAnchor::UpperCenter;
    return g;
}

// Builds the bag with three page buttons and two grids on top of each other in one masked view:
// empty slots behind, items in front.
void BuildBag(GameObject& root) {
    auto* panel = AddPanel<BagPanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1760.0f});
    Label("Title", t, Text(2320), {0.0f, 810.0f}, {700.0f, 90.0f}, 56);
    Label("DiamondLabel", t, Text(2610), {-330.0f, 720.0f}, {300.0f, 60.0f}, 34);
    panel->m_diamondText = Label("Diamond", t, "", {-330.0f, 670.0f}, {300.0f, 60.0f}, 40);
    Label("CreamLabel", t, Text(3607), {0.0f, 720.0f}, {300.0f, 60.0f}, 34);
    panel->m_creamText = Label("Cream", t, "", {0.0f, 670.0f}, {300.0f, 60.0f}, 40);
    const std::string pages[3] = {Text(2621), Text(2622), Text(2623)};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = Btn(("Page" + std::to_string(i + 1)).c_str(), t, pages[i],
                                {(static_cast<float>(i) - 1.0f) * 330.0f, 580.0f}, {310.0f, 90.0f});
        // Pages are numbered from 1 here. The copy is captured by value because the handler runs
        // long after the loop variable is gone.
        const int page = i + 1;
        OnClick(b, panel, [page](BagPanel& p) { p.OnSelectPage(page); });
    }
    engine::Image* view = Box("Grid", t, {1000.0f, 1200.0f}, {0.0f, -70.0f}, Color(0.12f, 0.11f, 0.1f, 1.0f));
    view->gameObject().AddComponent<engine::Mask>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Pins a layer to the top centre of the view, 10 units below the edge. Both layers go through
    // this one lambda and so start aligned. The height of 0 is only a starting value; with the
    // pivot at the top, any height set later extends downwards.
    auto top = [](engine::RectTransform& c) {
        c.SetAnchorMin({0.5f, 1.0f});
        c.SetAnchorMax({0.5f, 1.0f});
        c.SetPivot({0.5f, 1.0f});
        c.SetSizeDelta({1000.0f, 0.0f});
        c.SetAnchoredPosition({0.0f, -10.0f});
    };
    // Created before the item layer so that the slots lie behind the items.
    GameObject* bgContent = UiFactory::CreateObject("BgContent", &view->transform());
    top(Rt(bgContent));
    BagGrid(bgContent);
    GameObject* itemContent = UiFactory::CreateObject("Items", &view->transform());
    top(Rt(itemContent));
    BagGrid(itemContent);
    // Only the item layer becomes the scroll content. The ScrollRect does not move the slot layer,
    // so anything that should keep the slots in step has to go through m_bgContent.
    scroll->SetContent(&Rt(itemContent));
    panel->m_bgContent = &Rt(bgContent);
    panel->m_itemContent = &Rt(itemContent);
    // One slot and one cell are built as patterns. Each sits under its own grid, so copies placed
    // beside it are arranged by that grid.
    panel->m_bg = &Box("Slot", &bgContent->transform(), {180.0f, 180.0f}, {}, kCell)->gameObject();
    panel->m_template = BagCell(&itemContent->transform());
    panel->m_fusionTip = Mark("FusionTip", t, Text(2624), {-250.0f, -770.0f}, Color(0.5f, 1.0f, 0.4f, 1.0f));
    panel->m_fusionBtn = ClickBtn("FusionBtn", t, Text(2625), {-250.0f, -830.0f}, panel,
                                  [](BagPanel& p) { p.OnFusionPanel(); }, {320.0f, 90.0f});
    ClickBtn("ExchangeBtn", t, Text(2627), {250.0f, -830.0f}, panel, [](BagPanel& p) { p.OnExchangePanel(); },
             {320.0f, 90.0f});
    CloseBtn(t, panel, {460.0f, 820.0f});
}

// Builds one popup for two actions. UseBtn stands directly in the box, while the controls for
// selling hang under the Sale object, so one switch on m_saleGroup shows or hides them all.
void BuildUseAndSale(GameObject& root) {
    auto* panel = AddPanel<UseAndSalePanel>(root);
    engine::Transform* t = PanelBox(root, {900.0f, 1000.0f}, {0.0f, -300.0f});
    panel->m_icon = QualityIcon::Create("Icon", t, {200.0f, 200.0f});
    Rt(panel->m_icon.Get()).SetAnchoredPosition({-280.0f, 330.0f});
    panel->m_name = Label("Name", t, "", {100.0f, 380.0f}, {560.0f, 70.0f}, 44);
    panel->m_haveInfo = Label("Have", t, "", {100.0f, 300.0f}, {560.0f, 60.0f}, 34);
    panel->m_info = Label("Info", t, "", {0.0f, 130.0f}, {820.0f, 180.0f}, 32);
    // Reaches down to y -360 while SaleBtn starts at -260, so the two overlap and should not be
    // visible together.
    panel->m_useBtn = ClickBtn("UseBtn", t, Text(2629), {0.0f, -300.0f}, panel, [](UseAndSalePanel& p) { p.OnSwipe(); },
                               {420.0f, 120.0f});
    GameObject* sale = UiFactory::CreateObject("Sale", t);
    panel->m_saleGroup = sale;
    engine::Transform* s = &sale->transform();
    ClickBtn("SubBtn", s, "-", {-340.0f, -60.0f}, panel, [](UseAndSalePanel& p) { p.OnSub(); }, {100.0f, 100.0f});
    engine::Slider* slider = Slider("Slider", s, {0.0f, -60.0f}, {520.0f, 50.0f});
    panel->m_slider = slider;
    // The listener holds a Ref and not the raw pointer: once the panel is destroyed, Get returns
    // null and the event is ignored.
    engine::Ref<UseAndSalePanel> self(panel);
    // The slider's new value is dropped, since OnNumChange takes no argument. The panel has
    // m_slider for reading it.
    slider->onValueChanged.Add([self](float) {
        if (UseAndSalePanel* p = self.Get()) p->OnNumChange();
    });
    ClickBtn("AddBtn", s, "+", {340.0f, -60.0f}, panel, [](UseAndSalePanel& p) { p.OnAdd(); }, {100.0f, 100.0f});
    ClickBtn("MaxBtn", s, Text(2683), {0.0f, -160.0f}, panel, [](UseAndSalePanel& p) { p.OnSetMax(); },
             {180.0f, 80.0f});
    panel->m_numInfo = Label("Num", s, "", {-250.0f, -160.0f}, {160.0f, 60.0f}, 38);
    panel->m_priceInfo = Label("Price", s, "", {250.0f, -160.0f}, {200.0f, 60.0f}, 38);
    ClickBtn("SaleBtn", s, Text(2630), {0.0f, -320.0f}, panel, [](UseAndSalePanel& p) { p.OnSale(); },
             {360.0f, 120.0f});
    CloseBtn(t, panel, {390.0f, 440.0f});
}

// ---- fusion and exchange

FusionPanelItem* FusionCell(const char* name, engine::Transform* parent, Vector2 pos, int role) {
    // Builds a cell for one of three roles: 0 is a selectable item of the page, 1 the piece that
    // is used up, 2 the result. Only role 0 has a visible background and a button; the other two
    // just display.
    engine::Image* bg = Box(name, parent, {200.0f, 250.0f}, pos, role == 0 ? kCell : Color(0, 0, 0, 0));
    auto* cell = bg->gameObject().AddComponent<FusionPanelItem>();
    cell->m_type = role;
    engine::Image* sel = Box("Selected", &bg->transform(), {210.0f, 260.0f}, {}, kGold);
    sel->SetRaycastTarget(false);
    sel->gameObject().SetActive(false);
    cell->m_selected = &sel->gameObject();
    cell->m_icon = QualityIcon::Create("Icon", &bg->transform(), {160.0f, 160.0f});
    Rt(cell->m_icon.Get()).SetAnchoredPosition({0.0f, 30.0f});
    cell->m_info = Label("Name", &bg->transform(), "", {0.0f, -85.0f}, {200.0f, 50.0f}, 26);
    // The badge differs by role. For role 0 it is a "!" in the top right corner at (75, 100); for
    // roles 1 and 2 it is a wide, still empty line at y -135, below the name, for a count.
    GameObject* badge = UiFactory::CreateObject("Badge", &bg->transform());
    cell->m_num = Label("Num", &badge->transform(), role == 0 ? "!" : "", {role == 0 ? 75.0f : 0.0f, role == 0 ? 100.0f : -135.0f},
                        {role == 0 ? 40.0f : 220.0f, 50.0f}, 34);
    // Rich text lets the count carry markup, for example to colour a part of it.
    cell->m_num->SetSupportRichText(true);
    if (role == 0) {
        auto* b = bg->gameObject().AddComponent<engine::Button>();
        b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
        OnClick(b, cell, [](FusionPanelItem& c) { c.OnClick(); });
    }
    return cell;
}

// Builds the fusion screen from the item table: the fusable items are cut into pages first,
// because the number of pages decides how many page buttons there are and how wide they get.
void BuildFusion(GameObject& root) {
    auto* panel = AddPanel<FusionPanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1700.0f});
    Label("Title", t, Text(2625), {0.0f, 780.0f}, {700.0f, 90.0f}, 56);
    // Pages of eight fusable items, in table order.
    std::vector<std::int32_t> fusable;
    // An item counts as fusable when its row names a predecessor, that is, when preId is above 0.
    // The id kept is that of the row itself, not of the predecessor.
    for (const auto* row : GameDataHelp::Instance().GetItemConfigs())
        if (row->preId() > 0) fusable.push_back(row->id());
    constexpr int kCells = 8;
    // Cuts the list into pages of eight. With 18 items the pages start at 0, 8 and 16; with none,
    // no page and no page button is made.
    for (std::size_t i = 0; i < fusable.size(); i += kCells) {
        FusionPanel::ItemList page;
        // Short pages are padded with 0, so each page has exactly eight entries and cell i can use
        // entry i without a bounds check. With 18 items the last page holds two ids and six zeros.
        for (std::size_t j = i; j < i + kCells; ++j) page.items.push_back(j < fusable.size() ? fusable[j] : 0);
        panel->m_itmes.push_back(std::move(page));
    }
    const int pages = static_cast<int>(panel->m_itmes.size());
    for (int p = 0; p < pages; ++p) {
        // The buttons share a strip of 960 units. Three pages give a width of 320, centres at
        // -320, 0 and 320, and buttons 310 wide with gaps of 10.
        const float w = 960.0f / static_cast<float>(std::max(pages, 1));
        // OnSelectedPage receives the page counted from 0, matching the index in m_itmes, while
        // the caption shows p + 1. The bag differs: it passes pages counted from 1.
        engine::Button* b = ClickBtn(("Page" + std::to_string(p + 1)).c_str(), t, std::to_string(p + 1),
                                     {-480.0f + w * (static_cast<float>(p) + 0.5f), 670.0f}, panel,
                                     [p](FusionPanel& f) { f.OnSelectedPage(p); }, {w - 10.0f, 80.0f});
        // Appended once per page in page order, so m_redhots and m_itmes can be read with the same
        // index.
        panel->m_redhots.emplace_back(RedDot(&b->transform(), {w / 2.0f - 25.0f, 25.0f}));
    }
    // Two rows of four fixed cells that are reused for whichever page is selected. Cell 5, for
    // example, has column 1 and so x (1 - 1.5) * 235 = -117.5 in the lower row.
    for (int i = 0; i < kCells; ++i) {
        const Vector2 pos{(static_cast<float>(i % 4) - 1.5f) * 235.0f, i < 4 ? 470.0f : 200.0f};
        panel->m_itemsShow.emplace_back(FusionCell(("Item" + std::to_string(i + 1)).c_str(), t, pos, 0));
    }
    panel->m_preShow = FusionCell("Piece", t, {-260.0f, -120.0f}, 1);
    Label("Arrow", t, "→", {0.0f, -90.0f}, {120.0f, 100.0f}, 80);
    panel->m_nextShow = FusionCell("Result", t, {260.0f, -120.0f}, 2);
    panel->m_fusionInfo = Label("Info", t, "", {0.0f, -330.0f}, {900.0f, 60.0f}, 34);
    ClickBtn("SubBtn", t, "-", {-380.0f, -440.0f}, panel, [](FusionPanel& p) { p.OnSub(); }, {100.0f, 100.0f});
    engine::Slider* slider = Slider("Slider", t, {0.0f, -440.0f}, {560.0f, 50.0f});
    panel->m_fusionSlider = slider;
    engine::Ref<FusionPanel> self(panel);
    // Bound through a Ref like the sale slider, and again without passing the value on.
    slider->onValueChanged.Add([self](float) {
        if (FusionPanel* p = self.Get()) p->OnNumChange();
    });
    ClickBtn("AddBtn", t, "+", {380.0f, -440.0f}, panel, [](FusionPanel& p) { p.OnAdd(); }, {100.0f, 100.0f});
    panel->m_fusionSliderNum = Label("SliderNum", t, "", {-250.0f, -540.0f}, {160.0f, 60.0f}, 38);
    ClickBtn("MaxBtn", t, Text(2683), {250.0f, -540.0f}, panel, [](FusionPanel& p) { p.OnSetMax(); }, {180.0f, 80.0f});
    engine::Button* fuse = ClickBtn("FusionBtn", t, Text(2626), {0.0f, -680.0f}, panel,
                                    [](FusionPanel& p) { p.OnFusion(); }, {380.0f, 120.0f});
    panel->m_fusionBtn = fuse;
    // A child of the button, so it moves and hides with it. Its box of 80 by 40 at (150, 40) ends
    // exactly at the button's top right corner, (190, 60).
    panel->m_fusionNum = Label("Num", &fuse->transform(), "", {150.0f, 40.0f}, {80.0f, 40.0f}, 30);
    // A translucent sheet across the piece and result cells. It starts hidden, and it ignores
    // raycasts so that it blocks no input while shown.
    engine::Image* effect = Box("Effect", t, {700.0f, 400.0f}, {0.0f, -120.0f}, Color(1.0f, 0.85f, 0.3f, 0.4f));
    effect->SetRaycastTarget(false);
    effect->gameObject().SetActive(false);
    panel->m_fusionEffect = &effect->gameObject();
    CloseBtn(t, panel, {460.0f, 790.0f});
}

// Builds two equal rows, one for each key type, through a single lambda. The type number, 1 for
// silver and 2 for gold, travels with each handler and tells the panel's shared methods which row
// was used.
void BuildExchange(GameObject& root) {
    auto* panel = AddPanel<ExchangePanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 1100.0f});
    Label("Title", t, Text(2627), {0.0f, 480.0f}, {700.0f, 90.0f}, 56);
    Label("CreamLabel", t, Text(3607), {-200.0f, 380.0f}, {300.0f, 60.0f}, 36);
    panel->MyIntegralText = Label("Cream", t, "", {150.0f, 380.0f}, {300.0f, 60.0f}, 40);
    engine::Ref<ExchangePanel> self(panel);
    // The last four parameters are references to fields of the panel, so each call fills the
    // fields of its own row. The handlers made inside copy type, keyId and self, because the
    // parameters no longer exist when a click arrives.
    auto key = [&](int type, const char* name, std::int32_t keyId, float y, engine::Ref<engine::Text>& cost,
                   engine::Ref<engine::Button>& redeem, engine::Ref<engine::Slider>& slider, engine::Ref<engine::Text>& num) {
        engine::Image* row = Box(name, t, {900.0f, 360.0f}, {0.0f, y}, kCell);
        engine::Transform* r = &row->transform();
        RewardIcon* icon = CreateRewardIcon("Key", r, 150.0f);
        Rt(icon).SetAnchoredPosition({-340.0f, 40.0f});
        // The key id is read from the panel while building. Icon and click handler both keep that
        // value, so changing the panel's field later affects neither.
        icon->Show(keyId, 0, "ExchangePanel");
        OnClick(icon->button.Get(), panel, [keyId](ExchangePanel& p) { p.OnItemClick(keyId); });
        cost = Label("Cost", r, "", {-340.0f, -120.0f}, {200.0f, 50.0f}, 32);
        ClickBtn("SubBtn", r, "-", {-170.0f, 60.0f}, panel, [type](ExchangePanel& p) { p.OnSub(type); },
                 {90.0f, 90.0f});
        engine::Slider* s = Slider("Slider", r, {60.0f, 60.0f}, {340.0f, 44.0f});
        s->onValueChanged.Add([self, type](float) {
            if (ExchangePanel* p = self.Get()) p->OnNumChange(type);
        });
        slider = s;
        ClickBtn("AddBtn", r, "+", {290.0f, 60.0f}, panel, [type](ExchangePanel& p) { p.OnAdd(type); }, {90.0f, 90.0f});
        num = Label("Num", r, "", {380.0f, 60.0f}, {80.0f, 60.0f}, 36);
        redeem = ClickBtn("RedeemBtn", r, Text(2628), {100.0f, -100.0f}, panel,
                          [type](ExchangePanel& p) { p.OnRedeemKey(type); }, {340.0f, 100.0f});
    };
    // Rows are 360 high, so centres at 130 and -270 put them at 310 to -50 and -90 to -450, with a
    // gap of 40.
    key(1, "Silver", panel->silveryBox_keyId, 130.0f, panel->silveryRedeemCostText, panel->silveryRedeemBtn,
        panel->silveryBox_slider, panel->silveryBox_Text);
    key(2, "Gold", panel->goldBox_keyId, -270.0f, panel->goldRedeemCostText, panel->goldRedeemBtn, panel->goldBox_slider,
        panel->goldBox_Text);
    CloseBtn(t, panel, {420.0f, 490.0f});
}

// ---- leaderboard and cash

void BuildRank(GameObject& root) {
    // Builds a list frame with a single row in it. The panel receives that row as rowTemplate and
    // the scroll content as parent, which is all it needs to add further rows.
    auto* panel = AddPanel<RankPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1700.0f});
    Label("Title", t, Text(2631), {0.0f, 780.0f}, {800.0f, 90.0f}, 56);
    engine::RectTransform* content = ScrollList(t, {960.0f, 1520.0f}, {0.0f, -60.0f}, 8.0f);
    engine::Image* row = Box("Row", content, {940.0f, 110.0f}, {}, kCell);
    auto* item = row->gameObject().AddComponent<RankItem>();
    engine::Image* icon = UiFactory::CreateImage("Icon", &row->transform());
    icon->rectTransform().SetSizeDelta({80.0f, 80.0f});
    icon->rectTransform().SetAnchoredPosition({-280.0f, 0.0f});
    item->icon = icon;
    item->rank_text = Label("Rank", &row->transform(), "", {-400.0f, 0.0f}, {120.0f, 60.0f}, 36);
    item->rank_name = Label("Name", &row->transform(), "", {-20.0f, 0.0f}, {420.0f, 60.0f}, 36);
    item->rank_point = Label("Point", &row->transform(), "", {340.0f, 0.0f}, {240.0f, 60.0f}, 34);
    panel->rowTemplate = item;
    panel->parent = content;
    CloseBtn(t, panel, {450.0f, 790.0f});
}

void BuildCashOut(GameObject& root) {
    auto* panel = AddPanel<CashOutPanel>(root);
    engine::Transform* t = PanelBox(root, {900.0f, 700.0f});
    Label("Title", t, Text(2322), {0.0f, 270.0f}, {700.0f, 90.0f}, 56);
    panel->now_dollar = Label("Now", t, "", {-200.0f, 120.0f}, {300.0f, 80.0f}, 52);
    panel->total_dollar = Label("Total", t, "", {200.0f, 120.0f}, {300.0f, 80.0f}, 52);
    engine::Slider* bar = Slider("Bar", t, {0.0f, 0.0f}, {760.0f, 50.0f});
    // The slider serves as a progress display here, so dragging is switched off.
    bar->SetInteractable(false);
    panel->bar = bar;
    engine::Button* cash = Btn("CashoutBtn", t, Text(2322), {0.0f, -170.0f}, {380.0f, 110.0f});
    cash->SetInteractable(false);
    panel->cashout_btn = cash;
    CloseBtn(t, panel, {400.0f, 300.0f});
}

void BuildCash(GameObject& root) {
    auto* panel = AddPanel<CashPanel>(root);
    engine::Transform* t = PanelBox(root, {860.0f, 620.0f});
    Label("Title", t, Text(2632), {0.0f, 220.0f}, {760.0f, 90.0f}, 52);
    // The amount is held in cents and split with integer arithmetic, which avoids rounding: 1234
    // becomes $12.34, and 1205 needs the extra zero to become $12.05. The text is composed once,
    // from the value the new component starts with, and expects an amount that is not negative.
    panel->dollar_text = Label("Dollar", t, "$" + std::to_string(panel->dollar / 100) + "." +
                                               (panel->dollar % 100 < 10 ? "0" : "") + std::to_string(panel->dollar % 100),
                               {0.0f, 60.0f}, {600.0f, 100.0f}, 72);
    engine::Button* get =
        ClickBtn("GetBtn", t, Text(20), {0.0f, -150.0f}, panel, [](CashPanel& p) { p.GetDoller(); }, {360.0f, 110.0f});
    panel->get_btn = &get->transform();
    // Unlike the other panels here, this one attaches a handler of its own, CloseDoller, to the
    // close button, so leaving by the cross can be told apart from taking the money with
    // GetDoller.
    OnClick(CloseBtn(t, panel, {380.0f, 260.0f}), panel, [](CashPanel& p) { p.CloseDoller(); });
}

// Builds two empty holders, one for the rewards of now and one for the next ones, plus a single
// icon template. No reward icon is put into either holder here.
void BuildBPReward(GameObject& root) {
    auto* panel = AddPanel<BPRewardPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1300.0f});
    Label("Title", t, Text(2633), {0.0f, 580.0f}, {900.0f, 90.0f}, 52);
    GameObject* now = UiFactory::CreateObject("Now", t);
    Rt(now).SetAnchoredPosition({0.0f, 380.0f});
    panel->nowNode = &now->transform();
    panel->iconTemplate = RewardIconTemplate("Icon", t, 150.0f);
    Label("NextTitle", t, Text(2634), {0.0f, 190.0f}, {900.0f, 70.0f}, 40);
    GameObject* next = UiFactory::CreateObject("Next", t);
    Rt(next).SetAnchoredPosition({0.0f, 60.0f});
    panel->nextNode = &next->transform();
    panel->getTipsTrans = &Label("GetTips", t, Text(2635), {0.0f, -470.0f}, {900.0f, 60.0f}, 34)->gameObject();
    panel->getBtn = ClickBtn("GetBtn", t, Text(20), {0.0f, -570.0f}, panel, [](BPRewardPanel& p) { p.OnGetBtn(); },
                             {360.0f, 110.0f});
    panel->closeBtn = &CloseBtn(t, panel, {450.0f, 600.0f})->gameObject();
}

}  // namespace

namespace MetaGamePanels {

// Keys are the prefix and the panel name joined without a separator: "UI" gives "UISignPanel", so
// a slash has to be part of uiPath if one is wanted. The prefix must equal the one used for
// lookup, or the panels will not be found.
void Register(std::string_view uiPath) {
    const std::string p(uiPath);
    engine::Templates::Register(p + "SignPanel", &BuildSign);
    engine::Templates::Register(p + "TaskPanel", &BuildTask);
    engine::Templates::Register(p + "BagPanel", &BuildBag);
    engine::Templates::Register(p + "UseAndSalePanel", &BuildUseAndSale);
    engine::Templates::Register(p + "FusionPanel", &BuildFusion);
    engine::Templates::Register(p + "ExchangePanel", &BuildExchange);
    engine::Templates::Register(p + "RankPanel", &BuildRank);
    engine::Templates::Register(p + "CashOutPanel", &BuildCashOut);
    engine::Templates::Register(p + "CashPanel", &BuildCash);
    engine::Templates::Register(p + "BPRewardPanel", &BuildBPReward);
}

}  // namespace MetaGamePanels
