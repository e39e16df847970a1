// The shipped clips and the refusals of bad clip files.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ClipLibrary.h"

using engine::ClipLibrary;
using engine::WrapMode;

namespace {

ClipLibrary Shipped() {
    ClipLibrary library;
    std::string error;
    EXPECT_TRUE(library.LoadFile(std::string(RUNNER_SOURCE_DIR) + "/content/clips.json", error)) << error;
    return library;
}

}  // namespace

TEST(ShippedClips, TimingsFeelLikeAModernRunnerAtTheSpeedsTheHeroPlaysThem) {
    const ClipLibrary library = Shipped();
    // speeds the hero uses: base factor 3 times the per-action factor, run loops capped at 1.5
    struct Case {
        const char* set;
        float playSpeed;
        float lowSeconds, highSeconds;
        WrapMode wrap;
    };
    const Case cases[] = {
        {"aniLeftNormal", 1.8f, 0.15f, 0.25f, WrapMode::Once},
        {"aniRightNormal", 1.8f, 0.15f, 0.25f, WrapMode::Once},
        {"aniLeftCable", 2.7f, 0.15f, 0.25f, WrapMode::Once},
        {"aniJumpNormal", 3.75f, 0.8f, 1.0f, WrapMode::Once},
        {"aniJumpSkis", 4.5f, 0.8f, 1.0f, WrapMode::Once},
        {"aniDownNormal", 3.0f, 0.6f, 0.8f, WrapMode::Once},
        {"aniRunNormal", 1.5f, 0.5f, 0.9f, WrapMode::Loop},
        {"aniJumpPower", 3.75f, 0.4f, 0.9f, WrapMode::Loop},
    };
    for (const Case& c : cases) {
        const auto& names = library.Set(c.set);
        ASSERT_FALSE(names.empty()) << c.set;
        for (const std::string& name : names) {
            const engine::AnimationClip* clip = library.Find(name);
            ASSERT_NE(clip, nullptr) << name;
            const float seconds = clip->length / c.playSpeed;
            EXPECT_GE(seconds, c.lowSeconds) << name;
            EXPECT_LE(seconds, c.highSeconds) << name;
            EXPECT_EQ(clip->wrap, c.wrap) << name;
        }
    }
}

TEST(ShippedClips, SneakerRunsRingBothFeet) {
    const ClipLibrary library = Shipped();
    const engine::AnimationClip* clip = library.Find(library.Set("aniRunSneaker").at(0));
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].name, "PlaySneakerLeft");
    EXPECT_EQ(clip->events[1].name, "PlaySneakerRight");
    EXPECT_LT(clip->events[0].time, clip->events[1].time);
}

TEST(ClipLibrary, RefusesBadClipsNamingTheClipAndTheField) {
    struct Case {
        const char* json;
        const char* mustMention;
    };
    const Case cases[] = {
        {R"({"clips": {"Jump": {"length": 0}}})", "\"Jump\": \"length\""},
        {R"({"clips": {"Jump": {"length": 1, "wrap": "pingpong"}}})", "\"pingpong\"; use \"once\", \"loop\" or \"clamp\""},
        {R"({"clips": {"Jump": {"length": 1, "speed": -2}}})", "\"speed\""},
        {R"({"clips": {"Jump": {"length": 1, "events": [{"time": 2, "name": "Land"}]}}})", "\"Land\""},
        {R"({"clips": {"Jump": {"length": 1}}, "sets": {"aniJump": ["Jumpp"]}})", "\"Jumpp\" is not a clip"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"clips": )", "clips: line 1, column 11: syntax error"},
        // beyond a float, a length would become infinite and every clip time with it
        {R"({"clips": {"Jump": {"length": 1e300}}})", "\"Jump\": \"length\""},
        // a value of the wrong type is refused, not thrown
        {R"({"clips": {"Jump": {"length": 1, "wrap": 3}}})", "wrong type"},
    };
    for (const Case& c : cases) {
        ClipLibrary library;
        std::string error;
        EXPECT_FALSE(library.LoadJson(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << error;
    }
}

TEST(ClipLibrary, ReadsEventsInTimeOrderAndDefaults) {
    ClipLibrary library;
    std::string error;
    ASSERT_TRUE(library.LoadJson(
        R"({"clips": {"Wave": {"length": 2, "events": [{"time": 1.5, "name": "B"}, {"time": 0.5, "name": "A"}]}}})", error))
        << error;
    const engine::AnimationClip* clip = library.Find("Wave");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrap, WrapMode::Once);
    EXPECT_FLOAT_EQ(clip->speed, 1);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].name, "A");
    EXPECT_TRUE(library.Set("unknown").empty());
}
