/*
 * Gives gameplay code static report calls, so a caller needs no Analytics object. Names come from
 * AFAct or from literals in the one-line reports, and pass through AddEvent singly or through Pair
 * as two. The queue belongs to the process and not to a component, so events reported while no
 * component is updating wait there until one does.
 */
#pragma once
// Gameplay reports. The methods that name an event queue it (from any thread); the placed
// Analytics component sends the queue through the bridge after every frame's updates, in
// queue order. The other methods take their data and send nothing.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "meta/UtilsJava.h"
#include "player/ItemType.h"

// StateName turns each state into the suffix of an event name. A new state needs a case there, or
// it is reported as "unknown".
enum class AFfubenState { unlock = 0, enter_first = 1, enter = 2, lost = 3 };

// The explicit numbers keep each channel's value fixed if entries are reordered. In this class
// only DiamondsCutEvent takes it, and that report discards it.
enum class UseChannel {
    None = 0, MineUpgrade = 1, MineUnlock = 2, CastleUpgrade = 3, HeroRevival = 4, HeroProgress = 5,
    CastlePassive = 6, CastleBattery = 7, ShopSkill = 8, ShopBox = 9, RedeemKey = 10,
};

// Holds the fixed parts of event names and the functions that join them. Names that end in an
// underscore are heads waiting for a suffix, while login and gameTime are complete and are queued
// as they stand.
class AFAct {
public:
    static constexpr const char* login = "act_login_first";
    static constexpr const char* gameTime = "act_gametime";
    // GetLine puts the line number straight after this head, so the closing underscore is the only
    // separator there.
    static constexpr const char* lineHead = "act_line_";
    // This and the next four heads suit the text form of GetFuben: this one with enter gives
    // "act_mystery_cavern_enter".
    static constexpr const char* mysteryCavern = "act_mystery_cavern_";
    static constexpr const char* goldMiner = "act_gold_miner_";
    static constexpr const char* spiritualGraveyard = "act_spiritual_graveyard_";
    static constexpr const char* silenMarsh = "act_silen_marsh_";
    static constexpr const char* infernalGregar = "act_infernal_gregar_";
    // Used by the numbered form of GetFuben, which adds a second underscore after the number: 5
    // with lost gives "act_stage_5_lost".
    static constexpr const char* stage = "act_stage_";

    // The line number is not range-checked and goes into the name as given.
    static std::string GetLine(int lineID, int lineType);
    // No separator is added, so afHead has to bring its own closing underscore.
    static std::string GetFuben(std::string_view afHead, AFfubenState state);
    static std::string GetFuben(int fubenId, AFfubenState state);
    // Returns a string literal, never null, which the caller must not free.
    static const char* StateName(AFfubenState state);
};

// The reports are static, and only debug and LateUpdate belong to a placed component. If several
// are placed they drain the same queue, and since each event is removed under the lock, none is
// sent twice.
class Analytics : public engine::Behaviour {
public:
    // Values run up from 0 in the order written, so an entry inserted in the middle shifts those
    // after it. In this class only IdleDefenseEvent takes the type.
    enum class EventType {
        game_open = 0, game_tools_click, game_over, game_revive, game_video_revive, game_unlock_mine,
        game_upmine_click, game_upmine, game_uprole_click, game_uprole, game_uprole_x3, game_castle_click,
        game_castle_upbut, game_turntable_click, game_turntable_turn, game_turntable_reult, game_arubia_click,
        game_cas_show, game_cas_click, game_cas_claim, game_caso_click, game_nextday_login,
    };

    // Log each sent event's name as a warning.
    bool debug = false;

    // ---- queue ----------------------------------------------------------------------------
    static void AddEvent(std::string eventName, std::shared_ptr<const EventParams> param = nullptr);
    // Goes straight to the bridge, past the queue and its lock, on the calling thread. param may
    // be null for an event with a name only, and this function does not take ownership of it.
    static void SendEvent(const std::string& eventName, const EventParams* param);
    // Events waiting (tests).
    static std::size_t Pending();
    // Drops waiting events unsent. One that LateUpdate has already taken out is still sent.
    static void ClearQueue();

