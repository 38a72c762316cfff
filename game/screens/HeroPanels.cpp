/*
 * Builds the widget trees of three hero screens in code: the roster, the hero details and the slot
 * picker. Register ties each builder to a template path; a builder gets the root object, adds the
 * panel component to it, creates the nodes and stores references to them in the panel's fields.
 * Clicks, and some drags and presses, are routed back to methods of the panel or item. Repeated
 * parts such as cards, pages, page dots and picker entries are handed over as factory functions,
 * and each starts inactive. Sibling order matters throughout, because later children are drawn
 * over earlier ones.
 */
#include "screens/HeroPanels.h"

#include <string>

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
#include "meta/ADButton.h"
#include "screens/CastlePanel.h"
#include "screens/HeroChoosePanel.h"
#include "screens/HeroInfoPanel.h"
#include "screens/HeroPanel.h"
#include "screens/HeroStar.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenPanels.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace ScreenKit;

namespace {

const Color kRed(0.9f, 0.1f, 0.1f, 1.0f);
// Almost transparent, for areas that take presses without showing.
const Color kClear(0.0f, 0.0f, 0.0f, 0.01f);

// A pressable area without a label.
engine::Button* Area(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, Color color) {
    engine::Image* img = Box(name, parent, size, pos, color);
    auto* b = img->gameObject().AddComponent<engine::Button>();
    // The box doubles as the button's graphic. Unlike the decorative boxes, it keeps its raycast
    // target on, since it is what receives the press.
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(img));
    return b;
}

// A bar whose fill image (returned) is filled from the left; the bar is the fill's parent.
engine::Image* FillBar(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos) {
    // The track is only the backdrop. Callers get the fill back and reach the track through the
    // fill's parent when they need to place something on the bar.
    engine::Image* track = Box(name, parent, size, pos, Color(0.3f, 0.28f, 0.3f, 1.0f));
    track->SetRaycastTarget(false);
    engine::Image* fill = UiFactory::CreateImage("Fill", &track->transform(), {}, kGold);
    // The fill always spans the whole track, and progress is shown by its fill amount, not by its
    // size: on a 220 wide bar, an amount of 0.5 shows 110 units.
    fill->rectTransform().Stretch();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    return fill;
}

// The roster's paging follows the drags of its scroll area.
void OnDrag(engine::ScrollRect* scroll, HeroPanel* panel) {
    // The handlers hold a Ref instead of the raw pointer and test it on each event, so a drag
    // reported after the panel is gone does nothing.
    engine::Ref<HeroPanel> self(panel);
    scroll->onBeginDrag.Add([self](engine::PointerEventData&) {
        if (HeroPanel* p = self.Get()) p->OnBeginDrag();
    });
    scroll->onEndDrag.Add([self](engine::PointerEventData&) {
        if (HeroPanel* p = self.Get()) p->OnEndDrag();
    });
}

// Lets an item or panel keep the button's caption and rewrite it later, for example with a price.
// The result can be null, so code that uses it at once has to test it first.
engine::Text* LabelIn(engine::Button* b) { return b->GetComponentInChildren<engine::Text>(true); }

// ---- roster

