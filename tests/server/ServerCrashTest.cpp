// A server killed outright (SIGKILL) in the middle of a stream of posts has lost none it answered "Done".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "tests/server/LocalServer.h"

using namespace server;

extern char** environ;

namespace {

using servertest::LocalServer;

// runner-server started as a child on a free port; the port is read from its first line.
class ServerChild {
public:
    explicit ServerChild(const std::filesystem::path& data) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = (std::filesystem::path(RUNNER_BINARY_DIR) / "bin" / "runner-server").string();
        const std::string dataText = data.string();
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                                   const_cast<char*>(dataText.c_str()), const_cast<char*>("--port"),
                                   const_cast<char*>("0"), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        char c = 0;
        while (pid_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        const size_t colon = line.rfind(':');
        if (line.rfind("runner-server: listening on ", 0) == 0 && colon != std::string::npos)
            port_ = std::stoi(line.substr(colon + 1));
    }
    ~ServerChild() { Kill(); }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

TEST(ServerCrash, NoAnsweredPostIsLostWhenTheServerIsKilled) {
    LocalServer local;
    ServerChild child(local.data());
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
