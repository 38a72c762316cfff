#pragma once
// Buys chest keys with cream: the silver key (304) and the gold key (305), 300 cream each.
// Type 1 is the silver key, any other the gold key.
#include <any>
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class ExchangePanel : public BaseUI {
public:
    engine::Ref<engine::Text> MyIntegralText;
    engine::Ref<engine::Text> silveryRedeemCostText, goldRedeemCostText;
    engine::Ref<engine::Button> silveryRedeemBtn, goldRedeemBtn;
    std::int32_t silveryRedeemCost = 300, goldRedeemCost = 300;
    engine::Ref<engine::Slider> silveryBox_slider, goldBox_slider;
    engine::Ref<engine::Text> silveryBox_Text, goldBox_Text;
    std::int32_t silveryBox_keyId = 304, goldBox_keyId = 305;
    std::int32_t m_num_silveryBox = 0, m_num_goldBox = 0;
    // Upper bounds of the counts; 0 keeps every redemption at one key.
    std::int32_t silveryMax = 0, goldMax = 0;

    void RefreshRedeemPanel();
    void Refresh();
    void OnAdd(int type);
    void OnSub(int type);
    void OnNumChange(int type);
    // Pays first; the keys come only with a payment that was applied in full.
    void OnRedeemKey(int type);
    void OnItemClick(int itemID);

protected:
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCream(MsgType, const MsgArgs&) { RefreshRedeemPanel(); }
};
