// Clip playback: wrap modes, speed, events, and the clock it runs on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "tests/engine/core/EngineTestUtil.h"

using engine::Animation;
using engine::AnimationClip;
using engine::WrapMode;

namespace {

// Drives an Animation component on a headless engine and checks its play state, clip time and
// events. EventLog sits on the same object as the player and records event names, with an optional
// hook through which a test can act from inside an event. Tests move time either with Advance,
// which takes seconds directly, or with StepFrames, which goes through the engine's clock and so
// brings in the time scale.
class EventLog : public engine::ComponentOf<EventLog>, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> events;
    std::function<void(const std::string&)> also;
    void OnAnimationEvent(const std::string& name) override {
        events.push_back(name);
        if (also) also(name);
    }
};

// Members are built in order: the engine before the hero, the hero before its components. Each
// clip lasts one second, so its time also reads as the fraction played.
struct AnimationFixture : ::testing::Test {
    enginetest::HeadlessEngine e{0.1};  // frames of 0.1 s keep the arithmetic readable
    engine::GameObject* hero = e->CreateObject("Hero");
    Animation* anim = hero->AddComponent<Animation>();
    EventLog* log = hero->AddComponent<EventLog>();

    void SetUp() override {
        anim->AddClip(AnimationClip{"Step", 1.0f, WrapMode::Once, 1.0f, {{0.0f, "Begin"}, {0.5f, "Half"}, {1.0f, "End"}}});
        anim->AddClip(AnimationClip{"Loop", 1.0f, WrapMode::Loop, 1.0f, {{0.5f, "Beat"}}});
        anim->AddClip(AnimationClip{"Hold", 1.0f, WrapMode::Clamp, 1.0f, {{1.0f, "Held"}}});
    }
};

}  // namespace

TEST_F(AnimationFixture, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        const char* clip;
        int frames;
        bool playing;
        float time;
    };
    const Case cases[] = {
        {"Step", 5, true, 0.5f},   // half way
        {"Step", 10, false, 0},    // once: stopped and rewound
        {"Loop", 13, true, 0.3f},  // loop: on its second pass
        {"Hold", 13, true, 1.0f},  // clamp: holds its last pose and keeps playing
    };
    for (const Case& c : cases) {
        // Starting over with the clip's own wrap mode keeps one case from leaking into the next.
        ASSERT_TRUE(anim->PlayFromStart(c.clip, anim->GetState(c.clip)->wrapMode, 1));
        // Thirteen steps make 1.3 s: the loop wraps to 0.3, while the clamped clip stays at 1.0.
        for (int i = 0; i < c.frames; ++i) anim->Advance(0.1f);
        EXPECT_EQ(anim->IsPlaying(), c.playing) << c.clip;
        EXPECT_NEAR(anim->GetState(c.clip)->time, c.time, 1e-4f) << c.clip;
    }
}

TEST_F(AnimationFixture, EventsFireOnceEachInOrderIncludingTheStartAndTheEnd) {
    anim->Play("Step");
    // 1.2 s, a little past the end, so rounding cannot hold back the last event and a repeated one
    // would show up.
    e->StepFrames(12);
    EXPECT_EQ(log->events, (std::vector<std::string>{"Begin", "Half", "End"}));
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, ALongFrameFiresEveryPassOfALoop) {
    anim->Play("Loop");
    // Passes the beat at 0.5, 1.5 and 2.5 s, and 0.2 s of the fourth pass remains.
    anim->Advance(3.2f);
    EXPECT_EQ(log->events.size(), 3u);
    EXPECT_NEAR(anim->GetState("Loop")->time, 0.2f, 1e-4f);
}

TEST_F(AnimationFixture, SpeedScalesClipTimeAndTheEndComesSooner) {
    anim->PlayFromStart("Step", WrapMode::Once, 2.5f);  // 1 s of clip in 0.4 s
    // Three frames reach 0.3 x 2.5 = 0.75 of the clip; the fourth reaches 1.0.
    e->StepFrames(3);
    EXPECT_TRUE(anim->IsPlaying());
    e->StepFrames(1);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, GameTimeStopsWithTheTimeScaleButTheUnscaledClockGoesOn) {
    e->time().timeScale = 0;
    anim->Play("Step");
    // Two seconds of frames, twice the clip's length, yet none of it counts as game time.
    e->StepFrames(20);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(anim->GetState("Step")->time, 0);

    // The clock is changed in the middle of play; ten frames then cover the whole clip.
    anim->useUnscaledTime = true;
    e->StepFrames(10);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(log->events.back(), "End");
}

TEST_F(AnimationFixture, ASwitchInsideAnEventStopsTheOldClipsLaterEvents) {
    // The hook runs while Advance is still working through the old clip's events, so the switch
    // has to cut that short.
    log->also = [&](const std::string& name) {
        if (name == "Half") anim->Play("Loop");
    };
    anim->Play("Step");
    anim->Advance(1.0f);  // would pass Half and End
    EXPECT_EQ(log->events, (std::vector<std::string>{"Begin", "Half"}));
    EXPECT_TRUE(anim->IsPlaying("Loop"));
    EXPECT_EQ(anim->GetState("Step")->time, 0);  // left behind: rewound
}

TEST_F(AnimationFixture, UnknownClipsAreRefusedAndLeaveThePlayerAsItWas) {
    anim->Play("Loop");
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(anim->IsPlaying("Loop"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, AClonedPlayerKeepsItsClipsAndPlaysOnItsOwn) {
    anim->Play("Loop");
    // Cloned while the loop plays, so play state shared between the two would show when the copy
    // changes clip.
    engine::GameObject* copy = e->Instantiate(*hero);
    Animation* other = copy->GetComponent<Animation>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->clipCount(), 3u);
    other->Play("Step");
    EXPECT_TRUE(anim->IsPlaying("Loop"));
    EXPECT_TRUE(other->IsPlaying("Step"));
}
