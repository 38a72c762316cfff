/*
 * Builds the home screen and the double-output panel in code, one widget at a time, and registers
 * both builders as templates. Each builder adds the panel component first, then creates the
 * widgets, stores them in the component's public fields and ties the buttons to its methods; what
 * happens afterwards is up to the panel classes. Small helpers make boxes, buttons, bars and
 * flying icons in one style. Other code can hang bonus balls into the home screen through a mount
 * function, which is read while the screen is being built. A script command prints the state of
 * the screen, the mine and the top panel.
 */
#include "screens/HomePanels.h"

#include <string>

#include "battle/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "meta/ADBuffsSkill.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/MetaText.h"
#include "mine/LineManager.h"
#include "mine/OreyardCameraControl.h"
#include "mine/ProduceLine.h"
#include "screens/DoublePanel.h"
#include "screens/HomePanel.h"
#include "player/ButtonUnlockManager.h"
#include "screens/NoobTaskTips.h"
#include "screens/StoryPanels.h"
#include "engine/anim/Animation.h"
#include "screens/ScreenWidgets.h"
#include "skills/Fly.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

const Color kPanel(0.12f, 0.11f, 0.14f, 0.92f);
const Color kButton(0.93f, 0.78f, 0.38f, 1.0f);
const Color kAltButton(0.55f, 0.78f, 0.95f, 1.0f);

using ScreenWidgets::Label;
using ScreenWidgets::Node;
using ScreenWidgets::OnClick;

// Boxes ignore touches unless asked, so decoration laid over a button or the scene does not
// swallow taps.
engine::Image* Box(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, Color color, bool touch = false) {
    engine::Image* img = UiFactory::CreateImage(name, parent, {}, color);
    img->SetRaycastTarget(touch);
    img->rectTransform().SetSizeDelta(size);
    img->rectTransform().SetAnchoredPosition(pos);
    return img;
}

// The factory's own label is left empty and a separate one is added, which lets the caller choose
// the font size. The image the factory puts on the button is recoloured and made the target
// graphic, so the button's state tints act on it.
engine::Button* Btn(const char* name, engine::Transform* parent, std::string label, Vector2 pos, Vector2 size,
                    Color color = kButton, int font = 34) {
    engine::Button* b = UiFactory::CreateButton(name, parent, "", size);
    auto* img = b->GetComponent<engine::Image>();
    img->SetColor(color);
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(img));
    b->GetComponent<engine::RectTransform>()->SetAnchoredPosition(pos);
    Label("Text", &b->transform(), std::move(label), {0.0f, 0.0f}, size, font, Color::black);
    return b;
}

// The slider moves the fill's rectangle inside the track. It is not interactable because these
// bars only display a value and must not be dragged. A caller that recolours the fill later, as
// the castle bar does when it flashes, gets it through fillOut.
engine::Slider* Bar(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, Color fillColor,
                    engine::Image** fillOut = nullptr) {
    engine::Image* track = Box(name, parent, pos, size, Color(0.2f, 0.2f, 0.24f, 1.0f));
    engine::Image* fill = UiFactory::CreateImage("Fill", &track->transform(), {}, fillColor);
    fill->SetRaycastTarget(false);
    fill->rectTransform().Stretch();
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(engine::Ref<engine::RectTransform>(&fill->rectTransform()));
    slider->SetInteractable(false);
    if (fillOut) *fillOut = fill;
    return slider;
}

// The icon serves only as the pattern for the flying copies, so it is inactive and never shows at
// its own place. It also ignores touches, which keeps flying icons from blocking buttons.
Fly* MakeFly(const char* name, engine::Transform* parent, const char* sprite) {
    GameObject* go = Node(name, parent, {0.0f, 0.0f}, {10.0f, 10.0f});
    engine::Image* icon = UiFactory::CreateImage("Icon", &go->transform(), sprite, Color::white);
    icon->SetRaycastTarget(false);
    icon->rectTransform().SetSizeDelta({60.0f, 60.0f});
    icon->gameObject().SetActive(false);
    auto* fly = go->AddComponent<Fly>();
    fly->template_ = &icon->gameObject();
    return fly;
}