HeroItem* BuildCard(engine::Transform* parent) {
    engine::Image* bg = Box("Card", parent, {310.0f, 440.0f}, {}, kCell);
    bg->SetRaycastTarget(false);
    // Switched off before the item component is added, so the card stays hidden until its user
    // activates it, by which time the fields below are filled in.
    bg->gameObject().SetActive(false);
    auto* item = bg->gameObject().AddComponent<HeroItem>();
    engine::Transform* t = &bg->transform();
    engine::Image* glow = Box("UnlockEffect", t, {330.0f, 460.0f}, {}, Color(1.0f, 0.85f, 0.3f, 0.35f));
    glow->SetRaycastTarget(false);
    item->unlock_eff = &glow->gameObject();
    // Covers the full card, so a press nearly anywhere opens the hero's details. The images laid
    // over it have their raycast target turned off to let the press through.
    engine::Button* info = Area("InfoBtn", t, {310.0f, 440.0f}, {}, kClear);
    OnClick(info, item, [](HeroItem& i) { i.OnHeroInfo(); });
    item->info_btn = &info->gameObject();
    QualityIcon* icon = QualityIcon::Create("Icon", t, {200.0f, 200.0f});
    Rt(icon).SetAnchoredPosition({0.0f, 90.0f});
    item->icon = icon;
    engine::Image* type = Box("Type", t, {60.0f, 60.0f}, {-115.0f, 185.0f}, kBox);
    type->SetRaycastTarget(false);
    item->type = type;
    item->heroStar = HeroStar::Create("Stars", t, 5, 36.0f);
    Rt(item->heroStar.Get()).SetAnchoredPosition({0.0f, -30.0f});
    item->item_name = Label("Name", t, "", {0.0f, -75.0f}, {300.0f, 50.0f}, 34);

    GameObject* infoNode = Node("InfoNode", t, {310.0f, 80.0f}, {0.0f, -150.0f});
    item->infoNode = infoNode;
    item->slider = FillBar("Progress", &infoNode->transform(), {220.0f, 40.0f}, {30.0f, 0.0f});
    // The slider field holds the fill, so its parent is the track, and the icon is placed relative
    // to that. The track reaches 110 units left of its centre and the icon spans -165 to -115,
    // which puts it just outside the bar with a gap of 5.
    engine::Image* debris = Box("Debris", &item->slider->transform().parent()->gameObject().transform(), {50.0f, 50.0f},
                                {-140.0f, 0.0f}, kBox);
    debris->SetRaycastTarget(false);
    item->m_debris = debris;
    // Added to the track after the fill, so the count is drawn on top of the gold.
    item->collect_num = Label("Count", &item->slider->transform().parent()->gameObject().transform(), "", {}, {220.0f, 40.0f}, 28);

    // As large as the card and created after InfoBtn, so while it is active it takes the presses
    // and a tap means unlock instead of details. The gold face ignores raycasts, which leaves the
    // whole mask as one button.
    engine::Button* unlock = Area("UnlockMask", t, {310.0f, 440.0f}, {}, Color(0.0f, 0.0f, 0.0f, 0.35f));
    // Drawn over the fragment bar, which stays under the layer.
    engine::Image* face = Box("Face", &unlock->transform(), {280.0f, 64.0f}, {0.0f, -150.0f}, kGold);
    face->SetRaycastTarget(false);
    Label("Label", &face->transform(), Text(2301), {}, {280.0f, 60.0f}, 36)->SetColor(Color::black);
    OnClick(unlock, item, [](HeroItem& i) { i.OnUnlock(); });
    item->unlock_mask = &unlock->gameObject();

    // Shares its strip with infoNode: this node spans y -220 to -60 and infoNode -190 to -110.
    // Showing both at once would make them overlap.
    GameObject* revival = Node("RevivalNode", t, {310.0f, 160.0f}, {0.0f, -140.0f});
    item->revivalNode = revival;
    item->revivalTime = Label("Time", &revival->transform(), "", {0.0f, 10.0f}, {300.0f, 44.0f}, 28);
    engine::Button* revive = Btn("RevivalBtn", &revival->transform(), "", {0.0f, -45.0f}, {240.0f, 64.0f});
    item->revivalBtn = revive;
    item->revivalDiamond = LabelIn(revive);
    OnClick(revive, item, [](HeroItem& i) { i.OnRevival(); });

    // Sits 5 units inside the card's top right corner: 135 + 15 = 150 of 155 across, and 200 + 15
    // = 215 of 220 up. The field keeps the object, not the image, so the image is looked up again
    // to turn its raycasts off.
    item->redDot = &Box("RedDot", t, {30.0f, 30.0f}, {135.0f, 200.0f}, kRed)->gameObject();
    item->redDot->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return item;
}

