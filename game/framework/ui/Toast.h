#pragma once
// The floating one-line tip (refusals, short notices) on layer 20, without mask and not
// exclusive, so it floats above everything without hiding or dimming it. Each tip gets an item
// of its own; an item is free again once it has deactivated itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

class Toast : public BaseUI {
public:
    static constexpr int kLayer = 20;

    // The template of one tip item (set where the panel is built); deactivated when it wakes.
    engine::Ref<engine::GameObject> tip;

    static void Show(std::string_view tip);
    void Tip(std::string_view text);

    static Toast* Shown() { return toast.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return list; }

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override {
        BaseUI::OnCloned(map);
        tip = map.Map(tip);
        for (auto& item : list) item = map.Map(item);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> list;
    static inline engine::Ref<Toast> toast;
};
