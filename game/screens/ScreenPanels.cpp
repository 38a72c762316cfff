/*
 * Builds the widget trees of the game's panels in code and registers each builder under the name
 * its panel is opened by. A builder gets a root object, adds the panel component, creates the
 * widgets and stores them in the panel's public fields; text, visibility and state are then mostly
 * the panel's work. Taps are bound through Refs, so a handler outliving its panel does nothing.
 * Repeated parts are built as templates for pools and lists to copy, or by shared cell builders.
 * Register ties it together and also installs the script command and the battle chest callback, so
 * it has to run before the panels can be found.
 */
#include "screens/ScreenPanels.h"

#include <charconv>
#include <string>

#include "battle/ItemItem.h"
#include "data/GameDataHelp.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecycleListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "screens/BattleDialogs.h"
#include "screens/CastlePanel.h"
#include "screens/HUDPanel.h"
#include "screens/HeroSkillItem.h"
#include "screens/PassPanel.h"
#include "screens/TopPanel.h"
#include "screens/ChestAwardPanel.h"
#include "screens/GetPanel.h"
#include "screens/HeroPanels.h"
#include "screens/ItemTipPanel.h"
#include "screens/PreviewPanel.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "screens/UpgradePanel.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace ScreenKit;

namespace {


// The advert block is 120 high at -220 and the take button 110 high at -340, which leaves a gap of
// 5 between them. Resizing either means moving the other.
void BuildGetPanel(GameObject& root) {
    auto* panel = AddPanel<GetPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 900.0f});
    Label("Title", t, Text(2651), {0.0f, 370.0f}, {900.0f, 100.0f}, 52);
    GameObject* content = UiFactory::CreateObject("Content", t);
    Rt(content).SetSizeDelta({900.0f, 520.0f});
    Rt(content).SetAnchoredPosition({0.0f, 40.0f});
    // The template is a child of Content and inactive, so it does not show up as a reward itself.
    panel->iconTemplate = RewardIconTemplate("Icon", &content->transform());
    panel->content = &Rt(content);
    engine::Button* take = ClickBtn("close_btn", t, Text(20), {0.0f, -340.0f}, panel, [](GetPanel& p) { p.OnGet(); });
    panel->close_btn = &take->gameObject();
    GameObject* block = nullptr;
    panel->adBtn = AdBlock(t, "video_BossBox", Text(2601), {0.0f, -220.0f}, block);
    // AdBlock fills block during the call above, so it can be stored only afterwards.
    panel->adPlus = block;
    // The back key takes the reward as the button does, so a battle chest is never lost.
    panel->customEscapeAction.Add([ref = engine::Ref<GetPanel>(panel)] {
        // Goes through the same OnGet as the button, so both ways out share one path for the
        // reward.
        if (GetPanel* p = ref.Get()) p->OnGet();
    });
}

void BuildItemTip(GameObject& root) {
    auto* panel = AddPanel<ItemTipPanel>(root);
    // A tap beside the tip closes it.
    engine::Image* shade = Box("Shade", &root.transform(), {}, {}, Color(0, 0, 0, 0.01f));
    // Created with no size and then stretched over the root. It comes before the background, so
    // the tip lies on top of it and the shade is left with the taps around the tip.
    shade->rectTransform().Stretch();
    OnClick(shade->gameObject().AddComponent<engine::Button>(), panel, [](ItemTipPanel& p) { p.Hide(); });
    // The size comes from the panel component, so the panel has to exist before its background.
    engine::Image* bg = Box("Bg", &root.transform(), panel->m_sizeDelta);
    panel->m_bg = &bg->rectTransform();
    engine::Transform* t = &bg->transform();
    // Laid out from the top of the background, which grows downwards with the jumps.
    auto top = [](engine::RectTransform& rt, float y) {
        // Both anchors sit on the top edge, so y counts downwards from there: -130 is 130 below
        // the edge and stays so when the background grows. The x set earlier is kept.
        rt.SetAnchorMin({0.5f, 1.0f});
        rt.SetAnchorMax({0.5f, 1.0f});
        rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
    };
    QualityIcon* icon = QualityIcon::Create("Icon", t, {180.0f, 180.0f});
    top(Rt(&icon->gameObject()), -130.0f);
    // The icon was created at x 0, which the helper preserved, so its shift to the left is set
    // here.
    Rt(&icon->gameObject()).SetAnchoredPosition({-300.0f, -130.0f});
    panel->m_itemIcon = icon;
    panel->m_title = Label("Title", t, "", {100.0f, 0.0f}, {560.0f, 80.0f}, 48);
    // The label was created with y 0 as a filler; its real height in the tip is set by this call.
    top(panel->m_title->rectTransform(), -80.0f);
    panel->m_info = Label("Info", t, "", {100.0f, 0.0f}, {560.0f, 80.0f}, 34);
    top(panel->m_info->rectTransform(), -170.0f);
    panel->m_describeTips = Label("Describe", t, "", {0.0f, 0.0f}, {780.0f, 240.0f}, 34);
    top(panel->m_describeTips->rectTransform(), -390.0f);
    engine::Text* jumpTitle = Label("JumpTitle", t, Text(2652), {}, {780.0f, 70.0f}, 38);
    top(jumpTitle->rectTransform(), -560.0f);
    panel->m_jumpTitle = &jumpTitle->rectTransform();
    GameObject* jumps = UiFactory::CreateObject("Jumps", t);
    // With the pivot on its upper edge the list keeps its top at -600 and extends downwards as its
    // height, zero for now, is raised.
    Rt(jumps).SetPivot({0.5f, 1.0f});
    Rt(jumps).SetSizeDelta({600.0f, 0.0f});
    top(Rt(jumps), -600.0f);
    auto* layout = jumps->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childForceExpandHeight = false;
    panel->m_jumpContent = &Rt(jumps);
    // Names, labels and handlers are three parallel arrays, and the index is also the slot in
    // m_skipList. A new jump needs an entry at the same index in each; if only kSkipCount were
    // raised, the extra name and method pointer would be null.
    const char* names[ItemTipPanel::kSkipCount] = {"Boss", "ShopBox", "Story", "Daily", "Turntable", "ShopGift"};
    const std::string labels[ItemTipPanel::kSkipCount] = {Text(2653), Text(2654), Text(2655),
                                                    Text(2656), Text(2313), Text(2657)};
    void (ItemTipPanel::*jumpsOf[ItemTipPanel::kSkipCount])() = {
        &ItemTipPanel::OnSkipBoss, &ItemTipPanel::OnSkipShopBox, &ItemTipPanel::OnSkipStory,
        &ItemTipPanel::OnSkipDaily, &ItemTipPanel::OnSkipTurntable, &ItemTipPanel::OnSkipShopGift};
    for (int i = 0; i < ItemTipPanel::kSkipCount; ++i) {
        engine::Button* b = Btn(names[i], &jumps->transform(), labels[i], {}, {560.0f, 110.0f});
        // Copies the method pointer out of the local array, so the handler holds the value and not
        // a reference to an array that is gone once the builder returns.
        auto f = jumpsOf[i];
        OnClick(b, panel, [f](ItemTipPanel& p) { (p.*f)(); });
        panel->m_skipList[static_cast<std::size_t>(i)] = b;
    }
}

