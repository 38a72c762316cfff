/*
 * Runs on/off widgets and the groups that make them exclusive. A click or setter ends in
 * Toggle::Set, which may refuse the change, then updates the mark, lets the group switch the
 * others off and raises the event. The group reaches into its toggles directly, so its rules and
 * those in Set have to be changed together.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGraphic(Ref<Graphic> g) {
    graphic_ = g;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* g = graphic_.Get()) g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaves the old group first, so a toggle is not listed in two groups.
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = g;
    if (g) {
        g->Register(*this);
        if (isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic_ = map.Map(graphic_);
    group_ = map.Map(group_);
}

void Toggle::OnEnable() {
    ShowMark();
    if (ToggleGroup* g = group_.Get()) g->Register(*this);  // a copy joins its group here
    if (ToggleGroup* g = group_.Get(); g && isOn_) g->NotifyToggleOn(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The keep-one-on rule applies only while this toggle is active and enabled.
    if (g && isActiveAndEnabled() && !v && !g->allowSwitchOff()) {
        // The last one on in a group that needs one stays on.
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    isOn_ = v;
    ShowMark();
    // isOn_ is already true here, and the others switch off before this toggle's own event. With A
    // on and B clicked, A reports false first, then B reports true.
    if (v && g && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Selects toggles by isOn_ alone; a disabled toggle that is on counts as well.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn_) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Without this, Set would refuse to turn off the last toggle.
    allowSwitchOff_ = true;
    // Iterates over a copy, since a listener may register or unregister toggles during the loop.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff_ = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.Get();
        if (!t || t == &on || !t->isOn_) continue;
        // Written directly, not through Set, which skips the keep-one-on check. Toggles already
        // off were passed over and raise no event.
        t->isOn_ = false;
        t->ShowMark();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::Register(Toggle& t) {
    // OnEnable registers every time, so duplicates are filtered here.
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.Get() == &t; }))
        toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also sweeps out references that no longer resolve.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

}  // namespace engine
