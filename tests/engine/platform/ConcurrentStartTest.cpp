// Several runs started at the same moment on a new data folder: each opens the real store and all agree on one id.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

constexpr int kStarts = 4;

// What one start found, sent back through a pipe.
struct Report {
    char id[33] = {};
    bool onDisk = false;
    bool saved = false;
    bool quiet = false;
};

// A start as the game makes it: the store, then the device services keeping their id's copy in it.
Report Start(const std::filesystem::path& folder) {
    engine::Log log(nullptr);
    engine::SettingsStore store(folder / "settings.db", &log);
    const engine::DeviceServices device(folder / "install-id", &log, {&store, "InstallId"});
    Report report;
    std::strncpy(report.id, device.DeviceUniqueIdentifier().c_str(), sizeof report.id - 1);
    report.onDisk = !store.inMemory() && !store.readOnly();
    report.saved = store.SetString("Run" + std::to_string(::getpid()), "1");
    report.quiet = log.lines().empty();
    return report;
}

// Forks the starts, lets them go together and collects what each found.
std::vector<Report> StartTogether(const std::filesystem::path& folder) {
    int go[2];
    int results[2];
    if (::pipe(go) != 0 || ::pipe(results) != 0) return {};
    std::vector<pid_t> children;
    for (int i = 0; i < kStarts; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(go[1]);
            char never;
            // Blocks until the parent closes its end, which releases every start at once.
            (void)!::read(go[0], &never, 1);
            const Report report = Start(folder);
            ::_exit(::write(results[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report) ? 0 : 1);
        }
        if (child > 0) children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    ::close(results[1]);
    std::vector<Report> reports;
    Report report;
    while (::read(results[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) reports.push_back(report);
    ::close(results[0]);
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    return reports;
}

}

TEST(ConcurrentStart, FourStartsOnANewFolderOpenTheRealStoreAndAgreeOnOneId) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const auto data = folder / "data";
        const std::vector<Report> reports = StartTogether(data);
        ASSERT_EQ(reports.size(), static_cast<size_t>(kStarts));
        const std::string id = reports[0].id;
        EXPECT_EQ(id.size(), 32u);
        for (const Report& report : reports) {
            EXPECT_TRUE(report.onDisk);
            EXPECT_TRUE(report.saved);
            EXPECT_TRUE(report.quiet);
            EXPECT_EQ(report.id, id);
        }
        std::string inFile;
        std::getline(std::ifstream(data / "install-id"), inFile);
        EXPECT_EQ(inFile, id);
        engine::SettingsStore store(data / "settings.db", nullptr);
        EXPECT_EQ(store.GetString("InstallId"), id);
        // Every start's own write landed in the one store.
        EXPECT_EQ(store.Keys().size(), static_cast<size_t>(kStarts) + 1);
        for (const auto& entry : std::filesystem::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    }
}
