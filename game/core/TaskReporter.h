// The task system's side of the reports: each counted event goes through the task catalogue to the tasks, and
// each completion is announced: its sound, its message now or later, and a finished page's scratch card.
#pragma once

#include "engine/core/Component.h"
#include "game/core/TaskData.h"
#include "game/core/TaskReports.h"

class TaskReporter : public engine::ComponentOf<TaskReporter>, public TaskReports {
public:
    void Report(TaskEvent event, float value = 1) override;
    // Completions made outside a report (a skipped task) are announced in the frame after.
    void Update() override;

private:
    void AnnounceCompletions();
    // False when the message has to wait.
    bool ShowMessage(int indexTask);
    // False when the card stays owed.
    bool PayPageReward();
};
