// Everything a server is started with: its folders and files, its clock and its limits.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ContentRoot.h"
#include "server/ServerClock.h"

namespace server {

struct ServerSettings {
    // The device key lives here, and the SQLite store when no other store is named.
    std::filesystem::path dataDir;
    // Empty: the SQLite store in the data folder; a postgresql:// address: that database, which several servers
    // may share.
    std::string store;
    // Connections to a PostgreSQL store each server keeps at most.
    int storeConnections = 32;
    // The address of a reverse proxy in front of the server: for requests from it, the client's own address is the
    // last one of its X-Forwarded-For header (for the like limit). Empty: no proxy is trusted.
    std::string trustedProxy;
    std::filesystem::path missionsFile;
    std::filesystem::path heroesFile;
    std::filesystem::path packageFile;
    // Null: a clock of the server's own on the system's time.
    std::shared_ptr<ServerClock> clock;
    // Request threads; each open connection holds one while it is kept alive.
    int threads = 16;
    int likesPerMinute = 30;
    // The longest a request may take: reading it, waiting for the store, writing the answer.
    int requestSeconds = 5;
    // A form of the game is a few hundred bytes; 8 KB leaves room and keeps a flood of bytes out.
    size_t maxBodyBytes = 8192;
    size_t maxUrlBytes = 2048;
    // One line per request; null writes none.
    std::function<void(const std::string&)> requestLog;
    // Lines about the server itself (store errors); null writes none.
    std::function<void(const std::string&)> log;

    // The files of a content folder: server/missions.json and heroes/hero.json authored, the terrain package built.
    static ServerSettings ForContent(const engine::ContentRoot& content, std::filesystem::path dataDir);
};

}  // namespace server
