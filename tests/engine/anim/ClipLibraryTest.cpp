// The shipped clips with their poses, the refusals of bad clip files, and poses laid over clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"

using engine::ClipLibrary;
using engine::WrapMode;

namespace {

// Gives each caller a library of its own, read from the source tree that RUNNER_SOURCE_DIR names.
ClipLibrary Shipped() {
    ClipLibrary library;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT leaves with a bare return, which a function
    // returning a value cannot do. After a failed load the test is marked as failed but goes on
    // with whatever the library holds.
    EXPECT_TRUE(library.LoadFile(std::string(RUNNER_SOURCE_DIR) + "/content/clips.json", error)) << error;
    return library;
}

}  // namespace

// The time on screen is the clip's length divided by the play speed, so each row bounds the
// authored length: for aniJumpNormal, 0.8 to 1.0 seconds at 3.75 allows lengths from 3.0 to 3.75.
// The speeds are written out here, so a change to the hero's speeds has to be repeated in the
// table.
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
        // An unknown set name gives an empty list, and the loop below would then pass without
        // looking at a clip.
        ASSERT_FALSE(names.empty()) << c.set;
        for (const std::string& name : names) {
            const engine::AnimationClip* clip = library.Find(name);
            ASSERT_NE(clip, nullptr) << name;
            // The clip's own speed field takes no part. A lane change of length 0.36 gives 0.36 /
            // 1.8 = 0.2 seconds, inside 0.15 to 0.25.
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
    // ASSERT, because the lines below index both events and must not run on a shorter list.
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].name, "PlaySneakerLeft");
    EXPECT_EQ(clip->events[1].name, "PlaySneakerRight");
    // Strictly less, so two steps rung at the same moment fail as well.
    EXPECT_LT(clip->events[0].time, clip->events[1].time);
}

TEST(ClipLibrary, RefusesBadClipsNamingTheClipAndTheField) {
    struct Case {
        const char* json;
        const char* mustMention;
    };
    // Each row pairs a bad file with a piece of text its error must contain. The event row places
    // "Land" at 2 in a clip of length 1, past its end. The cut-off row holds ten characters, so
    // its syntax error is reported at column 11, one past the last.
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
        {R"({"clips": {"Jump": {"length": 1, "pose": "tuck"}}})", "\"pose\" \"tuck\" is not a pose"},
        {R"({"poses": {"tuck": {"keys": []}}})", "pose \"tuck\": expected"},
        {R"({"poses": {"tuck": {"keys": [{"t": 1.5, "lHip": 3}]}}})", "fraction of the clip"},
        {R"({"poses": {"tuck": {"keys": [{"t": 0, "lHip": "up"}]}}})", "channel \"lHip\" must be a number"},
    };
    for (const Case& c : cases) {
        // A fresh library for each row, so nothing read from an earlier one can affect the result.
        ClipLibrary library;
        std::string error;
        EXPECT_FALSE(library.LoadJson(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << error;
    }
}

// The events are written as B at 1.5, then A at 0.5. With the size known to be 2, finding A first
// is enough to show that they were sorted by time.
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

TEST(ClipLibrary, APoseIsLaidOverEachClipsLengthAndSampledByFraction) {
    ClipLibrary library;
    std::string error;
    // lHip goes from 0 to 40 and back. The middle key leaves y out, so y has keys only at 0 and 1,
    // and a sample between them must not fall to a default at 0.5.
    ASSERT_TRUE(library.LoadJson(R"({"poses": {"swing": {"keys": [{"t": 0, "lHip": 0, "y": 1}, {"t": 0.5, "lHip": 40},
                                    {"t": 1, "lHip": 0, "y": 1}]}},
                                    "clips": {"Short": {"length": 0.5, "pose": "swing"},
                                              "Long": {"length": 4, "wrap": "loop", "pose": "swing"},
                                              "Still": {"length": 1}}})",
                                 error))
        << error;
    // The two lengths tell fractions from seconds: 0.5 read as seconds would be the end of Short,
    // where lHip is 0, while halfway through either clip it is 40.
    for (const char* name : {"Short", "Long"}) {
        engine::AnimationState state;
        const engine::AnimationClip* clip = library.Find(name);
        state.length = clip->length;
        state.channels = clip->channels;
        // Neither channel reaches -1, so an output that was not written cannot pass for a sample.
        float hip = -1, y = -1;
        ASSERT_TRUE(state.SampleChannel("lHip", 0.5f, hip)) << name;
        EXPECT_FLOAT_EQ(hip, 40.0f) << name;
        ASSERT_TRUE(state.SampleChannel("y", 0.25f, y));
        EXPECT_FLOAT_EQ(y, 1.0f) << "a channel keyed at both ends holds between them";
        EXPECT_FALSE(state.SampleChannel("rArm", 0.5f, hip)) << "a channel the pose never sets";
    }
    EXPECT_EQ(library.Find("Still")->channels, nullptr);
}

