// Counted-event reports (amount, goal, task number) from every subsystem, with the progress they make.
#pragma once

#include <array>
#include <vector>

// Static only, like the global record. Tasks are numbered page x 10 + slot; only the current page counts.
class TaskData {
public:
    TaskData() = delete;

    static constexpr int kTaskCount = 160;
    static constexpr int kSlots = 10;

    enum class ReportKind { task, save, stay, less };
    struct Report {
        ReportKind kind;
        int indexTask;
        float value;
        float limit;
    };

    static void HandleTask(int indexTask, float numX, float maxValue, float minValue = 0);
    static void HandleTaskSave(int indexTask, float numX, float maxValue, float minValue = 0);
    static void HandleTaskStay(int indexTask, float value, float maxValue);
    static void HandleTaskLess(int indexTask, float value, float minValue);
    // True when the task is not on the current page, else whether its slot is done.
    static bool CheckTaskDone(int index);
    static void UpdateTaskDone(int indexTask);
    // The saved task state read at start-up: the page, its ten slots and the progress of the saved tasks.
    static void LoadDataTask();
    // Every field back to the value the program starts with.
    static void ResetAll();

    static inline int pageTask = 0;
    static inline int maxPage = 15;
    static inline std::array<int, kSlots> listTask{};
    static inline std::array<float, kTaskCount> countVar{};
    static inline float countTimeStay = 0;
    static inline float countTimeRun = 0;
    static inline float countScoreNoDiamond = 0;
    static inline float countScoreNoJump = 0;
    static inline float countScoreNoItem = 0;
    static inline int newTaskDone = -1;

    // Every report is kept here while recording is on (tests read them); off by default so play never grows it.
    static inline bool recording = false;
    static inline std::vector<Report> reports;

private:
    static void Record(ReportKind kind, int indexTask, float value, float limit);
    static bool Progress(int indexTask, float numX, float maxValue, float minValue);
};
