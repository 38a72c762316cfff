/*
 * Runs a wheel of weighted prizes from draw to grant. OnShow reads the pool, then LoadItems
 * restores the saved set or rolls a new one into the slots. A free press or a finished advert both
 * go through Rotate, which picks the slot before the wheel moves; Update then plays the turn,
 * waits out the delay and calls Complete, which grants the prize. isPause ties these together: it
 * is false from Rotate until Complete, and new spins and redraws are refused meanwhile.
 */
#include "modes/TurntablePanel.h"

#include <algorithm>
#include <cstdlib>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/serial/DataSave.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/Analytics.h"
#include "modes/ModesKit.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/GetPanel.h"
#include "screens/ScreenKit.h"

namespace {

// Item given in place of a prize whose item has reached its limit; the count stays the same, so 3
// of the limited item become 3 of this one.
constexpr std::int32_t kLimitSubstitute = 306;

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get()) o->SetActive(on);
}

}  // namespace

int TurntablePanel::RewardItem::Type() const { return ModesKit::ItemTypeOf(ID); }

void TurntablePanel::RewardItem::GetReward() const {
    std::int32_t id = ID;
    if (ItemHelp::Instance().IsItemLimit(id)) {
        id = kLimitSubstitute;
        Toast::Show(ScreenKit::Text(2075));
    }
    // The pop-up gets the substituted id, so it shows what is really granted.
    std::vector<std::any> args{std::any(id), std::any(static_cast<int>(ChestType::Turntable)), std::any(Count)};
    UIManager::Instance().Show<GetPanel>(4, true, true, true, std::any(std::move(args)));
    ItemHelp::Instance().UseItem(id, Count, OutPutChannel::TurnReward, true);
    Log::Info("转盘奖励: " + std::to_string(id) + " x " + std::to_string(Count));
}

void TurntablePanel::Item::Init(const RewardItem& r) {
    reward = r;
    if (engine::Text* t = numText.Get()) t->SetText(std::to_string(r.Count));
    const auto* cfg = ModesKit::Item(r.ID);
    if (engine::Image* i = iconImage.Get()) {
        i->SetSprite(cfg ? cfg->icon() : std::string());
        if (auto* b = i->gameObject().GetComponent<engine::Button>()) {
            // Init runs again on the same slot after a redraw; without the clear, one tap would
            // open a tip for each prize the slot has held.
            b->onClick.Clear();
            b->onClick.Add([id = r.ID] { ScreenKit::OpenItemTip(id, "TurntablePanel"); });
        }
    }
}

void TurntablePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    rewardItems.clear();
    // The fields go in the order of RewardItem: id, weight, count. The pool must be filled before
    // LoadItems below, which may draw from it.
    for (const auto& row : GameDataHelp::Instance().GetTurntableConfig())
        if (row) rewardItems.push_back({row->itemId(), row->Prob(), row->num()});
    isPause = true;
    turning_ = waiting_ = false;
    isSupportEscape = true;
    PlayerData& pd = PlayerData::Instance();
    if (engine::Button* b = wheelBtn.Get()) b->SetInteractable(pd.CanTurntable());
    if (AdPlus* p = rewardAdPlus.Get()) p->SetInteractable(true);
    SetActive(effect, false);
    SetActive(lockObj, false);
    SetActive(unlockObj, false);
    // An advert can finish after the panel is gone, so the callbacks hold a Ref and check it on
    // each call instead of capturing this.
    engine::Ref<TurntablePanel> self(this);
    if (ADButton* a = adBtn.Get())
        a->onPlayed = [self](bool ret) {
            if (TurntablePanel* p = self.Get()) p->OnADComplate(ret);
        };
    if (engine::Button* b = redrawFreeAdBtn.Get()) b->gameObject().SetActive(true);
    if (ADButton* a = redrawAdBtn.Get()) {
        a->gameObject().SetActive(false);
        a->onPlayed = [self](bool ret) {
            if (TurntablePanel* p = self.Get()) p->OnRedraw(ret);
        };
    }
    LoadItems();
    playerLevel = pd.GetPlayerLevel();
    historyHighestUnlockLevel = pd.GetHistoryHighestUnlockLevel();
}