void BuildRoster(GameObject& root) {
    auto* panel = AddPanel<HeroPanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1800.0f});
    Label("Title", t, Text(2317), {0.0f, 820.0f}, {600.0f, 90.0f}, 52);
    // The two counts are 100 wide and meet at x -330. The left one is aligned right and the right
    // one left, so they stay together at that seam however many digits each has.
    panel->unlock_hero_text = Label("Owned", t, "", {-380.0f, 740.0f}, {100.0f, 50.0f}, 36);
    panel->unlock_hero_text->SetAlignment(engine::TextAnchor::MiddleRight);
    panel->unlock_hero_text2 = Label("Total", t, "", {-280.0f, 740.0f}, {100.0f, 50.0f}, 36);
    panel->unlock_hero_text2->SetAlignment(engine::TextAnchor::MiddleLeft);

    // A page is exactly as large as the viewport, so one page fills the view. The page factory
    // below uses the same constants for its offsets, and the two must stay equal for pages to line
    // up.
    constexpr float kPageW = 1000.0f, kPageH = 1400.0f;
    engine::Image* view = Box("Scroll", t, {kPageW, kPageH}, {0.0f, -10.0f}, Color(0.12f, 0.11f, 0.1f, 1.0f));
    view->gameObject().AddComponent<engine::Mask>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // Without inertia the content does not glide on after release, which would work against the
    // paging the panel does from the drag events.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = UiFactory::CreateObject("Content", &view->transform());
    // Anchored and pivoted at the left edge, so widening the content extends it to the right and
    // leaves the pages already placed where they are. At x 0 the first page is in view, at x -1000
    // the second.
    Rt(content).SetAnchorMin({0.0f, 0.5f});
    Rt(content).SetAnchorMax({0.0f, 0.5f});
    Rt(content).SetPivot({0.0f, 0.5f});
    scroll->SetContent(&Rt(content));
    panel->scroll = scroll;
    panel->parent = &content->transform();
    OnDrag(scroll, panel);

    // Pages sit side by side; the content grows with each one.
    engine::Ref<engine::RectTransform> contentRef(&Rt(content));
    // Must be called with the content as parent: the position comes from the content's child
    // count, so anything but pages in it would shift the next page. The content is held through a
    // Ref, and if it is gone the index falls back to 0 and no resize happens.
    panel->pageTemplate = [contentRef](engine::Transform* parent) -> GameObject* {
        engine::RectTransform* c = contentRef.Get();
        // Read before the new page is created, so the page does not count itself. With two pages
        // present the index is 2, the new page goes to x 2000 and the content becomes 3000 wide.
        const int index = c ? c->childCount() : 0;
        GameObject* page = UiFactory::CreateObject("Page", parent);
        auto& rt = Rt(page);
        rt.SetAnchorMin({0.0f, 0.5f});
        rt.SetAnchorMax({0.0f, 0.5f});
        rt.SetPivot({0.0f, 0.5f});
        rt.SetSizeDelta({kPageW, kPageH});
        rt.SetAnchoredPosition({kPageW * static_cast<float>(index), 0.0f});
        if (c) c->SetSizeDelta({kPageW * static_cast<float>(index + 1), kPageH});
        // Three columns take 3 * 310 + 2 * 15 = 960 of the 1000 width, and three rows take 3 * 440
        // + 2 * 15 = 1350 of the 1400 height, so nine cards fit on a page. The cell size matches
        // the card built by BuildCard.
        Grid(page, {310.0f, 440.0f}, {15.0f, 15.0f}, 3)->childAlignment = engine::TextAnchor::MiddleCenter;
        page->SetActive(false);
        return page;
    };
    panel->cardTemplate = &BuildCard;
    GameObject* dots = Node("Points", t, {600.0f, 40.0f}, {0.0f, -750.0f});
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    // Keeps the dots at the fixed spacing, centred as a group, instead of spreading them over the
    // row. Twelve dots take 12 * 30 + 11 * 20 = 580 of the 600 units.
    row->childForceExpandWidth = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    panel->parent_page_point = &dots->transform();
    panel->pointTemplate = [](engine::Transform* parent) -> GameObject* {
        engine::Image* dot = Box("Point", parent, {30.0f, 30.0f}, {}, Color(0.4f, 0.4f, 0.4f, 1.0f));
        dot->SetRaycastTarget(false);
        // Same size as the grey dot and drawn over it, so switching this child on or off is enough
        // to mark the current page.
        engine::Image* on = Box("On", &dot->transform(), {30.0f, 30.0f}, {}, kGold);
        on->SetRaycastTarget(false);
        dot->gameObject().SetActive(false);
        return &dot->gameObject();
    };
    CloseBtn(t, panel, {460.0f, 830.0f});
}

