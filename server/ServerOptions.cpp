// Reading runner-server's flags.
#include "server/ServerOptions.h"

namespace server {

namespace {

bool ParseWhole(const std::string& text, int least, int most, int& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::stoi(text);
    if (value < least || value > most) return false;
    out = value;
    return true;
}

}  // namespace

const char* ServerOptions::Help() {
    return "usage: runner-server --data DIR [--port N] [--host ADDRESS] [--content DIR] [--threads N]\n"
           "                     [--likes-per-minute N] [--help]\n"
           "The game's server: boards, likes, the weekly reward, daily missions and challenges, the terrain package\n"
           "and the default avatars, over plain HTTP.\n"
           "  --data DIR              where the store (scores.sqlite) and the device key live; made when missing\n"
           "  --port N                port to listen on, 0 for any free one (default 8765); the port is printed\n"
           "  --host ADDRESS          address to listen on (default 127.0.0.1, this machine only)\n"
           "  --content DIR           the game's content folder (default: the one beside the program)\n"
           "  --threads N             request threads, one per open connection (default 64)\n"
           "  --likes-per-minute N    likes one network address may send a minute (default 30)\n"
           "  --help                  this text\n"
           "Each request is logged on standard error with its time.\n";
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        auto whole = [&](int least, int most, int& out) {
            if (!hasValue || !ParseWhole(args[i + 1], least, most, out)) {
                error = "runner-server: " + a + " takes a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most);
                return false;
            }
            ++i;
            return true;
        };
        auto text = [&](std::string& out) {
            if (!hasValue) {
                error = "runner-server: " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        bool ok = true;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--port") ok = whole(0, 65535, o.port);
        else if (a == "--threads") ok = whole(2, 1024, o.threads);
        else if (a == "--likes-per-minute") ok = whole(1, 100000, o.likesPerMinute);
        else if (a == "--host") ok = text(o.host);
        else if (a == "--data") ok = text(o.data);
        else if (a == "--content") ok = text(o.content);
        else {
            error = "runner-server: unknown flag \"" + a + "\"; see --help";
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    if (!o.help && o.data.empty()) {
        error = "runner-server: --data DIR is needed: the folder of the store and the device key";
        return std::nullopt;
    }
    return o;
}

}  // namespace server