void TurntablePanel::LoadItems() {
    PlayerData& pd = PlayerData::Instance();
    const auto last = DateTime::Parse(pd.GetLastTurnRItemTimes());
    // A time that can't be parsed counts as day 0, which leads to a new draw. The comparison is by
    // day number, so a set drawn at 23:59 is replaced a minute later, and one dated today or later
    // is kept.
    const std::int64_t lastDay = last ? last->DayNumber() : 0;
    if (lastDay < pd.Now().DayNumber()) {
        RollNewRewardItems();
        return;
    }
    std::optional<std::vector<RewardItem>> saved = GF::DataSave::Load<std::vector<RewardItem>>(TurnRewardItemsKey);
    // The loop below indexes the saved set by slot, so a set of another size can't be used and is
    // drawn afresh.
    if (!saved || saved->size() != items.size()) {
        Log::Error("items data lost");
        RollNewRewardItems();
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Init((*saved)[i]);
}

std::vector<TurntablePanel::RewardItem> TurntablePanel::RandomRewardItems(const std::vector<RewardItem>& pool, int count) {
    std::vector<RewardItem> out;
    // Too small a pool gives an empty result, never a short one; callers tell failure by the size.
    if (count <= 0 || pool.empty() || static_cast<int>(pool.size()) < count) return out;
    if (pool.size() <= 6) return {pool.begin(), pool.begin() + count};
    // Distinct rows by weight, without replacement: a taken row leaves the draw, so the draw
    // always ends. When fewer rows weigh above 0 than there are slots, the rest are filled
    // with the weightless rows in table order (they show, but a spin never stops on them).
    std::vector<std::size_t> left;
    // Draws row indices rather than prizes, so two rows with equal contents still count as
    // separate rows.
    for (std::size_t i = 0; i < pool.size(); ++i) left.push_back(i);
    engine::Random& rnd = engine::Random::Global();
    while (static_cast<int>(out.size()) < count) {
        // Summed in 64 bits because several large 32-bit weights could overflow an int; the sum is
        // capped before it goes to Range. Negative weights count as 0.
        long long total = 0;
        for (std::size_t i : left) total += std::max(0, pool[i].RandomRate);
        if (total <= 0) break;
        const int r = rnd.Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
        long long run = 0;
        for (std::size_t k = 0; k < left.size(); ++k) {
            // Picks the row whose running sum first passes r. With weights 10, 0 and 5, r = 9
            // takes the first row and r = 10 the third; the weightless row adds nothing to the sum
            // and can't be hit.
            run += std::max(0, pool[left[k]].RandomRate);
            if (run > r) {
                out.push_back(pool[left[k]]);
                // erase keeps the remaining indices in order, which the table-order fill after the
                // loop relies on.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
    }
    for (std::size_t k = 0; k < left.size() && static_cast<int>(out.size()) < count; ++k) out.push_back(pool[left[k]]);
    return out;
}

void TurntablePanel::RollNewRewardItems() {
    std::vector<RewardItem> drawn = RandomRewardItems(rewardItems, static_cast<int>(items.size()));
    // On a short pool the slots, the saved set and the draw time all stay as they were, so a later
    // opening can try again.
    if (drawn.size() != items.size()) {
        Log::Error("转盘奖池不足: " + std::to_string(rewardItems.size()));
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Init(drawn[i]);
    // The set is saved before its draw time, so today's date is not recorded ahead of the prizes
    // it stands for.
    GF::DataSave::Save(TurnRewardItemsKey, drawn);
    PlayerData::Instance().SetLastTurnRItemTimes();
}

// Same running-sum pick as in RandomRewardItems, but over the slots on the wheel, so the odds
// depend on the weights of the drawn prizes and not on the whole pool.
int TurntablePanel::RandomTurnableItem() const {
    long long total = 0;
    for (const Item& i : items) total += std::max(0, i.reward.RandomRate);
    if (total <= 0) return -1;
    const int r = engine::Random::Global().Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long run = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        run += std::max(0, items[i].reward.RandomRate);
        if (run > r) return static_cast<int>(i);
    }
    return -1;
}

// Full turns plus the slot's own angle in whole degrees. With 3 cycles and 8 slots, slot 5 gives
// 1080 + 5 * 45 = 1305. The lower bound of 1 avoids a division by zero on an empty wheel.
float TurntablePanel::EndAngle(int slot) const {
    const int n = std::max<int>(1, static_cast<int>(items.size()));
    return static_cast<float>(cyclesNum * 360) + static_cast<float>(static_cast<int>(static_cast<float>(slot) * static_cast<float>(360 / n)));
}

bool TurntablePanel::Rotate() {
    if (!isPause || items.empty()) return false;
    const int slot = RandomTurnableItem();
    // Nothing has changed yet at this point, so a false result leaves the panel idle and the
    // caller free to spend nothing.
    if (slot < 0) {
        Log::Error("转盘奖励权重全为0");
        return false;
    }
    SetActive(effect, false);
    isPause = false;
    // The back key waits until the prize is granted.
    isSupportEscape = false;
    rotNum = slot % static_cast<int>(items.size());
    engine::Transform* w = wheelNode.Get();
    // Only the start depends on where the wheel rests; the end angle is absolute. From 225 degrees
    // to slot 2 (1080 + 90 = 1170) it turns 945 degrees and rests at 90. Without a wheel node the
    // timing still runs and the prize is still granted.
    startAngle_ = w ? w->localEulerAngles().z : 0.0f;
    endAngle_ = EndAngle(rotNum);
    turnTime_ = 0.0f;
    turning_ = true;
    waiting_ = false;
    return true;
}

// Reached from Update once the delay has run out. The panel is made idle and its buttons are
// restored before the grant opens the reward pop-up.
void TurntablePanel::Complete() {
    isPause = true;
    isSupportEscape = true;
    if (engine::Button* b = closeBtn.Get()) b->SetInteractable(true);
    if (engine::Button* b = wheelBtn.Get()) b->SetInteractable(PlayerData::Instance().CanTurntable());
    if (AdPlus* p = rewardAdPlus.Get()) p->SetInteractable(true);
    if (rotNum >= 0 && rotNum < static_cast<int>(items.size())) items[static_cast<std::size_t>(rotNum)].reward.GetReward();
}

void TurntablePanel::OnClickedRotate() {
    PlayerData& pd = PlayerData::Instance();
    if (!isPause || !pd.CanTurntable()) return;
    // The spin must start before anything is charged: if no slot can be picked, the wait, the
    // daily count and the task event are all skipped.
    if (!Rotate()) return;
    const DateTime now = pd.DeviceNow();
    // The wait is kept as a point in device time, 900000 ms ahead: a spin at 10:00:00 allows the
    // next at 10:15:00. The prize set's day uses pd.Now() instead.
    pd.SetNextTurntabTimes(DateTime::FromUnixMs(now.UnixMs() + 15 * 60 * 1000).ToString());
    pd.SetTurnCountOneDay(pd.GetTurnCountOneDay() + 1);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::TurnEveryReward)});
}

