// The built program playing its own run headless: with nobody steering the hero runs into a barrier, and the
// summary line says the run is over after one crash.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace fs = std::filesystem;

TEST(ProgramRun, NobodySteeringEndsTheRunWithOneCrashWithinTwoMinutes) {
    const fs::path program = fs::path(RUNNER_BINARY_DIR) / "bin" / "runner";
    ASSERT_TRUE(fs::exists(program)) << "build the runner target first";
    TempFolder tmp;
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + program.string() +
                                "' --headless --seconds 120 --data-dir '" + (tmp / "data").string() + "' > '" +
                                (tmp / "out").string() + "' 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(tmp / "out");
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    EXPECT_EQ(last.rfind("summary: frames=7200 ", 0), 0u) << last;
    EXPECT_NE(last.find(" crashes=1 runs=1 first_run_s="), std::string::npos) << last;
    EXPECT_NE(last.find(" result=over"), std::string::npos) << last;
}
