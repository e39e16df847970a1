// Animator state machines: triggers, state ends, events, tweens and the unscaled clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "tests/engine/core/EngineTestUtil.h"

using engine::Animator;
using engine::AnimatorLibrary;

namespace {

// Loads state machines from JSON into an AnimatorLibrary and steps Animators that use them on a
// headless engine. Box moves mainly by triggers, with timed states that lead on by themselves;
// Count loops a single state on the unscaled clock. Receivers on the animator's own object turn
// events into effects: one hides the object, the other restores the time scale and destroys it.
// The last two tests need no engine and check only what the library refuses and that the shipped
// file loads.
const char* kControllers = R"({"animators": {
  "Box": {
    "default": "Hidden",
    "states": {
      "Hidden": {"tweens": [{"property": "alpha", "to": 0}]},
      "Opening": {"length": 0.5, "next": "Open", "events": [{"time": 0, "name": "PlayAudioShow"}],
                  "tweens": [{"property": "alpha", "from": 0, "to": 1}, {"property": "y", "from": -100, "to": 0}]},
      "Open": {},
      "Closing": {"length": 0.25, "next": "Hidden", "endEvent": "DeactiveBox",
                  "tweens": [{"property": "alpha", "to": 0}]}
    },
    "transitions": [
      {"from": "Hidden", "trigger": "TriOpen", "to": "Opening"},
      {"from": "Open", "trigger": "TriClose", "to": "Closing"},
      {"from": "Opening", "trigger": "TriClose", "to": "Closing"}
    ]
  },
  "Count": {
    "default": "Tick", "unscaledTime": true,
    "states": {"Tick": {"length": 1, "loop": true, "endEvent": "UpdateValueCount",
                        "tweens": [{"property": "scale", "from": 2, "to": 1}]}},
    "transitions": []
  }
}})";

// EXPECT rather than ASSERT, because a fatal assertion may only be used in a function that returns
// void. The loader's message is printed on failure.
AnimatorLibrary Library() {
    AnimatorLibrary library;
    std::string error;
    EXPECT_TRUE(library.LoadJson(kControllers, error)) << error;
    return library;
}

// Hides its object at the end of the closing state, as dialog boxes do.
class BoxEvents : public engine::ComponentOf<BoxEvents>, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& name) override {
        // Logged before the object is switched off, so the closing event can still be checked
        // afterwards.
        events.push_back(name);
        if (name == "DeactiveBox") gameObject().SetActive(false);
    }
};

// The resume count: shows 3, 2, 1, then gives time back and removes itself.
class CountDown : public engine::ComponentOf<CountDown>, public engine::AnimationEventReceiver {
public:
    int value = 3;
    std::vector<int> shown{3};
    void OnAnimationEvent(const std::string& name) override {
        if (name != "UpdateValueCount") return;
        // Called at the end of each pass: 3 becomes 2, then 1, and the third call reaches 0, which
        // ends the count without being shown.
        value -= 1;
        if (value < 1) {
            engine().time().timeScale = 1;
            engine().Destroy(&gameObject());
            return;
        }
        shown.push_back(value);
    }
};

// With frames of 0.05 s, Opening takes 10 frames, Closing 5 and one pass of Count 20.
struct AnimatorFixture : ::testing::Test {
    enginetest::HeadlessEngine e{0.05};
    AnimatorLibrary library = Library();
};

}  // namespace

TEST_F(AnimatorFixture, TriggersOpenAndCloseABoxThroughItsStatesAndItsEndEventHidesIt) {
    engine::GameObject* box = e->CreateObject("Box");
    auto* events = box->AddComponent<BoxEvents>();
    auto* animator = box->AddComponent<Animator>();
    animator->SetController(library.Find("Box"));
    // The default state is entered by SetController itself, before any frame. Hidden has no tween
    // on y, so the height stays at 0.
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);

    animator->SetTrigger("TriOpen");
    // This frame both takes the trigger and advances the new state: 0.05 of 0.5 s is a tenth of
    // the way, which puts y near -90.
    e->StepFrame();
    EXPECT_EQ(animator->currentStateName(), "Opening");
    EXPECT_EQ(events->events, std::vector<std::string>{"PlayAudioShow"});
    // a plain object slides by its transform; fading is left to widgets
    EXPECT_LT(box->transform().localPosition().y, -80);
    e->StepFrames(5);
    // Six frames in, counting the one that took the trigger: 0.3 of 0.5 s gives 0.6.
    EXPECT_NEAR(animator->tweenValues().alpha, 0.6f, 1e-3f);
    // Eleven frames in all, one more than Opening needs, so rounding cannot leave it unfinished.
    // Open has no tweens, yet the end values of Opening must remain.
    e->StepFrames(5);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_FLOAT_EQ(animator->tweenValues().alpha, 1);
    EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);

    animator->SetTrigger("TriClose");
    // Closing needs five frames; the sixth is again a margin for rounding.
    e->StepFrames(6);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(events->events.back(), "DeactiveBox");

    box->SetActive(true);  // shown again: starts over hidden
    EXPECT_EQ(animator->currentStateName(), "Hidden");
}

