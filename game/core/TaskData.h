// The task system: counted-event reports make progress on the tasks of the current page, complete them and pages.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Static only, like the global record, and without the engine: the rules live here, while the component that
// receives reports (TaskReporter) plays the sound, shows the message and pays the page reward of each completion.
// Tasks are numbered page x 10 + slot; only the current page counts.
class TaskData {
public:
    TaskData() = delete;

    static constexpr int kTaskCount = 160;
    static constexpr int kSlots = 10;
    using Slots = std::array<int32_t, kSlots>;

    enum class ReportKind { task, save, stay, less };
    struct Report {
        ReportKind kind;
        int indexTask;
        float value;
        float limit;
    };
    // A task completed since the reporter last looked, and whether it completed its page.
    struct Completion {
        int indexTask;
        bool pageComplete;
    };

    // Adds numX to the task's progress, never below minValue; the task completes when it reaches maxValue.
    static void HandleTask(int indexTask, float numX, float maxValue, float minValue = 0);
    // As HandleTask, then the progress is saved.
    static void HandleTaskSave(int indexTask, float numX, float maxValue, float minValue = 0);
    // Completes the task when value >= maxValue.
    static void HandleTaskStay(int indexTask, float value, float maxValue);
    // Completes the task when value <= minValue.
    static void HandleTaskLess(int indexTask, float value, float minValue);
    // True when the task is not on the current page, else whether its slot is done.
    static bool CheckTaskDone(int index);
    // Marks the slot done; a page with all slots done advances (the last page repeats) and owes a scratch card.
    static void UpdateTaskDone(int indexTask);
    // Clears the run time and the one-run tasks of the current page, at each run start.
    static void ResetOneRun();

    // The page, its slots and what is still owed (page rewards, the task message), in one write.
    static void SaveTaskData();
    // The progress of a task that keeps it over restarts (95 and 114); nothing for any other task.
    static void SaveTaskValue(int indexTask);
    // The saved task state read at start-up, each value kept within what the task system can hold.
    static void LoadDataTask();
    // The completions since the last call, oldest first; the reporter acts on each.
    static std::vector<Completion> TakeCompletions();
    // Every field back to the value the program starts with.
    static void ResetAll();

    static inline int32_t pageTask = 0;
    // The page the task list dialog showed last.
    static inline int32_t pageTaskShow = 0;
    static inline Slots listTask{};
    static inline int32_t maxPage = 15;
    static inline std::array<float, kTaskCount> countVar{};
    static inline float countTimeStay = 0;
    static inline float countTimeRun = 0;
    static inline float countScoreNoDiamond = 0;
    static inline float countScoreNoJump = 0;
    static inline float countScoreNoItem = 0;
    // Coins it costs to skip a task.
    static inline int32_t diamondSkip = 5000;
    // A task completed while its message could not be shown; -1 none. Only the last one waits.
    static inline int32_t newTaskDone = -1;
    // Completed pages whose scratch card is not paid yet: a count, so that two pages finished away from the main
    // page pay two cards.
    static inline int32_t newTaskPage = 0;

    // Every report is kept here while recording is on (tests read them); off by default so play never grows it.
    static inline bool recording = false;
    static inline std::vector<Report> reports;

private:
    static void Record(ReportKind kind, int indexTask, float value, float limit);
    static bool Progress(int indexTask, float numX, float maxValue, float minValue);

    static inline std::vector<Completion> completions_;
};
