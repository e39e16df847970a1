// Starting and stopping the server: its parts first, then the listening socket and its thread.
#include "server/GameServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <system_error>

#include "server/GameProtocol.h"
#include "server/PostgresStore.h"
#include "server/ServerMetrics.h"
#include "server/SqliteStore.h"
#include "server/TimedStore.h"

namespace server {

GameServer::GameServer(ServerSettings settings) : settings_(std::move(settings)) {
    // clock() dereferences this pointer unchecked, so an unset clock is filled in here. The
    // protocol later receives the same object, not a copy.
    if (!settings_.clock) settings_.clock = std::make_shared<ServerClock>();
}

GameServer::~GameServer() {
    // Destroying a joinable std::thread ends the process, so the listener is joined first. Without
    // a running server Stop does nothing.
    Stop();
}

// Each step that can fail comes before store_ and protocol_ are set, so a false return leaves both
// untouched.
bool GameServer::OpenParts(std::string& error, std::string* note) {
    std::error_code ec;
    // A folder that exists already is no error, so later starts pass through here too.
    std::filesystem::create_directories(settings_.dataDir, ec);
    if (ec) {
        error = "cannot make the data folder " + settings_.dataDir.string() + ": " + ec.message();
        return false;
    }
    std::optional<DeviceKey> key = DeviceKey::LoadOrMake(settings_.dataDir, error);
    if (!key) return false;
    std::optional<MissionTable> missions = MissionTable::Load(settings_.missionsFile, error);
    if (!missions) return false;
    std::optional<AvatarPictures> avatars = AvatarPictures::Load(settings_.heroesFile, error);
    if (!avatars) return false;
    // The package gets its own error string: its failure goes to the note and leaves `error` for
    // what stops the start.
    std::string packageError, packageNote;
    std::optional<TerrainPackageFile> package =
        TerrainPackageFile::LoadNewest(settings_.packageFile, settings_.dataDir, packageError, packageNote);
    if (note) *note = package ? packageNote : "no terrain package to hand out: " + packageError;
    std::unique_ptr<ScoreStore> store = OpenStore(*key, error);
    if (!store) return false;
    // Taken before ownership moves into the protocol. Moving the unique_ptr does not move the
    // store, so this pointer holds until protocol_ is reset.
    store_ = store.get();
    GameProtocol::Parts parts{std::move(store), *key, std::move(*missions), std::move(*avatars), std::move(package),
                              settings_.clock, settings_.likesPerMinute};
    protocol_ = std::make_unique<GameProtocol>(std::move(parts));
    return true;
}

std::unique_ptr<ScoreStore> GameServer::OpenStore(const DeviceKey& key, std::string& error) {
    // Made before the log callback, which keeps its own shared reference and so can still count
    // errors whenever the store calls it.
    metrics_ = std::make_shared<ServerMetrics>();
    auto log = [metrics = metrics_, lines = settings_.log](const std::string& line) {
        metrics->CountStoreError();
        if (lines) lines(line);
    };
    const auto patience = std::chrono::seconds(settings_.requestSeconds);
    std::unique_ptr<ScoreStore> store;
    if (settings_.store.empty()) {
        store = SqliteStore::Open(settings_.dataDir / "scores.sqlite", patience, log, error);
    } else if (PostgresStore::IsAddress(settings_.store)) {
        PostgresStore::Options options;
        options.address = settings_.store;
        options.connections = settings_.storeConnections;
        options.patience = patience;
        options.keyCheck = key.Check();
        options.log = log;
        store = PostgresStore::Open(std::move(options), error);
    } else {
        error = "the store is a postgresql:// address, or none for the SQLite file in the data folder";
    }
    if (!store) return nullptr;
    return std::make_unique<TimedStore>(std::move(store), metrics_);
}

bool GameServer::Start(const std::string& host, int port, std::string& error, std::string* note) {
    // http_ doubles as the running mark: set by SetUpHttp, cleared by Stop and by a failed bind.
    if (http_) {
        error = "the server is running already";
        return false;
    }
    if (!OpenParts(error, note)) return false;
    // Needs OpenParts done, because the handlers bind references to the protocol, store and
    // metrics.
    SetUpHttp();
    if (!Bind(host, port, error)) {
        // The HTTP server goes first since its handlers refer to the protocol. With http_ empty
        // again, Start can be retried.
        http_.reset();
        store_ = nullptr;
        protocol_.reset();
        return false;
    }
    // Ends the wait below when listening returns before is_running was ever seen true.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    listener_ = std::thread([this, ended] {
        http_->listen_after_bind();
        *ended = true;
    });
    // a stop that came before the loop began would be forgotten by it: Start returns once the loop runs
    while (!http_->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void GameServer::Stop() {
    if (!http_) return;
    http_->stop();
    // Once joined, no thread uses http_ any longer, and it can be destroyed before the protocol
    // its handlers call.
    if (listener_.joinable()) listener_.join();
    http_.reset();
    store_ = nullptr;
    protocol_.reset();
    port_ = 0;
}

}  // namespace server