TEST(ShippedClips, EveryClipPosesItsFigureAndNoneStandsFrozen) {
    const ClipLibrary library = Shipped();
    for (const auto& [name, clip] : library.clips()) {
        ASSERT_NE(clip.channels, nullptr) << name << " has no pose";
        engine::AnimationState state;
        state.length = clip.length;
        state.channels = clip.channels;
        // the widest swing of any channel over the clip: degrees for angles, units for places and scales
        float motion = 0.0f;
        for (const auto& [channel, curve] : *clip.channels) {
            // The bounds start far outside the range of real values, so the first sample replaces
            // both.
            float low = 1e9f, high = -1e9f;
            // Seventeen samples, a sixteenth of the clip apart, with both ends included.
            for (int i = 0; i <= 16; ++i) {
                float v = 0;
                state.SampleChannel(channel, static_cast<float>(i) / 16.0f, v);
                low = std::min(low, v);
                high = std::max(high, v);
            }
            // Channels not named here count as angles, so a new place or scale channel has to be
            // added to this list, or its swing is divided by 100.
            const bool angle = channel != "y" && channel != "x" && channel != "z" && channel != "squash" &&
                               channel != "spread";
            // Dividing degrees by 100 lets one limit serve both kinds: 0.02 stands for a turn of 2
            // degrees or a move of 0.02 units. One channel that moves enough is enough for the
            // clip.
            motion = std::max(motion, angle ? (high - low) / 100.0f : high - low);
        }
        EXPECT_GE(motion, 0.02f) << name << " barely moves";
    }
}

TEST(ShippedClips, EachActionOfTheHeroLooksUnlikeItsRunLoop) {
    const ClipLibrary library = Shipped();
    auto sample = [&](const std::string& name, float u, const char* channel) {
        const engine::AnimationClip* clip = library.Find(name);
        engine::AnimationState state;
        state.length = clip->length;
        state.channels = clip->channels;
        float v = 0;
        state.SampleChannel(channel, u, v);
        return v;
    };
    // the largest difference of the body's turn and the limbs' swings over the clip, in degrees
    auto apart = [&](const std::string& a, const std::string& b) {
        float most = 0;
        for (const char* channel : {"pitch", "yaw", "roll", "lHip", "rHip", "lArm", "rArm", "lSpread", "rSpread"})
            for (int i = 0; i <= 8; ++i) {
                const float u = static_cast<float>(i) / 8.0f;
                most = std::max(most, std::abs(sample(a, u, channel) - sample(b, u, channel)));
            }
        return most;
    };
    // The first clip of the normal run set is the yardstick for all the sets below.
    const std::string run = library.Set("aniRunNormal").at(0);
    for (const char* set : {"aniRunMagnet", "aniRunSkis", "aniRunCable", "aniRunBoat", "aniRunRocket", "aniRunJetBall",
                            "aniJumpNormal", "aniJumpSkis", "aniLeftNormal", "aniRightNormal", "aniDownNormal",
                            "aniDownSkis", "aniFallNormal", "aniCallSkis", "aniDriver", "aniStumble", "aniDieFront",
                            "aniDieBack", "aniDieBackScene", "aniDieCatch", "aniIdleMenu", "aniFlyCamSway"})
        for (const std::string& name : library.Set(set)) EXPECT_GE(apart(name, run), 20.0f) << name;
    // the two sides of a lane change lean opposite ways
    EXPECT_LT(sample("LeftNormal", 0.5f, "roll") * sample("RightNormal", 0.5f, "roll"), 0.0f);
}
