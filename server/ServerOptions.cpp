// Reading runner-server's flags.
#include "server/ServerOptions.h"

namespace server {

namespace {

// Reads the flags from left to right into a ServerOptions that starts with its defaults, and gives
// up at the first flag it cannot accept. Numbers go through a strict parser with a range for each
// flag, texts are taken as they are, and both ways step over the value they used. What depends on
// several flags, such as the need for --data, is checked once all are read.
bool ParseWhole(const std::string& text, int least, int most, int& out) {
    // Nine digits reach at most 999999999, which fits an int, so stoi cannot throw. Signs, spaces
    // and units are refused, since only digits pass; leading zeros are allowed.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::stoi(text);
    if (value < least || value > most) return false;
    out = value;
    return true;
}

}  // namespace

// The defaults in this text are written by hand, so a changed default in ServerOptions, or a new
// flag in Parse, has to be carried over here.
const char* ServerOptions::Help() {
    return "usage: runner-server --data DIR [--port N] [--host ADDRESS] [--content DIR] [--threads N]\n"
           "                     [--likes-per-minute N] [--store postgresql://...] [--store-connections N]\n"
           "                     [--trusted-proxy ADDRESS] [--help]\n"
           "The game's server: boards, likes, the weekly reward, daily missions and challenges, the terrain package\n"
           "and the default avatars, over plain HTTP.\n"
           "  --data DIR              where the device key and the SQLite store (scores.sqlite) live; made when\n"
           "                          missing\n"
           "  --port N                port to listen on, 0 for any free one (default 8765); the port is printed\n"
           "  --host ADDRESS          address to listen on (default 127.0.0.1, this machine only)\n"
           "  --content DIR           the game's content folder (default: the one beside the program)\n"
           "  --threads N             request threads, one per open connection (default 64)\n"
           "  --likes-per-minute N    likes one network address may send a minute (default 30)\n"
           "  --store ADDRESS         a PostgreSQL database (postgresql://user@host:port/name) in place of the\n"
           "                          SQLite file; several servers may share it if they share the device key\n"
           "  --store-connections N   connections to the PostgreSQL database at most (default 32)\n"
           "  --trusted-proxy ADDRESS the reverse proxy's address: its requests count as from the last address\n"
           "                          of their X-Forwarded-For header\n"
           "  --help                  this text\n"
           "Each request is logged on standard error with its time. GET /healthz answers \"ok\" while the store\n"
           "answers; GET /metrics gives the counters in the Prometheus text format.\n";
}

// A flag given twice keeps its last value. Values come as separate arguments: "--port=80" is an
// unknown flag.
std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An argument starting with "--" is taken as the next flag, so "--host --port 80" reports
        // that --host needs a value. A single dash may start a value, and an empty argument counts
        // as none.
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        // Both helpers work on the current flag through captured references, and move `i` only on
        // success.
        auto whole = [&](int least, int most, int& out) {
            // "--threads 1" fails here, as 1 is below 2, with "takes a whole number from 2 to
            // 1024".
            if (!hasValue || !ParseWhole(args[i + 1], least, most, out)) {
                error = "runner-server: " + a + " takes a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most);
                return false;
            }
            // Steps over the value, which the loop would otherwise read as a flag.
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
        // Help does not end the reading, so a bad flag after it is still an error.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--port") ok = whole(0, 65535, o.port);
        else if (a == "--threads") ok = whole(2, 1024, o.threads);
        else if (a == "--likes-per-minute") ok = whole(1, 100000, o.likesPerMinute);
        else if (a == "--host") ok = text(o.host);
        else if (a == "--data") ok = text(o.data);
        else if (a == "--content") ok = text(o.content);
        else if (a == "--store-connections") ok = whole(1, 1000, o.storeConnections);
        else if (a == "--trusted-proxy") ok = text(o.trustedProxy);
        else if (a == "--store") {
            // `ok` is tested before the prefix, so that a missing value keeps the error text() has
            // set. Only the scheme is checked here, not the rest of the address.
            ok = text(o.store);
            if (ok && o.store.rfind("postgresql://", 0) != 0 && o.store.rfind("postgres://", 0) != 0) {
                error = "runner-server: --store takes a postgresql:// address";
                return std::nullopt;
            }
        }
        else {
            error = "runner-server: unknown flag \"" + a + "\"; see --help";
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    // --help alone is a full command line; the caller prints the text before it uses any folder.
    if (!o.help && o.data.empty()) {
        error = "runner-server: --data DIR is needed: the folder of the store and the device key";
        return std::nullopt;
    }
    return o;
}

}  // namespace server
