/*
 * Builds the object trees of four panels in code: the hub, the hero line-up, the battle HUD and
 * the settlement. Register files each builder under the interface path plus the panel's name. A
 * builder adds the panel component to the root, creates the children and stores references to them
 * in the panel's fields, so the panel code can work without searching for most of them. Repeated
 * elements such as dungeon cells, hero cells and skills are built once as an inactive template.
 * Object names matter where panel code looks them up, above all on the hub's headers.
 */
#include "modes/DungeonPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/CopySkillPanel.h"
#include "modes/DungeonHeroReadyPanel.h"
#include "modes/DungeonMenuPanel.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ScreenKit;

namespace {

// Slightly transparent, so a locked entry can still be made out under its cover.
const Color kCover(0.05f, 0.05f, 0.05f, 0.8f);
const Color kRed(0.9f, 0.15f, 0.15f, 1.0f);

// A grid of the dungeon panels: upper-centred, 16 apart.
engine::GridLayoutGroup* CentredGrid(GameObject* go, Vector2 cell, int columns) {
    // Both uses fit their parents: five 170 wide hero cells with four gaps take 914 of 960, and
    // four 200 wide rewards with three gaps take 848 of 900. A wider cell or another column needs
    // this sum again.
    engine::GridLayoutGroup* grid = Grid(go, cell, {16.0f, 16.0f}, columns);
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return grid;
}

engine::Image* Flat(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, Color color) {
    engine::Image* i = Box(name, parent, size, pos, color);
    // Decoration must not catch taps: a picture or mark lying over a button would otherwise take
    // the tap meant for the button below. Covers and button backgrounds use Box directly for that
    // reason.
    i->SetRaycastTarget(false);
    return i;
}

// ---- hub

// What both dungeon cells have: picture, texts, reward row, lock cover (it takes the taps).
template <class Cell>
Cell* MenuCell(engine::Transform* parent, const char* name) {
    // The background carries both the cell component and its button, so the whole 920 by 210 area
    // can be tapped. The buttons get no handler here; OnCloned attaches them to each copy.
    engine::Image* bg = Box(name, parent, {920.0f, 210.0f}, {}, kCell);
    auto* cell = bg->gameObject().AddComponent<Cell>();
    engine::Transform* t = &bg->transform();
    cell->tapBtn = bg->gameObject().AddComponent<engine::Button>();
    engine::Image* icon = Flat("Icon", t, {170.0f, 170.0f}, {-355.0f, 0.0f}, Color::white);
    cell->bgImage = icon;
    cell->nameText = Label("Name", t, "", {-40.0f, 60.0f}, {420.0f, 56.0f}, 40);
    cell->tipsText = Label("Tips", t, "", {-40.0f, 12.0f}, {420.0f, 44.0f}, 26);
    cell->countText = Label("Count", t, "", {330.0f, 70.0f}, {240.0f, 50.0f}, 32);
    // Below the cell's centre, where a tap by path lands on the cell itself.
    GameObject* rewards = Node("Rewards", t, {560.0f, 120.0f}, {60.0f, -70.0f});
    // A template inside this cell, so each copy brings its own and builds its own icon pool from
    // it.
    cell->reward_template = RewardIconTemplate("Reward", &rewards->transform(), 70.0f);
    // As large as the cell and created after the picture, texts and rewards, so it lies over them
    // and takes the tap before the cell's own button does.
    engine::Image* lock = Box("Lock", t, {920.0f, 210.0f}, {}, kCover);
    cell->lockBtn = lock->gameObject().AddComponent<engine::Button>();
    cell->lockText = Label("LockText", &lock->transform(), "", {}, {800.0f, 70.0f}, 40);
    cell->lockTrans = &lock->gameObject();
    // The template itself stays hidden; Init activates the copies.
    bg->gameObject().SetActive(false);
    return cell;
}

void SpecEntry(DungeonMenuPanel* panel, engine::Transform* view, int index, std::string title, Vector2 pos) {
    engine::Image* bg = Box(("Spec" + std::to_string(index)).c_str(), view, {920.0f, 420.0f}, pos, kCell);
    engine::Transform* t = &bg->transform();
    Label("Name", t, std::move(title), {-150.0f, 150.0f}, {560.0f, 70.0f}, 44);
    // Index is 1 or 2 and is used as index - 1, so any other value would write outside the
    // two-element array.
    DungeonMenuPanel::Spec& s = panel->spec[index - 1];
    s.count = Label("Count", t, "", {300.0f, 150.0f}, {260.0f, 56.0f}, 32);
    GameObject* rewards = Node("Rewards", t, {800.0f, 130.0f}, {0.0f, 20.0f});
    s.reward_template = RewardIconTemplate("Reward", &rewards->transform(), 110.0f);
    // The button passes on the game's number from 1, as OnSpec expects. OnSpec tests the level
    // again, so the cover is not the only guard.
    ClickBtn("EnterBtn", t, Text(2695), {0.0f, -140.0f}, panel, [index](DungeonMenuPanel& p) { p.OnSpec(index); },
             {320.0f, 110.0f});
    // This cover only swallows taps, with no toast, unlike the dungeon cells' cover; the unlock
    // level can be read from its text.
    engine::Image* lock = Box("Lock", t, {920.0f, 420.0f}, {}, kCover);
    lock->gameObject().AddComponent<engine::Button>();  // a locked game is not entered through its cover
    s.lockedText = Label("LockText", &lock->transform(), "", {}, {800.0f, 70.0f}, 40);
    s.lock = &lock->gameObject();
}

void BuildDungeonMenu(GameObject& root) {
    auto* panel = AddPanel<DungeonMenuPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1760.0f});
    Label("Title", t, Text(2315), {0.0f, 810.0f}, {700.0f, 90.0f}, 54);
    ClickBtn("CloseBtn", t, "X", {440.0f, 820.0f}, panel, [](DungeonMenuPanel& p) { p.OnClose(); }, {100.0f, 100.0f});
    // OnHeaderTap looks for "Spec", "Daily" and "Plot" inside these names, so renaming a header
    // breaks its tab. Their order is the tab index.
    const char* tabs[] = {"HeaderSpec", "HeaderDaily", "HeaderPlot"};
    const std::string labels[] = {Text(2696), Text(2697), Text(2698)};
    for (int i = 0; i < 3; ++i) {
        // Centres at -320, 0 and 320 with a width of 300 leave 20 between neighbours.
        engine::Button* b = Btn(tabs[i], t, labels[i], {-320.0f + 320.0f * static_cast<float>(i), 680.0f}, {300.0f, 110.0f});
        GameObject* go = &b->gameObject();
        // The handler is given only the panel, so each header captures a reference to itself to
        // tell OnHeaderTap which one was tapped.
        engine::Ref<GameObject> self(go);
        OnClick(b, panel, [self](DungeonMenuPanel& p) { p.OnHeaderTap(self.Get()); });
        // Selected finds these two bars by name and shows one of them, which is why they share a
        // position. "Red Dot" is found by name as well, and stays hidden until a refresh turns it
        // on.
        Flat("Enable", &go->transform(), {300.0f, 14.0f}, {0.0f, -62.0f}, kGold);
        Flat("Disable", &go->transform(), {300.0f, 14.0f}, {0.0f, -62.0f}, Color(0.3f, 0.3f, 0.3f, 1.0f));
        Flat("Red Dot", &go->transform(), {36.0f, 36.0f}, {135.0f, 40.0f}, kRed)->gameObject().SetActive(false);
        panel->headerBtns.emplace_back(go);
    }
    GameObject* specView = Node("SpecView", t, {960.0f, 1420.0f}, {0.0f, -110.0f});
    SpecEntry(panel, &specView->transform(), 1, Text(2637), {0.0f, 420.0f});
    SpecEntry(panel, &specView->transform(), 2, Text(2641), {0.0f, -40.0f});
    // OnEnable reads these ids a single time, so a change made after that shows no new icons.
    panel->spec[0].rewardItemIds = {1, 2};
    panel->spec[1].rewardItemIds = {1, 2};
    GameObject* dailyView = Node("DailyView", t, {960.0f, 1420.0f}, {0.0f, -110.0f});
    Column(dailyView, 18.0f);
    panel->cellTemplate_Daily = MenuCell<DungeonMenuDailyItem>(&dailyView->transform(), "Cell");
    GameObject* plotView = Node("PlotView", t, {960.0f, 1420.0f}, {0.0f, -110.0f});
    Column(plotView, 18.0f);
    // The plot cell is the shared cell plus a title and a flag. Both are fields of the derived
    // class, so the plot item's own OnCloned has to remap them.
    DungeonMenuPlotItem* plot = MenuCell<DungeonMenuPlotItem>(&plotView->transform(), "Cell");
    engine::Transform* pt = &plot->transform();
    plot->titleText = Label("Title", pt, "", {-40.0f, 100.0f}, {420.0f, 40.0f}, 26);
    plot->titleText->SetColor(kGold);
    plot->flagTrans = &Flat("Flag", pt, {60.0f, 60.0f}, {420.0f, -70.0f}, kGreen)->gameObject();
    panel->cellTemplate_Plot = plot;
    // Same order as the headers above, because Selected shows the view whose position equals the
    // tab index.
    for (GameObject* v : {specView, dailyView, plotView}) panel->scrollViews.emplace_back(v);
}