// Sibling order is drawing order here: what is created later lies over what came before. The
// castle's mask therefore covers the top bar's lower part but not the button group, which follows
// it.
void BuildHome(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* p = root.AddComponent<HomePanel>();
    engine::Transform* t = &root.transform();

    // Top bar: level, experience, gold, diamonds, castle hit points.
    Box("TopBar", t, {0.0f, 880.0f}, {1080.0f, 160.0f}, kPanel);
    // The label is empty because LvInfo, created next, writes the level on the button. The grey is
    // the same as the panel's default upgradeNormalState, so the button starts in its
    // nothing-to-upgrade look.
    engine::Button* level = Btn("UpgradeBtn", t, "", {-450.0f, 880.0f}, {160.0f, 130.0f}, Color(0.45f, 0.45f, 0.5f, 1.0f));
    p->upgradeBtn = level;
    p->lvInfo = Label("LvInfo", &level->transform(), "", {0.0f, 0.0f}, {160.0f, 60.0f}, 36, Color::black);
    engine::GameObject* fx = Node("UpgradeEffect", &level->transform(), {60.0f, 50.0f}, {30.0f, 30.0f});
    Box("Dot", &fx->transform(), {0.0f, 0.0f}, {30.0f, 30.0f}, Color(1.0f, 0.2f, 0.2f, 1.0f));
    p->upgradeEffect = fx;
    OnClick(level, p, &HomePanel::OnLevelUpgrade);
    p->exp = Bar("Exp", t, {-170.0f, 905.0f}, {380.0f, 40.0f}, Color(0.4f, 0.85f, 0.4f, 1.0f));
    p->exp_text = Label("ExpText", t, "", {-170.0f, 905.0f}, {380.0f, 40.0f}, 28);
    Box("GoldIcon", t, {130.0f, 905.0f}, {50.0f, 50.0f}, Color(1.0f, 0.8f, 0.2f, 1.0f));
    p->gold = Label("Gold", t, "", {250.0f, 905.0f}, {180.0f, 50.0f}, 38, Color(1.0f, 0.9f, 0.5f, 1.0f));
    // Sits on the gold icon's position, so coins flying to it end on the icon. Move both together;
    // DiamondEnd and the diamond button are paired in the same way.
    p->goldEndNode = &Node("GoldEnd", t, {130.0f, 905.0f}, {10.0f, 10.0f})->transform();
    engine::Button* diamonds = Btn("DiamondBtn", t, "", {385.0f, 905.0f}, {50.0f, 50.0f}, Color(0.5f, 0.8f, 1.0f, 1.0f));
    OnClick(diamonds, p, &HomePanel::OnOpenShop2Diamond);
    p->diamond = Label("Diamond", t, "", {475.0f, 905.0f}, {120.0f, 50.0f}, 38, Color(0.7f, 0.9f, 1.0f, 1.0f));
    p->diamodEndNode = &Node("DiamondEnd", t, {385.0f, 905.0f}, {10.0f, 10.0f})->transform();
    engine::Image* hpFill = nullptr;
    p->hp = Bar("Hp", t, {60.0f, 835.0f}, {760.0f, 36.0f}, Color(0.85f, 0.25f, 0.25f, 1.0f), &hpFill);
    p->hp_color_img = hpFill;
    p->hpInfo = Label("HpInfo", t, "", {60.0f, 835.0f}, {760.0f, 36.0f}, 28);
    p->beginNode = &Node("FlyBegin", t, {0.0f, 200.0f}, {10.0f, 10.0f})->transform();
    p->goldfly = MakeFly("GoldFly", t, "UI/Icon/gold");
    p->diamodfly = MakeFly("DiamondFly", t, "UI/Icon/diamond");

    // Reaches from y 150 to 810 (480 plus and minus 330) and takes no touches, so the controls
    // beneath stay usable.
    engine::Image* revive = Box("ReviveMask", t, {0.0f, 480.0f}, {1080.0f, 660.0f}, Color(0.3f, 0.0f, 0.0f, 0.45f));
    p->reviveMask = &revive->gameObject();

    // The main button group (after the intro story).
    GameObject* group = Node("Group", t, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    p->group = group;
    engine::Transform* g = &group->transform();
    // One row per button: object name, text key for the label and the panel method a click calls.
    // The name matters beyond display, because the gates below look buttons up by it.
    struct Side {
        const char* name;
        int key;
        void (HomePanel::*op)();
    };
    const Side right[] = {{"SignBtn", 2310, &HomePanel::OnSign},         {"TurntableBtn", 2313, &HomePanel::OnTurntable},
                          {"RebornBtn", 2314, &HomePanel::OnReborn},     {"DungeonBtn", 2315, &HomePanel::OnDungeon},
                          {"DoubleBtn", 2318, &HomePanel::OnDoublePanel}, {"MiningGameBtn", 2311, &HomePanel::OnMiningGamePanel},
                          {"MiniMinerBtn", 2312, &HomePanel::OnMiniMiner}};
    // Seven buttons of height 100 at a step of 112 leave gaps of 12; their centres run from 740
    // down to 68.
    float y = 740.0f;
    for (const Side& s : right) {
        OnClick(Btn(s.name, g, MetaText(s.key), {450.0f, y}, {170.0f, 100.0f}, kAltButton, 30), p, s.op);
        y -= 112.0f;
    }
    // Feature buttons that come with progress; the unlock manager hides them until then.
    struct Gate {
        const char* name;
        ButtonUnlockCondition::Settings settings;
    };
    // Each threshold stands in the column of its own kind, with zeros in the others: player level
    // 2, 4 and 6, battlefield level 10, passed level 8. This concerns only the button's
    // appearance. The click handler has its own check, so the turntable button can be there from
    // level 2 while OnTurntable still answers with a toast below 15.
    const Gate gates[] = {
        {"TurntableBtn", {ButtonUnlockCondition::PlayerLevel, 1, 2, 0, 0, true, {}, "TurntablePanel"}},
        {"MiningGameBtn", {ButtonUnlockCondition::PlayerLevel, 2, 4, 0, 0, true, {}, "MiningGamePanel"}},
        {"MiniMinerBtn", {ButtonUnlockCondition::PlayerLevel, 3, 6, 0, 0, true, {}, ""}},
        {"RebornBtn", {ButtonUnlockCondition::BattlefieldLevel, 4, 0, 10, 0, true, {}, "RebornPanel"}},
        {"DungeonBtn", {ButtonUnlockCondition::PassLevel, 5, 0, 0, 8, true, {}, ""}},
    };
    // Must run after the right column is built, since Find searches the group's existing children.
    // A name without a button is skipped silently, so renaming a button without its gate leaves it
    // ungated.
    for (const Gate& gate : gates) {
        engine::Transform* btn = g->Find(gate.name);
        if (!btn) continue;
        // The table is constant and cannot know the icon, which exists only once the button does;
        // a copy is completed and then handed over.
        ButtonUnlockCondition::Settings settings = gate.settings;
        settings.icon = btn->GetComponent<engine::Image>();
        btn->gameObject().AddComponent<ButtonUnlockCondition>()->Load(std::move(settings));
    }
    const Side left[] = {{"SettingBtn", 2309, &HomePanel::OnSetting}, {"TaskBtn", 2321, &HomePanel::OpenTask},
                         {"CashOutBtn", 2322, &HomePanel::OpenCashOut}};
    // Settings, tasks and cash-out take 740, 628 and 516. The chest and the swap button carry on
    // with the same y at 404 and 292, so another row here pushes both down.
    y = 740.0f;
    for (const Side& s : left) {
        OnClick(Btn(s.name, g, MetaText(s.key), {-450.0f, y}, {170.0f, 100.0f}, kAltButton, 30), p, s.op);
        y -= 112.0f;
    }
    engine::Button* chest = Btn("ChestBtn", g, MetaText(2331), {-450.0f, y}, {170.0f, 100.0f}, kButton, 30);
    p->chestBtn = chest;
    p->chestGetTime = Label("ChestTime", &chest->transform(), "", {0.0f, -70.0f}, {220.0f, 40.0f}, 28);
    OnClick(chest, p, &HomePanel::OpenLimitedBoxPanel);
    y -= 112.0f;
    engine::Button* swap = Btn("SwapBtn", g, MetaText(2325), {-450.0f, y}, {170.0f, 100.0f}, kAltButton, 26);
    p->swapMainSceneBtn = swap;
    OnClick(swap, p, &HomePanel::OnSwapMainScene);
    engine::Image* tip = Box("SceneTip", &swap->transform(), {70.0f, 40.0f}, {26.0f, 26.0f}, Color(1.0f, 0.2f, 0.2f, 1.0f));
    p->sceneTip = &tip->gameObject();

    const Side bottom[] = {{"CastleBtn", 2316, &HomePanel::OnUpSkill}, {"HeroBtn", 2317, &HomePanel::OpenHero},
                           {"ShopBtn", 2319, &HomePanel::OpenStore},   {"BagBtn", 2320, &HomePanel::OnOpenBagPanel}};
    Box("BottomBar", g, {0.0f, -880.0f}, {1080.0f, 160.0f}, kPanel);
    // Four buttons of width 250 at a step of 270 stand at -405, -135, 135 and 405, which is
    // symmetric about the centre; a fifth needs new numbers.
    float x = -405.0f;
    for (const Side& s : bottom) {
        OnClick(Btn(s.name, g, MetaText(s.key), {x, -880.0f}, {250.0f, 130.0f}, kButton, 38), p, s.op);
        x += 270.0f;
    }

    // The bonus balls fly over the mine, behind the buttons (after the intro story, with the group).
    GameObject* balls = Node("HotBalls", g, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    balls->transform().SetSiblingIndex(0);
    // The mount is empty until someone sets it, and then the layer simply stays empty. It is read
    // at this moment, so setting it later has no effect on a screen already built.
    if (auto& mount = HomePanels::BonusBallMount()) mount(&balls->transform());

    // The novice task strip over the battle, between the side buttons.
    GameObject* tipsHost = Node("NoobTaskTips", g, {0.0f, 700.0f}, {700.0f, 110.0f});
    engine::Image* strip = Box("Strip", &tipsHost->transform(), {0.0f, 0.0f}, {700.0f, 110.0f}, Color(0.12f, 0.12f, 0.18f, 0.9f));
    engine::Transform* st = &strip->transform();
    auto* tips = tipsHost->AddComponent<NoobTaskTips>();
    tips->tipsText = Label("Tips", st, "", {-90.0f, 22.0f}, {500.0f, 50.0f}, 30);
    tips->slider = Bar("Progress", st, {-90.0f, -28.0f}, {480.0f, 26.0f}, Color(0.4f, 0.85f, 0.4f, 1.0f));
    engine::Image* rewardIcon = Box("Icon", st, {230.0f, 20.0f}, {56.0f, 56.0f}, Color::white);
    tips->iconImage = rewardIcon;
    tips->rewardText = Label("Reward", st, "", {300.0f, 20.0f}, {90.0f, 50.0f}, 30, Color(1.0f, 0.9f, 0.5f, 1.0f));
    // Lies on the progress bar's position and holds the claim button, so switching this one node
    // shows or hides the whole finished state.
    GameObject* done = Node("Completed", st, {-90.0f, -28.0f}, {480.0f, 40.0f});
    engine::Button* claim = Btn("ClaimBtn", &done->transform(), MetaText(4023), {200.0f, -8.0f}, {160.0f, 56.0f}, kButton, 28);
    OnClick(claim, tips, &NoobTaskTips::OnCompleted);
    tips->completedTrans = done;
    done->SetActive(false);
    auto* tipsAnim = tipsHost->AddComponent<engine::Animation>();
    // Neither clip may start by itself when the host becomes active; the script decides which one
    // plays.
    tipsAnim->SetPlayAutomatically(false);
    StoryPanels::AddClip(*tipsAnim, "A_tips01");
    StoryPanels::AddClip(*tipsAnim, "A_tips02");
    tips->animation = tipsAnim;
    strip->gameObject().SetActive(false);

    // The mine's output per second and the bond diamonds.
    engine::Image* out = Box("OutputNode", t, {0.0f, 150.0f}, {640.0f, 120.0f}, Color(0.15f, 0.2f, 0.3f, 0.85f));
    p->outputNode = &out->gameObject();
    p->lineInfoBG = out;
    engine::Transform* o = &out->transform();
    p->outLineCount = Label("OutLineCount", o, "", {-260.0f, 0.0f}, {80.0f, 50.0f}, 28);
    Box("GoldIcon", o, {-250.0f, 25.0f}, {40.0f, 40.0f}, Color(1.0f, 0.8f, 0.2f, 1.0f));
    p->goldOutputNum = Label("GoldOutputNum", o, "", {-70.0f, 25.0f}, {300.0f, 50.0f}, 38, Color(1.0f, 0.9f, 0.5f, 1.0f));
    Box("DiamondIcon", o, {-250.0f, -30.0f}, {40.0f, 40.0f}, Color(0.5f, 0.8f, 1.0f, 1.0f));
    p->diamondOutputNum = Label("DiamondOutputNum", o, "", {-70.0f, -30.0f}, {300.0f, 50.0f}, 32, Color(0.7f, 0.9f, 1.0f, 1.0f));
    // Wraps the button and its count, so both can be hidden with one switch. It starts hidden, and
    // so does the whole output box.
    GameObject* collect = Node("Collect", o, {220.0f, 0.0f}, {180.0f, 100.0f});
    engine::Button* collectBtn = Btn("CollectBtn", &collect->transform(), MetaText(2323), {0.0f, 0.0f}, {170.0f, 90.0f});
    p->diamondCollectBtn = collectBtn;
    p->diamondCollectNum = Label("DiamondCollectNum", &collect->transform(), "", {0.0f, 65.0f}, {170.0f, 40.0f}, 28,
                                 Color(0.7f, 0.9f, 1.0f, 1.0f));
    OnClick(collectBtn, p, &HomePanel::OnCollectFetter);
    collect->SetActive(false);
    out->gameObject().SetActive(false);

    // The advert buff offer: a bubble that comes when the castle is hit, one per offer item.
    GameObject* offerHost = Node("BuffOffer", t, {330.0f, -40.0f}, {200.0f, 200.0f});
    // Inactive until the end of the block, so the offer component does not run before its
    // references and its list are filled. The bubble has its own switch and stays hidden when the
    // host comes on.
    offerHost->SetActive(false);
    GameObject* bubble = Node("Bubble", &offerHost->transform(), {0.0f, 0.0f}, {200.0f, 200.0f});
    bubble->SetActive(false);
    // Touch is switched on here because this image is the surface the advert button is pressed on.
    engine::Image* bubbleImg = Box("AdBtn", &bubble->transform(), {0.0f, 0.0f}, {180.0f, 180.0f}, kAltButton, true);
    auto* offerBtn = bubbleImg->gameObject().AddComponent<ADButton>();
    offerBtn->SetTargetGraphic(engine::Ref<engine::Graphic>(bubbleImg));
    offerBtn->ADKey = ADBuffsSkill::kAdPosition;
    offerBtn->dailyTimes = 0;
    engine::Image* icon = Box("Icon", &bubble->transform(), {0.0f, 10.0f}, {110.0f, 110.0f}, Color::white);
    engine::Image* fill = Box("Time", &bubble->transform(), {0.0f, -75.0f}, {160.0f, 16.0f}, Color(0.4f, 0.85f, 0.4f, 1.0f));
    auto* offer = offerHost->AddComponent<ADBuffsSkill>();
    offer->buffNode = bubble;
    offer->buttton = offerBtn;
    offer->icon = icon;
    offer->iconTime = fill;
    offer->tip = Label("Tip", &bubble->transform(), "", {0.0f, 110.0f}, {320.0f, 40.0f}, 28);
    // Five entries, one for each item id from 26 to 30, both ends included.
    for (int item = 26; item <= 30; ++item) offer->buffList.push_back(ADBuffsSkill::Info{item, 100.0f, 0.0f});
    offerHost->SetActive(true);
}

// Follows the same pattern as the home screen: component first, then widgets stored in its fields.
// The background box takes touches, so a tap beside the buttons does not reach what lies behind
// the panel.
void BuildDouble(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* p = root.AddComponent<DoublePanel>();
    engine::Image* box = Box("Box", &root.transform(), {0.0f, 0.0f}, {900.0f, 900.0f}, kPanel, true);
    engine::Transform* t = &box->transform();
    Label("Title", t, MetaText(2326), {0.0f, 370.0f}, {800.0f, 90.0f}, 56, Color(1.0f, 0.85f, 0.3f, 1.0f));
    p->m_adTimesInfo = Label("AdTimesInfo", t, "", {0.0f, 250.0f}, {820.0f, 70.0f}, 36);
    p->m_remainTime = Bar("RemainTime", t, {0.0f, 130.0f}, {700.0f, 50.0f}, Color(0.4f, 0.85f, 0.4f, 1.0f));
    // Placed exactly over the bar, and created after it so the time is drawn on top.
    p->m_remainInfo = Label("RemainInfo", t, "00:00", {0.0f, 130.0f}, {700.0f, 50.0f}, 36);
    p->m_cdText = Label("CdText", t, "", {0.0f, 50.0f}, {700.0f, 50.0f}, 30);

    // The advert button with its no-advert companion, and the free first use.
    const ScreenWidgets::Advert advert =
        ScreenWidgets::AdvertGroup("AdPlus", t, {0.0f, -80.0f}, {360.0f, 130.0f}, "video_DoubleGold", kAltButton);
    // The shared advert group brings no caption for its no-advert button, so the text is added
    // here.
    Label("Text", &advert.noAd->transform(), MetaText(1877), {0.0f, 0.0f}, {360.0f, 130.0f}, 40, Color::black);
    p->m_adBtn = advert.ad;
    p->m_adPlus = advert.plus;
    // Has the advert group's position and size, so the free use and the advert occupy one slot
    // and, if both were active, this later one would cover the other.
    engine::Button* free = Btn("FreeBtn", t, MetaText(2303), {0.0f, -80.0f}, {360.0f, 130.0f}, kButton, 40);
    p->m_freeBtn = free;
    OnClick(free, p, &DoublePanel::OnFree);
    // The price is put into the label once, from the value m_diamond has while building; changing
    // the field afterwards does not change the text.
    engine::Button* diamonds = Btn("DiamondBtn", t, TextFormat::Format(MetaText(2327), p->m_diamond), {0.0f, -240.0f},
                                   {420.0f, 110.0f}, kAltButton, 34);
    p->m_diamondBtn = diamonds;
    OnClick(diamonds, p, &DoublePanel::OnGetDiamod);
    engine::Button* close = Btn("CloseBtn", t, MetaText(2329), {0.0f, -380.0f}, {260.0f, 100.0f}, Color(0.8f, 0.8f, 0.8f, 1.0f));
    OnClick(close, p, &BaseUI::Hide);
}

// "cmd home State": what the home screen shows and where the mine stands, for scripted runs.
void RunCommand(std::string_view args) {
    // "State" is the only argument understood, and it must match exactly; anything else is logged
    // as an error and prints no state.
    if (args != "State") {
        Log::Error("home 命令未知: " + std::string(args));
        return;
    }
    std::string line = "主页状态:";
    // HasInstance is asked first because a script may run the command before the panel manager
    // exists. Every part of the report is optional in this way: what is absent is left out and the
    // rest still prints.
    HomePanel* home = UIManager::HasInstance() ? UIManager::Instance().FindUI<HomePanel>() : nullptr;
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t.Get()->text() : std::string("-"); };
    if (home) {
        // Tests the whole parent chain, so the output also counts as hidden when the home panel
        // itself is. The number is then replaced by "(hidden)", as the label may hold an old
        // value.
        const bool output = home->outputNode && home->outputNode.Get()->activeInHierarchy();
        line += " 金币 " + text(home->gold) + ", 钻石 " + text(home->diamond) + ", 每秒产出 " +
                (output ? text(home->goldOutputNum) : std::string("(hidden)")) + ",";
    }
    if (MainScene* scene = MainScene::Active()) {
        // Reports just the line whose id the manager gives as beignLineID, not every line of the
        // mine.
        if (LineManager* mine = scene->lineManager())
            if (ProduceLine* l = mine->GetLine(mine->beignLineID()))
                line += " 生产线" + std::to_string(l->LineID()) + " 等级 " + std::to_string(l->Summonerlevel()) + ",";
        // Positions are printed with at most two decimals, so 3.5 stays 3.5 and 3.456 becomes
        // 3.46; the two flags are printed as 1 or 0.
        if (OreyardCameraControl* cam = scene->oreyardCameraControl())
            line += TextFormat::Format(" 矿洞镜头 y={0:0.##} (顶 {1:0.##}, 底 {2:0.##}), 上 {3}, 下 {4}", cam->CameraY(),
                                       cam->Begin(), cam->End(), cam->IsUp() ? 1 : 0, cam->IsDown() ? 1 : 0);
    }
    if (UIManager::HasInstance()) {
        const auto& showing = UIManager::Instance().Showing();
        // The last entry of the list is the panel on top. Both an empty list and an entry whose
        // panel is gone end up as "-".
        const BaseUI* top = showing.empty() ? nullptr : showing.back().ui.Get();
        line += " 顶层面板 " + (top ? top->ClassName() : std::string("-"));
    }
    Log::Info(line);
}

}  // namespace

namespace HomePanels {

// Returns a reference so that callers can assign the function. The static lives inside the
// function and is created on first use, so it can be set from any file regardless of
// initialisation order.
std::function<void(engine::Transform*)>& BonusBallMount() {
    static std::function<void(engine::Transform*)> mount;
    return mount;
}

void Register(std::string_view uiPath) {
    // The path is put before the name as it stands, with no separator: "UI" gives "UIHomePanel".
    // It has to match the path the panel manager looks under, or Show finds no template.
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "HomePanel", &BuildHome);
    engine::Templates::Register(prefix + "DoublePanel", &BuildDouble);
    DezureduzE::ScriptCommands::Register("home", &RunCommand);
}

}  // namespace HomePanels
