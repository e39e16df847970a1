// Which component plays the sounds and which takes the task reports.
#include "game/core/CoreRoles.h"

#include "engine/core/Engine.h"
#include "game/core/GameSounds.h"
#include "game/core/ListResourcesGame.h"
#include "game/core/TaskReporter.h"

void CoreRoles::Provide(engine::Engine& engine, engine::GameObject& holder) {
    // the clips first, so that the first sound finds them
    holder.AddComponent<ListResourcesGame>();
    auto* sounds = holder.AddComponent<GameSounds>();
    engine.roles().Provide<SoundPlayer>(*sounds, sounds);
    auto* tasks = holder.AddComponent<TaskReporter>();
    engine.roles().Provide<TaskReports>(*tasks, tasks);
}
