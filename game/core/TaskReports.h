// Role: where counted events are reported; the task system turns each into progress on the tasks it moves.
#pragma once

#include <string_view>

#include "game/core/TaskEvent.h"

class TaskReports {
public:
    static constexpr std::string_view kRoleName = "task reports";
    virtual ~TaskReports() = default;

    // One event with its value: the amount added (coins, score gained, 1 for a jump) or the value compared
    // (seconds in one lane, score without a coin).
    virtual void Report(TaskEvent event, float value = 1) = 0;
};
