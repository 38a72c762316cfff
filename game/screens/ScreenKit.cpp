/*
 * Supplies the building blocks from which panels are put together in code: placed boxes, labels,
 * buttons, sliders and layouts, plus the reward icon and its pool. The helpers create an object
 * through the UI factory, then set its size and position and return the part that callers keep. A
 * reward icon is built once as an inactive template, copied by the pool, filled by Show and
 * returned by RecycleAll. Its tap opens the item tips through OpenItemTip.
 */
#include "screens/ScreenKit.h"

#include <charconv>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/MetaText.h"
#include "player/ItemType.h"
#include "screens/ItemTipPanel.h"
#include "screens/QualityIcon.h"

using engine::UiFactory;
using engine::Vector2;

// An id without a config shows an empty picture with quality 0, so the frame is off and a tap
// still opens the tips for that id.
void RewardIcon::Show(std::int32_t id, std::int32_t count, std::string caller) {
    const auto* cfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
    if (QualityIcon* q = icon.Get()) q->Set(cfg ? cfg->icon() : std::string(), cfg ? cfg->quality() : 0);
    if (engine::Text* t = num.Get()) t->SetText(count > 0 ? std::to_string(count) : std::string());
    if (engine::GameObject* e = effect.Get()) {
        const int type = cfg ? cfg->type() : 0;
        const bool piece = type == static_cast<int>(ItemType::HeroDebris) || type == static_cast<int>(ItemType::FusionDebris);
        // Hero and fusion debris glow from quality 3 upwards; other item types do not glow at any
        // quality.
        e->SetActive(piece && cfg->quality() > 2);
    }
    if (engine::Button* b = button.Get()) {
        // Pooled icons pass through here once per use. Without the clear, handlers would pile up
        // and one tap would also open the tips of earlier items.
        b->onClick.Clear();
        // The handler owns copies of id and caller, so it does not depend on the icon or on the
        // arguments staying alive.
        b->onClick.Add([id, caller = std::move(caller)] { ScreenKit::OpenItemTip(id, caller); });
    }
}

void RewardIcon::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // A template is filled with refs to its own children; each copy needs them pointed at the
    // matching children of the copy.
    icon = map.Map(icon);
    num = map.Map(num);
    effect = map.Map(effect);
    button = map.Map(button);
}

// The hooks are set before the pool is created. With a null template no pool is made, and Spawn
// then returns null.
void RewardIconPool::Create(engine::GameObject* iconTemplate) {
    pool_.Spawned = [](engine::GameObject* go) { go->SetActive(true); };
    pool_.Recycled = [](engine::GameObject* go) { go->SetActive(false); };
    if (iconTemplate) pool_.CreatePool(iconTemplate, 0);
}

RewardIcon* RewardIconPool::Spawn() {
    engine::GameObject* go = pool_.Template() ? pool_.Spawn() : nullptr;
    if (!go) return nullptr;
    // The order of spawning is kept, because LayoutRow takes an icon's position in the row from
    // its index here. The object is tracked even if it turns out to have no RewardIcon.
    shown_.emplace_back(go);
    return go->GetComponent<RewardIcon>();
}

void RewardIconPool::RecycleAll() {
    for (auto& r : shown_)
        if (engine::GameObject* go = r.Get()) pool_.Recycle(go);
    // Clearing the list also drops refs whose objects were destroyed meanwhile; those were skipped
    // above and do not go back to the pool.
    shown_.clear();
}

// Offsets are taken from the middle index. Three icons at step 200 land at -200, 0 and 200; two
// land at -100 and 100. A destroyed icon still counts, so it leaves a gap.
void RewardIconPool::LayoutRow(float step) const {
    const float n = static_cast<float>(shown_.size());
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (engine::GameObject* go = shown_[i].Get())
            static_cast<engine::RectTransform&>(go->transform())
                .SetAnchoredPosition({(static_cast<float>(i) - (n - 1.0f) / 2.0f) * step, 0.0f});
}

namespace ScreenKit {

std::string Text(std::int32_t key) { return MetaText(key); }

std::string Text(std::string_view key) {
    std::int32_t k = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
    // The whole string must parse as one number. "2651" is looked up as a key, while "12 coins"
    // stops early and is returned as it is, as are an empty string and a number too large for 32
    // bits.
    if (ec != std::errc() || end != key.data() + key.size()) {
        // Not a key: the data holds the text itself.
        return std::string(key);
    }
    return MetaText(k);
}

// AddPanel calls this before it adds the panel component, so the root already has a stretched rect
// when widgets are placed on it.
engine::RectTransform& Root(engine::GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    return *rt;
}

// The cast is unchecked: the object must be a UI object whose transform really is a RectTransform.
engine::RectTransform& Rt(engine::GameObject* go) { return static_cast<engine::RectTransform&>(go->transform()); }
engine::RectTransform& Rt(engine::Component* c) { return static_cast<engine::RectTransform&>(c->transform()); }

engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* go = engine::UiFactory::CreateObject(name, parent);
    Rt(go).SetSizeDelta(size);
    Rt(go).SetAnchoredPosition(pos);
    return go;
}

engine::Image* Box(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, engine::Color color) {
    engine::Image* box = UiFactory::CreateImage(name, parent, {}, color);
    box->rectTransform().SetSizeDelta(size);
    box->rectTransform().SetAnchoredPosition(pos);
    return box;
}

