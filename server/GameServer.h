// The game server on HTTP: opens its store and content, listens on one address and answers on request threads.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/DeviceKey.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
}

namespace server {

class GameProtocol;
class ScoreStore;
class ServerMetrics;

class GameServer {
public:
    explicit GameServer(ServerSettings settings);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    // Opens the data folder (making the store and the device key the first time) and the content, binds host at
    // port (0: any free port) and starts answering. False with a one-line error when any of it fails. A missing
    // terrain package is no failure: it is said in `note` and the server answers without one.
    bool Start(const std::string& host, int port, std::string& error, std::string* note = nullptr);
    // Stops listening and waits for the requests under way.
    void Stop();
    int port() const { return port_; }
    ServerClock& clock() { return *settings_.clock; }

private:
    bool OpenParts(std::string& error, std::string* note);
    std::unique_ptr<ScoreStore> OpenStore(const DeviceKey& key, std::string& error);
    void SetUpHttp();
    bool Bind(const std::string& host, int port, std::string& error);

    ServerSettings settings_;
    std::shared_ptr<ServerMetrics> metrics_;
    // The protocol's store, also asked by the health page.
    ScoreStore* store_ = nullptr;
    std::unique_ptr<GameProtocol> protocol_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    int port_ = 0;
    std::atomic<int> listenSocket_{-1};
};

}  // namespace server