void BuildChestAward(GameObject& root) {
    auto* panel = AddPanel<ChestAwardPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 760.0f});
    Label("Title", t, Text(2331), {0.0f, 300.0f}, {900.0f, 100.0f}, 52);
    GameObject* content = UiFactory::CreateObject("Content", t);
    Rt(content).SetSizeDelta({900.0f, 260.0f});
    Rt(content).SetAnchoredPosition({0.0f, 80.0f});
    panel->iconTemplate = RewardIconTemplate("Icon", &content->transform());
    // The two tips share one place, as do the advert block, the buy button and the get button at
    // -250. They would overlap if shown together, so the panel is given each of them to switch.
    panel->adTipsTrans = &Label("AdTips", t, Text(2658), {0.0f, -110.0f}, {900.0f, 70.0f}, 34)->gameObject();
    panel->buyTipsTrans = &Label("BuyTips", t, Text(2633), {0.0f, -110.0f}, {900.0f, 70.0f}, 34)->gameObject();
    GameObject* block = nullptr;
    panel->adBtn = AdBlock(t, "video_UpgradeBox", Text(2659), {0.0f, -250.0f}, block);
    panel->adPlus = block;
    engine::Button* buy = Btn("buyBtn", t, "", {0.0f, -250.0f});
    panel->buyBtn = buy;
    // Btn adds an empty text child when the label is blank, and that child is what is found here
    // for the panel to fill.
    panel->buyBtnText = buy->GetComponentInChildren<engine::Text>(true);
    OnClick(buy, panel, [](ChestAwardPanel& p) { p.OnBuyBtn(); });
    engine::Button* get = Btn("getBtn", t, Text(20), {0.0f, -250.0f});
    panel->getBtn = get;
    OnClick(get, panel, [](ChestAwardPanel& p) { p.OnGetBtn(); });
    panel->closeBtn = &CloseBtn(t, panel, {420.0f, 320.0f})->gameObject();
}

// The tick is a label, so it passes taps on to the button it marks.
GameObject* Check(const char* name, engine::Transform* parent, Vector2 pos) {
    engine::Text* t = Label(name, parent, "✓", pos, {60.0f, 60.0f}, 50);
    t->SetColor(Color(0.5f, 1.0f, 0.4f, 1.0f));
    return &t->gameObject();
}

GameObject* Glow(const char* name, engine::Transform* parent, Vector2 size) {
    engine::Image* g = Box(name, parent, size, {}, Color(1.0f, 0.85f, 0.3f, 0.35f));
    g->SetRaycastTarget(false);
    // First among the siblings, so the glow is drawn behind the icon or text already in the
    // parent, even though it is created after them.
    g->transform().SetSiblingIndex(0);
    return &g->gameObject();
}

