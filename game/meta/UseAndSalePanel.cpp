/*
 * Shows one bag item, lets the player choose a count and sells that count for cream. OnShow takes
 * the item id, Init chooses between the use button and the sale group, and the count handlers
 * change m_num before calling Refresh. Refresh rereads the bag, so texts and slider follow the
 * count held. A sale pays first, then removes the items and opens GetPanel with the amount.
 */
#include "meta/UseAndSalePanel.h"

#include <algorithm>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "meta/SliderCount.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/GetPanel.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"

void UseAndSalePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // The pointer form of any_cast gives null for an empty argument or any type other than int, so
    // the id falls back to 0 instead of throwing.
    const auto* id = std::any_cast<int>(&arg);
    m_id = id ? *id : 0;
    Init();
}

void UseAndSalePanel::Init() {
    m_num = 1;
    const auto* cfg = GameDataHelp::Instance().GetItemConfig(m_id);
    if (QualityIcon* q = m_icon.Get()) q->Set(cfg ? cfg->icon() : std::string(), cfg ? cfg->quality() : 0);
    if (engine::Text* t = m_info.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->describeTips()) : std::string());
    if (engine::Text* t = m_name.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->name()) : std::string());
    const int type = cfg ? cfg->type() : 0;
    const bool use = type == static_cast<int>(ItemType::HeroDebrisKey) ||
                     type == static_cast<int>(ItemType::MaterialDebrisKey) || type == static_cast<int>(ItemType::AdTicket);
    if (engine::Button* b = m_useBtn.Get()) b->gameObject().SetActive(use);
    if (engine::GameObject* g = m_saleGroup.Get()) g->SetActive(!use);
    Refresh();
}

void UseAndSalePanel::Refresh() {
    m_maxNum = ItemHelp::Instance().GetItemNum(m_id);
    const auto* cfg = GameDataHelp::Instance().GetItemConfig(m_id);
    // Widened before multiplying: a price of 100000 times 30000 items is 3000000000, too large for
    // 32 bits.
    const std::int64_t price = static_cast<std::int64_t>(cfg ? cfg->price() : 0) * m_num;
    if (engine::Text* t = m_haveInfo.Get()) t->SetText(std::to_string(m_maxNum));
    if (engine::Text* t = m_numInfo.Get()) t->SetText(std::to_string(m_num));
    if (engine::Text* t = m_priceInfo.Get()) t->SetText(std::to_string(price));
    // Set without notifying, so this write does not come back as a slider change and alter m_num.
    if (engine::Slider* s = m_slider.Get()) s->SetValueWithoutNotify(SliderCount::ToValue(m_num, m_maxNum));
}

void UseAndSalePanel::OnAdd() {
    // The upper bound is at least 1 because clamp needs its bounds in order even when nothing is
    // held.
    m_num = std::clamp(m_num + 1, 1, std::max(1, m_maxNum));
    Refresh();
}

void UseAndSalePanel::OnSub() {
    m_num = std::clamp(m_num - 1, 1, std::max(1, m_maxNum));
    Refresh();
}

void UseAndSalePanel::OnSetMax() {
    // With none held this becomes 0, which OnSale refuses.
    m_num = m_maxNum;
    Refresh();
}

void UseAndSalePanel::OnNumChange() {
    if (engine::Slider* s = m_slider.Get()) m_num = SliderCount::ToCount(s->value(), m_maxNum);
    Refresh();
}

std::int32_t UseAndSalePanel::SellableCount(std::int32_t count, std::int32_t price) {
    if (count <= 0 || price <= 0) return 0;
    // Dividing the limit avoids an overflowing product. If the limit were 100, 5 items at 30 would
    // give 3, worth 90. The check above also keeps a zero price out of the division.
    return std::min(count, PlayerData::kMaxGain / price);
}

void UseAndSalePanel::OnSale() {
    ItemHelp& bag = ItemHelp::Instance();
    // The bag is asked again because the count may have changed since the last Refresh.
    if (m_num <= 0 || bag.GetItemNum(m_id) < m_num) return;
    const auto* cfg = GameDataHelp::Instance().GetItemConfig(m_id);
    const std::int32_t price = cfg ? cfg->price() : 0;
    // One cream change is limited; sell only what it can pay for, and pay before the items go.
    const std::int32_t sold = SellableCount(m_num, price);
    if (sold <= 0) {
        Log::Waring("道具无法出售:" + std::to_string(m_id));
        return;
    }
    if (sold < m_num) Log::Waring("单次出售数量受限:" + std::to_string(m_num) + " -> " + std::to_string(sold));
    // Fits in 32 bits, since SellableCount keeps the product within kMaxGain.
    const std::int32_t cream = sold * price;
    if (!PlayerData::Instance().ChangeCream(cream).Applied()) {
        Log::Error("出售未到账，道具保留:" + std::to_string(m_id));
        return;
    }
    bag.AddItemNum(m_id, -sold, true);
    MsgCenter::Instance().SendMsg(MsgType::CreamChange);
    if (bag.GetItemNum(m_id) > 0) {
        Refresh();
    } else {
        Hide();
    }
    // Reports the cream actually credited, which is less than the previewed price when the count
    // was cut.
    std::vector<std::any> args{std::any(ItemHelp::kCreamItemId), std::any(static_cast<int>(ChestType::Fusion)),
                               std::any(cream)};
    UIManager::Instance().Show<GetPanel>(8, true, true, false, std::any(std::move(args)));
}

void UseAndSalePanel::OnSwipe() {
    Hide();
    UIManager::Instance().Hide("BagPanel");
    UIManager::Instance().Show("ShopPanel", 4, true, true, true, std::any(2));
}
