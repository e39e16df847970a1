// Task progress: counted reports add to a task of the current page and complete it at its goal.
#include "game/core/TaskData.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/core/SavedKeys.h"

namespace {

// Turns gameplay reports into completed tasks, ten to a page. Each report is first recorded, then
// either added to a running total or compared directly with its limit, and a task that meets its
// goal goes through UpdateTaskDone, which turns the page once every slot is set. Task 37 is slot 7
// of page 3, so it counts only while pageTask is 3.
bool ValidTask(int index) {
    return index >= 0 && index < TaskData::kTaskCount;
}

// The tasks counted within one run ("... in one run"), cleared at each run start while their page is current.
constexpr int kOneRunTasks[] = {
    1,   7,   8,                      // page 0
    12,  16,  18,  19,                // page 1
    25,  26,  27,                     // page 2
    32,                               // page 3
    42,  43,  44,  45,  49,           // page 4
    50,  52,  55,                     // page 5
    65,                               // page 6
    74,  76,  78,                     // page 7
    85,                               // page 8
    99,                               // page 9
    107, 109,                         // page 10
    119,                              // page 11
    120, 122, 123, 125,               // page 12
    130, 136,                         // page 13
    140, 148, 149,                    // page 14
    151, 152, 155, 157,               // page 15
};

float& ProgressOf(int indexTask) {
    return TaskData::countVar[static_cast<std::size_t>(indexTask)];
}

int32_t& SlotOf(int indexTask) {
    return TaskData::listTask[static_cast<std::size_t>(indexTask % TaskData::kSlots)];
}

}  // namespace

void TaskData::Record(ReportKind kind, int indexTask, float value, float limit) {
    if (recording) reports.push_back({kind, indexTask, value, limit});
}

bool TaskData::Progress(int indexTask, float numX, float maxValue, float minValue) {
    // a number outside the catalogue is ignored rather than read past the table
    if (!ValidTask(indexTask) || CheckTaskDone(indexTask)) return false;
    float& value = ProgressOf(indexTask);
    value += numX;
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
    if (Progress(indexTask, numX, maxValue, minValue)) SaveTaskValue(indexTask);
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
    if (!ValidTask(index) || index / kSlots != pageTask) return true;
    return SlotOf(index) != 0;
}

void TaskData::UpdateTaskDone(int indexTask) {
    if (!ValidTask(indexTask)) return;
    SlotOf(indexTask) = 1;
    const bool pageComplete = std::all_of(listTask.begin(), listTask.end(), [](int32_t slot) { return slot != 0; });
    if (pageComplete) {
        // the last page repeats: its slots open again and its progress stays
        pageTask = std::min(pageTask + 1, maxPage);
        listTask.fill(0);
        // owed until the reporter pays it, and saved with the page so that a close now cannot lose it
        ++newTaskPage;
    }
    completions_.push_back({indexTask, pageComplete});
    SaveTaskData();
}

void TaskData::ResetOneRun() {
    countTimeRun = 0;
    for (int task : kOneRunTasks)
        if (task / kSlots == pageTask) ProgressOf(task) = 0;
}

void TaskData::SaveTaskData() {
    const void* const fields[] = {&pageTask, &listTask, &newTaskPage, &newTaskDone};
    SavedKeys::SaveGroup(fields);
}

void TaskData::SaveTaskValue(int indexTask) {
    if (!ValidTask(indexTask)) return;
    const float* progress = &ProgressOf(indexTask);
    if (SavedKeys::Find(progress)) SavedKeys::Save(progress);
}

void TaskData::LoadDataTask() {
    SavedKeys::LoadStep(SavedKeys::Step::tasks);
    // a page beyond the last one would leave every task counted as done
    pageTask = std::clamp(pageTask, 0, maxPage);
    for (int32_t& slot : listTask) slot = slot != 0 ? 1 : 0;
    if (newTaskDone < -1 || newTaskDone >= kTaskCount) newTaskDone = -1;
}

std::vector<TaskData::Completion> TaskData::TakeCompletions() {
    return std::exchange(completions_, {});
}

void TaskData::ResetAll() {
    pageTask = 0;
    pageTaskShow = 0;
    listTask.fill(0);
    maxPage = 15;
    countVar.fill(0);
    countTimeStay = countTimeRun = 0;
    countScoreNoDiamond = countScoreNoJump = countScoreNoItem = 0;
    diamondSkip = 5000;
    newTaskDone = -1;
    newTaskPage = 0;
    recording = false;
    reports.clear();
    completions_.clear();
}
