// The game server under load: score posts and board reads against one local server over loopback, 64
// connections at once, each request timed for the p99 latency (counter p99_ms).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "server/ProtocolPaths.h"
#include "tests/engine/platform/TempFolder.h"

using namespace server;

namespace {

constexpr int kConnections = 64;

// One server for every benchmark of this file, with the shipped content and a store of 2000 players.
class BenchServer {
public:
    static BenchServer& Get() {
        static BenchServer server;
        return server;
    }
    int port() const { return server_.port(); }

private:
    BenchServer() : server_(Settings(folder_)) {
        std::string error;
        if (!server_.Start("127.0.0.1", 0, error)) {
            std::fprintf(stderr, "bench: the server did not start: %s\n", error.c_str());
            std::abort();
        }
        Seed();
    }
    static ServerSettings Settings(const TempFolder& folder) {
        ServerSettings settings = ServerSettings::ForContent(
            {std::filesystem::path(RUNNER_SOURCE_DIR) / "content", std::filesystem::path(RUNNER_BINARY_DIR) / "content"},
            folder / "data");
        // one request thread per connection, and some to spare
        settings.threads = kConnections + 32;
        return settings;
    }
    void Seed() {
        std::vector<std::thread> writers;
        for (int w = 0; w < 16; ++w)
            writers.emplace_back([this, w] {
                httplib::Client client("127.0.0.1", port());
                for (int i = 0; i < 125; ++i) {
                    const std::string score = std::to_string((w * 125 + i) * 37 % 100000);
                    client.Post(ProtocolPaths::kPostScore,
                                httplib::Params{{"table", "useTarnwick"}, {"idUser", "seed-" + std::to_string(w * 125 + i)},
                                                {"name", "Seed"}, {"avatar", "Null"}, {"score", score},
                                                {"scoreWeek", score}, {"country", "Null"}});
                }
            });
        for (std::thread& t : writers) t.join();
    }

    TempFolder folder_;
    GameServer server_;
};

// Every thread's request times of one run, joined when the last thread is done.
class Latencies {
public:
    void Reset(int threads) {
        std::lock_guard lock(mutex_);
        all_.clear();
        waiting_ = threads;
    }
    // True for the last thread to hand in, with the 99th percentile of the run in milliseconds.
    bool Add(const std::vector<double>& mine, double& p99) {
        std::lock_guard lock(mutex_);
        all_.insert(all_.end(), mine.begin(), mine.end());
        if (--waiting_ > 0 || all_.empty()) return false;
        const size_t at = std::min(all_.size() - 1, all_.size() * 99 / 100);
        std::nth_element(all_.begin(), all_.begin() + static_cast<std::ptrdiff_t>(at), all_.end());
        p99 = all_[at];
        return true;
    }

private:
    std::mutex mutex_;
    std::vector<double> all_;
    int waiting_ = 0;
};

template <typename Request>
void RunLoad(benchmark::State& state, Latencies& latencies, Request request) {
    if (state.thread_index() == 0) latencies.Reset(state.threads());
    httplib::Client client("127.0.0.1", BenchServer::Get().port());
    client.set_keep_alive(true);
    // as the game's HTTP client does: a request's headers and body go out without waiting
    client.set_tcp_nodelay(true);
    std::vector<double> mine;
    int64_t failed = 0, count = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const httplib::Result result = request(client, state.thread_index(), count++);
        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result || result->status != 200 || result->body.empty()) ++failed;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failed"] = static_cast<double>(failed);
    double p99 = 0;
    if (latencies.Add(mine, p99)) state.counters["p99_ms"] = p99;
}

void BM_ServerScorePost(benchmark::State& state) {
    static Latencies latencies;
    RunLoad(state, latencies, [](httplib::Client& client, int thread, int64_t i) {
        const std::string score = std::to_string(i);
        return client.Post(ProtocolPaths::kPostScore,
                           httplib::Params{{"table", "useTarnwick"},
                                           {"idUser", "bench-" + std::to_string(thread) + "-" + std::to_string(i % 100)},
                                           {"name", "Runner"}, {"avatar", "Null"}, {"score", score},
                                           {"scoreWeek", score}, {"country", "Null"}, {"win", "0"}, {"lose", "0"},
                                           {"fail", "0"}});
    });
}

void BM_ServerBoardRead(benchmark::State& state) {
    static Latencies latencies;
    RunLoad(state, latencies, [](httplib::Client& client, int, int64_t) {
        return client.Post(ProtocolPaths::kGetScore,
                           httplib::Params{{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreWeek"}});
    });
}

}  // namespace

BENCHMARK(BM_ServerScorePost)->Threads(kConnections)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ServerBoardRead)->Threads(kConnections)->UseRealTime()->MinTime(3.0);
