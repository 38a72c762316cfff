/*
 * Keeps a list of options with one chosen index, shows the choice in a caption, and opens a pop-up
 * list to change it. Changes of value pass through Set, which clamps, refreshes the caption and
 * then notifies. Show builds a blocker and a list under the root canvas, outside the dropdown's
 * own subtree, so Hide has to destroy both, also when the dropdown is disabled or destroyed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> o) {
    options_ = std::move(o);
    // Brings the old index into the new range without notifying: index 4 with three options
    // becomes 2. Set returns early when the index still fits, so the caption is refreshed
    // separately for the new texts.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, {}});
    // The value stays as it was, but the first option added to an empty list becomes the one shown
    // for value 0.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int c = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (c == value_) return;
    value_ = c;
    // The value and caption are up to date before listeners run, so a listener that reads them
    // sees the new choice.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = caption_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : std::string());
        // Without an image path the picture is switched off instead of being drawn with an empty
        // sprite.
        i->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (isExpanded() || options_.empty()) return;
    Canvas* canvas = nullptr;
    // There is no break, so the walk ends with the outermost active canvas, not the nearest.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas = c;
    if (!canvas) return;
    Canvas* root = canvas->rootCanvas();
    auto& self = static_cast<RectTransform&>(transform());

    // A blocker under the list takes every other touch and closes it.
    GameObject* blocker = UiFactory::CreateObject("Blocker", &root->transform());
    auto* brt = static_cast<RectTransform*>(&blocker->transform());
    brt->Stretch();
    auto* bc = blocker->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    // One below the list's 30000, so the list's items get the pointer first and the blocker takes
    // what misses them.
    bc->SetSortingOrder(29999);
    blocker->AddComponent<GraphicRaycaster>();
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    // The pop-up hangs under the root canvas and may still be there when the dropdown is gone, so
    // the handlers hold a Ref and test it on each click.
    Ref<Dropdown> me(this);
    blocker->AddComponent<Button>()->onClick.Add([me] {
        if (me) me->Hide();
    });
    blocker_ = blocker;

    float h = itemHeight > 0.0f ? itemHeight : self.rect().height;
    float w = self.rect().width;
    GameObject* list = UiFactory::CreateObject("Dropdown List", &root->transform());
    auto* lrt = static_cast<RectTransform*>(&list->transform());
    auto* lc = list->AddComponent<Canvas>();
    lc->SetOverrideSorting(true);
    lc->SetSortingOrder(30000);
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>()->SetColor(Color(0.15f, 0.15f, 0.15f, 0.95f));
    // Below the dropdown, in the root canvas's space.
    auto corners = self.GetWorldCorners();
    Vector3 bl = root->transform().InverseTransformPoint(corners[0]);
    // With the pivot at its top left, the list hangs down from the dropdown's corner. Three
    // options of height 40 make it 120 tall, with the items at 0, -40 and -80.
    lrt->SetPivot({0, 1});
    lrt->SetSizeDelta({w, h * static_cast<float>(options_.size())});
    lrt->SetLocalPosition({bl.x, bl.y, 0});
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = UiFactory::CreateObject("Item " + std::to_string(i) + ": " + options_[i].text, lrt);
        auto* irt = static_cast<RectTransform*>(&item->transform());
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, h});
        irt->SetAnchoredPosition({0, -h * static_cast<float>(i)});
        auto* img = item->AddComponent<Image>();
        img->SetColor(static_cast<int>(i) == value_ ? Color(0.35f, 0.5f, 0.8f, 1) : Color(0.25f, 0.25f, 0.25f, 1));
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.Add([me, index] {
            if (!me) return;
            me->SetValue(index);
            me->Hide();
        });
        Text* label = UiFactory::CreateText("Item Label", irt, options_[i].text, itemFontSize);
        label->rectTransform().Stretch();
        label->rectTransform().SetOffsetMin({16, 0});
        label->SetAlignment(TextAnchor::MiddleLeft);
    }
    list_ = list;
}

void Dropdown::Hide() {
    // Does nothing for a part that is already gone, so Hide can run from both OnDisable and
    // OnDestroy.
    if (GameObject* l = list_.Get()) Object::Destroy(l);
    if (GameObject* b = blocker_.Get()) Object::Destroy(b);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
