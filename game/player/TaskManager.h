#pragma once
// Daily tasks and achievements, fed by the TaskEvent messages the world hands over. Daily tasks
// are picked on the first start of a day and claimed once; achievements climb through stages
// whose targets are running totals. Progress is saved at every change. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/core/Singleton.h"
#include "player/TaskData.h"
#include "player/TaskType.h"

class TaskManager : public DezureduzE::Singleton<TaskManager> {
public:
    class RuntimeTaskData {
    public:
        // cfg belongs to the configuration manager, which keeps it for the whole run.
        RuntimeTaskData(std::int32_t id, const DezureduzE::TaskConfig* cfg) : id(id), cfg(cfg) {}

        std::int32_t ID() const { return id; }
        const DezureduzE::TaskConfig* Cfg() const { return cfg; }
        std::int32_t Index() const { return index; }
        const std::shared_ptr<TaskData>& Data() const { return data; }
        void Data(std::shared_ptr<TaskData> value);
        std::int32_t TaskCount() const { return data ? data->task_count : 0; }
        ::TaskType TaskType() const { return static_cast<::TaskType>(cfg->tasktype()); }
        TaskState State() const { return static_cast<TaskState>(cfg->type()); }
        bool CanComplate() const;
        bool Complate() const;
        void CompalteTask();

    private:
        int Stages() const { return static_cast<int>(cfg->num().size()); }

        std::int32_t index = 0;
        std::int32_t id = 0;
        const DezureduzE::TaskConfig* cfg = nullptr;
        std::shared_ptr<TaskData> data;
    };

    void AddTaskData(::TaskType type, std::int32_t amount);
    // The kind and amount a TaskEvent message carries: [0] the kind, [1] the amount when present
    // (1 otherwise). False (logged) for a message without a kind.
    static bool ReadTaskEvent(const std::vector<std::any>& args, ::TaskType& type, std::int32_t& amount);
    void ComplateTask(std::int32_t id);
    bool HasDailyComplate() const { return (hasComplate & 2) != 0; }
    bool HasAchievementComplate() const { return (hasComplate & 4) != 0; }
    const std::map<std::int32_t, std::shared_ptr<RuntimeTaskData>>& Tasks() const { return tasks; }

private:
    friend class DezureduzE::Singleton<TaskManager>;
    TaskManager();

    void SavaData();
    void CheckComplate();
    static std::vector<TaskData> ToList(const std::vector<std::shared_ptr<TaskData>>& list);

    std::int32_t modify = 0;
    std::vector<std::shared_ptr<TaskData>> achievementDatas;
    std::vector<std::shared_ptr<TaskData>> dailyDatas;
    std::int32_t hasComplate = 0;
    std::map<::TaskType, std::vector<std::shared_ptr<RuntimeTaskData>>> taskGroup;
    std::map<std::int32_t, std::shared_ptr<RuntimeTaskData>> tasks;
};
