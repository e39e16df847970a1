// The built program headless: with nobody tapping it stays at the menu; started at once with --play-now and
// nobody steering, the hero runs into a barrier and the save-me offer runs out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The summary line of the built program run headless with these flags.
std::string Summary(const std::string& flags) {
    const fs::path program = fs::path(RUNNER_BINARY_DIR) / "bin" / "runner";
    EXPECT_TRUE(fs::exists(program)) << "build the runner target first";
    TempFolder tmp;
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + program.string() + "' --headless " + flags +
                                " --data-dir '" + (tmp / "data").string() + "' > '" + (tmp / "out").string() +
                                "' 2> /dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << flags;
    std::ifstream in(tmp / "out");
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

}  // namespace

TEST(ProgramRun, WithNobodyTappingTheGameStaysAtTheMenu) {
    const std::string last = Summary("--seconds 20 --offline");
    EXPECT_EQ(last.rfind("summary: frames=1200 ", 0), 0u) << last;
    EXPECT_NE(last.find(" crashes=0 "), std::string::npos) << last;
    EXPECT_NE(last.find(" result=menu"), std::string::npos) << last;
}

TEST(ProgramRun, PlayNowWithNobodySteeringEndsAtTheFirstRunBonus) {
    // a first launch: the crash's offer runs out and the first-run bonus waits for its tap
    const std::string last = Summary("--play-now --seconds 60");
    EXPECT_EQ(last.rfind("summary: frames=3600 ", 0), 0u) << last;
    EXPECT_NE(last.find(" crashes=0 runs=1 first_run_s="), std::string::npos) << last;
    EXPECT_NE(last.find(" result=over"), std::string::npos) << last;
}
