// The task system: the four report operations, completion and its announcement, pages, the per-run reset and
// the saved task state.
#include "game/core/TaskData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/SaveLoadData.h"
#include "game/core/TaskReporter.h"
#include "tests/game/core/ModulesSaveTest.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

namespace {

using Kind = TaskData::ReportKind;

// Lets one table drive all four operations. They take the same arguments but treat the value
// differently: task and save add it to the count, stay needs it to reach the goal, less needs it
// to be no more than the goal.
void Send(Kind kind, int task, float value, float goal) {
    switch (kind) {
        case Kind::task: TaskData::HandleTask(task, value, goal); break;
        case Kind::save: TaskData::HandleTaskSave(task, value, goal); break;
        case Kind::stay: TaskData::HandleTaskStay(task, value, goal); break;
        case Kind::less: TaskData::HandleTaskLess(task, value, goal); break;
    }
}

// Task numbers are page times ten plus slot. The page is read afresh for each slot, which works
// because it moves on just after the last one is done; a second call then completes the following
// page.
void CompletePage() {
    for (int slot = 0; slot < TaskData::kSlots; ++slot) TaskData::UpdateTaskDone(TaskData::pageTask * 10 + slot);
}

}  // namespace

using TaskDataTest = ModulesSaveTest;

// A report counts just when its task is on the current page. Counts add up and complete at the
// goal (19 + 1 = 20), and a loss stops at 0: 10 - 25 gives 0, not -15. Held and timed values
// complete the task without being written to the progress.
TEST_F(TaskDataTest, EachReportOperationAtAndAroundItsGoal) {
    struct Case {
        const char* what;
        Kind kind;
        int page;
        int task;
        float before;
        float value;
        float goal;
        float after;
        bool done;
    };
    const Case cases[] = {
        {"a count short of its goal", Kind::task, 0, 3, 18, 1, 20, 19, false},
        {"a count reaching its goal", Kind::task, 0, 3, 19, 1, 20, 20, true},
        {"a count of another page", Kind::task, 0, 12, 199, 5, 200, 199, false},
        {"a coin loss lowers the coin count", Kind::task, 0, 0, 30, -10, 100, 20, false},
        {"a coin loss never below 0", Kind::task, 0, 0, 10, -25, 100, 0, false},
        {"a saved count short of its goal", Kind::save, 9, 95, 3, 1, 5, 4, false},
        {"a saved count reaching its goal", Kind::save, 9, 95, 4, 1, 5, 5, true},
        {"a saved count of another page", Kind::save, 0, 95, 3, 1, 5, 3, false},
        {"a held value below its goal", Kind::stay, 1, 11, 0, 5.5f, 6, 0, false},
        {"a held value at its goal leaves the progress alone", Kind::stay, 1, 11, 0, 6, 6, 0, true},
        {"a held value of another page", Kind::stay, 0, 11, 0, 30, 6, 0, false},
        {"caught at exactly 10 s", Kind::less, 2, 29, 0, 10, 10, 0, true},
        {"caught at 10.5 s", Kind::less, 2, 29, 0, 10.5f, 10, 0, false},
        {"caught early on another page", Kind::less, 0, 29, 0, 1, 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskData::ResetAll();
        // ResetAll clears the task state, while the store lives as long as the fixture, so the
        // progress saved by an earlier row is deleted by hand.
        SaveLoadData::DeleteVar("SaveTask95");
        TaskData::pageTask = c.page;
        TaskData::countVar[c.task] = c.before;
        Send(c.kind, c.task, c.value, c.goal);
        EXPECT_FLOAT_EQ(TaskData::countVar[c.task], c.after);
        // The slots belong to the current page, so the page is switched to the task's own before
        // asking. A report from another page that wrongly filled the slot would show here.
        TaskData::pageTask = c.task / 10;
        EXPECT_EQ(TaskData::CheckTaskDone(c.task), c.done);
        // only a saved count of the current page writes its progress
        const bool written = c.kind == Kind::save && c.page == c.task / 10;
        // The count is written when the goal is reached as well as before: 3 + 1 saves "4" and 4 +
        // 1 saves "5". The other operations leave the key empty.
        EXPECT_EQ(store.GetString("SaveTask95"), written ? std::to_string(static_cast<int>(c.after)) : "");
    }
    // a done slot takes no more progress
    TaskData::ResetAll();
    TaskData::UpdateTaskDone(3);
    TaskData::HandleTask(3, 1, 20);
    EXPECT_FLOAT_EQ(TaskData::countVar[3], 0.0f);
}

// The sound plays in all four cases. The message needs three things together: an active main page,
// a provider of messages and a visible in-run layer. When one is missing, the task number waits in
// newTaskDone.
TEST(TaskCompletion, PlaysTheTaskSoundAndShowsTheMessageOnlyWhileTheInRunLayerIsShown) {
    struct Case {
        const char* what;
        bool mainPageActive;
        bool messagesProvided;
        bool inRunLayerShown;
        bool shownNow;
    };
    const Case cases[] = {
        {"in a run", true, true, true, true},
        {"on the main page's menu layer", true, true, false, false},
        {"on another page", false, true, true, false},
        {"without task toasts", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gametest::HeadlessGame game;
        game.ProvideCoreRoles();
        gametest::RecordingTaskMessages messages;
        messages.inRunLayerShown = c.inRunLayerShown;
        // In one case the role is left out altogether, so completing a task must work without
        // anyone to show the message.
        if (c.messagesProvided) game.engine->roles().Provide<TaskMessages>(messages);
        engine::GameObject* mainPage = game.engine->CreateObject("MainGame");
        mainPage->SetActive(c.mainPageActive);
        Modules::containMainGame = mainPage;
        // An older message already waiting, which makes it visible whether the new completion
        // replaces it or leaves it.
        TaskData::newTaskDone = 7;
        // Forgets the sounds played during the setup, so the count below covers the jumps alone.
        game.audio().ClearPlays();

        auto* tasks = game.engine->roles().Require<TaskReports>();
        // Five jumps more than the goal of 20: the finished slot has to ignore them, or the sound
        // would play again.
        for (int jump = 0; jump < 25; ++jump) tasks->Report(TaskEvent::jump);

        int taskSounds = 0;
        for (const auto& play : game.audio().plays()) taskSounds += play.clip == "task_done" ? 1 : 0;
        EXPECT_EQ(taskSounds, 1) << "task 3 completes once, at its 20th jump";
        EXPECT_EQ(messages.shown, c.shownNow ? std::vector<int>{3} : std::vector<int>{});
        // a message shown now leaves an older waiting one alone; one that cannot be shown replaces it
        EXPECT_EQ(TaskData::newTaskDone, c.shownNow ? 7 : 3);
    }
}

// Finishing a page clears its slots and earns one card, which is kind 6 with amount 1 in the
// reward routine. With the main page active it is paid at once in the announcement; otherwise
// newTaskPage counts it as owed.
TEST(TaskCompletion, AFinishedPageAdvancesAndPaysOneScratchCardOrOwesIt) {
    gametest::HeadlessGame game;
    game.ProvideCoreRoles();
    gametest::RecordingRewards rewards;
    game.engine->roles().Provide<RewardRoutine>(rewards);
    engine::GameObject* mainPage = game.engine->CreateObject("MainGame");
    Modules::containMainGame = mainPage;

    CompletePage();
    game.engine->StepFrame();  // completions outside a report (a skip) are announced in the next frame
    EXPECT_EQ(TaskData::pageTask, 1);
    EXPECT_EQ(TaskData::listTask, TaskData::Slots{});
    EXPECT_EQ(rewards.paid, (std::vector<std::pair<int, int>>{{6, 1}}));
    EXPECT_EQ(TaskData::newTaskPage, 0);

    // away from the main page every finished page owes its card
    mainPage->SetActive(false);
    CompletePage();
    // The second call works on page 2, which the first one opened. Two cards are owed together,
    // and the list of paid rewards stays at the one from before.
    CompletePage();
    game.engine->StepFrame();
    EXPECT_EQ(TaskData::pageTask, 3);
    EXPECT_EQ(rewards.paid.size(), 1u);
    EXPECT_EQ(TaskData::newTaskPage, 2);
}

// Page 15 is the last, so finishing it clears its slots and keeps the page number. No main page is
// set up here, so the card is owed.
TEST(TaskCompletion, TheLastPageRepeatsAndItsReachedCountsCompleteAgain) {
    gametest::HeadlessGame game;
    game.ProvideCoreRoles();
    TaskData::pageTask = 15;
    TaskData::countVar[150] = 1000;  // "Roll 1000 times in total", reached before
    CompletePage();
    EXPECT_EQ(TaskData::pageTask, 15);
    EXPECT_EQ(TaskData::listTask, TaskData::Slots{});
    EXPECT_EQ(TaskData::newTaskPage, 1);
    // The old count of 1000 is kept when the page repeats, so a single roll makes it 1001, past
    // its goal, and completes task 150 again. Task 151 has not reached its own goal and stays
    // open.
    game.engine->roles().Require<TaskReports>()->Report(TaskEvent::roll);
    EXPECT_TRUE(TaskData::CheckTaskDone(150));
    EXPECT_FALSE(TaskData::CheckTaskDone(151));
}

// The lists name the tasks whose goal must be met within one run. Starting a run on page 0 clears
// 1, 7 and 8 and leaves the rest, even the one-run tasks of other pages.
TEST(TaskData, ARunStartClearsTheOneRunTasksOfTheCurrentPageOnly) {
    struct Case {
        int page;
        std::vector<int> cleared;
    };
    const Case cases[] = {
        {0, {1, 7, 8}},
        {3, {32}},
        {9, {99}},
        {15, {151, 152, 155, 157}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        TaskData::ResetAll();
        TaskData::pageTask = c.page;
        // A value other than 0 in every count makes a cleared task differ from an untouched one.
        TaskData::countVar.fill(7);
        TaskData::countTimeRun = 12;
        TaskData::countScoreNoJump = 300;
        TaskData::ResetOneRun();
        EXPECT_FLOAT_EQ(TaskData::countTimeRun, 0.0f);
        EXPECT_FLOAT_EQ(TaskData::countScoreNoJump, 300.0f) << "the score counters are cleared by their own events";
        for (int task = 0; task < TaskData::kTaskCount; ++task) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), task) != c.cleared.end();
            EXPECT_FLOAT_EQ(TaskData::countVar[task], cleared ? 0.0f : 7.0f) << "task " << task;
        }
    }
}