// ---- line-up

void BuildHeroReady(GameObject& root) {
    auto* panel = AddPanel<DungeonHeroReadyPanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1760.0f});
    Label("Title", t, Text(2699), {0.0f, 810.0f}, {700.0f, 90.0f}, 54);
    ClickBtn("CloseBtn", t, "X", {440.0f, 820.0f}, panel, [](DungeonHeroReadyPanel& p) { p.OnClose(); },
             {100.0f, 100.0f});
    GameObject* slots = Node("Slots", t, {960.0f, 700.0f}, {0.0f, 380.0f});
    for (int i = 0; i < 6; ++i) {
        // Two rows of three, filled from the left: i = 4 gives column 1 and the lower row, so
        // Slot5 sits at (0, -170).
        const Vector2 pos{-310.0f + 310.0f * static_cast<float>(i % 3), i < 3 ? 170.0f : -170.0f};
        engine::Image* slot = Box(("Slot" + std::to_string(i + 1)).c_str(), &slots->transform(), {280.0f, 320.0f}, pos, kCell);
        auto* item = slot->gameObject().AddComponent<DungeonHeroReadyItem>();
        // The field is called addImage, but the empty-slot sign is a "+" text.
        engine::Text* add = Label("Add", &slot->transform(), "+", {}, {200.0f, 200.0f}, 120);
        item->addImage = &add->gameObject();
        // An empty node for the hero's model, kept apart from the "+" so that either can change
        // without the other.
        item->heroRoot = &Node("HeroRoot", &slot->transform(), {220.0f, 260.0f})->transform();
        // Pushed in slot order; the start message carries one hero id per slot, so this order is
        // also the order of the ids.
        panel->heroReadyItems.emplace_back(item);
    }
    Label("Pick", t, Text(2700), {0.0f, -10.0f}, {900.0f, 60.0f}, 34);
    GameObject* heroes = Node("Heroes", t, {960.0f, 640.0f}, {0.0f, -380.0f});
    CentredGrid(heroes, {170.0f, 200.0f}, 5);
    engine::Image* cellBg = Box("HeroCell", &heroes->transform(), {170.0f, 200.0f}, {}, kCell);
    auto* cell = cellBg->gameObject().AddComponent<DungeonHeroPanelItem>();
    cell->button = cellBg->gameObject().AddComponent<engine::Button>();
    QualityIcon* icon = QualityIcon::Create("Icon", &cellBg->transform(), {150.0f, 150.0f});
    ScreenKit::Rt(icon).SetAnchoredPosition({0.0f, 15.0f});
    cell->qualityIcon = icon;
    cell->heroTypeIcon = Flat("Type", &cellBg->transform(), {50.0f, 50.0f}, {-55.0f, -70.0f}, Color::white);
    engine::Image* mark = Flat("Selected", &cellBg->transform(), {60.0f, 60.0f}, {55.0f, -70.0f}, kGreen);
    cell->selected = &mark->gameObject();
    // Hidden because it is only the pattern for the hero cells, which come from the panel's pool.
    cellBg->gameObject().SetActive(false);
    panel->heroItemTemplate = cell;
    ClickBtn("BattleBtn", t, Text(2701), {0.0f, -790.0f}, panel, [](DungeonHeroReadyPanel& p) { p.OnBattle(); },
             {360.0f, 120.0f});
}

