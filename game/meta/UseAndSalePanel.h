#pragma once
// One bag item: chest keys and advert tickets send the player to the shop's chest tab; every
// other item sells a chosen count for cream.
#include <any>
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class QualityIcon;

class UseAndSalePanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> m_saleGroup;
    engine::Ref<engine::Button> m_useBtn;
    engine::Ref<engine::Text> m_info, m_name, m_haveInfo, m_priceInfo;
    engine::Ref<QualityIcon> m_icon;
    engine::Ref<engine::Text> m_numInfo;
    engine::Ref<engine::Slider> m_slider;
    std::int32_t m_id = 0;
    std::int32_t m_num = 1;
    std::int32_t m_maxNum = 0;

    void Init();
    void Refresh();
    void OnAdd();
    void OnSub();
    void OnSetMax();
    void OnNumChange();
    void OnSale();
    void OnSwipe();

    // How many of count items at price each one cream credit can pay for (0 when none).
    static std::int32_t SellableCount(std::int32_t count, std::int32_t price);

protected:
    void OnShow(const std::any& arg) override;
};
