/*
 * Works out the earnings for the time away when the panel is shown and pays them out when the
 * player takes them. OnShow fixes the counted seconds first, since gold, experience and the item
 * rolls all derive from them, then fills the widgets. The plain button, the back key and a
 * finished advert all end in Give, where taken_ lets one payment through per showing. OnShow
 * clears that flag again.
 */
#include "meta/OfflinePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "framework/time/Timer.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "mine/MineGold.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"
#include "skills/MagicProperty.h"

namespace {
constexpr std::size_t kMaxKinds = 6;

// Brings a 64-bit product or sum into 0..INT32_MAX, so large earnings stop at the maximum instead
// of wrapping to a negative number.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// The modifier counts hundredths of a minute and the sum is rounded up to a whole minute: limit
// 180 and modifier 50 give 300.5, so 301 minutes or 18060 s. The inner max keeps the upper bound
// from falling below 0, which std::clamp requires; a negative time away counts as 0.
std::int32_t OfflinePanel::CountedSeconds(std::int32_t away, int limit, float modifier) {
    const float minutes = modifier / 100.0f + static_cast<float>(limit) + 120.0f;
    const auto capMinutes = static_cast<std::int64_t>(std::ceil(minutes));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(away, 0, std::max<std::int64_t>(0, capMinutes * 60)));
}

void OfflinePanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    // The back key takes the plain reward; closing must never lose the earnings.
    customEscapeAction.Add([self = engine::Ref<OfflinePanel>(this)] {
        if (OfflinePanel* p = self.Get()) p->OnGetBtn();
    });
}

void OfflinePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    taken_ = false;
    PlayerData& pd = PlayerData::Instance();
    offlineTime = CountedSeconds(pd.OfflineTime(), limitMinute, MagicProperty::Offline());
    // Integer division pays for full ten-second steps: 3609 s count as 360 steps, for gold and
    // experience alike.
    gold = MineGold::ActiveGoldPerSecond() * static_cast<double>(offlineTime / 10);
    exp = Saturate(static_cast<std::int64_t>(offlineTime / 10) *
                   GameDataHelp::Instance().GetExp(pd.GetCheckpoint(), pd.PlayerDeadTimes()));
    // Reads offlineTime, so it has to come after the capping above and before the cells are built
    // from items.
    GetItems();
    Log::Info("离线收益: " + std::to_string(offlineTime) + " 秒");
    if (engine::Text* t = goldInfo.Get()) t->SetText(NumberConvert::ConvertNumberToUnit(gold, 3));
    if (engine::Text* t = expInfo.Get()) t->SetText(std::to_string(exp));
    // A repeated showing would otherwise add its cells next to those of the previous one.
    for (auto& c : cells_)
        if (engine::GameObject* g = c.Get()) engine::Object::Destroy(g);
    cells_.clear();
    if (engine::GameObject* tpl = itemInfo.Get()) {
        for (const auto& [id, count] : items) {
            engine::GameObject* cell = engine::Object::Instantiate(*tpl, tpl->transform().parent());
            const auto* cfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
            // The cell is an image itself: the icon is its child.
            engine::Transform* icon = cell->transform().Find("Icon");
            if (auto* img = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr)
                img->SetSprite(cfg ? cfg->icon() : std::string());
            if (auto* txt = cell->GetComponentInChildren<engine::Text>(true)) txt->SetText(std::to_string(count));
            auto* b = cell->GetComponent<engine::Button>();
            if (!b) b = cell->AddComponent<engine::Button>();
            b->onClick.Clear();
            // The init capture copies the id out of the structured binding, which C++17 does not
            // let a lambda capture directly.
            b->onClick.Add([id = id] { ScreenKit::OpenItemTip(id, "OfflinePanel", 15); });
            cell->SetActive(true);
            cells_.emplace_back(cell);
        }
    }
    const int t = offlineTime;
    // 3725 s read 01:02:05.
    if (engine::Text* i = info.Get()) i->SetText(TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, t / 60 % 60, t % 60));
    if (engine::GameObject* b = btn.Get()) {
        b->SetActive(false);
        // The plain button appears after wait_time seconds; the weak reference covers a panel
        // closed before then. The back key does not wait for it.
        Timer::Instance().AddTimer(wait_time, [ref = engine::Ref<engine::GameObject>(b)] {
            if (engine::GameObject* g = ref.Get()) g->SetActive(true);
        });
    }
    if (ADButton* a = adBtn.Get())
        a->onPlayed = [self = engine::Ref<OfflinePanel>(this)](bool ret) {
            if (OfflinePanel* p = self.Get()) p->OnADComplate(ret);
        };
}

