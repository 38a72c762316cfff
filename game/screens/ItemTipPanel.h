#pragma once
// The item tooltip: icon, name, tips and description of an item, and one jump button per way
// of obtaining it (bit i of the item's obtainType shows jump i). A jump opens its panel and
// closes the tooltip and the panels it was opened from.
//
// Argument (std::vector<std::any>): [0] item id, [1..] class names of the panels to close on a jump.
#include <any>
#include <array>
#include <string>
#include <string_view>

#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class QualityIcon;

enum class SkipType { Boss = 0, ShopBox = 1, Story = 2, Daily = 3, Turntable = 4, ShopGift = 5 };

class ItemTipPanel : public BaseUI {
public:
    static constexpr int kSkipCount = 6;

    engine::Ref<engine::Text> m_title, m_info, m_describeTips;
    engine::Ref<QualityIcon> m_itemIcon;
    engine::Ref<engine::RectTransform> m_bg, m_jumpTitle, m_jumpContent;
    engine::Vector2 m_sizeDelta{860.0f, 560.0f};
    float padding = 30.0f;
    std::array<engine::Ref<engine::Button>, kSkipCount> m_skipList;
    std::any args;

    void OnSkipBoss();
    void OnSkipShopBox();
    void OnSkipStory();
    void OnSkipDaily();
    void OnSkipTurntable();
    void OnSkipShopGift();
    void OnSkipFusionPanel();
    // Hides the tooltip and every listed panel but goPanel.
    void OnSkipGet(std::string_view goPanel);

    // Whether the boss jump can be taken now: there is a boss record for the saved challenge
    // level and the active main scene has reached its checkpoint.
    static bool BossJumpOpen();

protected:
    void OnShow(const std::any& arg) override;
    void Update() override;

private:
    void Jump(std::string_view target, std::any param, std::string_view keep);
};