// ---- details

struct AttRow {
    // The texts of one attribute row. In a single row, next and up stay unset.
    engine::Ref<engine::Text> cur, next, up;
};

// Builds one row for an attribute; name is both the node's name and the caption on screen. With
// single set, the row ends after the current value, for the view that has no next level to compare
// with.
AttRow Att(engine::Transform* parent, const char* name, float y, bool single) {
    GameObject* row = Node(name, parent, {1000.0f, 60.0f}, {0.0f, y});
    engine::Transform* r = &row->transform();
    Label("Name", r, name, {-380.0f, 0.0f}, {200.0f, 60.0f}, 34);
    AttRow a;
    a.cur = Label("Cur", r, "", {-140.0f, 0.0f}, {240.0f, 60.0f}, 34);
    if (single) return a;
    Label("Arrow", r, ">", {0.0f, 0.0f}, {60.0f, 60.0f}, 34);
    a.next = Label("Next", r, "", {140.0f, 0.0f}, {240.0f, 60.0f}, 34);
    a.up = Label("Up", r, "", {360.0f, 0.0f}, {180.0f, 60.0f}, 30);
    a.up->SetColor(Color(0.4f, 0.9f, 0.1f, 1.0f));
    return a;
}

// An item icon that reports presses to the panel. The three icons made this way share one handler,
// so each passes its own button along to tell the panel which was pressed.
QualityIcon* TipIcon(const char* name, engine::Transform* parent, Vector2 pos, HeroInfoPanel* panel) {
    QualityIcon* q = QualityIcon::Create(name, parent, {140.0f, 140.0f});
    Rt(q).SetAnchoredPosition(pos);
    // Stretched over the icon to give the button a graphic that takes presses on its full area.
    engine::Image* hit = UiFactory::CreateImage("Hit", &q->transform(), {}, kClear);
    hit->rectTransform().Stretch();
    auto* b = q->gameObject().AddComponent<engine::Button>();
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(hit));
    engine::Ref<engine::Button> self(b);
    OnClick(b, panel, [self](HeroInfoPanel& p) { p.OnTipBtn(self.Get()); });
    return q;
}

