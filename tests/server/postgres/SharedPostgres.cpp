// The PostgreSQL tests' cluster: started once for the program (not once a test), stopped and removed at its end.
#include "tests/server/SharedPostgres.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <cstdio>
#include <filesystem>
#include <pqxx/pqxx>
#include <system_error>

namespace servertest {

namespace {

std::string Script() {
    return (std::filesystem::path(RUNNER_SOURCE_DIR) / "scripts" / "pg-cluster").string();
}

// Runs the script, answering its exit code and first line.
int RunScript(const std::string& arguments, std::string& line) {
    // durability against a machine crash is not what these tests look at; without syncs they run several times faster
    const std::string command = "PG_FSYNC=off '" + Script() + "' " + arguments + " 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1;
    char buffer[4096];
    line.clear();
    while (std::fgets(buffer, sizeof buffer, out)) line += buffer;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    const int status = ::pclose(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A cluster whose test program was killed (a time limit) is still running: stop and remove it, so that runs
// do not pile up databases nobody will stop.
void RemoveOrphans() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        if (entry.path().filename().string().rfind("runner-pg-", 0) != 0) continue;
        std::ifstream ownerFile(entry.path() / "owner");
        pid_t owner = 0;
        if (!(ownerFile >> owner) || owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::string line;
        RunScript("stop '" + entry.path().string() + "'", line);
        std::filesystem::remove_all(entry.path(), ec);
    }
}

class ClusterEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SharedPostgres& cluster = SharedPostgres::Get();
        if (cluster.Start()) return;
        if (cluster.missing()) GTEST_SKIP() << "PostgreSQL is not installed, so its tests are skipped: " << cluster.why();
        FAIL() << "cannot start a PostgreSQL cluster for the tests: " << cluster.why();
    }
    void TearDown() override { SharedPostgres::Get().Remove(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);

}  // namespace

SharedPostgres& SharedPostgres::Get() {
    static SharedPostgres cluster;
    return cluster;
}

bool SharedPostgres::Start() {
    if (running_) return true;
    if (folder_.empty()) {
        RemoveOrphans();
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-pg-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            why_ = "cannot make a folder for the cluster";
            return false;
        }
        folder_ = pattern;
        std::ofstream(folder_ + "/owner") << ::getpid() << "\n";
    }
    std::string line;
    const int code = RunScript("start '" + folder_ + "'", line);
    missing_ = code == 3;
    if (code != 0) {
        why_ = line;
        return false;
    }
    // the last line is the address of the cluster's first database; others are named in its place
    address_ = line.substr(line.rfind('\n') + 1);
    running_ = true;
    return true;
}

void SharedPostgres::Stop() {
    if (!running_) return;
    std::string line;
    RunScript("stop '" + folder_ + "'", line);
    running_ = false;
}

void SharedPostgres::Remove() {
    Stop();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

std::string SharedPostgres::NewDatabase() {
    const std::string name = "test_" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    {
        pqxx::connection admin(address_);
        pqxx::nontransaction tx(admin);
        tx.exec0("CREATE DATABASE " + name);
    }
    const std::string prefix = "postgresql:///postgres";
    return "postgresql:///" + name + address_.substr(prefix.size());
}

}  // namespace servertest