// Saves a state with two pages owed, two slots done and a waiting message, wipes the memory and
// loads it again. ResetAll in the middle is what makes the store the source of the values.
TEST_F(TaskDataTest, TheTaskStateAndWhatIsOwedComeBackAfterARestart) {
    TaskData::ResetAll();
    // two pages finished away from the main page, a third one begun
    CompletePage();
    CompletePage();
    // Tasks 20 and 23 are slots 0 and 3 of page 2, which gives the saved list a 1 in first and
    // fourth place.
    TaskData::UpdateTaskDone(20);
    TaskData::UpdateTaskDone(23);
    TaskData::newTaskDone = 23;
    TaskData::countVar[95] = 3;
    TaskData::countVar[114] = 2.5f;
    TaskData::countVar[3] = 9;
    TaskData::SaveTaskData();
    TaskData::SaveTaskValue(95);
    TaskData::SaveTaskValue(114);
    // Called for a task whose progress is not kept: it writes no key, so its count of 9 is 0 after
    // the load.
    TaskData::SaveTaskValue(3);
    EXPECT_EQ(store.GetString("SaveTaskPage"), "2");
    EXPECT_EQ(store.GetString("SaveTaskList"), "1;0;0;1;0;0;0;0;0;0");
    EXPECT_EQ(store.GetString("SaveTask95"), "3");
    EXPECT_EQ(store.GetString("SaveTask114"), "2.5");
    EXPECT_FALSE(store.HasKey("SaveTask3")) << "only the tasks counted with a save keep their progress";

    TaskData::ResetAll();
    Modules::LoadDataSave();
    EXPECT_EQ(TaskData::pageTask, 2);
    // The slots not named here are zero, so this compares the full list of ten.
    EXPECT_EQ(TaskData::listTask, (TaskData::Slots{1, 0, 0, 1}));
    EXPECT_EQ(TaskData::newTaskPage, 2) << "two cards owed";
    EXPECT_EQ(TaskData::newTaskDone, 23);
    EXPECT_FLOAT_EQ(TaskData::countVar[95], 3.0f);
    EXPECT_FLOAT_EQ(TaskData::countVar[114], 2.5f);
    EXPECT_FLOAT_EQ(TaskData::countVar[3], 0.0f);

    // a waiting message of no task reads as none
    SaveLoadData::SaveData("SaveTaskMessage", "160", true);
    Modules::LoadDataSave();
    // Pages 0 to 15 hold tasks 0 to 159, so 160 is one past the end. It becomes -1, no message
    // waiting, and is not used as an index.
    EXPECT_EQ(TaskData::newTaskDone, -1);
}