void BuildDetails(GameObject& root) {
    auto* panel = AddPanel<HeroInfoPanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1800.0f});
    panel->m_heroName = Label("Name", t, "", {0.0f, 820.0f}, {600.0f, 80.0f}, 50);
    engine::Image* prof = Box("Type", t, {80.0f, 80.0f}, {-400.0f, 820.0f}, kBox);
    prof->SetRaycastTarget(false);
    panel->m_profession = prof;
    panel->m_stars = HeroStar::Create("Stars", t, 5, 48.0f);
    Rt(panel->m_stars.Get()).SetAnchoredPosition({0.0f, 750.0f});
    ClickBtn("PreBtn", t, "<", {-440.0f, 540.0f}, panel, [](HeroInfoPanel& p) { p.OnPre(); }, {100.0f, 140.0f});
    ClickBtn("NextBtn", t, ">", {440.0f, 540.0f}, panel, [](HeroInfoPanel& p) { p.OnNext(); }, {100.0f, 140.0f});
    panel->m_heroRoot = &Node("HeroRoot", t, {360.0f, 360.0f}, {0.0f, 540.0f})->transform();
    panel->m_skillName = Label("SkillName", t, "", {0.0f, 320.0f}, {900.0f, 56.0f}, 38);
    panel->m_skillInfo = Label("SkillInfo", t, "", {0.0f, 260.0f}, {960.0f, 56.0f}, 28);

    GameObject* hp = Node("HpNode", t, {1000.0f, 80.0f}, {0.0f, 180.0f});
    panel->m_hpNode = hp;
    Label("Label", &hp->transform(), "HP", {-440.0f, 0.0f}, {100.0f, 60.0f}, 34);
    engine::Slider* hpBar = Slider("HpSlider", &hp->transform(), {-90.0f, 0.0f}, {560.0f, 40.0f});
    // Display only: the player must not be able to drag the health value. The level slider below
    // is locked for the same reason.
    hpBar->SetInteractable(false);
    panel->m_hpSlider = hpBar;
    panel->m_hpInfo = Label("HpInfo", &hp->transform(), "", {-90.0f, 0.0f}, {560.0f, 40.0f}, 28);
    engine::Button* heal = Btn("HealBtn", &hp->transform(), "", {330.0f, 0.0f}, {220.0f, 70.0f});
    panel->m_hpButton = heal;
    panel->m_hpCost = LabelIn(heal);
    OnClick(heal, panel, [](HeroInfoPanel& p) { p.OnGetWellBtn(); });

    GameObject* lv = Node("LvNode", t, {1000.0f, 60.0f}, {0.0f, 100.0f});
    panel->m_lvNode = lv;
    panel->m_lvMin = Label("LvMin", &lv->transform(), "", {-400.0f, 0.0f}, {180.0f, 56.0f}, 34);
    engine::Slider* lvBar = Slider("LvSlider", &lv->transform(), {0.0f, 0.0f}, {560.0f, 30.0f});
    lvBar->SetInteractable(false);
    panel->m_slider = lvBar;
    panel->m_lvMax = Label("LvMax", &lv->transform(), "", {400.0f, 0.0f}, {180.0f, 56.0f}, 34);

    GameObject* att = Node("Att", t, {1000.0f, 240.0f}, {0.0f, -40.0f});
    panel->m_attNode = att;
    AttRow a1 = Att(&att->transform(), "HP", 70.0f, false), a2 = Att(&att->transform(), "ATK", 0.0f, false),
           a3 = Att(&att->transform(), "CD", -70.0f, false);
    // The rows live only as local structs, so their texts are copied into the panel's own fields
    // here.
    panel->m_hp = a1.cur, panel->m_hpNext = a1.next, panel->m_hpUp = a1.up;
    panel->m_atk = a2.cur, panel->m_atkNext = a2.next, panel->m_atkUp = a2.up;
    panel->m_cd = a3.cur, panel->m_cdNext = a3.next, panel->m_cdUp = a3.up;
    // Placed exactly over the Att node, as its replacement with current values only. The two are
    // alternatives, and only one can be readable at a time.
    GameObject* attMax = Node("AttMax", t, {1000.0f, 240.0f}, {0.0f, -40.0f});
    panel->m_attMaxNode = attMax;
    panel->m_maxHp = Att(&attMax->transform(), "HP", 70.0f, true).cur;
    panel->m_maxAtk = Att(&attMax->transform(), "ATK", 0.0f, true).cur;
    panel->m_maxCD = Att(&attMax->transform(), "CD", -70.0f, true).cur;

    // The callbacks receive a plain Component, and the casts hold only because the component
    // passed in is this HeroInfoPanel. The call has to come before the goldBtn test below, which
    // reads what it stored in panel->buttons.
    ScreenPanels::BuildUpgradeButtons(panel->buttons, t, {80.0f, -220.0f}, "video_HeroUpgrade", panel,
                        [](engine::Component& c) { static_cast<HeroInfoPanel&>(c).OnGoldUpgradeBtn(); },
                        [](engine::Component& c) { static_cast<HeroInfoPanel&>(c).OnDiamondUpgradeBtn(); });
    if (engine::Button* gold = panel->buttons.goldBtn.Get()) {
        engine::Ref<HeroInfoPanel> self(panel);
        // Reports the start and end of a press in addition to the click, so the panel can tell how
        // long the gold button is held. The Ref is tested because either event may arrive after
        // the panel is gone.
        gold->onPointerDown.Add([self](engine::PointerEventData&) {
            if (HeroInfoPanel* p = self.Get()) p->OnPointerDown();
        });
        gold->onPointerUp.Add([self](engine::PointerEventData&) {
            if (HeroInfoPanel* p = self.Get()) p->OnPointerUp();
        });
    }
    // This tip, the maximum level tip and the upgrade buttons share the strip at y -220, so which
    // of them is active decides what the player reads there.
    panel->m_upgradeStarTip = &Label("StarTip", t, Text(145), {0.0f, -220.0f}, {900.0f, 70.0f}, 36)->gameObject();
    panel->m_maxLevelTip = &Label("MaxLevelTip", t, Text(143), {0.0f, -220.0f}, {900.0f, 70.0f}, 36)->gameObject();

    GameObject* star = Node("StarUnlock", t, {1000.0f, 300.0f}, {0.0f, -480.0f});
    panel->m_starUnlock = star;
    engine::Transform* s = &star->transform();
    Label("Title", s, Text(2688), {0.0f, 120.0f}, {600.0f, 56.0f}, 38);
    panel->m_debrisIcon = TipIcon("MainItem", s, {-340.0f, 10.0f}, panel);
    panel->m_debrisNum = Label("MainNum", s, "", {-340.0f, -100.0f}, {240.0f, 50.0f}, 32);
    panel->m_itemIcon = TipIcon("SubItem", s, {-120.0f, 10.0f}, panel);
    panel->m_itemNum = Label("SubNum", s, "", {-120.0f, -100.0f}, {240.0f, 50.0f}, 32);
    engine::Button* up = Btn("UpStarBtn", s, "", {250.0f, -20.0f}, {320.0f, 120.0f});
    panel->m_upgradeBtn = up;
    // Fetched before the second text is added to the same button on the next line, so the search
    // can only find the button's own caption.
    panel->m_upgradeDiamond = LabelIn(up);
    Label("Label", &up->transform(), Text(2688), {0.0f, 80.0f}, {320.0f, 44.0f}, 28);
    OnClick(up, panel, [](HeroInfoPanel& p) { p.OnUpStar(); });
    // Centred where the star upgrade section is, and created outside that section so it can be
    // shown while the section is hidden.
    panel->m_starMaxTip = &Label("StarMaxTip", t, Text(2689), {0.0f, -480.0f}, {900.0f, 70.0f}, 38)->gameObject();

    // The unlock section lives on the star lock, which only a hero not owned shows.
    engine::Image* lock = Box("StarLock", t, {960.0f, 420.0f}, {0.0f, -560.0f}, Color(0.22f, 0.2f, 0.2f, 1.0f));
    panel->m_starLock = lock;
    engine::Transform* l = &lock->transform();
    Label("Title", l, Text(2301), {0.0f, 160.0f}, {600.0f, 56.0f}, 38);
    panel->m_lockDebris = TipIcon("Debris", l, {-330.0f, 30.0f}, panel);
    GameObject* tip = Node("UnlockTip", l, {600.0f, 100.0f}, {120.0f, 30.0f});
    panel->m_unlockTip = tip;
    panel->m_lockDebrisSlider = FillBar("Progress", &tip->transform(), {480.0f, 44.0f}, {0.0f, 0.0f});
    panel->m_lockDebrisInfo = Label("Info", &tip->transform(), "", {0.0f, 0.0f}, {480.0f, 44.0f}, 30);
    engine::Button* unlock = Btn("UnlockBtn", l, Text(2301), {120.0f, -120.0f}, {320.0f, 110.0f});
    panel->m_unlockBtn = unlock;
    OnClick(unlock, panel, [](HeroInfoPanel& p) { p.OnUnlock(); });
    CloseBtn(t, panel, {460.0f, 830.0f});
}