// The level, gold, advert and buy columns sit at x -380, -160, 110 and 330. BuildUpgrade places
// its column heads at the same last three values, so a column has to be moved in both places.
UpgradeItem* BuildUpgradeCell(engine::Transform* parent) {
    engine::Image* cell = Box("Cell", parent, {960.0f, 200.0f}, {}, kCell);
    auto* item = cell->gameObject().AddComponent<UpgradeItem>();
    engine::Transform* t = &cell->transform();
    engine::Image* light = Box("Light", t, {12.0f, 200.0f}, {-460.0f, 0.0f}, kGold);
    // The two 12 wide strips stand at -460 and 460, close to the left and right edges of the 960
    // wide cell.
    item->sliderLight1 = &light->gameObject();
    item->sliderLight2 = &Box("Light2", t, {12.0f, 200.0f}, {460.0f, 0.0f}, kGold)->gameObject();
    item->levelInfo = Label("Level", t, "", {-380.0f, 0.0f}, {120.0f, 80.0f}, 44);

    engine::Button* gold = Btn("Gold", t, "", {-160.0f, 0.0f}, {240.0f, 160.0f});
    item->goldAwardBtn = gold;
    // The text is looked up before the tick is added below, as the tick is a text under the same
    // button.
    item->goldNum = gold->GetComponentInChildren<engine::Text>(true);
    item->goldAwardEffect = Glow("Effect", &gold->transform(), {260.0f, 180.0f});
    item->goldCheck = Check("Check", &gold->transform(), {90.0f, -50.0f});

    // Builds both chests alike and writes the results straight into the item's fields through the
    // reference parameters.
    auto chest = [&](const char* name, float x, engine::Ref<engine::Button>& b, engine::Ref<engine::Image>& icon,
                     engine::Ref<GameObject>& effect, engine::Ref<GameObject>& check) {
        engine::Image* bg = Box(name, t, {160.0f, 160.0f}, {x, 0.0f}, Color(0.3f, 0.28f, 0.25f, 1.0f));
        b = bg->gameObject().AddComponent<engine::Button>();
        b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
        engine::Image* i = UiFactory::CreateImage("Icon", &bg->transform());
        i->rectTransform().SetSizeDelta({130.0f, 130.0f});
        // The icon covers much of the chest, so it must let taps through to the background, which
        // is the button's graphic.
        i->SetRaycastTarget(false);
        icon = i;
        effect = Glow("Effect", &bg->transform(), {180.0f, 180.0f});
        check = Check("Check", &bg->transform(), {55.0f, -55.0f});
    };
    chest("AdChest", 110.0f, item->adAwardButton, item->adAwardIcon, item->adAwardEffect, item->adAwardCheck);
    chest("BuyChest", 330.0f, item->buyAwardButton, item->buyAwardIcon, item->buyAwardEffect, item->buyAwardCheck);
    // The node stays at the cell's centre, so the time's x of 110 still lines up with the advert
    // chest.
    GameObject* remain = UiFactory::CreateObject("Remain", t);
    item->adAwardRemainTime = Label("Time", &remain->transform(), "", {110.0f, -90.0f}, {200.0f, 40.0f}, 28);
    item->adAwardPast = &Label("Past", t, "", {110.0f, 90.0f}, {200.0f, 40.0f}, 28)->gameObject();
    // These handlers name the item built here. A copied cell carries them along and has to bind
    // its buttons to itself, which is what ScreenKit::Rebind is for.
    OnClick(gold, item, [](UpgradeItem& i) { i.OnGetGoldBtn(); });
    OnClick(item->adAwardButton.Get(), item, [](UpgradeItem& i) { i.OnAdBtn(); });
    OnClick(item->buyAwardButton.Get(), item, [](UpgradeItem& i) { i.OnBattlePassBtn(); });
    return item;
}

void BuildUpgrade(GameObject& root) {
    auto* panel = AddPanel<UpgradePanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1780.0f});
    Label("Title", t, Text(2324), {0.0f, 780.0f}, {900.0f, 90.0f}, 52);
    panel->curLevel = Label("CurLevel", t, "", {-380.0f, 670.0f}, {220.0f, 70.0f}, 40);
    panel->nextLevel = Label("NextLevel", t, "", {380.0f, 670.0f}, {220.0f, 70.0f}, 40);
    engine::Slider* exp = Slider("Exp", t, {0.0f, 670.0f}, {500.0f, 36.0f});
    // The bar shows progress only; without this a drag would move it.
    exp->SetInteractable(false);
    panel->expSlider = exp;
    panel->expInfo = Label("ExpInfo", t, "", {0.0f, 620.0f}, {500.0f, 50.0f}, 32);
    Label("GoldHead", t, Text(3044), {-160.0f, 560.0f}, {240.0f, 60.0f}, 34);
    Label("AdHead", t, Text(2661), {110.0f, 560.0f}, {240.0f, 60.0f}, 30);
    engine::Button* buy = Btn("buyBtn", t, "", {330.0f, 560.0f}, {220.0f, 70.0f});
    panel->buyBtn = buy;
    panel->buyBtnInfo = buy->GetComponentInChildren<engine::Text>(true);

    engine::Image* view = Box("List", t, {980.0f, 1300.0f}, {0.0f, -170.0f}, Color(0.12f, 0.11f, 0.1f, 1.0f));
    // Clips the rows to the rect of the image on the same object, so rows scrolled past the edge
    // do not show over the heads or the end label.
    view->gameObject().AddComponent<engine::Mask>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    // Clamped movement stops the list at its ends instead of letting it be pulled beyond them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = UiFactory::CreateObject("Content", &view->transform());
    scroll->SetContent(&Rt(content));
    UpgradeItem* cell = BuildUpgradeCell(&content->transform());
    auto* list = view->gameObject().AddComponent<engine::RecycleListView>();
    // Must match the size of the Box in BuildUpgradeCell. A row takes 200 plus 12 spacing, so the
    // 1300 high view shows six full rows and a sliver of the next.
    list->cellSize = {960.0f, 200.0f};
    list->spacing = {0.0f, 12.0f};
    list->SetScrollRect(scroll);
    list->SetCellTemplate(&Rt(&cell->gameObject()));
    auto* sv = view->gameObject().AddComponent<UpgradeScrollView>();
    // The row height once more, without the spacing; it has to follow the list's cellSize.
    sv->cellSize = 200.0f;
    sv->list = list;
    panel->scrollView = sv;
    GameObject* end = UiFactory::CreateObject("End", t);
    // The list reaches down to -820, so the 50 high end labels around -850 fit below it and above
    // the box edge at -890.
    Rt(end).SetAnchoredPosition({0.0f, -850.0f});
    panel->end = end;
    // Both labels occupy the same place; the panel holds them separately so that one can stand in
    // for the other.
    panel->endLight = &Label("EndLight", &end->transform(), Text(2662), {}, {900.0f, 50.0f}, 30)->gameObject();
    panel->endGray = &Label("EndGray", &end->transform(), Text(2663), {}, {900.0f, 50.0f}, 30)->gameObject();
    CloseBtn(t, panel, {460.0f, 790.0f});
}

