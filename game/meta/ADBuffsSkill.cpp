/*
 * Runs one timed offer at a time. A BuffEvent on the message bus carries a 1-based index to
 * Trigger, which picks the entry and sets its deadline; Update drains the timer and closes the
 * offer when it runs out. The button's two hooks, installed on enable, tie a press and its later
 * result together through playingItem, so the result does not depend on the offer still being up.
 * A reward casts the item's skill, and a reward, a timeout or a Reborn message ends the offer
 * through Close.
 */
#include "meta/ADBuffsSkill.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "meta/AD.h"
#include "meta/MetaText.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "skills/MagicProperty.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"

// With checkpoint 10, atk 5 and skillHurt 0.5 the product is 500 and the result 750.
std::int32_t ADBuffsSkill::SkillAttack(std::int32_t checkpoint, std::int32_t atk, float skillHurt) {
    // Exact in a double up to 2^53, far past where the result saturates anyway.
    const double product = static_cast<double>(checkpoint) * checkpoint * atk;
    // The float rounding comes before the ceiling, so it can show in the result: 463 * 463 * 10000
    // is 2143690000 but comes out as 2143689984.
    const float value = (skillHurt + 1.0f) * static_cast<float>(product);
    // Clamping does not remove a NaN, and casting one to an integer is undefined.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    // The clamp works in double because a float cannot hold the int32 maximum exactly.
    return static_cast<std::int32_t>(std::clamp(std::ceil(static_cast<double>(value)), lo, hi));
}

void ADBuffsSkill::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::BuffEvent, EventListenerDelegate::Bind<&ADBuffsSkill::OnBuffEvent>(this));
    bus.RegisterObserver(MsgType::Reborn, EventListenerDelegate::Bind<&ADBuffsSkill::OnReborn>(this));
    // Counts as a trigger, so the first offer waits a full intervalTime after each enabling.
    lastTime = engine::Time::time();
    if (ADButton* b = buttton.Get()) {
        // The hooks hold a Ref and not a bare this, since the button may call them after this
        // object is gone.
        engine::Ref<ADBuffsSkill> self(this);
        b->onPlayed = [self](bool ret) {
            if (ADBuffsSkill* s = self.Get()) s->OnADComplate(ret);
        };
        // Runs at the start of a press, before the advert is requested, so the item is noted while
        // the offer still exists. Without an offer the press is refused.
        b->clickCheck = [self] {
            ADBuffsSkill* s = self.Get();
            if (!s || !s->current) return false;
            s->playingItem = s->buffList[*s->current].itemID;
            return true;
        };
    }
}

void ADBuffsSkill::OnDisable() {
    // Once the bus is gone there is nothing left to unregister from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::BuffEvent, EventListenerDelegate::Bind<&ADBuffsSkill::OnBuffEvent>(this));
    bus.RemoveObserver(MsgType::Reborn, EventListenerDelegate::Bind<&ADBuffsSkill::OnReborn>(this));
}

void ADBuffsSkill::OnBuffEvent(MsgType, const MsgArgs& args) {
    // The pointer form of any_cast yields null on a wrong type instead of throwing, so empty and
    // mistyped arguments both end in the log line.
    const int* index = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!index) {
        Log::Error("BuffEvent 缺少序号");
        return;
    }
    Trigger(*index);
}

void ADBuffsSkill::Trigger(int index) {
    if (current) return;
    const float now = engine::Time::time();
    // Strictly later: with lastTime 0 and intervalTime 100, a trigger at 100 is refused and one at
    // 101 passes.
    if (!(now > lastTime + intervalTime)) return;
    // Taken before the checks below, so a trigger that fails for lack of a video or for a bad
    // index still uses up the interval.
    lastTime = now;
    if (!AD::Instance().CanVideoAd(kAdPosition)) return;
    if (index < 1 || index > static_cast<int>(buffList.size())) {
        Log::Error("广告buff序号超出配置:" + std::to_string(index));
        return;
    }
    const std::size_t i = static_cast<std::size_t>(index - 1);
    const DezureduzE::ItemConfig* cfg = GameDataHelp::Instance().GetItemConfig(buffList[i].itemID);
    if (!cfg) {
        Log::Error("广告buff物品不存在:" + std::to_string(buffList[i].itemID));
        return;
    }
    // Set only once the item is known to exist, so Update and Close can index buffList without
    // checking.
    current = i;
    if (engine::Text* t = tip.Get()) {
        const std::string tips(cfg->tips());
        int key = 0;
        // stoi throws on text without a leading number and on overflow; key then stays 0 and the
        // offer is still shown.
        try {
            key = std::stoi(tips);
        } catch (const std::exception&) {
            Log::Error("广告buff物品的说明不是文本号:" + tips);
        }
        t->SetText(MetaText(key));
    }
    if (engine::Image* im = icon.Get()) im->SetSprite(std::string(cfg->icon()));
    deadTime = now + life;
    if (engine::GameObject* node = buffNode.Get()) node->SetActive(true);
}

void ADBuffsSkill::Update() {
    if (!current) return;
    const float now = engine::Time::time();
    if (deadTime < now) {
        Close();
        return;
    }
    // With life 300, the fill is 0.5 when 150 seconds remain.
    if (engine::Image* fill = iconTime.Get()) fill->SetFillAmount((deadTime - now) / life);
    if (ADButton* b = buttton.Get()) b->SetInteractable(AD::Instance().CanVideoAd(kAdPosition));
}

// Does nothing without an offer, so a late result or a Reborn message may call it freely.
void ADBuffsSkill::Close() {
    if (!current) return;
    Info& info = buffList[*current];
    info.BornTime(engine::Time::time() + info.intervalTime);
    current.reset();
    if (engine::GameObject* node = buffNode.Get()) node->SetActive(false);
}

void ADBuffsSkill::OnADComplate(bool ret) {
    // Emptied as it is read, so one press pays for one result.
    const std::optional<int> item = std::exchange(playingItem, std::nullopt);
    if (!ret) return;  // a failed or closed advert leaves the offer up and casts nothing
    // A result that came without a press, such as a direct Callback on the button, falls back to
    // the offer on screen; with neither, 0 casts nothing.
    const int itemID = item ? *item : (current ? buffList[*current].itemID : 0);
    if (const DezureduzE::ItemConfig* cfg = itemID ? GameDataHelp::Instance().GetItemConfig(itemID) : nullptr)
        PlaySkill(cfg->value());
    Close();
}

void ADBuffsSkill::PlaySkill(int skillID) {
    if (skillID <= 0) return;
    const DezureduzE::SkillConfig* cfg = GameDataHelp::Instance().GetSkillConfig(skillID);
    if (!cfg) {
        Log::Error("广告buff技能不存在:" + std::to_string(skillID));
        return;
    }
    Skill::Skill* skill = Skill::SkillManager::Instance().CreateBuffSkill(skillID);
    if (!skill) return;
    // The attack must be set before Use.
    skill->SetAtk(SkillAttack(PlayerData::Instance().GetCheckpoint(), cfg->atk(), MagicProperty::skillHurt));
    skill->Use();
    ++casts;
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::UseSkill)});
}

// Goes through the bus, so the spacing and video checks in Trigger still apply.
void ADBuffsSkill::Test() { MsgCenter::Instance().SendMsg(MsgType::BuffEvent, MsgArgs{std::any(1)}); }
