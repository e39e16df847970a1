// A game server in this process on a free loopback port, with its own data folder and a clock the test sets.
// Built with RUNNER_TEST_SHARED_POSTGRES it is two servers on one PostgreSQL database, asked in turn, so that
// the same tests show that any instance gives the same answers.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>

#include "server/GameServer.h"
#include "server/ProtocolPaths.h"
#include "tests/engine/platform/TempFolder.h"
#ifdef RUNNER_TEST_SHARED_POSTGRES
#include "tests/server/SharedPostgres.h"
#endif

namespace servertest {

using namespace server;

// Wednesday 2024-06-05 12:00 UTC, in ISO week 23, which ends 4.5 days later.
constexpr int64_t kWednesdayNoon = 1717588800;
constexpr int64_t kDay = 86400;

struct Reply {
    int status = 0;
    std::string body;
    bool answered = false;
};

class LocalServer {
public:
    LocalServer() { clock->Set(kWednesdayNoon); }

    // The shipped content: the authored files of the source tree and the package the build made.
    ServerSettings Settings() const {
        ServerSettings settings = ServerSettings::ForContent(
            {std::filesystem::path(RUNNER_SOURCE_DIR) / "content", std::filesystem::path(RUNNER_BINARY_DIR) / "content"},
            data());
        settings.clock = clock;
        settings.threads = 8;
#ifdef RUNNER_TEST_SHARED_POSTGRES
        if (database.empty()) database = SharedPostgres::Get().NewDatabase();
        settings.store = database;
#endif
        return settings;
    }
    void Start() { Start(Settings()); }
    void Start(ServerSettings settings) {
        server = std::make_unique<GameServer>(settings);
        std::string error;
        ASSERT_TRUE(server->Start("127.0.0.1", 0, error)) << error;
#ifdef RUNNER_TEST_SHARED_POSTGRES
        second = std::make_unique<GameServer>(std::move(settings));
        ASSERT_TRUE(second->Start("127.0.0.1", 0, error)) << error;
#endif
    }
    void Stop() {
        second.reset();
        server.reset();
    }
    // The port of the server to ask next: with two, each in turn.
    int NextPort() const {
        if (!second) return server->port();
        return (turn++ % 2 == 0 ? server : second)->port();
    }
    std::filesystem::path data() const { return tmp / "data"; }

    Reply Post(const std::string& path, const httplib::Params& form) const {
        httplib::Client client("127.0.0.1", NextPort());
        return Answer(client.Post(path.c_str(), form));
    }
    Reply Get(const std::string& path) const {
        httplib::Client client("127.0.0.1", NextPort());
        return Answer(client.Get(path.c_str()));
    }
    static Reply Answer(const httplib::Result& result) {
        if (!result) return {};
        return {result->status, result->body, true};
    }

    // The game's week score post, with every field it sends.
    std::string PostWeek(const std::string& device, const std::string& name, int64_t score, int64_t week,
                         const std::string& country = "Null") const {
        return Post(ProtocolPaths::kPostScore, {{"table", "useTarnwick"}, {"idUser", device}, {"name", name},
                                                {"avatar", "Null"}, {"score", std::to_string(score)},
                                                {"scoreWeek", std::to_string(week)}, {"country", country},
                                                {"win", "0"}, {"lose", "0"}, {"fail", "0"}})
            .body;
    }
    std::string PostDoge(const std::string& device, int64_t score, int64_t doge) const {
        return Post(ProtocolPaths::kPostDogeScore,
                    {{"table", "useTarnwick"}, {"idUser", device}, {"name", device}, {"avatar", "Null"},
                     {"score", std::to_string(score)}, {"scoreDoge", std::to_string(doge)}, {"country", "Null"}})
            .body;
    }
    std::string WorldBoard(const std::string& limit = "15") const {
        return Post(ProtocolPaths::kGetScore, {{"table", "useTarnwick"}, {"limit", limit}, {"order", "ScoreWeek"}}).body;
    }
    std::string RewardRecord(const std::string& device) const {
        return Post(ProtocolPaths::kGetTop, {{"table", "WeeklyReward"}, {"myID", device}}).body;
    }
    std::string Claim(const std::string& week, const std::string& statuses) const {
        return Post(ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"week", week}, {"sttoper", statuses}}).body;
    }

    TempFolder tmp;
    std::shared_ptr<ServerClock> clock = std::make_shared<ServerClock>();
    std::unique_ptr<GameServer> server;
    // The second instance, on the same database; none on SQLite.
    std::unique_ptr<GameServer> second;
    mutable std::string database;
    mutable std::atomic<unsigned> turn{0};
};

// A reply's lines, each split at ";".
inline std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string> fields;
        const std::string line = text.substr(start, end - start);
        size_t from = 0;
        for (;;) {
            const size_t semi = line.find(';', from);
            fields.push_back(line.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
        rows.push_back(fields);
        start = end + 1;
    }
    return rows;
}

}  // namespace servertest