void BuildPreview(GameObject& root) {
    auto* panel = AddPanel<PreviewPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1400.0f});
    Label("Title", t, Text(2664), {0.0f, 630.0f}, {900.0f, 90.0f}, 52);
    GameObject* grid = UiFactory::CreateObject("Stages", t);
    Rt(grid).SetSizeDelta({940.0f, 1160.0f});
    Rt(grid).SetAnchoredPosition({0.0f, -40.0f});
    // Four columns take 4 x 220 + 3 x 12 = 916 of the 940 available. Four rows need 1076 of the
    // 1160 high area, so sixteen stages fit and a fifth row would run over.
    Grid(grid, {220.0f, 260.0f}, {12.0f, 12.0f}, 4)->childAlignment = engine::TextAnchor::UpperCenter;
    // The entry's first image is its picture, so the entry itself has none.
    GameObject* entry = UiFactory::CreateObject("Stage", &grid->transform());
    // The same size as the grid cell above; the picture and level are placed relative to it.
    Rt(entry).SetSizeDelta({220.0f, 260.0f});
    engine::Image* pic = UiFactory::CreateImage("Picture", &entry->transform());
    pic->rectTransform().SetSizeDelta({180.0f, 180.0f});
    pic->rectTransform().SetAnchoredPosition({0.0f, 30.0f});
    Label("Level", &entry->transform(), "", {0.0f, -100.0f}, {200.0f, 50.0f}, 36);
    // The panel finds the picture and the text as the first of their kind inside the entry, so
    // adding another image or text ahead of them would change what gets filled.
    panel->entryTemplate = entry;
    // Replaces the panel's white defaults, with which the three states would look the same.
    panel->unlockColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    panel->currentColor = kGold;
    panel->lockColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    CloseBtn(t, panel, {440.0f, 640.0f});
}

