#pragma once
// An on/off widget; a click flips it (in a group without switch-off, clicking the on one does
// nothing). Its graphic (the check mark) shows while on.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    Ref<Graphic> graphic() const { return graphic_; }
    void SetGraphic(Ref<Graphic> g);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowMark();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, one always is (once any is).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off (called when t turns on).
    void NotifyToggleOn(Toggle& t, bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    void OnCloned(const CloneMap& map) override {
        for (Ref<Toggle>& t : toggles_) t = map.Map(t);
    }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
