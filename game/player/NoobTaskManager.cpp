/*
 * Walks the player through a fixed chain of beginner tasks, one at a time and in configuration
 * order. The place in the chain and the progress are read from PlayerData at construction and
 * written back after each counted event and each step forward. Progress comes either from amounts
 * added by OnTaskEvent or, for tasks about a level, from the current game state in CheckCompleted.
 * ClaimReward pays for a completed task and only then moves on through NextTask.
 */
#include "player/NoobTaskManager.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <string>

#include "data/ConfigMgr.h"
#include "framework/log/Log.h"
#include "framework/bus/MsgCenter.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"

namespace {

// A saved number, or 0 when the text is not one (a damaged save starts the chain over).
std::int32_t ParseCount(std::string_view text) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12x", an empty text, a negative or one too large for 32
    // bits all give 0.
    if (ec != std::errc{} || ptr != text.data() + text.size() || v < 0) return 0;
    return v;
}

// A task without a number gets target 0, which any progress of 0 or more already meets.
std::int32_t Target(const DezureduzE::TaskConfig& cfg) { return cfg.num().empty() ? 0 : cfg.num()[0]; }

} // namespace

NoobTaskManager::NoobTaskManager() {
    try {
        for (const auto& cfg : DezureduzE::ConfigMgr::Instance().GetAllConfig<DezureduzE::TaskConfig>()) {
            // The list keeps pointers to the configuration records, not copies, so the records
            // must outlive this manager.
            if (static_cast<TaskState>(cfg.type()) == TaskState::Noob) taskList.push_back(&cfg);
        }
    } catch (const DezureduzE::ConfigLoadError&) {
        Log::Error("任务配置读取失败,没有新手任务");
    }
    const std::string saved = PlayerData::Instance().GetCurrNoobTask();
    // The text is split at the first dash into index and progress: "3-7" is task 3 with progress
    // 7. In "-1-5" the first part is empty and "1-5" is no number, so both become 0.
    const auto dash = saved.find('-');
    if (dash == std::string::npos) {
        Log::Error("新手任务存档无法解析:" + saved);
    } else {
        currentIndex = ParseCount(std::string_view(saved).substr(0, dash));
        currentNum = ParseCount(std::string_view(saved).substr(dash + 1));
    }
    StartTask(currentIndex);
}

bool NoobTaskManager::CanDoTask() const { return PlayerData::Instance().GetPlayerLevel() > 1; }

void NoobTaskManager::StartTask(std::int32_t index, std::int32_t /*count*/) {
    // Past the end of the chain nothing starts. NextTask has cleared currentTask by then, and the
    // null pointer makes the other methods do nothing.
    if (index < 0 || index >= static_cast<std::int32_t>(taskList.size())) return;
    isCompleted = false;
    currentTask = taskList[static_cast<std::size_t>(index)];
    // Checked right at the start, because a level task may already be met when its turn comes.
    CheckCompleted();
}

// Level tasks overwrite currentNum with the present state, so an amount added by OnTaskEvent is
// only a trigger for them; the default case keeps the added sum. For level tasks isCompleted stays
// set once reached, even if the state read later is lower.
void NoobTaskManager::CheckCompleted() {
    if (!currentTask) return;
    const PlayerData& pd = PlayerData::Instance();
    const std::int32_t target = Target(*currentTask);
    switch (static_cast<TaskType>(currentTask->tasktype())) {
        case TaskType::UpNum0Mine:
            currentNum = pd.GetSummonerLevel(1);
            isCompleted = isCompleted || currentNum >= target;
            break;
        case TaskType::UpHero2LvX: {
            const auto& heroes = HeroDataManager::Instance().LoadHeroList();
            // One owned hero at the target level is enough, so progress shows 0 or 1 and not a
            // level. Locked heroes are left out because they can start at a high level.
            const bool reached = std::any_of(heroes.begin(), heroes.end(),
                                             [&](const auto& h) { return h->isUnlock && h->level >= target; });
            if (reached) {
                currentNum = 1;
                isCompleted = true;
            } else if (!isCompleted) {
                currentNum = 0;
            }
            break;
        }
        case TaskType::UpTop5Mine2Lv20: {
            std::int32_t n = 0;
            // The level 20 and the five lines are fixed here; the task's own target is not used.
            for (std::int32_t line = 1; line <= 5; ++line) {
                if (pd.GetSummonerLevel(line) >= 20) ++n;
            }
            currentNum = n;
            isCompleted = isCompleted || n >= 5;
            break;
        }
        case TaskType::UpCastle2Lv16:
            currentNum = pd.GetBattlefieldLevel();
            isCompleted = isCompleted || currentNum >= target;
            break;
        case TaskType::UpPlayer2Lv40:
            currentNum = pd.GetPlayerLevel();
            isCompleted = isCompleted || currentNum >= target;
            break;
        case TaskType::UnlockMineById:
            currentNum = pd.GetHighestUnlockLevel();
            isCompleted = isCompleted || currentNum >= target;
            break;
        default:
            isCompleted = currentNum >= target;
            break;
    }
}

void NoobTaskManager::OnTaskEvent(TaskType type, std::int32_t amount) {
    if (!currentTask || static_cast<TaskType>(currentTask->tasktype()) != type || !CanDoTask()) return;
    // The order matters: completion is judged on the new sum, and the save comes before the
    // message so that listeners see the stored state.
    currentNum = PlayerData::SaturatingAdd(currentNum, amount);
    CheckCompleted();
    Save();
    MsgCenter::Instance().SendMsg(MsgType::NoobTaskEvent);
}

void NoobTaskManager::NextTask() {
    // Cleared first, so that after the last task no finished task is left to be claimed again.
    currentTask = nullptr;
    ++currentIndex;
    currentNum = 0;
    // Saved before StartTask, so the stored progress is 0; a level task works out its number again
    // on loading.
    Save();
    StartTask(currentIndex);
    MsgCenter::Instance().SendMsg(MsgType::NoobTaskEvent);
}

bool NoobTaskManager::ClaimReward() {
    if (!currentTask || !isCompleted || !CanDoTask()) return false;
    PlayerData& pd = PlayerData::Instance();
    const std::int32_t reward = currentTask->reward_num().empty() ? 0 : currentTask->reward_num()[0];
    // Reward type 2 is gold and 1 is diamonds. A payment that fails returns before NextTask, so
    // the task stays completed and can be claimed again.
    switch (currentTask->reward_type()) {
        case 2:
            if (!pd.AddGold(reward)) return false;
            MsgCenter::Instance().SendMsg(MsgType::GoldChange);
            MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(1)});
            break;
        case 1:
            if (!pd.ChangeDiamond(reward).Applied()) {
                Log::Error("新手任务钻石奖励未能发放:" + std::to_string(reward));
                return false;
            }
            MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
            MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
            break;
        default:
            return false;
    }
    NextTask();
    return true;
}

void NoobTaskManager::Save() const { PlayerData::Instance().SetCurrNoobTask(currentIndex, currentNum); }