void OfflinePanel::GetItems() {
    items.clear();
    // Two minutes make one roll and the first is not counted: 240 s give 1 roll, 3600 s give 29,
    // 18000 s give 149. Anything shorter would give none.
    if (offlineTime < 240) return;
    const auto* cp = GameDataHelp::Instance().GetCheckpointConfig(PlayerData::Instance().GetCheckpoint());
    if (!cp) return;
    const int n = offlineTime / 120 - 1;
    engine::Random& rnd = engine::Random::Global();
    for (int i = 0; i < n; ++i) {
        const int r = rnd.Range(0, 1000);
        if (cp->monsterDropProbability() < r) continue;
        std::int32_t id = -1, count = 0;
        ItemHelp::Instance().RollItem(cp->monsterDropProb(), cp->monsterDropID(), cp->monsterDropNum(), 1, id, count);
        if (count <= 0) continue;
        // A kind rolled again adds to its entry and keeps its place, so the trimming below goes by
        // when a kind first dropped: with eight kinds the first two go.
        auto it = std::find_if(items.begin(), items.end(), [id](const auto& e) { return e.first == id; });
        if (it != items.end())
            it->second = Saturate(static_cast<std::int64_t>(it->second) + count);
        else
            items.emplace_back(id, count);
    }
    // The six kinds added last remain.
    if (items.size() > kMaxKinds) items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(kMaxKinds));
}

bool OfflinePanel::Give(int k) {
    if (taken_) return false;
    // Set before anything is paid, so a call arriving through a listener or an item's use finds
    // the earnings already taken.
    taken_ = true;
    PlayerData& pd = PlayerData::Instance();
    pd.AddGold(gold * k);
    const std::int32_t expTaken = Saturate(static_cast<std::int64_t>(exp) * k);
    pd.AddPlayerExp(expTaken, false);
    Log::Info("离线收益领取: 经验 " + std::to_string(expTaken) + " x" + std::to_string(k));
    for (const auto& [id, count] : items)
        ItemHelp::Instance().UseItem(id, Saturate(static_cast<std::int64_t>(count) * k), OutPutChannel::Offline, true);
    MsgCenter& bus = MsgCenter::Instance();
    // Sent after gold, experience and items are credited, so listeners read the final amounts.
    bus.SendMsg(MsgType::GoldChange);
    bus.SendMsg(MsgType::DiamondChange);
    bus.SendMsg(MsgType::ExpChange);
    return true;
}

void OfflinePanel::OnGetBtn() {
    // A second press, or the back key after a payment, stops here without an effect or another
    // close.
    if (!Give(1)) return;
    if (engine::Text* g = goldInfo.Get()) EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_GoldBlast_03", g->transform().position(), 1.5f);
    DestroySelf();
}

void OfflinePanel::OnADComplate(bool ret) {
    Analytics::AddEvent("iaa_offline_click");
    // A failed advert leaves taken_ unset, so the single reward can still be collected.
    if (!ret) {
        Analytics::AddEvent("iaa_offline_adfail");
        return;
    }
    if (!Give(3)) return;
    if (engine::Text* g = goldInfo.Get()) EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_GoldBlast_03", g->transform().position(), 1.5f);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    DestroySelf();
    // The panel has been told to destroy itself by now; these calls use none of its members.
    Analytics::AddEvent("iaa_offline_show");
    Analytics::AddEvent("iaa_offline_reward");
}
