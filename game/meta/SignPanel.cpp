/*
 * Shows the daily sign-in cells and grants one reward per claim. The player's count of past claims
 * decides everything: on showing, it picks the first-week or the repeating set of cells and the
 * day within it, and each cell looks up its own reward. A claim works on the set chosen at that
 * time, so the panel has to be shown before a claim can find a cell. The claim marks the day as
 * used and raises the count, then lets the matching cell grant and display its reward.
 */
#include "meta/SignPanel.h"

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/GetPanel.h"
#include "screens/ScreenKit.h"

namespace {
const DezureduzE::ItemConfig* Item(std::int32_t id) {
    return DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
}
}  // namespace

// Day 3 is reward 3 in the first week and reward 3 + 7 = 10 afterwards. A missing reward row is
// logged and leaves the cell blank, and its clicks and claims then do nothing.
void SignItem::Init(int cellDay, int curDay, bool first) {
    day = cellDay;
    const int rewardId = first ? day : day + SignPanel::kFirstWeek;
    config = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::DayRewardConfig>(rewardId);
    if (!config) Log::Error("签到奖励配置不存在:" + std::to_string(rewardId));
    const auto* item = config ? Item(config->itemId()) : nullptr;
    // Four values are read as two pairs of item id and count: {1, 4, 1, 6} shows 4 and 6 of item
    // 1.
    const bool pair = item && item->values().size() == 4;
    if (pair) {
        const auto& v = item->values();
        const auto* a = Item(v[0]);
        const auto* b = Item(v[2]);
        if (engine::Image* i = icon.Get()) i->SetSprite(a ? a->icon() : std::string());
        if (engine::Text* t = num.Get()) t->SetText(std::to_string(v[1]));
        if (engine::Image* i = icon2.Get()) i->SetSprite(b ? b->icon() : std::string());
        if (engine::Text* t = num2.Get()) t->SetText(std::to_string(v[3]));
    } else {
        if (engine::Image* i = icon.Get()) i->SetSprite(item ? item->icon() : std::string());
        if (engine::Text* t = num.Get()) t->SetText(config ? std::to_string(config->num()) : std::string());
    }
    // Set both ways, so a cell initialised again as a single reward loses its second half.
    if (engine::Image* i = icon2.Get()) i->gameObject().SetActive(pair);
    if (engine::Text* t = num2.Get()) t->gameObject().SetActive(pair);
    // Days before the current one are ticked: with curDay 3, cells 1 and 2.
    if (engine::GameObject* c = check.Get()) c->SetActive(day < curDay);
}

void SignItem::OnSign(int) {
    if (!config) return;
    ItemHelp::Instance().UseItem(config->itemId(), config->num(), OutPutChannel::SignReward, true);
    if (engine::GameObject* c = check.Get()) c->SetActive(true);
    // A std::any gives its value back only as the exact type stored, so the enum goes in as a
    // plain int.
    std::vector<std::any> args{std::any(config->itemId()), std::any(static_cast<int>(ChestType::SignIn)),
                               std::any(config->num())};
    UIManager::Instance().Show<GetPanel>(8, true, true, true, std::any(std::move(args)));
}

void SignItem::OnClick() {
    if (config) ScreenKit::OpenItemTip(config->itemId(), "SignPanel");
}

// Points the references at the copy's own widgets instead of those of the cell it was copied from.
void SignItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    icon = map.Map(icon);
    num = map.Map(num);
    icon2 = map.Map(icon2);
    num2 = map.Map(num2);
    check = map.Map(check);
}

void SignPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    PlayerData& pd = PlayerData::Instance();
    const bool available = pd.IsSign();
    if (engine::Button* g = getBtn.Get()) {
        g->SetInteractable(available);
        g->gameObject().SetActive(available);
    }
    if (engine::Button* c = clsBtn.Get()) c->gameObject().SetActive(!available);
    const int n = pd.GetSignNum();
    const int s = static_cast<int>(items.size());
    const bool firstWeek = n < kFirstWeek;
    if (engine::Transform* r = itemsRoot.Get()) r->gameObject().SetActive(firstWeek);
    if (engine::Transform* r = normalItemsRoot.Get()) r->gameObject().SetActive(!firstWeek);
    curItems = firstWeek ? items : normalItems;
    // Wraps the claim count into a day from 1: after 9 claims with 7 cells, 9 % 7 + 1 = 3. The
    // check on s avoids a division by zero.
    const int curDay = s > 0 ? n % s + 1 : 1;
    for (std::size_t i = 0; i < curItems.size(); ++i)
        if (SignItem* item = curItems[i].Get()) item->Init(static_cast<int>(i) + 1, curDay, n < s);
}

void SignPanel::OnGetReward() {
    PlayerData& pd = PlayerData::Instance();
    // Once a day, however the press arrives.
    if (!pd.IsSign()) return;
    // Set before anything is granted, so a second call stops at the check above.
    pd.SetSignFlag(1);
    // Read before the count is raised: 6 past claims mean day 7, while the new count of 7 would
    // wrap to day 1.
    const int n = pd.GetSignNum();
    const int c = static_cast<int>(curItems.size());
    pd.AddSignNum();
    if (c > 0) {
        const int day = n % c + 1;
        for (const auto& r : curItems)
            if (SignItem* item = r.Get(); item && item->day == day) {
                item->OnSign(day);
                break;
            }
    }
    if (engine::Button* g = getBtn.Get()) g->SetInteractable(false);
    if (engine::Button* cl = clsBtn.Get()) cl->gameObject().SetActive(true);
}

void SignPanel::Close() { DestroySelf(); }