TEST_F(AnimatorFixture, ATriggerWaitsForAStateThatTakesItAndCanBeReset) {
    engine::GameObject* box = e->CreateObject("Box");
    auto* animator = box->AddComponent<Animator>();
    animator->SetController(library.Find("Box"));
    animator->SetTrigger("TriClose");  // Hidden has no way out on it
    e->StepFrames(3);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    // A trigger that no transition uses stays set over any number of frames instead of lapsing.
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));

    animator->SetTrigger("TriOpen");
    // Both triggers are set now, and Opening would accept TriClose too, but a frame takes only one
    // transition, so the box stops at Opening first.
    e->StepFrame();
    EXPECT_EQ(animator->currentStateName(), "Opening");
    e->StepFrame();  // the waiting close is taken now
    EXPECT_EQ(animator->currentStateName(), "Closing");

    // Play enters a state without a transition, which brings the box back to Hidden for the reset
    // check.
    animator->Play("Hidden");
    animator->SetTrigger("TriOpen");
    // No frame runs between set and reset, so the trigger is withdrawn before it can be taken.
    animator->ResetTrigger("TriOpen");
    e->StepFrame();
    EXPECT_EQ(animator->currentStateName(), "Hidden");
}

TEST_F(AnimatorFixture, GameTimeAnimatorsFreezeAtTimeScaleZeroWhileUnscaledOnesGoOn) {
    e->time().timeScale = 0;
    engine::GameObject* scaled = e->CreateObject("Scaled");
    auto* a = scaled->AddComponent<Animator>();
    a->SetController(library.Find("Box"));
    engine::GameObject* unscaled = e->CreateObject("Unscaled");
    auto* b = unscaled->AddComponent<Animator>();
    b->SetController(library.Find("Box"));
    // The Box controller does not ask for the unscaled clock, so it is chosen on this component;
    // both animators share one controller and still keep separate clocks.
    b->useUnscaledTime = true;

    a->SetTrigger("TriOpen");
    b->SetTrigger("TriOpen");
    // One unscaled second, twice the length of Opening; the second box then rests in Open, which
    // has no length and leaves only by a trigger.
    e->StepFrames(20);
    EXPECT_EQ(a->currentStateName(), "Opening");  // the trigger is taken, but time stands still
    EXPECT_FLOAT_EQ(a->stateTime(), 0);
    EXPECT_EQ(b->currentStateName(), "Open");
}

TEST_F(AnimatorFixture, TheResumeCountRunsOnUnscaledTimeAndGivesTimeBackAfterThreeSeconds) {
    e->time().timeScale = 0;
    engine::GameObject* number = e->CreateObject("Number");
    auto* count = number->AddComponent<CountDown>();
    auto* animator = number->AddComponent<Animator>();
    animator->SetController(library.Find("Count"));  // prefers the unscaled clock
    // The count destroys its own object, so the raw pointers above must not be used after the last
    // frame; the handle can still be asked whether the object exists.
    engine::Handle<engine::GameObject> handle(number);

    // Twenty frames end the first pass, so 2 is shown and the scale tween is back at its starting
    // value.
    e->StepFrames(20);  // 1 s
    EXPECT_EQ(count->shown, (std::vector<int>{3, 2}));
    EXPECT_FLOAT_EQ(animator->tweenValues().scale, 2);  // each number swells in again
    // 59 frames in all, or 2.95 s: the count shows 1 and time must still be stopped.
    e->StepFrames(39);
    EXPECT_EQ(e->time().timeScale, 0);
    e->StepFrame();  // 3 s
    EXPECT_EQ(e->time().timeScale, 1);
    EXPECT_FALSE(handle.IsValid());
    // Even the frame that gave time back was itself measured at scale zero, so it adds nothing.
    EXPECT_EQ(e->time().time, 0);  // no game time passed meanwhile
}

TEST(AnimatorLibrary, RefusesMachinesThatNameMissingStates) {
    struct Case {
        const char* json;
        const char* mustMention;
    };
    // One fault per entry: the default state, a next state, a transition's target and a tween
    // property the loader does not know. mustMention is the part of the message that points to the
    // culprit.
    const Case cases[] = {
        {R"({"animators": {"A": {"default": "Idle", "states": {"Open": {}}}}})", "default state \"Idle\""},
        {R"({"animators": {"A": {"default": "Open", "states": {"Open": {"length": 1, "next": "Gone"}}}}})",
         "next state \"Gone\""},
        {R"({"animators": {"A": {"default": "Open", "states": {"Open": {}},
             "transitions": [{"trigger": "TriClose", "to": "Closed"}]}}})", "unknown state \"Closed\""},
        {R"({"animators": {"A": {"default": "Open", "states": {"Open": {"tweens": [{"property": "rotation", "to": 1}]}}}}})",
         "\"rotation\""},
    };
    for (const Case& c : cases) {
        // A new library for each case, so nothing from an earlier load can affect the result.
        AnimatorLibrary library;
        std::string error;
        EXPECT_FALSE(library.LoadJson(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << error;
    }
}

TEST(AnimatorLibrary, ShippedControllersLoad) {
    AnimatorLibrary library;
    std::string error;
    // The path is built from the source folder, so the test does not depend on where it is run. A
    // failed load ends the test here, since the lookups below would have nothing to find.
    ASSERT_TRUE(library.LoadFile(std::string(RUNNER_SOURCE_DIR) + "/content/clips.json", error)) << error;
    for (const char* name : {"Dialog", "CountNumber", "PanelItemBuy", "PanelItem", "EffectPanel", "ScratchCard"})
        EXPECT_NE(library.Find(name), nullptr) << name;
    EXPECT_TRUE(library.Find("Dialog")->unscaledTime);
    EXPECT_NE(library.Find("PanelItemBuy")->FindState("PanelItemBuyShow"), nullptr);
}