// ---- slot picker

HeroChooseItem* BuildEntry(engine::Transform* parent) {
    // One entry for both picker lists. The frame, icon and type mark are common to all states;
    // below them, three full-size nodes for alive, dead and not owned occupy the same place, each
    // with its button at the same spot, so only one should be active at a time.
    engine::Image* bg = Box("Entry", parent, {310.0f, 250.0f}, {}, kCell);
    bg->SetRaycastTarget(false);
    bg->gameObject().SetActive(false);
    auto* item = bg->gameObject().AddComponent<HeroChooseItem>();
    engine::Transform* t = &bg->transform();
    engine::Image* frame = Box("ChooseKuang", t, {310.0f, 250.0f}, {}, Color(0.95f, 0.75f, 0.25f, 0.25f));
    frame->SetRaycastTarget(false);
    item->choose_kuang = &frame->gameObject();
    QualityIcon* icon = QualityIcon::Create("Icon", t, {140.0f, 140.0f});
    Rt(icon).SetAnchoredPosition({-70.0f, 30.0f});
    item->m_icon = icon;
    engine::Image* type = Box("Type", t, {50.0f, 50.0f}, {-130.0f, 95.0f}, kBox);
    type->SetRaycastTarget(false);
    item->type = type;

    GameObject* alive = Node("AliveNode", t, {310.0f, 250.0f});
    item->aliveNode = alive;
    item->m_heroStar = HeroStar::Create("Stars", &alive->transform(), 5, 28.0f);
    Rt(item->m_heroStar.Get()).SetAnchoredPosition({75.0f, 80.0f});
    engine::Button* choose = Btn("ChooseBtn", &alive->transform(), "", {75.0f, 0.0f}, {150.0f, 70.0f});
    item->btn = choose;
    item->btn_text = LabelIn(choose);
    // The caption is reduced to suit a button only 150 wide, and the lookup may have returned
    // null.
    if (engine::Text* label = item->btn_text.Get()) label->SetFontSize(28);
    OnClick(choose, item, [](HeroChooseItem& i) { i.OnChoose(); });

    GameObject* dead = Node("DeadNode", t, {310.0f, 250.0f});
    item->deadNode = dead;
    item->revivalTime = Label("Time", &dead->transform(), "", {75.0f, 70.0f}, {150.0f, 44.0f}, 28);
    engine::Button* revive = Btn("RevivalBtn", &dead->transform(), "", {75.0f, 0.0f}, {150.0f, 70.0f});
    item->revivalBtn = revive;
    item->diamondInfo = LabelIn(revive);
    if (engine::Text* label = item->diamondInfo.Get()) label->SetFontSize(28);
    OnClick(revive, item, [](HeroChooseItem& i) { i.OnRevival(); });

    GameObject* notOwned = Node("NotOwnedNode", t, {310.0f, 250.0f});
    item->notOwnedNode = notOwned;
    // A second star row, because the first one is a child of aliveNode and disappears along with
    // it.
    item->m_notOwned_heroStar = HeroStar::Create("Stars", &notOwned->transform(), 5, 28.0f);
    Rt(item->m_notOwned_heroStar.Get()).SetAnchoredPosition({75.0f, 80.0f});
    engine::Button* obtain = Btn("ObtainBtn", &notOwned->transform(), Text(2690), {75.0f, 0.0f}, {150.0f, 70.0f});
    if (engine::Text* label = LabelIn(obtain)) label->SetFontSize(26);
    OnClick(obtain, item, [](HeroChooseItem& i) { i.OnObtain(); });
    return item;
}

