/*
 * Builds each side-mode panel in code as a tree of nodes and hands the panel component pointers to
 * the parts it drives later. A builder adds the panel component to the root first, then the
 * children, and wires the buttons to methods of the panel or the game. Positions are offsets from
 * the parent's centre with y upwards, so moving a parent moves everything placed under it.
 * Register ties the builders to template names and installs the hooks through which the home
 * screen and the battle reach this folder.
 */
#include "modes/ModesPanels.h"

#include "battle/Hero.h"
#include "screens/HomePanels.h"
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "mine/HotBall.h"
#include "modes/DungeonPanels.h"
#include "modes/LimitedBoxPanel.h"
#include "modes/LimitedGiftPanel.h"
#include "modes/MiniMinerGamePanel.h"
#include "modes/MiningGame.h"
#include "modes/StatisticsPanel.h"
#include "modes/TurntablePanel.h"
#include "framework/text/TextFormat.h"
#include "screens/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace ScreenKit;

namespace {

// ---- hook mining game

void BuildMiningGame(GameObject& root) {
    auto* panel = AddPanel<MiningGamePanel>(root);
    engine::Image* bg = Box("Bg", &root.transform(), {}, {}, Color(0.22f, 0.16f, 0.1f, 1.0f));
    bg->rectTransform().Stretch();
    engine::Transform* t = &root.transform();
    panel->m_firstNode = Node("FirstNode", t);
    GameObject* second = Node("SecondNode", t, {1080.0f, 1920.0f});
    panel->m_secondNode = second;
    engine::Transform* s = &second->transform();
    Label("Title", s, Text(2637), {0.0f, 860.0f}, {900.0f, 90.0f}, 52);
    panel->m_time = Label("Time", s, "02:00", {0.0f, 770.0f}, {400.0f, 80.0f}, 56);
    // The grid area (its own space: the origin at the centre of the panel).
    engine::Image* grid = Box("Grids", s, {960.0f, 1000.0f}, {0.0f, -300.0f}, Color(0.35f, 0.25f, 0.15f, 1.0f));
    grid->SetRaycastTarget(false);
    auto* game = grid->gameObject().AddComponent<MiningGame>();
    game->m_grids = &grid->rectTransform();
    // The rectangle repeats the Grids box in its own centred space: left -960 / 2 = -480, bottom
    // -1000 / 2 = -500. Resize the box and these must follow, or the items no longer line up with
    // the picture. With the default 6 columns and 5 rows a cell is 160 x 200.
    game->Setup(-480.0f, -500.0f, 960.0f, 1000.0f);
    // Set before HookPivot is made below, which copies this value for its position; changed
    // afterwards, the drawn rope and the computed hook would part. It lies 140 above the grid's
    // top edge at 500, and straight down to the bottom edge the rope covers 640 + 500 = 1140.
    game->m_pivot = {0.0f, 640.0f};
    // Units of this grid: the rope goes out at 400 a second.
    game->m_speed = {50.0f, 400.0f};
    panel->m_miningGame = game;
    // The miner and the hook hang above the grid.
    engine::Image* role = Box("Role", &grid->transform(), {160.0f, 160.0f}, {0.0f, 720.0f}, Color(0.8f, 0.6f, 0.3f, 1.0f));
    role->SetSprite("UI/MiningGame/role");
    role->SetRaycastTarget(false);
    GameObject* pivot = Node("HookPivot", &grid->transform(), {10.0f, 10.0f}, game->m_pivot);
    auto rope = [&](const char* name) {
        engine::Image* r = Box(name, &pivot->transform(), {8.0f, 100.0f}, {}, Color(0.9f, 0.9f, 0.8f, 1.0f));
        // Pivot at the middle of the top edge: the rope hangs from HookPivot, so changing its
        // height moves only the lower end and a rotation turns it about the point it hangs from.
        r->rectTransform().SetPivot({0.5f, 1.0f});
        r->SetRaycastTarget(false);
        return &r->rectTransform();
    };
    game->m_hook.rope = rope("Rope");
    game->m_hook.rope2 = rope("Rope2");
    engine::Image* hook = Box("Hook", &pivot->transform(), {60.0f, 60.0f}, {}, Color(0.7f, 0.7f, 0.75f, 1.0f));
    hook->SetRaycastTarget(false);
    game->m_hook.hook = &hook->transform();
    engine::Image* hook2 = Box("Hook2", &pivot->transform(), {60.0f, 60.0f}, {}, Color(0.95f, 0.8f, 0.3f, 1.0f));
    hook2->SetRaycastTarget(false);
    game->m_hook.hook2 = &hook2->transform();
    // The mount is the second hook itself, so an item parented to it moves and turns with that
    // hook and needs no positioning of its own.
    game->m_hook.mountNode = &hook2->transform();
    // The grid ends at -300 - 500 = -800 in this node and the button's top edge is at -880 + 60 =
    // -820, which leaves 20 between them. A taller grid would run under both buttons.
    ClickBtn("DropBtn", s, Text(2638), {-200.0f, -880.0f}, game, [](MiningGame& g) { g.OnCapture(); },
             {360.0f, 120.0f});
    ClickBtn("ExitBtn", s, Text(2639), {250.0f, -880.0f}, panel, [](MiningGamePanel& p) { p.OnExit(); },
             {300.0f, 120.0f});
    auto effect = [&](const char* name, Vector2 pos) {
        GameObject* e = Node(name, s, {300.0f, 80.0f}, pos);
        engine::Text* l = Label("Text", &e->transform(), "", {}, {300.0f, 80.0f}, 48);
        l->SetColor(kGold);
        // Inactive from the start, so nothing shows beside the clock until there is a reward to
        // flash.
        e->SetActive(false);
        return e;
    };
    panel->goldEffect = effect("GoldEffect", {-250.0f, 680.0f});
    panel->diamodEffect = effect("DiamondEffect", {250.0f, 680.0f});
    engine::Image* guide = Box("Guide", s, {500.0f, 140.0f}, {-200.0f, -740.0f}, Color(0.1f, 0.1f, 0.1f, 0.7f));
    Label("Text", &guide->transform(), Text(2640), {}, {480.0f, 120.0f}, 32);
    // The hint box is its own button: a tap anywhere on it puts the hint away.
    OnClick(guide->gameObject().AddComponent<engine::Button>(), panel, [](MiningGamePanel& p) { p.HideGuide(); });
    panel->guideNode = &guide->gameObject();
}

// ---- digging game

void BuildMiniMiner(GameObject& root) {
    auto* panel = AddPanel<MiniMinerGamePanel>(root);
    engine::Transform* t = &root.transform();
    // Twice the screen's height and centred at -960, so the top edge is flush with the screen's
    // top (-960 + 1920 = 960) and a further 1920 lies below the bottom edge, ready to be scrolled
    // into view.
    engine::Image* bg = Box("Bg", t, {1080.0f, 3840.0f}, {0.0f, -960.0f}, Color(0.25f, 0.2f, 0.15f, 1.0f));
    bg->SetRaycastTarget(false);
    panel->bgScrollView = &bg->transform();
    panel->SCREEN_WIDTH = 1080.0f;
    panel->SCREEN_HEIGHT = 1920.0f;
    // The field: the top row just under the header.
    engine::Image* view = Box("Field", t, {1080.0f, 1500.0f}, {0.0f, -170.0f}, Color(0, 0, 0, 0));
    // The mask clips the map to the field; without it, blocks scrolled upwards would be drawn
    // outside the field, towards the header.
    view->gameObject().AddComponent<engine::Mask>();
    GameObject* map = Node("Map", &view->transform(), {1080.0f, 1500.0f});
    panel->mapScrollView = &map->transform();
    // Same size and same 500 offset as PlayerFrame below. The two must stay equal: only then does
    // a position among the blocks mean the same place for the digger while the map is unscrolled.
    GameObject* holder = Node("Blocks", &map->transform(), {1080.0f, 10.0f}, {0.0f, 500.0f});
    panel->blocksHolder = &Rt(holder);
    // The digger walks in the holder's space but does not scroll with the map.
    GameObject* frame = Node("PlayerFrame", &view->transform(), {1080.0f, 10.0f}, {0.0f, 500.0f});
    engine::Image* digger = Box("Player", &frame->transform(), {150.0f, 150.0f}, {}, Color(0.9f, 0.75f, 0.2f, 1.0f));
    digger->SetSprite("UI/MiniMiner/digger");
    digger->SetRaycastTarget(false);
    panel->player.root = &digger->rectTransform();
    engine::Image* head = Box("Header", t, {1080.0f, 260.0f}, {0.0f, 830.0f}, Color(0.15f, 0.12f, 0.1f, 1.0f));
    Label("Title", &head->transform(), Text(2641), {0.0f, 60.0f}, {700.0f, 80.0f}, 50);
    panel->countDownText = Label("CountDown", &head->transform(), "", {0.0f, -50.0f}, {600.0f, 70.0f}, 40);
    for (int i = 0; i < 3; ++i) {
        // Hearts stand at x -440, -350 and -260: a step of 90 for a width of 80 leaves a gap of
        // 10. They are stored from left to right, so index 0 is the leftmost.
        engine::Button* h = Btn(("Heart" + std::to_string(i)).c_str(), &head->transform(), "♥", {-440.0f + 90.0f * i, -50.0f},
                                {80.0f, 80.0f});
        panel->hearts.emplace_back(h);
    }
    ClickBtn("ExitBtn", &head->transform(), Text(2639), {400.0f, 0.0f}, panel,
             [](MiniMinerGamePanel& p) {
                 // Leaving in mid-run goes through OnGameOver instead of closing at once; OnClose
                 // is called only when isOver is already set.
                 if (p.isOver)
                     p.OnClose();
                 else
                     p.OnGameOver();
             },
             {240.0f, 100.0f});
}

// ---- results

void BuildStatistics(GameObject& root) {
    auto* panel = AddPanel<StatisticsPanel>(root);
    engine::Transform* t = PanelBox(root, {960.0f, 1000.0f});
    Label("Title", t, Text(2642), {0.0f, 420.0f}, {900.0f, 100.0f}, 56);
    GameObject* has = Node("HasNode", t, {900.0f, 700.0f}, {0.0f, 20.0f});
    // Four cells and three gaps take 4 x 200 + 3 x 20 = 860 of the 900 width, so a fifth would not
    // fit in a row.
    Grid(has, {200.0f, 230.0f}, {20.0f, 20.0f}, 4);
    panel->m_prefab = RewardIconTemplate("Cell", &has->transform());
    panel->hasNode = has;
    // Stands at the same (0, 20) as the reward list, so showing both at once would print the text
    // across the cells.
    panel->emptyNode = &Label("EmptyNode", t, Text(2643), {0.0f, 20.0f}, {800.0f, 80.0f}, 40)->gameObject();
    // For the hook game this also ends its panel: once the result is hidden, the game behind it is
    // removed.
    ClickBtn("OkBtn", t, Text(2644), {0.0f, -420.0f}, panel, [](StatisticsPanel& p) { p.Hide(); });
}

// ---- prize wheel

void BuildTurntable(GameObject& root) {
    auto* panel = AddPanel<TurntablePanel>(root);
    engine::Transform* t = PanelBox(root, {1000.0f, 1500.0f});
    Label("Title", t, Text(2645), {0.0f, 680.0f}, {900.0f, 90.0f}, 54);
    engine::Image* wheel = Box("Wheel", t, {760.0f, 760.0f}, {0.0f, 160.0f}, Color(0.3f, 0.22f, 0.35f, 1.0f));
    wheel->SetRaycastTarget(false);
    panel->wheelNode = &wheel->transform();
    constexpr int kSlots = 8;
    for (int i = 0; i < kSlots; ++i) {
        // Slot i faces the pointer (at the top) when the wheel is turned by i x 45 degrees.
        const float a = -static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        // The slots run clockwise from the top at radius 270. For i = 2 the angle is -90 degrees,
        // which gives (270, 0), the right-hand side.
        const Vector2 p{-std::sin(a) * 270.0f, std::cos(a) * 270.0f};
        engine::Image* slot = Box(("Slot" + std::to_string(i)).c_str(), &wheel->transform(), {150.0f, 190.0f}, p, kCell);
        // Turned by the same angle as its place, so each slot's top points outwards. Slot 2 lies
        // at -90 degrees, and a wheel turn of +90 brings it to the top, upright.
        slot->rectTransform().SetLocalEulerAngles({0.0f, 0.0f, -static_cast<float>(i) * 45.0f});
        engine::Image* icon = Box("Icon", &slot->transform(), {120.0f, 120.0f}, {0.0f, 25.0f}, Color::white);
        icon->gameObject().AddComponent<engine::Button>();
        TurntablePanel::Item item;
        item.iconImage = icon;
        item.numText = Label("Num", &slot->transform(), "", {0.0f, -65.0f}, {150.0f, 50.0f}, 32);
        // The index in items is the slot number, which the angle above depends on; adding slots in
        // another order would put a prize at the wrong place on the wheel.
        panel->items.push_back(item);
    }
    engine::Image* pointer = Box("Pointer", t, {60.0f, 90.0f}, {0.0f, 560.0f}, Color(0.9f, 0.2f, 0.2f, 1.0f));
    pointer->SetRaycastTarget(false);
    // A child of the panel, not of the wheel, so it stays put while the wheel turns. Its y is the
    // wheel's centre plus the slot radius, 160 + 270 = 430, which frames the slot under the
    // pointer.
    engine::Image* glow = Box("Effect", t, {190.0f, 230.0f}, {0.0f, 430.0f}, Color(1.0f, 0.9f, 0.3f, 0.4f));
    glow->SetRaycastTarget(false);
    panel->effect = &glow->gameObject();
    panel->wheelBtn = ClickBtn("WheelBtn", t, Text(2303), {-230.0f, -370.0f}, panel,
                               [](TurntablePanel& p) { p.OnClickedRotate(); }, {380.0f, 120.0f});
    panel->turntabCdText = Label("CdText", t, "", {-230.0f, -470.0f}, {380.0f, 60.0f}, 34);
    GameObject* block = nullptr;
    panel->adBtn = AdBlock(t, "video_Turntable", Text(2646), {230.0f, -370.0f}, block);
    // AdBlock fills block during the call above, so it can be read only from here on.
    panel->rewardAdPlus = block->GetComponent<AdPlus>();
    panel->redrawFreeAdBtn = ClickBtn("RedrawBtn", t, Text(2647), {0.0f, -560.0f}, panel,
                                      [](TurntablePanel& p) { p.OnRedraw(true); }, {380.0f, 110.0f});
    GameObject* redrawBlock = nullptr;
    panel->redrawAdBtn = AdBlock(t, "video_Turntable", Text(2647), {0.0f, -560.0f}, redrawBlock);
    // The ad redraw shares its place with the plain redraw button at (0, -560). Both its button
    // and its block start hidden, so only the plain one shows at first.
    panel->redrawAdBtn->gameObject().SetActive(false);
    redrawBlock->SetActive(false);
    panel->closeBtn = ClickBtn("CloseBtn", t, "X", {440.0f, 690.0f}, panel,
                               [](TurntablePanel& p) {
                                   // A tap during a spin is ignored, so this button cannot hide
                                   // the panel before the wheel has stopped.
                                   if (!p.Turning()) p.Hide();
                               },
                               {100.0f, 100.0f});
}

// ---- pass chest

void BuildLimitedBox(GameObject& root) {
    auto* panel = AddPanel<LimitedBoxPanel>(root);
    panel->ids = {115, 116, 117};  // the stage chests of install days 0, 1 and 2 on
    engine::Transform* t = PanelBox(root, {960.0f, 1000.0f});
    Label("Title", t, Text(3450), {0.0f, 420.0f}, {900.0f, 100.0f}, 54);
    GameObject* list = Node("Cells", t, {900.0f, 400.0f}, {0.0f, 100.0f});
    // A height of 400 holds one row of 230; a second would need 2 x 230 + 20 = 480.
    Grid(list, {200.0f, 230.0f}, {20.0f, 20.0f}, 4);
    panel->cellTemplate = RewardIconTemplate("Cell", &list->transform());
    panel->time = Label("Time", t, "", {0.0f, -200.0f}, {800.0f, 70.0f}, 40);
    panel->tip = Label("Tip", t, "", {0.0f, -270.0f}, {800.0f, 70.0f}, 34);
    panel->getBtn = ClickBtn("GetBtn", t, Text(20), {0.0f, -390.0f}, panel, [](LimitedBoxPanel& p) { p.OnGetBtn(); });
    CloseBtn(t, panel, {430.0f, 450.0f});
}

// ---- hero gift

void BuildLimitedGift(GameObject& root) {
    auto* panel = AddPanel<LimitedGiftPanel>(root);
    engine::Transform* t = PanelBox(root, {900.0f, 1000.0f});
    Label("Title", t, Text(2648), {0.0f, 420.0f}, {800.0f, 90.0f}, 52);
    // The offers are all stacked at the same place, so two active ones would cover each other.
    // m_infos keeps each node with its hero, which lets the panel tell them apart.
    for (std::int32_t hero : LimitedGiftPanel::s_heros) {
        GameObject* offer = Node(("Hero" + std::to_string(hero)).c_str(), t, {700.0f, 600.0f}, {0.0f, 50.0f});
        // The picture is found by the hero's number, for example UI/Hero/hero_3 for hero 3, so a
        // hero added to s_heros needs a sprite of that name.
        Box("Picture", &offer->transform(), {400.0f, 400.0f}, {0.0f, 60.0f}, kCell)->SetSprite("UI/Hero/hero_" + std::to_string(hero));
        Label("Name", &offer->transform(), TextFormat::Format(Text(2649), hero), {0.0f, -200.0f}, {600.0f, 70.0f}, 40);
        panel->m_infos.push_back({offer, hero});
    }
    ClickBtn("ShopBtn", t, Text(2629), {0.0f, -390.0f}, panel, [](LimitedGiftPanel& p) { p.OnOpenShopPanel(); },
             {440.0f, 110.0f});
    CloseBtn(t, panel, {400.0f, 450.0f});
}

// ---- bonus balls

void BuildHotBallAward(GameObject& root) {
    auto* panel = AddPanel<HotBallAwardPanel>(root);
    engine::Transform* t = PanelBox(root, {860.0f, 700.0f});
    Label("Title", t, Text(2650), {0.0f, 270.0f}, {800.0f, 90.0f}, 50);
    Box("Icon", t, {160.0f, 160.0f}, {0.0f, 100.0f}, Color(0.4f, 0.8f, 1.0f, 1.0f))->SetSprite("UI/Icon/Item/item_2");
    panel->diamondText = Label("Diamond", t, "0", {0.0f, -30.0f}, {400.0f, 80.0f}, 52);
    GameObject* block = nullptr;
    panel->btn = AdBlock(t, HotBall::kAdKey, Text(1877), {0.0f, -200.0f}, block);
    CloseBtn(t, panel, {380.0f, 300.0f});
}

// The two balls fly in a layer of their own over the mine, along paths across its width.
template <class Ball>
Ball* MakeBall(engine::Transform* parent, const char* name, const char* look, Color color, float y) {
    GameObject* go = Node(name, parent, {1080.0f, 1920.0f});
    // The component sits on the screen-sized node and the button on a child. Hiding the button
    // therefore hides the ball but leaves the component's own object active.
    auto* ball = go->AddComponent<Ball>();
    ball->region = &Rt(go);
    // The ends at x -600 and 600 put the ball's centre 60 beyond the 1080-wide region. With y =
    // 300 this path rises to 450, drops to 200 and leaves at 300; the next one crosses from right
    // to left.
    ball->paths.push_back({{{-600.0f, y, 0.0f}, {-200.0f, y + 150.0f, 0.0f}, {200.0f, y - 100.0f, 0.0f}, {600.0f, y, 0.0f}}, 150.0f});
    ball->paths.push_back({{{600.0f, y - 200.0f, 0.0f}, {0.0f, y + 100.0f, 0.0f}, {-600.0f, y - 200.0f, 0.0f}}, 150.0f});
    engine::Button* b = Btn("Ball", &go->transform(), "", {}, {150.0f, 150.0f});
    b->GetComponent<engine::Image>()->SetColor(color);
    b->GetComponent<engine::Image>()->SetSprite(look);
    ball->btn = b;
    // Hidden until the ball's own code shows it, so no ball hangs in mid-screen before a flight.
    b->gameObject().SetActive(false);
    return ball;
}

void BuildHotBalls(GameObject& root) {
    auto* layer = AddPanel<HotBallLayer>(root);
    const ModesPanels::HotBalls balls = ModesPanels::AddHotBalls(&root.transform());
    layer->hotBall = balls.diamond;
    layer->gameHotBall = balls.mining;
    // The balls' layer never takes the back key.
    layer->isSupportEscape = false;
}

}  // namespace

