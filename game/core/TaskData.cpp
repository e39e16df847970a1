// Task progress: counted reports add to a task of the current page and complete it at its goal.
#include "game/core/TaskData.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"

namespace {

bool ValidTask(int index) {
    return index >= 0 && index < TaskData::kTaskCount;
}

// The guarded text of the key, or the fallback when it is missing or fails its check.
std::string LoadOr(const std::string& key, const char* fallback) {
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? fallback : text;
}

// A saved progress value ("3", "12.5"); anything else reads as no progress.
float ParseProgress(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// The tasks whose progress is saved, counted with HandleTaskSave.
constexpr int kSavedTasks[] = {95, 114};

}  // namespace

void TaskData::Record(ReportKind kind, int indexTask, float value, float limit) {
    if (recording) reports.push_back({kind, indexTask, value, limit});
}

bool TaskData::Progress(int indexTask, float numX, float maxValue, float minValue) {
    // a number outside the catalogue is ignored rather than read past the table
    if (!ValidTask(indexTask) || CheckTaskDone(indexTask)) return false;
    float& value = countVar[static_cast<std::size_t>(indexTask)];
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
    Progress(indexTask, numX, maxValue, minValue);
}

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
    return listTask[static_cast<std::size_t>(index % kSlots)] != 0;
}

void TaskData::UpdateTaskDone(int indexTask) {
    if (!ValidTask(indexTask)) return;
    listTask[static_cast<std::size_t>(indexTask % kSlots)] = 1;
    newTaskDone = indexTask;
    for (int slot : listTask)
        if (slot == 0) return;
    if (pageTask < maxPage) ++pageTask;
    listTask.fill(0);
}

void TaskData::LoadDataTask() {
    // a page beyond the last one would leave every task counted as done
    pageTask = std::clamp(Modules::IntParseFast(LoadOr("SaveTaskPage", "0")), 0, maxPage);
    const std::vector<std::string> slots = SaveLoadData::SplitList(LoadOr("SaveTaskList", "0;0;0;0;0;0;0;0;0;0"));
    for (std::size_t i = 0; i < listTask.size(); ++i)
        listTask[i] = i < slots.size() && Modules::IntParseFast(slots[i]) != 0 ? 1 : 0;
    for (int task : kSavedTasks)
        countVar[static_cast<std::size_t>(task)] = ParseProgress(LoadOr("SaveTask" + std::to_string(task), "0"));
}

void TaskData::ResetAll() {
    pageTask = 0;
    maxPage = 15;
    listTask.fill(0);
    countVar.fill(0);
    countTimeStay = countTimeRun = 0;
    countScoreNoDiamond = countScoreNoJump = countScoreNoItem = 0;
    newTaskDone = -1;
    recording = false;
    reports.clear();
}
