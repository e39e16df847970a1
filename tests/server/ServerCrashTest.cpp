// A server killed outright (SIGKILL) in the middle of a stream of posts has lost none it answered "Done".
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "tests/server/LocalServer.h"
#include "tests/server/ServerChild.h"

using namespace server;

namespace {

using servertest::LocalServer;
using servertest::ServerChild;

TEST(ServerCrash, NoAnsweredPostIsLostWhenTheServerIsKilled) {
    LocalServer local;
    // on a shared database the killed server is one instance of several: the store is the database, not the file
    ServerChild::Options options;
    if (const std::string store = local.Settings().store; !store.empty()) options.flags = {"--store", store};
    ServerChild child(local.data(), options);
    ASSERT_GT(child.port(), 0) << "runner-server did not start";
    // several writers, each raising the scores of its own devices, until the server is killed under them
    constexpr int kWriters = 8;
    std::mutex mutex;
    std::map<std::string, int64_t> answered;
    std::atomic<int> done{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            httplib::Client client("127.0.0.1", child.port());
            client.set_connection_timeout(2);
            client.set_read_timeout(2);
            for (int64_t score = 1; score <= 2000; ++score) {
                const std::string device = "crash-" + std::to_string(w) + "-" + std::to_string(score % 5);
                const auto result = client.Post(ProtocolPaths::kPostScore, httplib::Params
                                                {{"table", "useTarnwick"}, {"idUser", device}, {"name", device},
                                                 {"avatar", "Null"}, {"score", std::to_string(score)},
                                                 {"scoreWeek", std::to_string(score)}, {"country", "Null"}});
                if (!result) return;
                if (result->body != "Done") continue;
                std::lock_guard lock(mutex);
                answered[device] = score;
                ++done;
            }
        });
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (done < 400 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    child.Kill();
    for (std::thread& t : writers) t.join();

    local.Start();
    for (const auto& [device, score] : answered) {
        const std::string reply =
            local.Post(ProtocolPaths::kGetFriendScore, {{"table", "FriendScore"}, {"idFace", device}}).body;
        // a later post may have landed without its answer getting out: the score is at least the answered one
        const size_t semi = reply.find(';');
        ASSERT_NE(semi, std::string::npos) << device << " is missing: " << reply;
        EXPECT_GE(std::stoll(reply.substr(semi + 1)), score) << "the last answered post of " << device;
    }
    EXPECT_GE(done.load(), 400) << "the stream of posts was too slow to be killed in the middle";
}

}  // namespace
