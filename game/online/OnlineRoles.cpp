// Which component plays the game server and which runs the run-start online routine.
#include "game/online/OnlineRoles.h"

#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"
#include "game/online/GameServerClient.h"
#include "game/online/LoadListEnemy.h"

// Sets up the online components on one holder. ProvideClient registers the client as the
// GameServer role before LoadListEnemy is added, which looks that role up at each run start.
GameServerClient& OnlineRoles::Provide(engine::Engine& engine, engine::GameObject& holder) {
    GameServerClient& client = ProvideClient(engine, holder);
    holder.AddComponent<LoadListEnemy>();
    return client;
}

GameServerClient& OnlineRoles::ProvideClient(engine::Engine& engine, engine::GameObject& holder) {
    // An HTTP client already in the engine keeps its own settings; kRequestTimeoutSeconds applies
    // only to one created here.
    if (!engine.GetSystem<engine::HttpClient>()) {
        engine::HttpClientConfig config;
        config.timeoutSeconds = kRequestTimeoutSeconds;
        engine.AddSystem<engine::HttpClient>(config, &engine.log());
    }
    auto* client = holder.AddComponent<GameServerClient>();
    engine.roles().Provide<GameServer>(*client, client);
    return *client;
}
