// The task system's side of the reports: each counted event goes through the task catalogue to the tasks.
#pragma once

#include "engine/core/Component.h"
#include "game/core/TaskReports.h"

class TaskReporter : public engine::ComponentOf<TaskReporter>, public TaskReports {
public:
    void Report(TaskEvent event, float value = 1) override;
};