// One entry of a castle tab (a skill type or a tower), index-th from the top of the list.
template <class Entry>
Entry* BuildCastleEntry(const char* name, engine::Transform* parent, int index, const char* adKey) {
    // Entries are 210 high and 225 apart, so index 0 sits at -40, index 1 at -265, with 15 between
    // them.
    engine::Image* bg = Box(name, parent, {960.0f, 210.0f}, {0.0f, -40.0f - 225.0f * static_cast<float>(index)}, kCell);
    // Entry must derive from CastlePanelEntry, because the upgrade callbacks below cast to it, and
    // the fields filled here must exist on it.
    auto* item = bg->gameObject().AddComponent<Entry>();
    engine::Transform* t = &bg->transform();
    GameObject* lock = UiFactory::CreateObject("Lock", t);
    // The locked and the unlocked look are two subtrees over the same area, each with its own
    // icon; the item gets both nodes to switch between.
    item->m_lockNode = lock;
    item->m_lockIcon = Box("Icon", &lock->transform(), {160.0f, 160.0f}, {-380.0f, 0.0f}, kBox);
    item->m_lockInfo = Label("LockInfo", &lock->transform(), "", {80.0f, 50.0f}, {700.0f, 60.0f}, 34);
    item->m_skillInfo = Label("SkillInfo", &lock->transform(), "", {80.0f, -40.0f}, {700.0f, 80.0f}, 28);
    GameObject* open = UiFactory::CreateObject("Unlock", t);
    item->m_unlockNode = open;
    engine::Transform* o = &open->transform();
    item->m_unlockIcon = Box("Icon", o, {160.0f, 160.0f}, {-380.0f, 20.0f}, kBox);
    // The cooldown still to run darkens the icon from the top.
    engine::Image* cd = UiFactory::CreateImage("Cd", &item->m_unlockIcon->transform(), {}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    cd->rectTransform().Stretch();
    cd->SetType(engine::Image::Type::Filled);
    cd->SetFillMethod(engine::Image::FillMethod::Vertical);
    cd->SetFillOrigin(1);
    // Starts with nothing covered. A fill of 0.25 would darken the top quarter of the icon.
    cd->SetFillAmount(0.0f);
    cd->SetRaycastTarget(false);
    item->m_cdImg = cd;
    item->m_title = Label("Title", o, "", {-100.0f, 75.0f}, {360.0f, 50.0f}, 34);
    item->m_lv = Label("Lv", o, "", {200.0f, 75.0f}, {200.0f, 50.0f}, 34);
    item->m_info = Label("Info", o, "", {80.0f, 30.0f}, {700.0f, 50.0f}, 26);
    item->m_cdInfo = Label("CdInfo", o, "", {-380.0f, -90.0f}, {200.0f, 40.0f}, 24);
    GameObject* up = UiFactory::CreateObject("UpgradeNode", o);
    item->m_upgradeNode = up;
    // The lambdas capture nothing, so they convert to the plain function pointers expected, and
    // the entry arrives as the component argument. The advert block ends up at x 140 + 200 = 340:
    // at its full width of 360 it would reach 520, past the entry's edge at 480, while the 0.75
    // scale below brings it to 475.
    ScreenPanels::BuildUpgradeButtons(item->buttons, o, {140.0f, -45.0f}, adKey, item,
                                      [](engine::Component& c) { static_cast<CastlePanelEntry&>(c).OnGoldUpgradeBtn(); },
                                      [](engine::Component& c) { static_cast<CastlePanelEntry&>(c).OnDiamondUpgradeBtn(); });
    // The entry is narrower than the panel: a smaller advert block keeps inside it.
    if (ADButton* ad = item->buttons.adBtn.Get())
        if (engine::Transform* block = ad->transform().parent()) block->SetLocalScale({0.75f, 0.75f, 1.0f});
    return item;
}

void BuildCastle(GameObject& root) {
    auto* panel = AddPanel<CastlePanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1800.0f});
    Label("Title", t, Text(2316), {0.0f, 820.0f}, {900.0f, 90.0f}, 52);
    panel->m_castleIcon = Box("CastleIcon", t, {260.0f, 260.0f}, {-340.0f, 600.0f}, kCell);
    panel->m_lvMin = Label("LvMin", t, "", {-60.0f, 700.0f}, {200.0f, 50.0f}, 36);
    panel->m_lvMax = Label("LvMax", t, "", {380.0f, 700.0f}, {200.0f, 50.0f}, 36);
    engine::Slider* bar = Slider("LvSlider", t, {160.0f, 640.0f}, {560.0f, 36.0f});
    // Display only, like the experience bar of the upgrade panel.
    bar->SetInteractable(false);
    panel->m_lvSlider = bar;
    panel->m_hp = Label("Hp", t, "", {-20.0f, 570.0f}, {260.0f, 50.0f}, 34);
    // Arrow and value hang under one node, so the preview of the next hit points can be hidden as
    // a whole.
    GameObject* next = UiFactory::CreateObject("HpNext", t);
    panel->m_hpNextNode = next;
    Label("Arrow", &next->transform(), ">", {140.0f, 570.0f}, {60.0f, 50.0f}, 34);
    panel->m_hpNext = Label("Value", &next->transform(), "", {300.0f, 570.0f}, {260.0f, 50.0f}, 34);
    GameObject* up = UiFactory::CreateObject("UpgradeNode", t);
    Rt(up).SetAnchoredPosition({0.0f, 460.0f});
    panel->m_upgradeNode = up;
    // The callbacks cast to CastlePanel, so the owner passed here has to be the panel itself.
    ScreenPanels::BuildUpgradeButtons(panel->buttons, t, {80.0f, 460.0f}, "video_CastleUpgrade", panel,
                        [](engine::Component& c) { static_cast<CastlePanel&>(c).OnGoldUpgradeBtn(); },
                        [](engine::Component& c) { static_cast<CastlePanel&>(c).OnDiamondUpgradeBtn(); });

    panel->m_heroNum = Label("HeroNum", t, "", {-420.0f, 340.0f}, {160.0f, 50.0f}, 34);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Hero" + std::to_string(i);
        // Six slots of 140 at x -350, -210 and so on to 350, so they touch without a gap.
        engine::Image* slot = Box(name.c_str(), t, {140.0f, 160.0f}, {-350.0f + 140.0f * static_cast<float>(i), 230.0f}, kCell);
        auto* item = slot->gameObject().AddComponent<CastlePanelHeroItem>();
        GameObject* lock = UiFactory::CreateObject("Lock", &slot->transform());
        item->m_lockNode = lock;
        item->m_unlockLv = Label("UnlockLv", &lock->transform(), "", {}, {130.0f, 50.0f}, 28);
        GameObject* open = UiFactory::CreateObject("Unlock", &slot->transform());
        item->m_unlockNode = open;
        item->m_add = &Label("Add", &open->transform(), "+", {}, {100.0f, 100.0f}, 70)->gameObject();
        item->m_icon = QualityIcon::Create("Icon", &open->transform(), {120.0f, 120.0f});
        auto* b = slot->gameObject().AddComponent<engine::Button>();
        OnClick(b, item, [](CastlePanelHeroItem& h) { h.OnClick(); });
        // The order in heroItems is the slot order from left to right.
        panel->heroItems.emplace_back(item);
    }

    engine::Button* skill = Btn("SkillBtn", t, Text(2665), {-200.0f, 130.0f}, {360.0f, 90.0f});
    engine::Button* tower = Btn("TowerBtn", t, Text(2666), {200.0f, 130.0f}, {360.0f, 90.0f});
    panel->m_skillBtn = skill;
    panel->m_towerBtn = tower;
    // The button is 360 by 90, so a 30 wide dot centred at 165, 30 fills its upper right corner
    // exactly. The tower button's dot mirrors it.
    panel->m_skillRedDot = Box("Dot", &skill->transform(), {30.0f, 30.0f}, {165.0f, 30.0f}, engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    panel->m_towerRedDot = Box("Dot", &tower->transform(), {30.0f, 30.0f}, {165.0f, 30.0f}, engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    OnClick(skill, panel, [](CastlePanel& p) { p.OnSwapSkillBtn(); });
    OnClick(tower, panel, [](CastlePanel& p) { p.OnSwapTowerBtn(); });
    // One parent serves both tabs: skill entries and tower entries use the same rows.
    GameObject* list = UiFactory::CreateObject("Skills", t);
    Rt(list).SetAnchoredPosition({0.0f, 0.0f});
    // The count is read once, while the panel is built, so the config has to be available by then.
    const int n = GameDataHelp::Instance().GetBattlefieldSkillNum();
    // Object names count from 1 while the row index counts from 0, so the first entry is Skill1 in
    // row 0.
    for (int i = 0; i < n; ++i)
        panel->skills.emplace_back(BuildCastleEntry<CastlePanelSkillItem>(("Skill" + std::to_string(i + 1)).c_str(), &list->transform(), i,
                                                                     "video_CastleSkill"));
    // The factory stored below can be called long after this builder has returned, so it holds a
    // Ref and not a bare pointer to the list.
    engine::Ref<engine::Transform> towers(&list->transform());
    // Skill entries are built up front, but towers are made on request through this function. It
    // returns null once the list object is gone.
    panel->towerTemplate = [towers](int i) -> CastlePanelTowerItem* {
        engine::Transform* parent = towers.Get();
        if (!parent) return nullptr;
        auto* item = BuildCastleEntry<CastlePanelTowerItem>(("Tower" + std::to_string(i + 1)).c_str(), parent, i, "video_CastleTower");
        // A tower covers the row of the skill with the same index, so it starts hidden.
        item->gameObject().SetActive(false);
        return item;
    };
    CloseBtn(t, panel, {460.0f, 830.0f});
}

// Splits the line at single spaces into an action, a panel name and an optional layer: "show
// GetPanel 8" opens GetPanel on layer 8.
void UiCommand(std::string_view args) {
    const std::size_t sp = args.find(' ');
    // Without a space sp is npos, and substr then takes the whole text as the action and leaves
    // the rest empty.
    const std::string_view verb = args.substr(0, sp);
    std::string_view rest = sp == std::string_view::npos ? std::string_view{} : args.substr(sp + 1);
    const std::size_t sp2 = rest.find(' ');
    const std::string name(rest.substr(0, sp2));
    int layer = 4;
    if (sp2 != std::string_view::npos) {
        const std::string_view l = rest.substr(sp2 + 1);
        // The result is not checked because a failed parse leaves layer as it was, so "show
        // GetPanel x" uses 4. Digits followed by other characters count up to the last digit.
        std::from_chars(l.data(), l.data() + l.size(), layer);
    }
    // Tested before the action, so a lone word is reported as a missing panel name even if the
    // action is unknown. Two spaces after the action also end here, since the name between them is
    // empty.
    if (name.empty()) {
        Log::Waring("ui: 缺少面板名");
        return;
    }
    if (verb == "show") {
        if (!UIManager::Instance().Show(name, layer)) Log::Waring("ui: 无法打开面板 " + name);
    } else if (verb == "hide") {
        // Hiding goes by name alone; a layer given with it is parsed but has no effect.
        UIManager::Instance().Hide(name);
    } else {
        Log::Waring("ui: 未知操作 " + std::string(verb));
    }
}

void BuildResurrection(GameObject& root) {
    auto* panel = AddPanel<ResurrectionPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 700.0f});
    Label("Title", t, Text(2667), {0.0f, 260.0f}, {900.0f, 100.0f}, 52);
    Label("Cost", t, Text(2668), {0.0f, 120.0f}, {900.0f, 80.0f}, 34);
    ClickBtn("ReviveBtn", t, Text(2302), {-220.0f, -200.0f}, panel, [](ResurrectionPanel& p) { p.OnReviveBtn(); });
    GameObject* block = nullptr;
    // The block object has to be received, but the panel keeps just the advert button. There is no
    // close button here: the widgets offered are reviving and the advert.
    panel->AdButton = AdBlock(t, "video_Resurrection", Text(2669), {220.0f, -200.0f}, block);
}

