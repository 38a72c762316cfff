/*
 * Builds the daily and achievement tasks from the config records and the save, counts events
 * towards them and records claims. The runtime tasks share their TaskData objects with dailyDatas
 * and achievementDatas, so a count raised through a task is already in the list that gets saved.
 * AddTaskData and ComplateTask both mark the changed list in modify, save, and then work out again
 * which kinds of task have something to claim.
 */
#include "player/TaskManager.h"

#include <algorithm>
#include <set>

#include "data/ConfigMgr.h"
#include "data/GameOtherConfig.h"
#include "engine/base/Random.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"

using DezureduzE::TaskConfig;

void TaskManager::RuntimeTaskData::Data(std::shared_ptr<TaskData> value) {
    data = std::move(value);
    // Keeps index on a real stage: with 3 stages, completeNum 1 gives index 1, and completeNum 3
    // gives index 2. In the second case the two differ, which CanComplate takes as nothing left to
    // claim.
    if (data) index = std::max(0, std::min(data->completeNum, Stages() - 1));
}

bool TaskManager::RuntimeTaskData::CanComplate() const {
    if (!data || data->completeNum != index) return false;
    const auto& num = cfg->num();
    if (num.empty()) return false;
    if (State() == TaskState::Daily) return data->task_count >= num[0];
    if (data->completeNum < 0 || data->completeNum >= Stages()) return false;
    // The count is a running total that a claim doesn't reset. With steps 5 and 20, a count of 7
    // allows the first claim, and the second has to wait for 20.
    return data->task_count >= num[static_cast<std::size_t>(data->completeNum)];
}

// A daily task is finished after one claim, an achievement after its last stage. Without saved
// data neither is.
bool TaskManager::RuntimeTaskData::Complate() const {
    if (!data) return false;
    if (State() == TaskState::Daily) return data->completeNum > 0;
    return data->completeNum >= Stages();
}

void TaskManager::RuntimeTaskData::CompalteTask() {
    // The index stops at the last stage while completeNum goes on, so the two part after the final
    // claim. A daily index doesn't move, so its first claim parts them at once.
    if (State() == TaskState::Achievement && index + 1 < Stages()) ++index;
    if (data) ++data->completeNum;
}

TaskManager::TaskManager() {
    PlayerData& pd = PlayerData::Instance();
    std::span<const TaskConfig> all;
    try {
        all = DezureduzE::ConfigMgr::Instance().GetAllConfig<TaskConfig>();
    } catch (const DezureduzE::ConfigLoadError&) {
        Log::Error("任务配置读取失败,没有任务");
    }
    std::map<std::int32_t, const TaskConfig*> configs;
    // If an id occurs twice, emplace keeps the first record.
    for (const TaskConfig& cfg : all) configs.emplace(cfg.id(), &cfg);

    // Must run before the daily list is read below, so that the first login of a day starts with
    // new tasks.
    if (pd.IsFirstLogin()) pd.SaveTasks(PlayerData::DailyTask, std::nullopt);

    std::map<std::int32_t, std::shared_ptr<TaskData>> savedAchievements;
    for (const TaskData& d : pd.GetTasks(PlayerData::AchievementTask).value_or(std::vector<TaskData>{})) {
        auto data = std::make_shared<TaskData>(d);
        // Goes into the list even if no config record has this id, so that progress is written
        // back with the next save.
        achievementDatas.push_back(data);
        savedAchievements.emplace(d.id, data);
    }
    for (const TaskConfig& rec : all) {
        const TaskConfig* cfg = &rec;
        if (static_cast<TaskState>(cfg->type()) != TaskState::Achievement || tasks.contains(cfg->id())) continue;
        auto task = std::make_shared<RuntimeTaskData>(cfg->id(), cfg);
        if (auto it = savedAchievements.find(cfg->id()); it != savedAchievements.end()) task->Data(it->second);
        tasks.emplace(cfg->id(), task);
    }

    const int showDaily = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().show_daily : GameOtherConfig().show_daily;
    int missing = showDaily;
    if (auto saved = pd.GetTasks(PlayerData::DailyTask)) {
        for (const TaskData& d : *saved) {
            auto it = configs.find(d.id);
            // Saved entries whose record is gone or no longer daily are dropped, which frees their
            // place for a new task.
            if (it == configs.end() || static_cast<TaskState>(it->second->type()) != TaskState::Daily) continue;
            if (std::any_of(dailyDatas.begin(), dailyDatas.end(), [&](const auto& x) { return x->id == d.id; })) continue;
            dailyDatas.push_back(std::make_shared<TaskData>(d));
        }
        // With 4 places and 3 usable saved tasks, one is drawn. A zero or negative result draws
        // nothing and keeps the saved ones.
        missing = showDaily - static_cast<int>(dailyDatas.size());
    }
    if (missing > 0) {
        std::vector<const TaskConfig*> candidates;
        for (const TaskConfig& rec : all) {
            const TaskConfig* cfg = &rec;
            if (static_cast<TaskState>(cfg->type()) != TaskState::Daily) continue;
            if (std::any_of(dailyDatas.begin(), dailyDatas.end(), [&](const auto& x) { return x->id == cfg->id(); })) continue;
            if (std::any_of(candidates.begin(), candidates.end(), [&](const auto& x) { return x->id() == cfg->id(); })) continue;
            candidates.push_back(cfg);
        }
        const int n = std::min(missing, static_cast<int>(candidates.size()));
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Global().Range(i, n);
            std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
            dailyDatas.push_back(std::make_shared<TaskData>(candidates[static_cast<std::size_t>(i)]->id()));
        }
        pd.SaveTasks(PlayerData::DailyTask, ToList(dailyDatas));
    }
    for (const auto& data : dailyDatas) {
        // The id is sure to be found: saved entries were checked against configs, and new ones
        // come from the same records.
        auto task = std::make_shared<RuntimeTaskData>(data->id, configs.at(data->id));
        task->Data(data);
        tasks.emplace(data->id, task);
    }

    // Groups the tasks by event type, so that one event reaches the tasks that count it without a
    // search through all of them.
    for (const auto& [id, task] : tasks) taskGroup[task->TaskType()].push_back(task);
    CheckComplate();
}