// Makes a masked scroll list of entries, either one horizontal row or three columns that scroll
// vertically. The scroll area is returned, and the node that entries go under is written to
// content.
engine::ScrollRect* List(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, bool horizontal,
                         engine::Ref<engine::Transform>& content) {
    engine::Image* view = Box(name, parent, size, pos, Color(0.12f, 0.11f, 0.1f, 1.0f));
    view->gameObject().AddComponent<engine::Mask>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* c = UiFactory::CreateObject("Content", &view->transform());
    auto& rt = Rt(c);
    auto* grid = c->AddComponent<engine::GridLayoutGroup>();
    // Must match the size of the box in BuildEntry. Three columns need 3 * 310 + 2 * 15 = 960
    // units, which fits the 1000 wide view.
    grid->cellSize = {310.0f, 250.0f};
    grid->spacing = {15.0f, 15.0f};
    grid->constraint = horizontal ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                  : engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = horizontal ? 1 : 3;
    if (horizontal) {
        rt.SetAnchorMin({0.0f, 0.5f});
        rt.SetAnchorMax({0.0f, 0.5f});
        rt.SetPivot({0.0f, 0.5f});
        // This width takes nine entries in a row: 9 * 310 + 8 * 15 = 2910. The left pivot makes
        // the list start at its first entry.
        rt.SetSizeDelta({3000.0f, size.y});
        grid->childAlignment = engine::TextAnchor::MiddleLeft;
    } else {
        rt.SetAnchorMin({0.5f, 1.0f});
        rt.SetAnchorMax({0.5f, 1.0f});
        rt.SetPivot({0.5f, 1.0f});
        // This height takes five rows: 5 * 250 + 4 * 15 = 1310. The top pivot keeps the first row
        // at the upper edge, and a change of height extends the list downwards.
        rt.SetSizeDelta({size.x, 1400.0f});
        grid->childAlignment = engine::TextAnchor::UpperCenter;
    }
    scroll->SetContent(&rt);
    content = &c->transform();
    return scroll;
}