void BuildBossInfo(GameObject& root) {
    auto* panel = AddPanel<BossInfoPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 900.0f});
    panel->boosName = Label("Name", t, "", {0.0f, 370.0f}, {900.0f, 100.0f}, 52);
    // An empty node without a graphic. The panel gets its transform as a mounting point left of
    // the hit point and attack texts.
    panel->root = &Node("Model", t, {300.0f, 300.0f}, {-230.0f, 140.0f})->transform();
    panel->hp = Label("Hp", t, "", {200.0f, 230.0f}, {460.0f, 70.0f}, 38);
    panel->atk = Label("Atk", t, "", {200.0f, 150.0f}, {460.0f, 70.0f}, 38);
    GameObject* content = UiFactory::CreateObject("Content", t);
    Rt(content).SetSizeDelta({900.0f, 220.0f});
    Rt(content).SetAnchoredPosition({0.0f, -110.0f});
    // Content is a 900 by 220 strip between the stats and the challenge button, which leaves room
    // for a single row of icons at the default size.
    panel->iconTemplate = RewardIconTemplate("Icon", &content->transform());
    panel->challengeBtn =
        ClickBtn("ChallengeBtn", t, Text(2670), {0.0f, -330.0f}, panel, [](BossInfoPanel& p) { p.OnChallengeBoss(); });
    CloseBtn(t, panel, {420.0f, 400.0f});
}

void BuildConfirm(GameObject& root) {
    auto* panel = AddPanel<ConfirmPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 600.0f});
    // Two complete alternatives with the same layout: the locked one leads to the castle panel,
    // the unlocked one goes on through OnClick. Both are built, and the panel is handed the two
    // nodes to show the one that applies.
    GameObject* locked = UiFactory::CreateObject("Lock", t);
    Label("Tips", &locked->transform(), Text(2671), {0.0f, 100.0f}, {900.0f, 80.0f}, 38);
    ClickBtn("CastleBtn", &locked->transform(), Text(2316), {0.0f, -150.0f}, panel,
             [](ConfirmPanel& p) { p.OnOpenCastlePanel(); });
    GameObject* unlocked = UiFactory::CreateObject("Unlock", t);
    Label("Tips", &unlocked->transform(), Text(2672), {0.0f, 100.0f}, {900.0f, 80.0f}, 38);
    ClickBtn("StartBtn", &unlocked->transform(), Text(2673), {0.0f, -150.0f}, panel,
             [](ConfirmPanel& p) { p.OnClick(); });
    panel->lockTrans = locked;
    panel->unlockTrans = unlocked;
    CloseBtn(t, panel, {420.0f, 250.0f});
}