// The path points of the two balls keep to separate bands: with y = 300 they lie between 100 and
// 450, with y = -200 between -400 and -50.
ModesPanels::HotBalls ModesPanels::AddHotBalls(engine::Transform* parent) {
    auto* diamond = MakeBall<HotBall>(parent, "HotBall", "UI/HotBall/hot_diamond", Color(0.4f, 0.8f, 1.0f, 1.0f), 300.0f);
    auto* mining = MakeBall<GameHotBall>(parent, "GameHotBall", "UI/HotBall/hot_Mining", Color(0.95f, 0.7f, 0.2f, 1.0f), -200.0f);
    // Each ball points to the other, so the links can be made only after both exist, and both are
    // needed.
    diamond->otherHotBall = mining;
    mining->otherHotBall = diamond;
    OnClick(diamond->btn.Get(), diamond, [](HotBall& h) { h.OnAD(); });
    OnClick(mining->btn.Get(), mining, [](GameHotBall& h) { h.OnBtn(); });
    return {diamond, mining};
}

namespace ModesPanels {

void Register(std::string_view uiPath) {
    // The prefix is joined as it is, with no separator: "UI" gives "UIMiningGamePanel", so a
    // folder prefix has to bring its own slash.
    const std::string p(uiPath);
    engine::Templates::Register(p + "MiningGamePanel", &BuildMiningGame);
    engine::Templates::Register(p + "MiniMinerGamePanel", &BuildMiniMiner);
    engine::Templates::Register(p + "StatisticsPanel", &BuildStatistics);
    engine::Templates::Register(p + "TurntablePanel", &BuildTurntable);
    engine::Templates::Register(p + "LimitedBoxPanel", &BuildLimitedBox);
    engine::Templates::Register(p + "HotBallAwardPanel", &BuildHotBallAward);
    engine::Templates::Register(p + "LimitedGiftPanel", &BuildLimitedGift);
    engine::Templates::Register(p + "HotBallLayer", &BuildHotBalls);
    DungeonPanels::Register(uiPath);
    // The home screen and the battle sit below this folder: they reach the balls and the hero gift
    // through these hooks.
    HomePanels::BonusBallMount() = [](engine::Transform* parent) { AddHotBalls(parent); };
    // A plain assignment: it replaces any earlier handler, so a second Register does not make a
    // fallen hero trigger the check twice.
    Hero::onFallen = [](int heroType) { LimitedGiftPanel::CheckOpen(heroType); };
}

}  // namespace ModesPanels