// ---- HUD

void BuildCopySkill(GameObject& root) {
    auto* panel = AddPanel<CopySkillPanel>(root);
    // Placed straight on the root without a panel box, so the middle of the screen stays free for
    // the battle.
    engine::Transform* t = &root.transform();
    panel->m_time = Label("Time", t, "00:00", {0.0f, 640.0f}, {300.0f, 80.0f}, 56);
    ClickBtn("ExitBtn", t, Text(2639), {390.0f, 640.0f}, panel, [](CopySkillPanel& p) { p.OnExitCopyScene(); },
             {260.0f, 100.0f});
    // 330 high around -795, so the strip reaches from -960 up to -630.
    engine::Image* bottom = Box("Bottom", t, {1080.0f, 330.0f}, {0.0f, -795.0f}, Color(0.1f, 0.09f, 0.08f, 0.85f));
    engine::Transform* b = &bottom->transform();
    Flat("EnergyBg", b, {720.0f, 40.0f}, {-80.0f, 125.0f}, Color(0.2f, 0.2f, 0.25f, 1.0f));
    // Same size and place as its background, so the bar grows over it. Only an image of type
    // Filled obeys the fill amount, and 0 makes it start empty.
    engine::Image* fill = Flat("EnergyFill", b, {720.0f, 40.0f}, {-80.0f, 125.0f}, Color(0.3f, 0.7f, 1.0f, 1.0f));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    panel->slider = fill;
    panel->m_energyInfo = Label("EnergyText", b, "0", {370.0f, 125.0f}, {200.0f, 60.0f}, 40);
    GameObject* row = Node("Skills", b, {1040.0f, 210.0f}, {0.0f, -40.0f});
    auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
    h->spacing = 14.0f;
    // With forced expansion the row would spread its spare room among the skills; switched off,
    // they stay together in the middle. Six of them take 6 * 156 + 5 * 14 = 1006 of the 1040
    // available.
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    h->childAlignment = engine::TextAnchor::MiddleCenter;
    engine::Image* skillBg = Box("Skill", &row->transform(), {156.0f, 200.0f}, {}, kCell);
    auto* skill = skillBg->gameObject().AddComponent<CopySkillItem>();
    engine::Transform* st = &skillBg->transform();
    skill->m_btn = skillBg->gameObject().AddComponent<engine::Button>();
    QualityIcon* hicon = QualityIcon::Create("Icon", st, {136.0f, 136.0f});
    ScreenKit::Rt(hicon).SetAnchoredPosition({0.0f, 22.0f});
    skill->m_heroIcon = hicon;
    skill->m_effect = &Flat("Ready", st, {156.0f, 10.0f}, {0.0f, 95.0f}, kGold)->gameObject();
    // Created after the hero icon but before the energy icon, cost and "Dead" text, so it darkens
    // the hero while those stay readable above it. Being Filled and vertical, it can cover just a
    // part of the cell's height.
    engine::Image* mask = Flat("Mask", st, {156.0f, 200.0f}, {}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    mask->SetType(engine::Image::Type::Filled);
    mask->SetFillMethod(engine::Image::FillMethod::Vertical);
    skill->m_mask = mask;
    skill->m_energyIcon = Flat("EnergyIcon", st, {36.0f, 36.0f}, {-30.0f, -72.0f}, Color(0.3f, 0.7f, 1.0f, 1.0f));
    skill->m_energyNum = Label("Cost", st, "", {25.0f, -72.0f}, {80.0f, 44.0f}, 32);
    engine::Text* dead = Label("Dead", st, Text(2702), {0.0f, 20.0f}, {156.0f, 50.0f}, 26);
    dead->SetColor(kRed);
    skill->m_dead = &dead->gameObject();
    // Hidden as the pattern of the skill cells; the panel reaches it through m_tempalte.
    skillBg->gameObject().SetActive(false);
    panel->m_tempalte = skill;
    GameObject* drop = Node("Drop", t, {120.0f, 150.0f});
    auto* pop = drop->AddComponent<CopyPanelItem>();
    QualityIcon* dicon = QualityIcon::Create("Icon", &drop->transform(), {100.0f, 100.0f});
    ScreenKit::Rt(dicon).SetAnchoredPosition({0.0f, 20.0f});
    pop->m_icon = dicon;
    pop->m_num = Label("Num", &drop->transform(), "", {0.0f, -50.0f}, {120.0f, 40.0f}, 30);
    // Starts hidden: at build time it has neither an icon nor a number to show.
    drop->SetActive(false);
    panel->m_item = pop;
    // The battle view stays playable: the HUD takes no back key.
    panel->isSupportEscape = false;
}

// ---- settlement

void BuildSettlement(GameObject& root) {
    auto* panel = AddPanel<RaidSettlementPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 1000.0f});
    // The win and fail headings share one position, so they would overlap if both were active; the
    // panel holds each as a separate object to switch between them.
    engine::Text* win = Label("WinNode", t, Text(2703), {0.0f, 420.0f}, {900.0f, 100.0f}, 56);
    win->SetColor(kGold);
    panel->m_winNode = &win->gameObject();
    panel->m_failNode = &Label("FailNode", t, Text(2704), {0.0f, 420.0f}, {900.0f, 100.0f}, 56)->gameObject();
    Label("Got", t, Text(2705), {0.0f, 320.0f}, {800.0f, 60.0f}, 36);
    GameObject* items = Node("Items", t, {900.0f, 600.0f}, {0.0f, 0.0f});
    CentredGrid(items, {200.0f, 230.0f}, 4);
    panel->m_prefab = RewardIconTemplate("Cell", &items->transform());
    ClickBtn("OkBtn", t, Text(2644), {0.0f, -420.0f}, panel, [](RaidSettlementPanel& p) { p.Hide(); });
}

}  // namespace

namespace DungeonPanels {

// The names are joined without a separator, so uiPath must already end with one if the path needs
// it. Each name must match the one passed to UIManager::Show, such as "DungeonHeroReadyPanel" in
// the hub.
void Register(std::string_view uiPath) {
    const std::string p(uiPath);
    engine::Templates::Register(p + "DungeonMenuPanel", &BuildDungeonMenu);
    engine::Templates::Register(p + "DungeonHeroReadyPanel", &BuildHeroReady);
    engine::Templates::Register(p + "CopySkillPanel", &BuildCopySkill);
    engine::Templates::Register(p + "RaidSettlementPanel", &BuildSettlement);
}

}  // namespace DungeonPanels
