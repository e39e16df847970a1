// The game's online layer against a loopback server: a headless game with the online roles, a device with an id,
// a save store, the record's addresses on the server, and a page component that starts the layer's routines.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/online/GameServer.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/OnlineRoles.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

namespace onlinetest {

// A component that only owns routines, as a page does.
class Page : public engine::ComponentOf<Page> {};

struct OnlineGame {
    nettest::LoopbackServer server;
    gametest::HeadlessGame game;
    engine::SettingsStore store;
    engine::DeviceServices device{"", nullptr};
    GameServer* online = nullptr;
    LoadListEnemy* runStart = nullptr;
    Page* page = nullptr;

    // timeoutSeconds stands for the minute after which a request ends as an empty reply.
    explicit OnlineGame(double timeoutSeconds = OnlineRoles::kRequestTimeoutSeconds) {
        Modules::SetServerBase(server.Url(""));
        SaveLoadData::SetStore(&store);
        Modules::deviceServices = &device;
        engine::HttpClientConfig config;
        config.timeoutSeconds = timeoutSeconds;
        game.engine->AddSystem<engine::HttpClient>(config);
        engine::GameObject* holder = game.engine->CreateObject("Online");
        OnlineRoles::Provide(*game.engine, *holder);
        online = game.engine->roles().Require<GameServer>();
        runStart = holder->GetComponent<LoadListEnemy>();
        page = game.engine->CreateObject("Page")->AddComponent<Page>();
    }
    ~OnlineGame() {
        Modules::deviceServices = nullptr;
        SaveLoadData::SetStore(nullptr);
    }
    OnlineGame(const OnlineGame&) = delete;
    OnlineGame& operator=(const OnlineGame&) = delete;

    engine::Engine& engine() { return *game.engine; }
    // The path of one of the record's addresses on the test server.
    static std::string Path(const std::string& link) { return link.substr(Modules::serverBase.size()); }
    bool StepUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60.0) {
        return nettest::StepUntil(engine(), done, frameSeconds);
    }
    // Game seconds of frames with the network moving between them, for what should not happen in that time.
    void StepSeconds(double seconds) {
        const double end = engine().time().time + seconds;
        while (engine().time().time < end) {
            engine().StepFrame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    size_t ReceivedCount(const std::string& link) const { return server.ReceivedAt(Path(link)).size(); }
};

}  // namespace onlinetest