// A slot of the battle HUD: lock text, add sign, hero icon with its cool-down fill and seconds.
HeroSkillItem* BuildHeroSlot(engine::Transform* parent, int index) {
    const std::string name = "Hero" + std::to_string(index);
    // Slots are 110 wide and 120 apart, so indices 0 to 5 run from -300 to 300 with gaps of 10.
    engine::Image* bg = Box(name.c_str(), parent, {110.0f, 110.0f}, {-300.0f + 120.0f * static_cast<float>(index), 0.0f}, kCell);
    auto* item = bg->gameObject().AddComponent<HeroSkillItem>();
    engine::Transform* t = &bg->transform();
    item->m_effect = Glow("Effect", t, {130.0f, 130.0f});
    // Hidden from the start, so a fresh slot does not glow before the item turns the effect on.
    item->m_effect->SetActive(false);
    GameObject* lock = UiFactory::CreateObject("Lock", t);
    item->m_lockNode = lock;
    item->m_unlockLv = Label("UnlockLv", &lock->transform(), "", {}, {110.0f, 80.0f}, 24);
    GameObject* open = UiFactory::CreateObject("Unlock", t);
    item->m_unlockNode = open;
    item->m_add = &Label("Add", &open->transform(), "+", {}, {90.0f, 90.0f}, 60)->gameObject();
    QualityIcon* icon = QualityIcon::Create("Icon", &open->transform(), {100.0f, 100.0f});
    item->m_icon = icon;
    engine::Image* cd = Box("Cd", &open->transform(), {100.0f, 100.0f}, {}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    cd->SetType(engine::Image::Type::Filled);
    // The fill origin is left at its default here, whereas the castle entry sets it explicitly.
    cd->SetFillMethod(engine::Image::FillMethod::Vertical);
    // The shade lies over the icon, and a tap during the cool-down must still reach the slot's
    // button.
    cd->SetRaycastTarget(false);
    item->m_cd = cd;
    // A child of the shade, so the seconds vanish together with it.
    item->m_cdInfo = Label("CdInfo", &cd->transform(), "", {}, {100.0f, 60.0f}, 32);
    auto* b = bg->gameObject().AddComponent<engine::Button>();
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    OnClick(b, item, [](HeroSkillItem& h) { h.OnClick(); });
    item->m_btn = b;
    return item;
}

void BuildPass(GameObject& root) {
    auto* panel = AddPanel<PassPanel>(root);
    // The battle overlays stay for the whole game: the back key passes them by.
    panel->isSupportEscape = false;
    // Widgets hang directly under the root, without a PanelBox, since a background image there
    // would catch taps meant for the battle.
    engine::Transform* t = &root.transform();
    // The HUD sits over the battle: only its own widgets take taps.
    GameObject* top = UiFactory::CreateObject("Top", t);
    // Anchored to the top centre, so the group keeps its distance of 260 from the upper edge on
    // screens of different height.
    Rt(top).SetAnchorMin({0.5f, 1.0f});
    Rt(top).SetAnchorMax({0.5f, 1.0f});
    Rt(top).SetAnchoredPosition({0.0f, -260.0f});
    engine::Transform* tt = &top->transform();
    panel->levelText = Label("Level", tt, "", {0.0f, 60.0f}, {600.0f, 70.0f}, 44);
    GameObject* fight = UiFactory::CreateObject("Fight", tt);
    Rt(fight).SetSizeDelta({600.0f, 60.0f});
    panel->groupSlider = Slider("Groups", &fight->transform(), {0.0f, -10.0f}, {420.0f, 30.0f});
    panel->curGroupText = Label("Cur", &fight->transform(), "", {250.0f, -10.0f}, {80.0f, 50.0f}, 32);
    panel->allGroupText = Label("All", &fight->transform(), "", {320.0f, -10.0f}, {80.0f, 50.0f}, 32);
    // The slider and both counters hang under this node, so the panel can hide the wave progress
    // in one step.
    panel->fightObj = fight;
    panel->bossBtn = ClickBtn("BossBtn", tt, Text(2674), {0.0f, -80.0f}, panel, [](PassPanel& p) { p.ChallengeBoss(); },
                              {220.0f, 80.0f});

    // The victory banner: hidden, it pops up and fades out at every checkpoint pass.
    engine::Text* banner = Label("Victory", tt, Text(2675), {0.0f, -240.0f}, {700.0f, 120.0f}, 72);
    banner->SetColor(kGold);
    banner->SetRaycastTarget(false);
    // Inactive until the clip plays; its "active" curve is what brings the banner up.
    banner->gameObject().SetActive(false);
    // The animation sits on the root, so curve paths are relative to it: "Top/Victory" has to
    // match the names of the two objects created above, and renaming either one detaches the
    // curves.
    auto* anim = root.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "victory";
    clip->length = 1.2f;
    const std::string path = "Top/Victory";
    // The value stays at 1 until 1.15 and reaches 0 at 1.2, the end of the clip, so the banner is
    // put away by the clip itself.
    clip->curves.push_back({path, "active", engine::AnimationCurve::Polyline({{0.0f, 1.0f}, {1.15f, 1.0f}, {1.2f, 0.0f}})});
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->curves.push_back({path, axis, engine::AnimationCurve::Polyline({{0.0f, 0.3f}, {0.25f, 1.2f}, {0.4f, 1.0f}, {1.2f, 1.0f}})});
    anim->AddClip(clip, "victory");
    // Without this the banner could appear as soon as the panel opens; now it waits for the panel
    // to play it.
    anim->SetPlayAutomatically(false);
    panel->victory = anim;

    // One hero slot per castle position along the bottom of the battle lane.
    GameObject* slots = UiFactory::CreateObject("Heroes", t);
    Rt(slots).SetAnchorMin({0.5f, 1.0f});
    Rt(slots).SetAnchorMax({0.5f, 1.0f});
    // 960 below the top edge is half of the 1920 high reference screen.
    Rt(slots).SetAnchoredPosition({0.0f, -960.0f});
    // The position in skillItems equals the slot index passed to the builder, counted from the
    // left.
    for (int i = 0; i < 6; ++i) panel->skillItems.emplace_back(BuildHeroSlot(&slots->transform(), i));

    engine::Button* up =
        ClickBtn("UpBtn", t, "▲", {460.0f, 200.0f}, panel, [](PassPanel& p) { p.OnUp(); }, {100.0f, 100.0f});
    // Kept as an object and not as a button, so that the panel can hide the arrow entirely.
    panel->upBtn = &up->gameObject();
    engine::Button* down =
        ClickBtn("DownBtn", t, "▼", {460.0f, 80.0f}, panel, [](PassPanel& p) { p.OnDown(); }, {100.0f, 100.0f});
    panel->downBtn = &down->gameObject();
}

// A hit-point bar template: a thin track with its fill, never a tap target.
engine::Slider* Bar(const char* name, engine::Transform* parent, Vector2 size, Color fill) {
    // Slider makes a gold fill and a track that takes taps; the steps below change both for use
    // over the battle.
    engine::Slider* s = Slider(name, parent, {}, size);
    s->SetInteractable(false);
    // Covers the track as well as the fill, since a bar floating over a monster would otherwise
    // swallow taps meant for the field.
    for (engine::Image* img : s->gameObject().GetComponentsInChildren<engine::Image>(true)) img->SetRaycastTarget(false);
    if (engine::RectTransform* f = s->fillRect().Get())
        if (auto* img = f->gameObject().GetComponent<engine::Image>()) img->SetColor(fill);
    // Inactive because it is a pattern to copy; whoever shows a bar has to activate it.
    s->gameObject().SetActive(false);
    return s;
}

void BuildHUD(GameObject& root) {
    auto* panel = AddPanel<HUDPanel>(root);
    panel->isSupportEscape = false;
    GameObject* bars = UiFactory::CreateObject("Bars", &root.transform());
    // Stretched over the whole screen, so bars can be placed anywhere above the battle within one
    // parent.
    Rt(bars).Stretch();
    // The three templates differ in size and colour: monsters and heroes share 110 by 14, and the
    // boss gets a larger 260 by 26 bar.
    panel->hpTemplate = Bar("MonsterHp", &bars->transform(), {110.0f, 14.0f}, Color(0.85f, 0.2f, 0.15f, 1.0f));
    panel->heroHp = Bar("HeroHp", &bars->transform(), {110.0f, 14.0f}, kGreen);
    panel->bossHp = Bar("BossHp", &bars->transform(), {260.0f, 26.0f}, Color(0.7f, 0.1f, 0.6f, 1.0f));
}

// Adds no widgets here, just the component, and like the other battle overlays it is passed over
// by the back key.
void BuildTop(GameObject& root) { AddPanel<TopPanel>(root)->isSupportEscape = false; }

// The touch effect: a short-lived ring on the top overlay.
void BuildTouchEffect(GameObject& root) {
    root.SetName("P_Effect_CheckTouch_01");
    engine::Image* ring = Box("Ring", &root.transform(), {70.0f, 70.0f}, {}, Color(1.0f, 1.0f, 1.0f, 0.5f));
    ring->SetSprite("UI/effect/touch_ring");
    // The ring appears under the finger, so if it took taps it would block the next one at that
    // spot.
    ring->SetRaycastTarget(false);
}

}  // namespace

