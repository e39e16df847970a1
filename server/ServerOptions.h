// The command line of runner-server: flags, their values, and a one-line error for anything else.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8765;
    std::string data;
    // Empty: the content folder of the build tree or of the install, as the game finds it.
    std::string content;
    int threads = 64;
    int likesPerMinute = 30;
    // Empty: the SQLite file in the data folder.
    std::string store;
    int storeConnections = 32;
    std::string trustedProxy;
    bool help = false;

    // The options, or nothing with error set to one line naming the bad flag and what it takes.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Help();
};

}  // namespace server
