// Starting and ending the scene's run, and the coins a trap takes from it.
#include "game/ui/MainGameRun.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/core/TaskReports.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"

void MainGameRun::StartRun() {
    HeroController* h = hero.Get();
    if (!h) return;
    Modules::scorePlayer = 0;
    Modules::coinPlayer = 0;
    TaskData::ResetOneRun();
    Modules::statusGame = StatusGame::play;
    // the chaser starts close behind
    Modules::SetDistanceEnemy(1);
    h->ReStart(0.0f);
    if (EnemyController* c = chaser.Get()) c->ReStart(false);
    if (TerrainController* s = stream.Get()) s->ResetTerrain();
    engine().events().Publish(RunStarted{});
}

void MainGameRun::ShowSaveMe() {
    engine().log().Info("save-me: no offer in this scene yet, so the crash ends the run");
    GameOver();
}

void MainGameRun::GameOver() {
    ++crashes;
    engine().log().Info("run over after " + std::to_string(static_cast<int>(Modules::scorePlayer)) + " points");
    engine().events().Publish(RunEnded{true});
}

void MainGameRun::ExploTrapBoom(int numDeduction) {
    Modules::coinPlayer -= numDeduction;
    if (auto* tasks = engine().roles().Require<TaskReports>())
        tasks->Report(TaskEvent::coinsLost, static_cast<float>(-numDeduction));
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
}

void MainGameRun::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    map.Remap(stream);
    map.Remap(chaser);
}