namespace ScreenPanels {

// Shared by the castle panel and its entries. The owner comes as a plain component together with
// two function pointers, which spares a template; in return, the owner must be of the type those
// functions cast to.
void BuildUpgradeButtons(UpgradeButtonSet& set, engine::Transform* t, engine::Vector2 pos, const char* adKey,
                         engine::Component* owner, void (*gold)(engine::Component&), void (*diamond)(engine::Component&)) {
    GameObject* node = UiFactory::CreateObject("Upgrade", t);
    Rt(node).SetAnchoredPosition(pos);
    engine::Transform* n = &node->transform();
    engine::Button* g = Btn("GoldBtn", n, "", {-300.0f, 0.0f}, {220.0f, 90.0f});
    set.goldBtn = g;
    set.goldInfo = g->GetComponentInChildren<engine::Text>(true);
    engine::Button* d = Btn("DiamondBtn", n, "", {-60.0f, 0.0f}, {220.0f, 90.0f});
    set.diamondBtn = d;
    set.diamondInfo = d->GetComponentInChildren<engine::Text>(true);
    // The block is not kept in the set, which is why the castle entry reaches it as the parent of
    // the advert button.
    GameObject* block = nullptr;
    set.adBtn = AdBlock(n, adKey, Text(2661), {200.0f, 0.0f}, block);
    GameObject* gate = UiFactory::CreateObject("Gate", n);
    // The text spans the button row at the same height, and as a label it does not take taps from
    // the buttons below it.
    set.lineUnlockInfo = Label("Info", &gate->transform(), "", {}, {760.0f, 80.0f}, 34);
    // Both handlers copy this Ref, so a tap after the owner was destroyed does nothing instead of
    // calling into a dead object.
    engine::Ref<engine::Component> self(owner);
    g->onClick.Add([self, gold] {
        if (engine::Component* c = self.Get()) gold(*c);
    });
    d->onClick.Add([self, diamond] {
        if (engine::Component* c = self.Get()) diamond(*c);
    });
}

// Keys are the path directly followed by the class name, with no separator added, so uiPath has to
// end with its own. A panel whose class is renamed needs its key changed as well.
void Register(std::string_view uiPath) {
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "GetPanel", &BuildGetPanel);
    engine::Templates::Register(prefix + "ItemTipPanel", &BuildItemTip);
    engine::Templates::Register(prefix + "ChestAwardPanel", &BuildChestAward);
    engine::Templates::Register(prefix + "UpgradePanel", &BuildUpgrade);
    engine::Templates::Register(prefix + "PreviewPanel", &BuildPreview);
    engine::Templates::Register(prefix + "CastlePanel", &BuildCastle);
    engine::Templates::Register(prefix + "ResurrectionPanel", &BuildResurrection);
    engine::Templates::Register(prefix + "BossInfoPanel", &BuildBossInfo);
    engine::Templates::Register(prefix + "ConfirmPanel", &BuildConfirm);
    engine::Templates::Register(prefix + "PassPanel", &BuildPass);
    engine::Templates::Register(prefix + "HUDPanel", &BuildHUD);
    engine::Templates::Register(prefix + "TopPanel", &BuildTop);
    // Registered under its own constant without the path, unlike the panels above.
    engine::Templates::Register(TopPanel::kEffect, &BuildTouchEffect);
    HeroPanels::Register(uiPath);
    DezureduzE::ScriptCommands::Register("ui", &UiCommand);
    // A chest dropped in battle waits on the lane; its tap opens the reward pop-up, which grants it.
    ItemItem::openChest = [](int id, int, int num, bool canAD) {
        // A chest can be tapped while no UI manager exists; the tap is then dropped instead of
        // creating one.
        if (!UIManager::HasInstance()) return;
        // The receiver unpacks these by position: item id, chest type, count, and whether an
        // advert is allowed. The enum is stored as int because std::any gives a value back only
        // under its exact type.
        std::vector<std::any> args{std::any(id), std::any(static_cast<int>(ChestType::Fight)), std::any(num), std::any(canAD)};
        UIManager::Instance().Show<GetPanel>(8, true, true, true, std::any(std::move(args)));
    };
}

}  // namespace ScreenPanels
