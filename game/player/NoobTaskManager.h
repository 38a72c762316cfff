#pragma once
// The novice chain: the task records of kind Noob, one at a time in table order. Some kinds are
// measured from the saved state (line levels, castle level, heroes...), the rest count the
// amounts of their events. The position is saved as "index-count" at every change. Events are
// ignored until the player level is above 1. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/core/Singleton.h"
#include "player/TaskType.h"

class NoobTaskManager : public DezureduzE::Singleton<NoobTaskManager> {
public:
    bool CanDoTask() const;
    std::int32_t CurrentNum() const { return currentNum; }
    bool IsCompleted() const { return isCompleted; }
    std::int32_t CurrentIndex() const { return currentIndex; }
    // Null once the chain is finished.
    const DezureduzE::TaskConfig* CurrentTask() const { return currentTask; }

    void OnTaskEvent(TaskType type, std::int32_t amount);
    void NextTask();
    void CompletedTask() { NextTask(); }
    void StartTask(std::int32_t index, std::int32_t count = 0);
    void CheckCompleted();

    // The strip's claim: pays the current task's reward (1 diamonds, 2 gold), announces it and
    // moves on. False when there is nothing to claim, the reward kind is unknown, or the
    // balance would not take the reward (the chain then stays on the task).
    bool ClaimReward();

private:
    friend class DezureduzE::Singleton<NoobTaskManager>;
    NoobTaskManager();

    void Save() const;

    std::int32_t currentIndex = 0;
    std::int32_t currentNum = 0;
    bool isCompleted = false;
    const DezureduzE::TaskConfig* currentTask = nullptr;  // records are kept by the manager
    std::vector<const DezureduzE::TaskConfig*> taskList;
};