// Starts a spin without touching the free spin's time or daily count. The task event at the end is
// sent even when the advert failed.
void TurntablePanel::OnADComplate(bool ret) {
    Analytics::AddEvent("iaa_turntable_click");
    if (ret) {
        if (AdPlus* p = rewardAdPlus.Get()) p->SetInteractable(false);
        Rotate();
        Analytics::AddEvent("iaa_turntable_show");
        Analytics::AddEvent("iaa_turntable_reward");
    } else {
        Analytics::AddEvent("iaa_turntable_adfail");
    }
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::TurnEveryReward)});
}

void TurntablePanel::OnRedraw(bool ret) {
    Analytics::AddEvent("iaa_turntable_ag_click");
    // A redraw during a turn would replace the prize under rotNum, and Complete would grant a
    // different one from the one picked. Such a call is counted with the failed adverts.
    if (!ret || !isPause) {
        Analytics::AddEvent("iaa_turntable_ag_adfail");
        return;
    }
    RollNewRewardItems();
    Analytics::AddEvent("iaa_turntable_ag_show");
    Analytics::AddEvent("iaa_turntable_ag_reward");
}

void TurntablePanel::Update() {
    const float dt = engine::Time::deltaTime();
    if (turning_) {
        turnTime_ += dt;
        // Clamped to 1 so a long frame can't overshoot the slot; a duration of 0 ends the turn in
        // its first frame.
        const float t = duration > 0.0f ? std::min(1.0f, turnTime_ / duration) : 1.0f;
        // Fast at first, slow at the end: halfway through the time the wheel has covered 1 - 0.5 *
        // 0.5 = 0.75 of the angle.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // ease out, quadratic
        if (engine::Transform* w = wheelNode.Get())
            w->SetLocalEulerAngles({0.0f, 0.0f, startAngle_ + (endAngle_ - startAngle_) * eased});
        if (t >= 1.0f) {
            turning_ = false;
            waiting_ = true;
            delayLeft_ = delay;
            SetActive(effect, true);
        }
    } else if (waiting_) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0.0f) {
            waiting_ = false;
            Complete();
        }
    }
    PlayerData& pd = PlayerData::Instance();
    const bool free = pd.CanTurntable();
    // Repeated every frame while a spin is pending, so a button enabled elsewhere doesn't stay
    // usable before the prize is granted.
    if (!isPause) {
        if (engine::Button* b = wheelBtn.Get()) b->SetInteractable(false);
        if (engine::Button* b = closeBtn.Get()) b->SetInteractable(false);
        if (ADButton* a = adBtn.Get()) a->SetInteractable(false);
        if (ADButton* a = redrawAdBtn.Get()) a->SetInteractable(false);
        if (AdPlus* p = rewardAdPlus.Get()) p->SetInteractable(false);
    } else if (engine::Button* b = wheelBtn.Get()) {
        b->SetInteractable(free);
    }
    if (engine::Text* t = turntabCdText.Get()) {
        t->gameObject().SetActive(!free);
        if (!free) {
            const auto next = DateTime::Parse(pd.GetNextTurntabTimes());
            const std::int64_t left = next ? std::llabs(next->UnixMs() - pd.DeviceNow().UnixMs()) / 1000 : 0;
            // Minutes and seconds without padding: 754 seconds left reads "12 : 34" and 65 reads
            // "1 : 5". A time that can't be parsed shows "0 : 0".
            t->SetText(std::to_string((left / 60) % 60) + " : " + std::to_string(left % 60));
        }
    }
}
