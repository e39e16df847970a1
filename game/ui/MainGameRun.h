// The run of a scene that starts one at once (the game's scene, the test track): started, ended by a fatal crash or
// a fall, with the coins a trap takes. The menu, the save-me offer and the end-of-run pages take over from it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RunLifecycle.h"

class EnemyController;
class HeroController;
class TerrainController;

class MainGameRun : public engine::ComponentOf<MainGameRun>, public RunLifecycle {
public:
    engine::Handle<HeroController> hero;
    // The track to reset with each run; a scene without a stream (the test track) has none.
    engine::Handle<TerrainController> stream;
    // The chaser restarted with each run.
    engine::Handle<EnemyController> chaser;
    // Runs that ended since the scene was built: each fatal crash and each fall out of the world once.
    int32_t crashes = 0;

    // Run values cleared, play state, the hero's and the chaser's restart, a fresh track; RunStarted is published.
    void StartRun();
    // Until the save-me offer exists the crash ends the run: the stand-in logs that and calls GameOver.
    void ShowSaveMe() override;
    void GameOver() override;
    void ExploTrapBoom(int numDeduction) override;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