std::vector<TaskData> TaskManager::ToList(const std::vector<std::shared_ptr<TaskData>>& list) {
    std::vector<TaskData> out;
    out.reserve(list.size());
    for (const auto& d : list) out.push_back(*d);
    return out;
}

bool TaskManager::ReadTaskEvent(const std::vector<std::any>& args, ::TaskType& type, std::int32_t& amount) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The type
    // argument is required; a missing amount, or one that isn't an int32, counts as 1.
    const auto* kind = args.empty() ? nullptr : std::any_cast<::TaskType>(&args[0]);
    if (!kind) {
        Log::Error("TaskEvent缺少任务类型");
        return false;
    }
    type = *kind;
    amount = 1;
    if (args.size() > 1) {
        if (const auto* n = std::any_cast<std::int32_t>(&args[1])) amount = *n;
    }
    return true;
}

void TaskManager::AddTaskData(::TaskType type, std::int32_t amount) {
    if (auto it = taskGroup.find(type); it != taskGroup.end()) {
        for (const auto& task : it->second) {
            if (task->State() == TaskState::Daily) {
                modify |= 2;
            } else if (!task->Data()) {
                // An achievement gets its data at its first event, so untouched ones take no room
                // in the save. The same object goes to the task and to the list.
                auto data = std::make_shared<TaskData>(task->ID());
                task->Data(data);
                achievementDatas.push_back(data);
                modify |= 4;
            } else {
                modify |= 4;
            }
            // The saturating add keeps a very large total from wrapping to a negative count.
            if (task->Data()) task->Data()->task_count = PlayerData::SaturatingAdd(task->Data()->task_count, amount);
        }
    }
    SavaData();
    CheckComplate();
}

// An unknown id or a task that can't be claimed yet is ignored, so a repeated call can't count one
// stage twice.
void TaskManager::ComplateTask(std::int32_t id) {
    auto it = tasks.find(id);
    if (it == tasks.end() || !it->second->CanComplate()) return;
    it->second->CompalteTask();
    modify |= it->second->State() == TaskState::Daily ? 2 : 4;
    SavaData();
    CheckComplate();
}

void TaskManager::SavaData() {
    PlayerData& pd = PlayerData::Instance();
    // Value 2 stands for the daily list and 4 for the achievements; a marked list is written as a
    // whole.
    if (modify & 2) pd.SaveTasks(PlayerData::DailyTask, ToList(dailyDatas));
    if (modify & 4) pd.SaveTasks(PlayerData::AchievementTask, ToList(achievementDatas));
}

void TaskManager::CheckComplate() {
    // Rebuilt from zero, since a claim can take away the last claimable task of a kind. Each state
    // sets the bit of its own number, and the scan ends early once bits 1 and 2 are both set.
    hasComplate = 0;
    for (const auto& [id, task] : tasks) {
        if (task->CanComplate()) hasComplate |= 1 << static_cast<int>(task->State());
        if ((hasComplate & 6) == 6) break;
    }
}
