// The program's flags: accepted forms and one-line refusals.
#include <gtest/gtest.h>

#include "game/core/LaunchOptions.h"

namespace {

TEST(LaunchOptions, AcceptsEveryFlag) {
    std::string error;
    // The flags are given together in one call, so this also shows that they don't exclude one
    // another.
    auto o = LaunchOptions::Parse({"--headless", "--frames", "600", "--seed", "7", "--size", "480x800", "--autoplay",
                                   "--play-now", "--screenshot", "s.png", "--data-dir", "d", "--stats", "--track-scene", "1",
                                   "--content", "c"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->playNow);
    EXPECT_EQ(*o->frames, 600);
    EXPECT_EQ(o->seed, 7u);
    // The size is split at the x: "480x800" gives width 480 and height 800.
    EXPECT_EQ(o->width, 480);
    EXPECT_EQ(o->height, 800);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->trackScene, 1);
    EXPECT_EQ(o->content, "c");
    for (const char* server : {"local", "http://127.0.0.1:8765", "https://game.example.org"}) {
        auto chosen = LaunchOptions::Parse({"--server", server}, error);
        ASSERT_TRUE(chosen) << server << ": " << error;
        // The address is kept exactly as written.
        EXPECT_EQ(chosen->server, server);
    }
    // The level rises as the effects go down, from 0 for high to 2 for low.
    for (auto [name, level] : {std::pair{"high", 0}, std::pair{"medium", 1}, std::pair{"low", 2}}) {
        auto chosen = LaunchOptions::Parse({"--effects", name}, error);
        ASSERT_TRUE(chosen) << name << ": " << error;
        EXPECT_EQ(chosen->effects, level);
    }
    EXPECT_FALSE(LaunchOptions::Parse({}, error)->effects) << "without the flag the saved level holds";
    // Fractions may lack the leading digit and exponents are allowed: ".5" is half a second and
    // "1e2" is 100.
    for (const char* seconds : {"5", "2.5", ".5", "1e2"}) {
        auto timed = LaunchOptions::Parse({"--seconds", seconds}, error);
        ASSERT_TRUE(timed) << seconds << ": " << error;
        EXPECT_DOUBLE_EQ(*timed->seconds, std::stod(seconds));
    }
}

TEST(LaunchOptions, RefusesBadInputWithOneLine) {
    // Each entry is a whole argument list that must be refused. Among them are flags without their
    // value, values out of range such as 0 frames or "1e999", which no double can hold, and pairs
    // that exclude each other. In "--data-dir --stats" the second flag must not be taken for the
    // folder's name.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"}, {"--frames"},          {"--frames", "0"},     {"--frames", "ten"},
        {"--seconds", "-1"}, {"--size", "100"},    {"--size", "10x10"},   {"--seed", "-3"},
        {"--demo", "--gallery"}, {"--server", "http://127.0.0.1:1", "--offline"}, {"--data-dir", "--stats"}, {"--track-scene", "-1"},
        // numbers are plain decimals: no space, sign, hex or trailing text
        {"--seconds", " 5"}, {"--seconds", "5 "}, {"--seconds", "0x10"}, {"--seconds", "+5"}, {"--seconds", "inf"},
        {"--seconds", "1e999"}, {"--frames", "0x10"}, {"--frames", " 5"}, {"--frames", "+5"}, {"--frames", "5s"},
        {"--seed", "0x10"}, {"--seed", "+1"}, {"--size", " 540x960"}, {"--size", "540x960 "}, {"--size", "+540x960"},
        {"--track-scene", "-0"}, {"--track-scene", "+1"}, {"--track-scene", "1000"},
        {"--effects", "ultra"}, {"--effects", "0"}, {"--effects", "High"}, {"--effects"},
        // an empty value would quietly mean the default
        {"--data-dir", ""}, {"--content", ""}, {"--screenshot", ""}, {"--server", ""},
        // a server is local or an http(s) address
        {"--server", "ftp://127.0.0.1"}, {"--server", "127.0.0.1:8765"}, {"--server", "local", "--offline"},
    };
    for (const auto& args : bad) {
        // A new string for each case, so a message left by an earlier refusal can't pass for this
        // one's.
        std::string error;
        // Some lists hold a single flag, so the second argument is read for the report only when
        // there is one.
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
        // The message must fit on one line, so it may not hold a line break.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
