/*
 * Trades cream for one of two kinds of key, each with its own count, price and slider. The add,
 * subtract and slider handlers change a count and then call Refresh, which redraws counts and
 * sliders. RefreshRedeemPanel also redraws the balance, prices and buttons, and runs on showing,
 * after a redemption and on each cream message while enabled.
 */
#include "meta/ExchangePanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "meta/SliderCount.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

void ExchangePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    RefreshRedeemPanel();
}

void ExchangePanel::RefreshRedeemPanel() {
    const std::int32_t cream = PlayerData::Instance().GetCream();
    if (engine::Text* t = MyIntegralText.Get()) t->SetText(std::to_string(cream));
    if (engine::Text* t = silveryRedeemCostText.Get()) t->SetText(std::to_string(silveryRedeemCost));
    if (engine::Text* t = goldRedeemCostText.Get()) t->SetText(std::to_string(goldRedeemCost));
    if (engine::Button* b = silveryRedeemBtn.Get()) b->SetInteractable(cream >= silveryRedeemCost);
    if (engine::Button* b = goldRedeemBtn.Get()) b->SetInteractable(cream >= goldRedeemCost);
    Refresh();
}

void ExchangePanel::Refresh() {
    // The counts start at 0, but a redemption is for at least one key.
    m_num_silveryBox = std::max(m_num_silveryBox, 1);
    m_num_goldBox = std::max(m_num_goldBox, 1);
    if (engine::Text* t = silveryBox_Text.Get()) t->SetText(std::to_string(m_num_silveryBox));
    if (engine::Text* t = goldBox_Text.Get()) t->SetText(std::to_string(m_num_goldBox));
    const std::int32_t cream = PlayerData::Instance().GetCream();
    auto place = [cream](engine::Slider* s, std::int32_t num, std::int32_t cost) {
        if (!s) return;
        // d is the number of steps above one key that the balance allows. With 1500 cream at 300
        // each, d = 4, and a count of 3 puts the handle at 2 / 4 = 0.5. When at most one key is
        // affordable d is not positive, and the handle goes to the end instead of dividing by
        // zero.
        const std::int32_t d = cost > 0 ? cream / cost - 1 : 0;
        // Set without notifying, so moving the handle from code does not come back as a change by
        // the player.
        s->SetValueWithoutNotify(d > 0 ? static_cast<float>(num - 1) / static_cast<float>(d) : 1.0f);
    };
    place(silveryBox_slider.Get(), m_num_silveryBox, silveryRedeemCost);
    place(goldBox_slider.Get(), m_num_goldBox, goldRedeemCost);
}

void ExchangePanel::OnAdd(int type) {
    std::int32_t& n = type == 1 ? m_num_silveryBox : m_num_goldBox;
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires; a
    // maximum of 0 therefore holds the count at 1.
    n = std::clamp(n + 1, 1, std::max(1, type == 1 ? silveryMax : goldMax));
    Refresh();
}

void ExchangePanel::OnSub(int type) {
    std::int32_t& n = type == 1 ? m_num_silveryBox : m_num_goldBox;
    n = std::clamp(n - 1, 1, std::max(1, type == 1 ? silveryMax : goldMax));
    Refresh();
}

void ExchangePanel::OnNumChange(int type) {
    engine::Slider* s = (type == 1 ? silveryBox_slider : goldBox_slider).Get();
    std::int32_t& n = type == 1 ? m_num_silveryBox : m_num_goldBox;
    if (s) n = SliderCount::ToCount(s->value(), type == 1 ? silveryMax : goldMax);
    Refresh();
}

void ExchangePanel::OnRedeemKey(int type) {
    const bool silver = type == 1;
    const std::int32_t n = silver ? m_num_silveryBox : m_num_goldBox;
    // Multiplied in 64 bits, so a large count cannot overflow before the comparisons; it is
    // narrowed only after passing the spending limit.
    const std::int64_t total = static_cast<std::int64_t>(n) * (silver ? silveryRedeemCost : goldRedeemCost);
    PlayerData& pd = PlayerData::Instance();
    if (n <= 0 || total <= 0 || pd.GetCream() < total || total > PlayerData::kMaxSpend) return;
    if (!pd.ChangeCream(-static_cast<std::int32_t>(total)).Applied()) {
        Log::Error("兑换扣除失败");
        RefreshRedeemPanel();
        return;
    }
    ItemHelp::Instance().AddItemNum(silver ? silveryBox_keyId : goldBox_keyId, n, true);
    RefreshRedeemPanel();
    // Tells other listeners of the new balance, such as the bag; this panel's own OnCream hears it
    // too while enabled.
    MsgCenter::Instance().SendMsg(MsgType::CreamChange);
}

void ExchangePanel::OnItemClick(int itemID) { ScreenKit::OpenItemTip(itemID, "ExchangePanel", 15); }

void ExchangePanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter::Instance().RegisterObserver(MsgType::CreamChange, EventListenerDelegate::Bind<&ExchangePanel::OnCream>(this));
}

void ExchangePanel::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::CreamChange,
                                             EventListenerDelegate::Bind<&ExchangePanel::OnCream>(this));
    BaseUI::OnDisable();
}
