// The one table of which tasks each counted event moves, how (added, saved, compared) and towards which goal.
#pragma once

#include <span>

#include "game/core/TaskEvent.h"

class TaskCatalogue {
public:
    TaskCatalogue() = delete;

    // How a report reaches the task system: TaskData::HandleTask, HandleTaskSave, HandleTaskStay, HandleTaskLess.
    enum class Call { add, addSaved, atLeast, atMost };
    // Rows that count only while a power-up or ride is in use, read off the global record at the report.
    enum class While { always, jetpack, boat };

    struct Row {
        TaskEvent event;
        Call call;
        int task;
        float goal;
        While when = While::always;
    };

    static std::span<const Row> Rows();
    // Passes one event to the task system: every row of the event whose condition holds, in table order.
    static void Report(TaskEvent event, float value);
};
