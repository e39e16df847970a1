// One place that says which component plays which role in a run.
#include "game/ui/RunRoles.h"

#include "engine/core/Engine.h"
#include "game/core/CoreRoles.h"
#include "game/core/HeroPowerUps.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/StandardGear.h"
#include "game/ui/HudController.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/RewardPayer.h"
#include "game/world/TerrainController.h"

// Wires a run together by registering which object answers for each role in the engine's registry.
// The core roles come first, then the gear, reward and run components are created on holder, while
// the hero, camera, chaser and HUD are passed in and only referred to. One HudController and one
// HeroController each fill three roles.
MainGameRun& RunRoles::Provide(engine::Engine& engine, engine::GameObject& holder, HeroController& hero,
                               CameraController& camera, EnemyController& chaser, HudController& hud,
                               TerrainController* stream) {
    CoreRoles::Provide(engine, holder);
    engine::RoleRegistry& roles = engine.roles();
    auto* gear = holder.AddComponent<StandardGear>();
    roles.Provide<HeroGear>(*gear, gear);
    roles.Provide<RunHud>(hud, &hud);
    roles.Provide<PowerUpPanels>(hud, &hud);
    roles.Provide<RunScoring>(hud, &hud);
    auto* rewards = holder.AddComponent<RewardPayer>();
    roles.Provide<RewardRoutine>(*rewards, rewards);
    roles.Provide<RunCamera>(camera, &camera);
    roles.Provide<HeroGround>(hero, &hero);
    roles.Provide<PowerUpEnds>(hero, &hero);
    roles.Provide<HeroPowerUps>(hero, &hero);
    roles.Provide<RunChaser>(chaser, &chaser);
    auto* run = holder.AddComponent<MainGameRun>();
    // The run gets its references before it is provided, so whoever looks up RunLifecycle finds it
    // complete. The stream may be null.
    run->hero = &hero;
    run->stream = stream;
    run->chaser = &chaser;
    roles.Provide<RunLifecycle>(*run, run);
    return *run;
}
