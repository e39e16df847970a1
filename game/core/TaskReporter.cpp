// Counted events to task progress, and what a completed task or page does beyond the task state.
#include "game/core/TaskReporter.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/RewardRoutine.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskCatalogue.h"
#include "game/core/TaskMessages.h"

namespace {

// The reward kind of scratch cards, one of which a finished page pays.
constexpr int kScratchCards = 6;

bool MainPageActive() {
    const engine::GameObject* root = Modules::containMainGame.Get();
    return root && root->activeInHierarchy();
}

}  // namespace

void TaskReporter::Report(TaskEvent event, float value) {
    TaskCatalogue::Report(event, value);
    AnnounceCompletions();
}

void TaskReporter::Update() {
    AnnounceCompletions();
}

void TaskReporter::AnnounceCompletions() {
    bool pendingChanged = false;
    for (const TaskData::Completion& done : TaskData::TakeCompletions()) {
        if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioTaskDone);
        if (!ShowMessage(done.indexTask)) {
            TaskData::newTaskDone = done.indexTask;
            pendingChanged = true;
        }
        // the task state already counts the card as owed; paying it now takes it off
        if (done.pageComplete && TaskData::newTaskPage > 0 && PayPageReward()) {
            --TaskData::newTaskPage;
            pendingChanged = true;
        }
    }
    if (pendingChanged) TaskData::SaveTaskData();
}

bool TaskReporter::ShowMessage(int indexTask) {
    if (!MainPageActive()) return false;
    auto* messages = engine().roles().Find<TaskMessages>();
    return messages && messages->ShowMessageTask(indexTask);
}

bool TaskReporter::PayPageReward() {
    if (!MainPageActive()) return false;
    auto* rewards = engine().roles().Find<RewardRoutine>();
    if (!rewards) return false;
    rewards->BonusMissionsChallenge(kScratchCards, 1);
    return true;
}
