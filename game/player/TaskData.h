#pragma once
// The saved progress of one task. The field names are those stored in the save file.
#include <cstdint>
#include <tuple>

#include "engine/io/SaveCodec.h"

class TaskData {
public:
    std::int32_t id = 0;
    std::int32_t task_count = 0;  // matching events since the task was created
    std::int32_t completeNum = 0; // stages claimed

    TaskData() = default;
    explicit TaskData(std::int32_t taskId) : id(taskId) {}

    bool operator==(const TaskData&) const = default;
};

template <>
struct engine::SaveRecord<TaskData> {
    static constexpr auto fields = std::tuple{
        engine::SaveField{"id", &TaskData::id},
        engine::SaveField{"task_count", &TaskData::task_count},
        engine::SaveField{"completeNum", &TaskData::completeNum},
    };
};
