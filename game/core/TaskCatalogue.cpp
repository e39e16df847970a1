// The task catalogue by event, and the dispatch of a report to the task system.
#include "game/core/TaskCatalogue.h"

#include "game/core/Modules.h"
#include "game/core/TaskData.h"

namespace {

using Row = TaskCatalogue::Row;
using Call = TaskCatalogue::Call;
using While = TaskCatalogue::While;
using E = TaskEvent;

// Short name for the commonest way a row reports, adding the value to the task's progress. The
// last number of a row is the goal, and TaskData does not store it: it completes a task against
// the goal of whichever row is reporting. Rows that feed one task from several events must
// therefore repeat the same goal, as task 0 does with 100 for coins collected, pulled and lost.
constexpr Call kAdd = Call::add;

// Grouped by event; within an event the order is the order the tasks hear of it.
constexpr Row kRows[] = {
    // coins
    {E::coinCollected, kAdd, 0, 100}, {E::coinCollected, kAdd, 12, 200}, {E::coinCollected, kAdd, 18, 1000},
    {E::coinCollected, kAdd, 45, 400}, {E::coinCollected, kAdd, 70, 15000},
    {E::coinCollected, kAdd, 10, 100, While::jetpack},
    {E::coinCollected, kAdd, 104, 20000, While::boat}, {E::coinCollected, kAdd, 113, 500, While::boat},
    {E::coinCollected, kAdd, 120, 1000, While::boat},
    {E::coinPulled, kAdd, 0, 100}, {E::coinPulled, kAdd, 12, 200}, {E::coinPulled, kAdd, 18, 1000},
    {E::coinPulled, kAdd, 45, 400}, {E::coinPulled, kAdd, 70, 15000},
    {E::coinPulledByMagnet, kAdd, 28, 50}, {E::coinPulledByMagnet, kAdd, 41, 200},
    {E::coinPulledByMagnet, kAdd, 62, 250}, {E::coinPulledByMagnet, kAdd, 106, 4000},
    {E::coinPulledByMagnet, kAdd, 117, 6000}, {E::coinPulledByMagnet, kAdd, 132, 240},
    {E::coinPulled, kAdd, 10, 100, While::jetpack},
    {E::coinPulled, kAdd, 104, 20000, While::boat}, {E::coinPulled, kAdd, 113, 500, While::boat},
    {E::coinPulled, kAdd, 120, 1000, While::boat},
    // a loss is reported as a negative amount
    {E::coinsLost, kAdd, 0, 100}, {E::coinsLost, kAdd, 12, 200}, {E::coinsLost, kAdd, 18, 1000},
    {E::coinsLost, kAdd, 28, 50}, {E::coinsLost, kAdd, 41, 200}, {E::coinsLost, kAdd, 45, 400},
    {E::coinsLost, kAdd, 62, 250}, {E::coinsLost, kAdd, 70, 15000}, {E::coinsLost, kAdd, 106, 4000},
    {E::coinsLost, kAdd, 10, 100, While::jetpack},
    // score
    {E::scoreGained, kAdd, 1, 1000}, {E::scoreGained, kAdd, 8, 2000}, {E::scoreGained, kAdd, 16, 6000},
    {E::scoreGained, kAdd, 47, 100000}, {E::scoreGained, kAdd, 52, 50000}, {E::scoreGained, kAdd, 58, 250000},
    {E::scoreGained, kAdd, 71, 500000}, {E::scoreGained, kAdd, 78, 250000}, {E::scoreGained, kAdd, 85, 50000},
    {E::scoreGained, kAdd, 109, 80000}, {E::scoreGained, kAdd, 123, 50000}, {E::scoreGained, kAdd, 140, 120000},
    {E::scoreGained, kAdd, 142, 500000}, {E::scoreGained, kAdd, 148, 1500000}, {E::scoreGained, kAdd, 157, 2000000},
    {E::scoreGained, kAdd, 98, 60000, While::boat},
    {E::scoreWithoutCoins, Call::atLeast, 13, 500}, {E::scoreWithoutCoins, Call::atLeast, 36, 1000},
    {E::scoreWithoutCoins, Call::atLeast, 72, 1500}, {E::scoreWithoutCoins, Call::atLeast, 81, 2000},
    {E::scoreWithoutCoins, Call::atLeast, 111, 4000}, {E::scoreWithoutCoins, Call::atLeast, 143, 12000},
    {E::scoreWithoutJumping, Call::atLeast, 82, 5000}, {E::scoreWithoutJumping, Call::atLeast, 102, 10000},
    {E::scoreWithoutJumping, Call::atLeast, 134, 15000}, {E::scoreWithoutJumping, Call::atLeast, 158, 25000},
    {E::scoreWithoutPowerUps, Call::atLeast, 153, 120000},
    {E::friendPassed, kAdd, 80, 1}, {E::friendPassed, kAdd, 105, 2},
    // moves
    {E::jump, kAdd, 3, 20}, {E::jump, kAdd, 19, 30}, {E::jump, kAdd, 91, 2000}, {E::jump, kAdd, 99, 300},
    {E::jump, kAdd, 151, 70}, {E::jump, kAdd, 141, 10, While::boat},
    {E::jumpOffTrainRoof, kAdd, 15, 20},
    {E::roll, kAdd, 6, 10}, {E::roll, kAdd, 9, 30}, {E::roll, kAdd, 44, 40}, {E::roll, kAdd, 93, 3000},
    {E::roll, kAdd, 107, 250}, {E::roll, kAdd, 119, 100}, {E::roll, kAdd, 150, 1000},
    {E::rollMiddleLane, kAdd, 112, 500}, {E::rollLeftLane, kAdd, 139, 200}, {E::rollRightLane, kAdd, 147, 300},
    {E::rollOnGroundTrain, kAdd, 51, 30}, {E::rollOnGroundTrain, kAdd, 69, 200},
    {E::rollOnMonoTrain, kAdd, 54, 30}, {E::rollOnMonoTrain, kAdd, 69, 200},
    {E::laneHeld, Call::atLeast, 11, 6}, {E::laneHeld, Call::atLeast, 22, 8}, {E::laneHeld, Call::atLeast, 46, 10},
    {E::laneHeld, Call::atLeast, 79, 25}, {E::laneHeld, Call::atLeast, 83, 25}, {E::laneHeld, Call::atLeast, 154, 20},
    {E::laneHeld, Call::atLeast, 159, 30},
    // crashes and the chaser
    {E::landOnBarrier, kAdd, 23, 2}, {E::landOnBarrier, kAdd, 60, 15}, {E::landOnBarrier, kAdd, 77, 25},
    {E::landOnMonoTrain, kAdd, 33, 10}, {E::landOnMonoTrain, kAdd, 129, 50},
    {E::landOnGroundTrain, kAdd, 35, 10}, {E::landOnGroundTrain, kAdd, 129, 50},
    {E::bouncedBack, kAdd, 55, 6}, {E::bouncedBack, kAdd, 125, 8}, {E::bouncedBack, kAdd, 155, 12},
    {E::bounceEndedWithoutCrash, kAdd, 27, 3},
    {E::caughtByChaser, Call::atMost, 29, 10}, {E::caughtByChaser, Call::atMost, 108, 5},
    // chunk content passed
    {E::barrelPassed, kAdd, 37, 10}, {E::barrelPassed, kAdd, 40, 30}, {E::barrelPassed, kAdd, 97, 200},
    {E::barrierPassed, kAdd, 14, 20}, {E::barrierPassed, kAdd, 63, 80}, {E::barrierPassed, kAdd, 133, 80},
    {E::barrierPassed, kAdd, 149, 100},
    {E::trainPassed, kAdd, 115, 4000},
    // pickups
    {E::powerUpPicked, kAdd, 2, 2}, {E::powerUpPicked, kAdd, 34, 12}, {E::powerUpPicked, kAdd, 86, 50},
    {E::powerUpPicked, kAdd, 110, 120}, {E::powerUpPicked, kAdd, 128, 25},
    {E::keyPicked, kAdd, 57, 2},
    {E::sneakersPicked, kAdd, 5, 2}, {E::sneakersPicked, kAdd, 38, 5}, {E::sneakersPicked, kAdd, 50, 3},
    {E::sneakersPicked, kAdd, 65, 4}, {E::sneakersPicked, kAdd, 92, 100}, {E::sneakersPicked, kAdd, 116, 500},
    {E::sneakersPicked, kAdd, 122, 30}, {E::sneakersPicked, kAdd, 136, 30}, {E::sneakersPicked, kAdd, 152, 15},
    {E::magnetPicked, kAdd, 21, 3}, {E::magnetPicked, kAdd, 42, 5}, {E::magnetPicked, kAdd, 130, 20},
    {E::jetpackPicked, kAdd, 25, 2}, {E::jetpackPicked, kAdd, 48, 5}, {E::jetpackPicked, kAdd, 67, 15},
    {E::jetpackPicked, kAdd, 137, 300},
    {E::mysteryBoxPicked, kAdd, 31, 2}, {E::mysteryBoxPicked, kAdd, 43, 5}, {E::mysteryBoxPicked, kAdd, 68, 8},
    {E::mysteryBoxPicked, kAdd, 118, 4}, {E::mysteryBoxPicked, kAdd, 138, 80},
    {E::barrelCrashed, kAdd, 7, 5}, {E::barrelCrashed, kAdd, 49, 10}, {E::barrelCrashed, kAdd, 76, 15},
    {E::barrelCrashed, kAdd, 87, 200}, {E::barrelCrashed, kAdd, 101, 500},
    {E::challengeCompleted, kAdd, 17, 1}, {E::challengeCompleted, Call::addSaved, 95, 5},
    {E::challengeCompleted, Call::addSaved, 114, 20},
    // rides
    {E::hoverboardUsed, kAdd, 4, 1}, {E::hoverboardUsed, kAdd, 74, 15}, {E::hoverboardUsed, kAdd, 127, 5000},
    {E::hoverboardEndedWithoutCrash, kAdd, 30, 1}, {E::hoverboardEndedWithoutCrash, kAdd, 32, 3},
    {E::hoverboardEndedWithoutCrash, kAdd, 56, 3}, {E::hoverboardEndedWithoutCrash, kAdd, 75, 5},
    {E::hoverboardEndedWithoutCrash, kAdd, 126, 10}, {E::hoverboardEndedWithoutCrash, kAdd, 146, 24},
    {E::boatRideStarted, kAdd, 84, 1}, {E::boatRideStarted, kAdd, 90, 10},
    {E::flyCamCaught, kAdd, 88, 10},
    {E::templeChestReached, kAdd, 89, 5}, {E::templeChestReached, kAdd, 96, 15},
    {E::scoreBoosterUsed, kAdd, 26, 7}, {E::scoreBoosterUsed, kAdd, 39, 4},
    // shop, hero page and reward pages
    {E::mysteryBoxBought, kAdd, 20, 1}, {E::mysteryBoxBought, kAdd, 61, 3}, {E::mysteryBoxBought, kAdd, 73, 6},
    {E::mysteryBoxBought, kAdd, 131, 3}, {E::mysteryBoxBought, kAdd, 145, 6},
    {E::wheelSpinBought, kAdd, 100, 1}, {E::wheelSpinBought, kAdd, 144, 20},
    {E::coinsSpent, kAdd, 53, 50000}, {E::coinsSpent, kAdd, 64, 80000}, {E::coinsSpent, kAdd, 94, 2000000},
    {E::coinsSpent, kAdd, 124, 400000}, {E::coinsSpent, kAdd, 135, 800000}, {E::coinsSpent, kAdd, 156, 900000},
    {E::jetpackBought, kAdd, 59, 1}, {E::hoverboardBought, kAdd, 66, 1},
    {E::boatBought, kAdd, 121, 6},
    {E::highScorePageOpened, kAdd, 24, 1},
    {E::wheelSpun, kAdd, 103, 10},
};

// Reads the flags live at each report and remembers nothing, so an event has to be reported while
// the ride or power-up it belongs to is still flagged. The two flags are tested independently of
// each other.
bool Holds(While when) {
    switch (when) {
        case While::jetpack: return Modules::useRocket;
        case While::boat: return Modules::useBoat;
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point at a While value added without a case.
        case While::always: break;
    }
    // Reached by unconditional rows. A While value without its own case would also end here and
    // count all the time.
    return true;
}

}  // namespace

