// The built program records a bot run to a tape and replays it without the bot to the same summary line, starting
// from the recorded saves rather than the player's; a tape of other content is refused in one line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// As long as the program has not exited normally, exitCode keeps its -1.
struct Outcome {
    int exitCode = -1;
    std::string lastLine;
    std::string errors;
};

// Runs the program to its end and gathers its result. The output files are written anew by each
// call, so they must be read before the next one.
Outcome Play(const TempFolder& tmp, const std::string& flags) {
    const fs::path program = fs::path(RUNNER_BINARY_DIR) / "bin" / "runner";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + program.string() + "' --headless " + flags + " > '" +
                                (tmp / "out").string() + "' 2> '" + (tmp / "err").string() + "'";
    const int status = std::system(command.c_str());
    Outcome o;
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    std::ifstream out(tmp / "out");
    for (std::string line; std::getline(out, line);)
        if (!line.empty()) o.lastLine = line;
    std::ifstream err(tmp / "err");
    std::stringstream text;
    text << err.rdbuf();
    o.errors = text.str();
    return o;
}

// Read as binary, so saves and tapes are compared and copied byte for byte.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ProgramReplay, ABotRunReplaysToTheSameSummaryAndOtherContentIsRefused) {
    TempFolder tmp;
    const fs::path tape = tmp / "bot.tape";
    const std::string data = "--data-dir '" + (tmp / "data").string() + "'";
    const Outcome recorded =
        Play(tmp, "--autoplay --offline --seconds 60 --seed 3 " + data + " --record '" + tape.string() + "'");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    // 60 seconds at 60 frames a second make 3600 frames.
    ASSERT_EQ(recorded.lastLine.rfind("summary: frames=3600 ", 0), 0u) << recorded.lastLine;
    // Taken between the two runs; the replay below must leave the file exactly like this.
    const std::string savesAfterRecording = Read(tmp / "data" / "settings.db");

    // The replay is given nothing but the tape: no bot, seed or data folder. An equal summary
    // therefore means that the tape itself carries what the run depends on.
    const Outcome replayed = Play(tmp, "--replay '" + tape.string() + "'");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.lastLine, recorded.lastLine);
    EXPECT_EQ(Read(tmp / "data" / "settings.db"), savesAfterRecording) << "the replay wrote to the player's saves";

    // the same tape claiming other content
    const std::string other = std::regex_replace(Read(tape), std::regex("\nh content [0-9a-f]+\n"), "\nh content 0\n");
    std::ofstream(tmp / "other.tape", std::ios::binary) << other;
    const Outcome refused = Play(tmp, "--replay '" + (tmp / "other.tape").string() + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.errors.rfind("play: --replay: the tape was recorded on other content", 0), 0u) << refused.errors;
    // Exactly one newline means one line of error and nothing after it.
    EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1) << refused.errors;
}