    // ---- reports that queue events --------------------------------------------------------
    static void AFActivity() { AddEvent("af_activate"); }
    static void OnLineTime() { AddEvent(AFAct::gameTime); }
    // The number is ignored, and each call queues the same name.
    static void LoginNextEvent(std::int32_t) { AddEvent(AFAct::login); }
    // The caller supplies the whole event name, which is queued unchecked.
    static void VideoADAllEvent(std::string eventName) { AddEvent(std::move(eventName)); }
    // The button's id is dropped, so clicks on different buttons all count under one event name.
    static void BaiduGameButtonClickEvent(std::string_view) { AddEvent("iaa_rwdall_click"); }
    static void MineLineEvent(int line, bool isAD);
    static void MineLineMax(int lineID) { AddEvent(AFAct::GetLine(lineID, 1)); }
    // name is the head of the event, not a full name, so pass one of the AFAct heads.
    static void Fuben(std::string_view name, AFfubenState state) { AddEvent(AFAct::GetFuben(name, state)); }
    // An integer picks the stage form: 12 with enter_first gives "act_stage_12_enter_first".
    static void Fuben(int id, AFfubenState state) { AddEvent(AFAct::GetFuben(id, state)); }
    // The advert reports from here on follow one pattern: a single event for the click, a single
    // one for a failure, and a pair for a reward. For line unlocking, MineLineEvent with isAD set
    // queues the pair.
    static void MineLineEventClick() { AddEvent("iaa_lineunlock_click"); }
    static void MineLineADFaile() { AddEvent("iaa_lineunlock_adfai"); }
    static void MineLineBuffClick() { AddEvent("iaa_home_buff_click"); }
    // The show event is queued together with the reward and not when the video opens, so a failed
    // advert leaves a click and a failure but no show.
    static void MineLineBuffReward() { Pair("iaa_home_buff_show", "iaa_home_buff_reward"); }
    static void MineLineBuffFail() { AddEvent("iaa_home_buff_adfail"); }
    static void HotBallADClick() { AddEvent("iaa_hotballaward_click"); }
    static void HotBallADReward() { Pair("iaa_hotballaward_show", "iaa_hotballaward_reward"); }
    static void HotBallADFail() { AddEvent("iaa_hotballaward_adfail"); }
    static void UserExprewardAdOnClick() { AddEvent("iaa_upgold_click"); }
    static void UserExprewardAdEvent() { Pair("iaa_upgold_show", "iaa_upgold_reward"); }
    static void UserExprewardADFail() { AddEvent("iaa_upgold_adfail"); }
    static void OfflineAdEventOnClick() { AddEvent("iaa_offline_click"); }
    static void OfflineAdEventRewardAndShow() { Pair("iaa_offline_show", "iaa_offline_reward"); }
    static void OfflineAdEventFail() { AddEvent("iaa_offline_adfail"); }
    static void MineLineUpADClick() { AddEvent("iaa_lineupgrade_click"); }
    static void MineLineUpADReward() { Pair("iaa_lineupgrade_show", "iaa_lineupgrade_reward"); }
    static void MineLineUpADFail() { AddEvent("iaa_lineupgrade_adfail"); }
    static void TurntableEventClick() { AddEvent("iaa_turntable_click"); }
    // Only type 2 queues the pair. Other types pass through without an event, so callers can
    // report each turn without checking first.
    static void TurntableEventReward(int type) {
        if (type == 2) Pair("iaa_turntable_show", "iaa_turntable_reward");
    }
    static void TurntableEventFail() { AddEvent("iaa_turntable_adfail"); }
    static void TurntableAGEventClick() { AddEvent("iaa_turntable_ag_click"); }
    static void TurntableAGEventReward() { Pair("iaa_turntable_ag_show", "iaa_turntable_ag_reward"); }
    static void TurntableAGEventFail() { AddEvent("iaa_turntable_ag_adfail"); }
    static void CastleskillADEventClick() { AddEvent("iaa_castleskill_click"); }
    static void CastleskillADEventReward() { Pair("iaa_castleskill_show", "iaa_castleskill_reward"); }
    static void CastleskillADEventFail() { AddEvent("iaa_castleskill_adfail"); }
    static void CastlesHeroSkillADEventClick() { AddEvent("iaa_hero_click"); }
    static void CastleHeroSkillADEventReward() { Pair("iaa_hero_show", "iaa_hero_reward"); }
    static void CastleHeroSkillADEventFail() { AddEvent("iaa_hero_adfail"); }
    static void RevivalEventClick() { AddEvent("iaa_resurrection_click"); }
    // Queues the reward event as well as the show, so call it once the revival has been earned and
    // not when the video opens.
    static void RevivalEventShow() { Pair("iaa_resurrection_show", "iaa_resurrection_reward"); }
    static void RevivalEventFail() { AddEvent("iaa_resurrection_adfail"); }
    static void BossBoxADClick() { AddEvent("iaa_bossdropped_click"); }
    static void BossBoxADReward() { Pair("iaa_bossdropped_show", "iaa_bossdropped_reward"); }
    static void BossBoxADFail() { AddEvent("iaa_bossdropped_adfail"); }
    static void ShopGiftADEventClick() { AddEvent("iaa_shoop_click"); }
    static void ShopGiftADEventReward() { Pair("iaa_shoop_show", "iaa_shoop_reward"); }
    static void ShopGiftADEventFail() { AddEvent("iaa_shoop_adfail"); }

