// The roles a run needs from the scene around the hero, provided together by every scene that runs one:
// sounds, task reports, the follow camera, the gear in use, the HUD, the hero's ground height, the chaser and the run
// itself.
#pragma once

namespace engine {
class Engine;
class GameObject;
}

class CameraController;
class EnemyController;
class HeroController;
class HudController;
class MainGameRun;
class TerrainController;

class RunRoles {
public:
    RunRoles() = delete;

    // Adds the role components to holder and provides them, with the hero, the camera, the chaser and the HUD
    // (its timer panels too), to the engine's roles; returns the run, which restarts the chaser and resets stream
    // (when there is one) at each start.
    static MainGameRun& Provide(engine::Engine& engine, engine::GameObject& holder, HeroController& hero,
                                CameraController& camera, EnemyController& chaser, HudController& hud,
                                TerrainController* stream);
};