engine::Transform* PanelBox(engine::GameObject& root, Vector2 size, Vector2 pos) {
    return &Box("Box", &root.transform(), size, pos)->transform();
}

engine::VerticalLayoutGroup* Column(engine::GameObject* go, float spacing) {
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = false;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return layout;
}

engine::GridLayoutGroup* Grid(engine::GameObject* go, Vector2 cell, Vector2 spacing, int columns) {
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return grid;
}

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, Vector2 pos, Vector2 size,
                    int fontSize) {
    engine::Text* t = UiFactory::CreateText(name, parent, std::move(text), fontSize);
    t->rectTransform().SetSizeDelta(size);
    t->rectTransform().SetAnchoredPosition(pos);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels let taps through, so one placed on a button does not block it.
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* Btn(const char* name, engine::Transform* parent, std::string label, Vector2 pos, Vector2 size) {
    // Read before the label is moved from on the next line.
    const bool blank = label.empty();
    engine::Button* b = UiFactory::CreateButton(name, parent, std::move(label), size);
    b->GetComponent<engine::RectTransform>()->SetAnchoredPosition(pos);
    if (blank) {
        // A label that the panel fills in later.
        engine::Text* t = UiFactory::CreateText("Text", &b->transform(), "", 36, engine::Color::black);
        t->rectTransform().Stretch();
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    return b;
}

engine::Slider* Slider(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size) {
    engine::Image* track = Box(name, parent, size, pos, engine::Color(0.3f, 0.28f, 0.3f, 1.0f));
    engine::Image* fill = UiFactory::CreateImage("Fill", &track->transform(), {}, kGold);
    fill->rectTransform().Stretch();
    // With the fill passing taps through, the track below it, which is also the target graphic,
    // receives them.
    fill->SetRaycastTarget(false);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(engine::Ref<engine::RectTransform>(&fill->rectTransform()));
    slider->SetTargetGraphic(engine::Ref<engine::Graphic>(track));
    return slider;
}

RewardIcon* CreateRewardIcon(const char* name, engine::Transform* parent, float size) {
    // A fully transparent background that serves as the tap surface. At size 160 it is 210 high:
    // the icon, raised by 25, covers -55 to 105, and the 50 high count below it covers -105 to
    // -55.
    engine::Image* bg = Box(name, parent, {size, size + 50.0f}, {}, engine::Color(0, 0, 0, 0));
    auto* icon = bg->gameObject().AddComponent<RewardIcon>();
    QualityIcon* q = QualityIcon::Create("icon", &bg->transform(), {size, size});
    static_cast<engine::RectTransform&>(q->transform()).SetAnchoredPosition({0.0f, 25.0f});
    engine::Image* glow = Box("effect", &bg->transform(), {size + 20.0f, size + 20.0f}, {0.0f, 25.0f},
                              engine::Color(1.0f, 0.9f, 0.4f, 0.35f));
    glow->SetRaycastTarget(false);
    // Created after the icon but moved to the front of the child list, so it is drawn behind the
    // icon.
    glow->transform().SetSiblingIndex(0);
    glow->gameObject().SetActive(false);
    icon->icon = q;
    icon->num = Label("num", &bg->transform(), "", {0.0f, -size / 2.0f}, {size + 40.0f, 50.0f}, 34);
    icon->effect = &glow->gameObject();
    icon->button = bg->gameObject().AddComponent<engine::Button>();
    icon->button->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    return icon;
}

engine::GameObject* RewardIconTemplate(const char* name, engine::Transform* parent, float size) {
    RewardIcon* icon = CreateRewardIcon(name, parent, size);
    icon->gameObject().SetActive(false);
    return &icon->gameObject();
}

ADButton* AdBlock(engine::Transform* parent, const char* adKey, std::string label, Vector2 pos,
                  engine::GameObject*& block) {
    engine::GameObject* node = UiFactory::CreateObject("adPlus", parent);
    auto& rt = static_cast<engine::RectTransform&>(node->transform());
    rt.SetSizeDelta({360.0f, 120.0f});
    rt.SetAnchoredPosition(pos);
    // The advert button and the no-advert button below have the same size and place, so they cover
    // each other; AdPlus is given both.
    engine::Image* bg = Box("adBtn", &node->transform(), {360.0f, 120.0f}, {}, kGreen);
    auto* ad = bg->gameObject().AddComponent<ADButton>();
    ad->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    ad->ADKey = adKey;
    ad->dailyTimes = 0;
    // The label is copied here and not moved, since the second button needs it too.
    Label("Label", &bg->transform(), label, {}, {340.0f, 110.0f}, 36);
    engine::Button* noAd = Btn("noAdBtn", &node->transform(), label, {}, {360.0f, 120.0f});
    auto* plus = node->AddComponent<AdPlus>();
    plus->adBtn = ad;
    plus->noAdTrans = &noAd->gameObject();
    OnClick(noAd, plus, [](AdPlus& p) { p.OnNoAd(); });
    // The caller gets the outer node, so hiding it takes both buttons away, while the return value
    // is just the advert button inside.
    block = node;
    return ad;
}

void OpenItemTip(std::int32_t id, std::string caller, int layer) {
    // The order is fixed: item id first, then the caller's name as a std::string.
    std::vector<std::any> args{std::any(id), std::any(std::move(caller))};
    UIManager::Instance().Show<ItemTipPanel>(layer, false, true, false, std::any(std::move(args)));
}

}  // namespace ScreenKit