// Exposes the same array that Report walks, so a reader sees the very goals that complete the
// tasks.
std::span<const Row> TaskCatalogue::Rows() {
    // The span owns nothing, but the array lives as long as the program, so the result can be
    // kept. Its length follows from the array when rows are added.
    return kRows;
}

// Completions are not announced here: TaskData queues them and TaskReporter takes them once this
// returns. An event without rows does nothing. For example, a jump reported as 1 off the boat goes
// to tasks 3, 19, 91, 99 and 151, but on page 0 only task 3 moves, and it completes at the 20th
// jump.
void TaskCatalogue::Report(TaskEvent event, float value) {
    // The scan must run to the end, because the rows of an event need not be adjacent: the magnet
    // rows split those of coinPulled. The page can also advance midway, and later rows then count
    // on the new page. If a lane held for 8 completes task 11 and with it page 1, the same report
    // goes on to complete task 22, whose goal is 8.
    for (const Row& row : kRows) {
        if (row.event != event || !Holds(row.when)) continue;
        // Rows of other pages and of finished tasks are passed on too; the TaskData handlers drop
        // them.
        switch (row.call) {
            // Progress stops at 0, the default minimum: with 30 coins counted, a reported loss of
            // -50 leaves 0, not -20. A task already done ignores later losses.
            case Call::add: TaskData::HandleTask(row.task, value, row.goal); break;
            // Adds in the same way, then stores the progress. The store step silently skips a task
            // whose progress has no row in SavedKeys, so a new row of this kind needs one there as
            // well.
            case Call::addSaved: TaskData::HandleTaskSave(row.task, value, row.goal); break;
            // Compares this one value and accumulates nothing, so the reporter must send the
            // running total. For task 13 with goal 500, two reports of 300 do nothing, while one
            // of 500 completes it.
            case Call::atLeast: TaskData::HandleTaskStay(row.task, value, row.goal); break;
            // Completes at or below the goal: 8 satisfies task 29 (goal 10) but not task 108 (goal
            // 5). The value should be passed explicitly for such events, since the default of 1 in
            // TaskReports::Report meets both goals.
            case Call::atMost: TaskData::HandleTaskLess(row.task, value, row.goal); break;
        }
    }
}
