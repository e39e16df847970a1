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
    // The store and the device key live here.
    std::filesystem::path dataDir;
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

    // The files of a content folder: server/missions.json and heroes/hero.json authored, the terrain package built.
    static ServerSettings ForContent(const engine::ContentRoot& content, std::filesystem::path dataDir);
};

}  // namespace server
