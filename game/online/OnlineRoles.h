// The online roles a game scene provides: the game server client over the engine's HTTP client, and the
// run-start online routine.
#pragma once

namespace engine {
class Engine;
class GameObject;
}

class GameServerClient;

class OnlineRoles {
public:
    OnlineRoles() = delete;

    // A request older than this ends as an empty reply.
    static constexpr double kRequestTimeoutSeconds = 60;

    // Adds the HTTP client to the engine when it has none, the role components to holder, and provides them.
    static GameServerClient& Provide(engine::Engine& engine, engine::GameObject& holder);
    // The game server client alone (the loading screen asks it for the terrain package's version).
    static GameServerClient& ProvideClient(engine::Engine& engine, engine::GameObject& holder);
};