void BuildPicker(GameObject& root) {
    auto* panel = AddPanel<HeroChoosePanel>(root);
    engine::Transform* t = PanelBox(root, {1040.0f, 1600.0f});
    Label("Title", t, Text(2691), {0.0f, 720.0f}, {700.0f, 80.0f}, 48);
    panel->unlock_hero_text = Label("Owned", t, "", {-400.0f, 640.0f}, {200.0f, 50.0f}, 34);
    Label("LimitedTitle", t, Text(2692), {0.0f, 640.0f}, {400.0f, 50.0f}, 34);
    panel->limitedScroll = List("LimitedScroll", t, {1000.0f, 270.0f}, {0.0f, 470.0f}, true, panel->limitedContent);
    Label("OwnedTitle", t, Text(2693), {0.0f, 300.0f}, {400.0f, 50.0f}, 34);
    panel->addScroll = List("AddScroll", t, {1000.0f, 820.0f}, {0.0f, -150.0f}, false, panel->addContent);
    // Has to follow the List call above, which is what sets addContent.
    panel->parent = panel->addContent;
    // Centred on the owned list and created after it, so the message is drawn over the list area.
    panel->no = &Label("No", t, Text(2694), {0.0f, -150.0f}, {800.0f, 70.0f}, 40)->gameObject();
    // Both lists take the same builder; what differs between their entries is set on the item
    // afterwards.
    panel->addItem_template = &BuildEntry;
    panel->limitedItem_template = &BuildEntry;
    ClickBtn("ShopBtn", t, Text(2319), {0.0f, -680.0f}, panel, [](HeroChoosePanel& p) { p.OpenShopPanel(); });
    CloseBtn(t, panel, {460.0f, 730.0f});
}

}  // namespace

namespace HeroPanels {

void Register(std::string_view uiPath) {
    // Copied to a string so the names can be appended. No separator is added, so the path must
    // bring its own: "ui/" gives "ui/HeroPanel", while "ui" would give "uiHeroPanel". Only
    // function addresses are registered; no widgets are built in this function.
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "HeroPanel", &BuildRoster);
    engine::Templates::Register(prefix + "HeroInfoPanel", &BuildDetails);
    engine::Templates::Register(prefix + "HeroChoosePanel", &BuildPicker);
}

}  // namespace HeroPanels
