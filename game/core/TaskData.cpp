// Task progress: counted reports add to a task of the current page and complete it at its goal.
#include "game/core/TaskData.h"

#include <cstddef>

namespace {

// Turns gameplay reports into completed tasks, ten to a page. Each report is first recorded, then
// either added to a running total or compared directly with its limit, and a task that meets its
// goal goes through UpdateTaskDone, which turns the page once every slot is set. Task 37 is slot 7
// of page 3, so it counts only while pageTask is 3.
bool ValidTask(int index) {
    return index >= 0 && index < TaskData::kTaskCount;
}

}  // namespace

void TaskData::Record(ReportKind kind, int indexTask, float value, float limit) {
    if (recording) reports.push_back({kind, indexTask, value, limit});
}

bool TaskData::Progress(int indexTask, float numX, float maxValue, float minValue) {
    // a number outside the catalogue is ignored rather than read past the table
    if (!ValidTask(indexTask) || CheckTaskDone(indexTask)) return false;
    float& value = countVar[static_cast<std::size_t>(indexTask)];
    value += numX;
    // A negative numX can lower the total, but not below minValue: 3 with -5 and a floor of 0
    // gives 0.
    if (value < minValue) value = minValue;
    if (value >= maxValue) UpdateTaskDone(indexTask);
    return true;
}

void TaskData::HandleTask(int indexTask, float numX, float maxValue, float minValue) {
    Record(ReportKind::task, indexTask, numX, maxValue);
    Progress(indexTask, numX, maxValue, minValue);
}

void TaskData::HandleTaskSave(int indexTask, float numX, float maxValue, float minValue) {
    Record(ReportKind::save, indexTask, numX, maxValue);
    Progress(indexTask, numX, maxValue, minValue);
}

// The value is judged whole against the goal and nothing is added to countVar, so the caller does
// its own counting.
void TaskData::HandleTaskStay(int indexTask, float value, float maxValue) {
    Record(ReportKind::stay, indexTask, value, maxValue);
    if (!ValidTask(indexTask) || value < maxValue || CheckTaskDone(indexTask)) return;
    UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskLess(int indexTask, float value, float minValue) {
    Record(ReportKind::less, indexTask, value, minValue);
    if (!ValidTask(indexTask) || value > minValue || CheckTaskDone(indexTask)) return;
    UpdateTaskDone(indexTask);
}

bool TaskData::CheckTaskDone(int index) {
    // Invalid or off-page tasks answer true, which makes the handlers skip them as if done.
    if (!ValidTask(index) || index / kSlots != pageTask) return true;
    return listTask[static_cast<std::size_t>(index % kSlots)] != 0;
}

// Only the slot digit is used here, so the page must have been checked beforehand, as the handlers
// do.
void TaskData::UpdateTaskDone(int indexTask) {
    if (!ValidTask(indexTask)) return;
    listTask[static_cast<std::size_t>(indexTask % kSlots)] = 1;
    newTaskDone = indexTask;
    for (int slot : listTask)
        if (slot == 0) return;
    if (pageTask < maxPage) ++pageTask;
    listTask.fill(0);
}
