// The roles every scene of the game provides: its sounds (with the clips registered in the record) and the task
// reports.
#pragma once

namespace engine {
class Engine;
class GameObject;
}

class CoreRoles {
public:
    CoreRoles() = delete;

    // Adds the role components to holder and provides them to the engine's roles.
    static void Provide(engine::Engine& engine, engine::GameObject& holder);
};
