// The program's flags: accepted forms and one-line refusals.
#include <gtest/gtest.h>

#include "game/core/LaunchOptions.h"

namespace {

// Passes argument lists to LaunchOptions::Parse and checks both outcomes: a result whose fields
// match the flags, or an empty result with a one-line message in the error string.
TEST(LaunchOptions, AcceptsEveryFlag) {
    std::string error;
    auto o = LaunchOptions::Parse({"--headless", "--frames", "600", "--seed", "7", "--size", "480x800", "--autoplay",
                                   "--screenshot", "s.png", "--data-dir", "d", "--stats", "--track-scene", "1"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->frames, 600);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 480);
    EXPECT_EQ(o->height, 800);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->trackScene, 1);
}

TEST(LaunchOptions, RefusesBadInputWithOneLine) {
    // A flag is not accepted as the value of the one before it, hence the pair --data-dir --stats.
    // Sizes are checked beyond their form: 480x800 passes above, 10x10 is refused here.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"}, {"--frames"},          {"--frames", "0"},     {"--frames", "ten"},
        {"--seconds", "-1"}, {"--size", "100"},    {"--size", "10x10"},   {"--seed", "-3"},
        {"--demo", "--gallery"}, {"--server", "http://127.0.0.1:1", "--offline"}, {"--data-dir", "--stats"}, {"--track-scene", "-1"},
    };
    for (const auto& args : bad) {
        // A new string for each case, so an earlier message cannot satisfy the non-empty check.
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