    // ---- reports that send nothing --------------------------------------------------------
    static void RegisterEvent() {}
    // These bodies are empty, but the call's arguments are still evaluated. A caller should not
    // rely on the report itself for any effect.
    static void GuideSkipEvent() {}
    static void GuideCompleteEndEvent() {}
    // If a report with a string_view is ever made to queue its text, copy it into a std::string
    // first, since the view may not outlive the call.
    static void GuideCompleteEvent(std::string_view) {}
    static void LevelEnterEvent(int, int) {}
    static void CastleExpEvent(int) {}
    static void UserExpEvent(int) {}
    static void HeroUnlockEvent(int) {}
    static void BossPkEvent(int) {}
    static void UserExprewardGoldEvent(int) {}
    static void UserExprewardBuyEvent(int) {}
    static void ReamlEvent(int, int) {}
    // The two forms differ only in the number of arguments, so adding a default value to the
    // longer one could make calls ambiguous.
    static void DeathEvent(int, int, int) {}
    static void DeathEvent(int, int, int, int, int, int) {}
    static void HeroUpstarEvent(int, int) {}
    static void DailyTaskEvent(int) {}
    static void AchievementTaskEvent(int) {}
    static void PassiveSkillEvent(std::string_view) {}
    static void DefensiveTurretEvent(std::string_view) {}
    static void BaiduGameRequestEvent(std::string_view) {}
    static void BaiduGameButtonShowEvent(std::string_view) {}
    static void NoAdShowEvent(std::string_view) {}
    static void GoldFingerShowEvent(std::string_view) {}
    static void RewardBtnClickEvent(std::string_view, bool, int, int) {}
    static void RewardOpportunityEvent(std::string_view, bool, int, int) {}
    static void RewardAdCompleteEvent() {}
    static void Reward2Event(std::string_view, bool, std::string_view, int, int) {}
    static void IntOpportunityEvent(std::string_view, bool, int, int) {}
    static void IntAdShowEvent(std::string_view, int, int) {}
    static void VideoShow10Event() {}
    static void VideoShow15Event() {}
    static void VideoShow20Event() {}
    static void HeroChestShowEvent(int, std::string_view, int) {}
    static void MaterialChestShowEvent(int, std::string_view, int) {}
    static void HeroChestNumEvent(std::string_view, int, int, int) {}
    static void MaterialChestNumEvent(std::string_view, int, int, int) {}
    // Spending is described by a UseChannel, while the matching add report below takes an
    // OutPutChannel. The two enums are not interchangeable.
    static void DiamondsCutEvent(UseChannel, int, int) {}
    static void DiamondsAddEvent(OutPutChannel, int, int) {}
    static void CoinProduceEvent(std::string_view, int, int, int) {}
    static void CoinConsumeEvent(std::string_view, int, int, int) {}
    static void MagicProduceEvent(std::string_view, int, int) {}
    static void MagicConsumeEvent(std::string_view, int, int) {}
    static void DrainNodeEvent(int, int, int, int, int, int) {}
    static void IdleDefenseEvent(EventType, int, std::string_view, std::string_view, std::string_view,
                                 std::string_view, std::string_view) {}

protected:
    // Drains the whole queue in one frame, so a long backlog makes that frame's bridge calls pile
    // up.
    void LateUpdate() override;

private:
    // Each AddEvent takes the lock separately. a stays ahead of b, but an event from another
    // thread can land between them.
    static void Pair(const char* a, const char* b) {
        AddEvent(a);
        AddEvent(b);
    }
    // Keeps the lock beside the data it guards. msgs is read and changed only with mutex held, and
    // new code must do the same.
    struct Queue {
        std::mutex mutex;
        // The queue shares ownership of the parameters, so they live until the send even if the
        // caller has let go. A null pointer marks an event with only a name.
        std::deque<std::pair<std::string, std::shared_ptr<const EventParams>>> msgs;
    };
    // Private, so code outside the class reaches the queue only through functions that lock it.
    static Queue& Q();
};
