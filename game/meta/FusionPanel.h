#pragma once
// Fusion: pieces (an item's preId) fuse into the item, nextNeed pieces each. Designer-made pages
// list the fusable items; the selected one shows with its piece, a chosen count and a 2 s
// effect before the result.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class QualityIcon;

class FusionPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Text> m_info;
    engine::Ref<engine::Text> m_num;
    engine::Ref<QualityIcon> m_icon;
    int m_type = 0;  // 0 list cell, 1 piece cell, 2 result cell
    std::function<void(int)> m_action;

    // The item shown (the engine object id stays id()).
    int itemId() const { return id_; }
    void Init(int itemId, std::function<void(int)> onSelecting);
    void Show();
    void OnSelectedItem(int selectedId);
    void RefreshFusionNum(int num, int need);
    void OnClick();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int id_ = 0;
};

class FusionPanel : public BaseUI {
public:
    struct ItemList {
        std::vector<std::int32_t> items;
    };
    static constexpr float kFusionTime = 2.0f;

    std::vector<engine::Ref<FusionPanelItem>> m_itemsShow;
    std::vector<engine::Ref<engine::GameObject>> m_redhots;
    engine::Ref<FusionPanelItem> m_preShow, m_nextShow;
    engine::Ref<engine::Text> m_fusionInfo, m_fusionNum, m_fusionSliderNum;
    engine::Ref<engine::Button> m_fusionBtn;
    engine::Ref<engine::Slider> m_fusionSlider;
    engine::Ref<engine::GameObject> m_fusionEffect;
    std::vector<ItemList> m_itmes;
    int m_selectedItem = -1;
    int m_selectedPage = -1;
    int m_maxNum = 1;
    int m_num = 1;

    void OnSelectedPage(int page) { SetPage(page); }
    void SetPage(int page);
    void OnItemSelected(int id) { ItemSelected(id); }
    void ItemSelected(int id);
    void OnAdd();
    void OnSub();
    void OnSetMax();
    void OnNumChange();
    void OnFusion();
    void InitPage();
    void SetFlusion();
    void RefreshtFlusion();
    void RedHotCheck();
    bool Fusing() const { return fusing_; }

    // Items that can be made from the pieces held (0 for an item that is not fusable).
    static std::int32_t MaxFusable(std::int32_t itemId);

protected:
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMsg(MsgType type, const MsgArgs& args);
    engine::Routine Fuse(int itemId, int count);
    bool fusing_ = false;
};
