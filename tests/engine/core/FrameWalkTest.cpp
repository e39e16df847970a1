// The frame's step walks: only running components are walked, changes made during a walk are safe and wait for
// the next step, late orders, and Start before a component's first step.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/EngineTestUtil.h"

using engine::FramePhase;
using engine::GameObject;
using enginetest::HeadlessEngine;
using enginetest::Recorder;

namespace {

// Steps frames on a headless engine and checks which components the fixed, update and late walks
// reach, and in what order. Several tests give an Actor a hook that changes the tree in the middle
// of a walk, then read the counters or the shared call log of other recorders. Log entries have
// the form label:Call and are taken apart by CallsOf and WhoCalled. The rule behind the expected
// numbers is that a component which starts running during one step takes part from the next step
// on. A frame of 0.02 s is as long as one fixed step, so engines built with this length run each
// of the three steps once a frame.
constexpr double kOneFixedStepPerFrame = 0.02;
constexpr FramePhase kPhases[] = {FramePhase::Fixed, FramePhase::Update, FramePhase::Late};

// A recorder that runs a hook once during one of its steps.
class Actor : public engine::ComponentOf<Actor, Recorder> {
public:
    std::function<void()> duringFixed, duringUpdate, duringLate;
    // Returns the member itself, not a copy, so a test can assign a hook through the call.
    std::function<void()>& During(FramePhase phase) {
        return phase == FramePhase::Fixed ? duringFixed : phase == FramePhase::Update ? duringUpdate : duringLate;
    }
    void FixedUpdate() override {
        Recorder::FixedUpdate();
        RunOnce(duringFixed);
    }
    void Update() override {
        // The base call comes first so that this step is counted and logged before the hook
        // changes anything; an actor that destroys itself here still shows one Update.
        Recorder::Update();
        RunOnce(duringUpdate);
    }
    void LateUpdate() override {
        Recorder::LateUpdate();
        RunOnce(duringLate);
    }

private:
    static void RunOnce(std::function<void()>& hook) {
        // Calling an empty std::function throws, and a step without a hook is the usual case.
        if (!hook) return;
        // The hook is moved out and the member cleared before the call, so it is spent even if the
        // call leads back here, and the closure being run does not live in a component that it may
        // destroy. A moved-from std::function has no specified content, hence the explicit null.
        std::function<void()> once = std::move(hook);
        hook = nullptr;
        once();
    }
};

// Calls of one label, in order, with the label taken off.
std::vector<std::string> CallsOf(const std::vector<std::string>& calls, const std::string& label) {
    std::vector<std::string> out;
    // The colon is part of the match, so the label "c" does not pick up entries of "c2". For
    // "new:Start" and the label "new", the text from index 4 on is kept: "Start".
    for (const std::string& c : calls)
        if (c.starts_with(label + ":")) out.push_back(c.substr(label.size() + 1));
    return out;
}

// Labels of the components that made one call, in order.
std::vector<std::string> WhoCalled(const std::vector<std::string>& calls, const std::string& call) {
    std::vector<std::string> out;
    // The colon keeps "Update" from matching "a:LateUpdate". For "a:Update" the kept length is 8 -
    // 6 - 1 = 1, which leaves "a".
    for (const std::string& c : calls)
        if (c.ends_with(":" + call)) out.push_back(c.substr(0, c.size() - call.size() - 1));
    return out;
}

// The component keeps a pointer to calls, so the vector must outlive it; tests declare the log
// before the engine for that reason.
template <class T>
T* AddLabelled(GameObject* object, std::vector<std::string>& calls, const std::string& label) {
    // added while the object is hidden, so that the log sees Awake
    const bool active = object->activeSelf();
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    component->calls = &calls;
    component->label = label;
    // Puts back the former flag instead of always showing the object. If it was active, Awake and
    // OnEnable run here, with the log already attached.
    object->SetActive(active);
    return component;
}

TEST(FrameWalk, HiddenObjectsCostNoWalk) {
    HeadlessEngine e(kOneFixedStepPerFrame);
    auto* runner = e->CreateObject("Runner")->AddComponent<Recorder>();
    GameObject* pool = e->CreateObject("Pool");
    for (int i = 0; i < 50; ++i) e->CreateObject("Chunk", pool)->AddComponent<Recorder>();
    GameObject* closet = e->CreateObject("Closet");
    closet->SetActive(false);  // never shown: its pages never wake
    for (int i = 0; i < 50; ++i) e->CreateObject("Page", closet)->AddComponent<Recorder>();
    e->StepFrame();
    // The runner and the 50 chunks make 51; the 50 pages exist but are not walked.
    for (FramePhase phase : kPhases) EXPECT_EQ(e->tree().lastWalkLength(phase), 51u);

    pool->SetActive(false);  // woken and started, then pooled
    e->StepFrames(2);
    for (FramePhase phase : kPhases) {
        EXPECT_EQ(e->tree().lastWalkLength(phase), 1u);
        EXPECT_EQ(e->tree().runningCount(phase), 1u);
    }
    // One frame before the pool was hidden and two after it: hiding others takes nothing from the
    // runner.
    EXPECT_EQ(runner->updates, 3);
    // Hidden components still count as existing: 1 runner, 50 chunks and 50 pages.
    EXPECT_EQ(e->tree().componentCount(), 101u);
}

// Which steps a component takes part in follows from the steps its class overrides.
class UpdateOnly : public engine::ComponentOf<UpdateOnly> {
public:
    // An empty body is enough: overriding the method is what puts the component on the update
    // list, whatever the override does.
    void Update() override {}
};
class PrivateLate : public engine::ComponentOf<PrivateLate> {
public:
    int lates = 0;

private:
    // A private override cannot be named from outside the class, yet it must be noticed and called
    // like a public one.
    void LateUpdate() override { ++lates; }
};
class NoSteps : public engine::ComponentOf<NoSteps> {
public:
    bool started = false;
    // Start is not one of the walked steps, so it must still run for a component that is on none
    // of the step lists.
    void Start() override { started = true; }
};

TEST(FrameWalk, StepListsHoldTheStepsAClassOverrides) {
    HeadlessEngine e;
    GameObject* o = e->CreateObject("O");
    o->AddComponent<UpdateOnly>();
    auto* late = o->AddComponent<PrivateLate>();
    auto* none = o->AddComponent<NoSteps>();
    e->StepFrame();
    EXPECT_EQ(e->tree().runningCount(FramePhase::Fixed), 0u);
    EXPECT_EQ(e->tree().runningCount(FramePhase::Update), 1u);
    EXPECT_EQ(e->tree().runningCount(FramePhase::Late), 1u);
    EXPECT_EQ(late->lates, 1);
    EXPECT_TRUE(none->started);

    e->Instantiate(*o);  // copies take part in the same steps as their originals
    e->StepFrame();
    EXPECT_EQ(e->tree().runningCount(FramePhase::Update), 2u);
    EXPECT_EQ(e->tree().runningCount(FramePhase::Late), 2u);
    // This is the original's own counter, one call for each of the two frames; calls made on the
    // copy do not show here.
    EXPECT_EQ(late->lates, 2);
}

// The expected calls are those of the steps that come after the one the joiner appeared in: shown
// during Fixed it gets 0 fixed, 1 update and 1 late call, and shown during Late it gets none until
// the next frame.
struct JoinCase {
    FramePhase shownDuring;
    bool byEnabling;  // the component is enabled, else its object is shown
    int fixed, updates, lates;  // the joiner's calls in the frame it joins
};

TEST(FrameWalk, OneShownDuringAStepJoinsAtTheNextStep) {
    for (JoinCase c : {JoinCase{FramePhase::Fixed, false, 0, 1, 1}, JoinCase{FramePhase::Update, false, 0, 0, 1},
                       JoinCase{FramePhase::Late, false, 0, 0, 0}, JoinCase{FramePhase::Fixed, true, 0, 1, 1},
                       JoinCase{FramePhase::Update, true, 0, 0, 1}, JoinCase{FramePhase::Late, true, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(c.shownDuring) << " enabling " << c.byEnabling);
        HeadlessEngine e(kOneFixedStepPerFrame);
        auto* actor = e->CreateObject("Actor")->AddComponent<Actor>();
        // attached after the actor, so it would be reached later in the same walk if it joined it
        auto* joiner = e->CreateObject("Joiner")->AddComponent<Recorder>();
        // This frame gets the joiner past its Awake and Start, so the case is about rejoining the
        // walks and not about a first start.
        e->StepFrame();
        if (c.byEnabling) joiner->SetEnabled(false);
        else joiner->gameObject().SetActive(false);
        e->StepFrame();
        // Clears what the first frame counted, so the numbers below belong to the joining frame
        // alone.
        joiner->fixedUpdates = joiner->updates = joiner->lateUpdates = 0;
        actor->During(c.shownDuring) = [&] {
            if (c.byEnabling) joiner->SetEnabled(true);
            else joiner->gameObject().SetActive(true);
        };
        e->StepFrame();
        EXPECT_EQ(joiner->fixedUpdates, c.fixed);
        EXPECT_EQ(joiner->updates, c.updates);
        EXPECT_EQ(joiner->lateUpdates, c.lates);
        // From the next frame on the joiner is an ordinary member: each step adds exactly one
        // call.
        e->StepFrame();
        EXPECT_EQ(joiner->fixedUpdates, c.fixed + 1);
        EXPECT_EQ(joiner->updates, c.updates + 1);
        EXPECT_EQ(joiner->lateUpdates, c.lates + 1);
    }
}

// Early (attached first), then the actor and its sibling on one object, then another object.
struct Walkers {
    std::vector<std::string> calls;  // outlives the engine, which tells its components when it closes
    HeadlessEngine e{kOneFixedStepPerFrame};
    Recorder* early;
    Actor* actor;
    Recorder* sibling;
    Recorder* other;
    Walkers() {
        early = AddLabelled<Recorder>(e->CreateObject("Early"), calls, "early");
        GameObject* a = e->CreateObject("A");
        actor = AddLabelled<Actor>(a, calls, "actor");
        sibling = AddLabelled<Recorder>(a, calls, "sibling");
        other = AddLabelled<Recorder>(e->CreateObject("B"), calls, "other");
        // Takes all four through Awake, OnEnable and Start. Adding the sibling also hid and showed
        // A, which logged extra calls for the actor; clearing the log afterwards leaves only what
        // happens in the test's own frames.
        e->StepFrame();
        calls.clear();
    }
};

struct ChangeCase {
    const char* what;
    std::function<void(Walkers&)> act;  // done by the actor during its Update
    std::string victim;
    // A victim reached before the actor, or the actor itself, has already had its Update when the
    // change comes, so it shows 1; one that comes later in the walk shows 0.
    int updates, lates;  // the victim's calls in that frame
    bool keepsRunning;
};

TEST(FrameWalk, ChangesDuringAWalkAreSafe) {
    const std::vector<ChangeCase> cases = {
        {"destroy own object", [](Walkers& w) { w.e->Destroy(&w.actor->gameObject()); }, "sibling", 0, 0, false},
        {"destroy itself", [](Walkers& w) { w.e->Destroy(w.actor); }, "actor", 1, 0, false},
        {"destroy a sibling", [](Walkers& w) { w.e->Destroy(w.sibling); }, "sibling", 0, 0, false},
        {"destroy another object", [](Walkers& w) { w.e->Destroy(&w.other->gameObject()); }, "other", 0, 0, false},
        {"destroy one walked already", [](Walkers& w) { w.e->Destroy(&w.early->gameObject()); }, "early", 1, 0, false},
        {"disable another", [](Walkers& w) { w.other->SetEnabled(false); }, "other", 0, 0, false},
        {"hide another", [](Walkers& w) { w.other->gameObject().SetActive(false); }, "other", 0, 0, false},
        {"disable and enable another",
         [](Walkers& w) {
             // Off and on again within one walk is not the same as no change: the component
             // rejoins at the next step, so it misses this Update but gets this LateUpdate.
             w.other->SetEnabled(false);
             w.other->SetEnabled(true);
         },
         "other", 0, 1, true},
        {"hide and show one walked already",
         [](Walkers& w) {
             // This one had its Update before the actor's turn; coming back must not give it a
             // second one in the same walk, and LateUpdate follows as usual.
             w.early->gameObject().SetActive(false);
             w.early->gameObject().SetActive(true);
         },
         "early", 1, 1, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Walkers w;
        w.actor->duringUpdate = [&w, &c] { c.act(w); };
        w.e->StepFrame();
        // Counts over the whole log since Walkers cleared it, so the numbers after the two further
        // frames include those of the first.
        auto count = [&](const std::string& call) {
            return std::count(w.calls.begin(), w.calls.end(), c.victim + ":" + call);
        };
        EXPECT_EQ(count("Update"), c.updates);
        EXPECT_EQ(count("LateUpdate"), c.lates);
        w.e->StepFrames(2);
        EXPECT_EQ(count("Update"), c.updates + (c.keepsRunning ? 2 : 0));
        // The fixed step of the changed frame runs before the actor's Update, so even a victim
        // that is destroyed has one call; a survivor gets two more.
        EXPECT_EQ(count("FixedUpdate"), 1 + (c.keepsRunning ? 2 : 0));  // one step came before the change
    }
}

TEST(FrameWalk, ComponentAddedToADestroyedObjectNeverRuns) {
    std::vector<std::string> calls;
    HeadlessEngine e;
    GameObject* o = e->CreateObject("O");
    e->Destroy(o);
    // The object can still be reached between Destroy and the next frame, so a component can be
    // attached to it; it then counts as destroyed from the outset.
    auto* late = o->AddComponent<Recorder>();
    late->calls = &calls;
    late->label = "late";
    EXPECT_TRUE(late->IsDestroyed());
    e->StepFrames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e->tree().componentCount(), 0u);
}

TEST(FrameWalk, LateOrderRunsLowerFirstThenAttachOrder) {
    std::vector<std::string> calls;
    HeadlessEngine e;
    auto make = [&](const std::string& label, int order) {
        auto* r = AddLabelled<Recorder>(e->CreateObject(label), calls, label);
        r->SetLateOrder(order);
        return r;
    };
    Recorder* a = make("a", 0);
    make("b", 5);
    Recorder* c = make("c", -3);
    make("d", 0);
    e->StepFrame();
    // Orders are c -3, a 0, d 0, b 5; a and d tie, and a was attached first. Update takes no
    // notice of the late order.
    EXPECT_EQ(WhoCalled(calls, "LateUpdate"), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(WhoCalled(calls, "Update"), (std::vector<std::string>{"a", "b", "c", "d"}));

    calls.clear();
    // Changing the order of a component that already runs must move it: 10 puts a behind b's 5.
    a->SetLateOrder(10);
    e->Instantiate(c->gameObject())->GetComponent<Recorder>()->label = "c2";  // a copy keeps its order
    e->StepFrame();
    // Now c and c2 share -3, with the copy second because it was attached later, then d 0, b 5 and
    // a 10.
    EXPECT_EQ(WhoCalled(calls, "LateUpdate"), (std::vector<std::string>{"c", "c2", "d", "b", "a"}));
}

TEST(FrameWalk, StepsKeepAttachOrderAcrossHideAndShow) {
    std::vector<std::string> calls;
    HeadlessEngine e(kOneFixedStepPerFrame);
    std::vector<GameObject*> objects;
    for (const char* label : {"a", "b", "c"}) {
        objects.push_back(e->CreateObject(label));
        AddLabelled<Recorder>(objects.back(), calls, label);
    }
    e->StepFrame();
    objects[0]->SetActive(false);
    objects[1]->GetComponent<Recorder>()->SetEnabled(false);
    e->StepFrame();
    // Brought back in the reverse of attach order, and by two different routes. If returning
    // components were simply put at the end of the list, the walk would run c, b, a.
    objects[1]->GetComponent<Recorder>()->SetEnabled(true);
    objects[0]->SetActive(true);
    calls.clear();
    e->StepFrame();
    const std::vector<std::string> attachOrder = {"a", "b", "c"};
    EXPECT_EQ(WhoCalled(calls, "FixedUpdate"), attachOrder);
    EXPECT_EQ(WhoCalled(calls, "Update"), attachOrder);
    EXPECT_EQ(WhoCalled(calls, "LateUpdate"), attachOrder);
}

struct StartCase {
    FramePhase spawnedDuring;
    // Calls on the new component from its creation in the first frame to the end of the second.
    // Spawned during Fixed, it still gets that frame's Update and LateUpdate; spawned during Late,
    // it has no step before the second frame.
    std::vector<std::string> firstTwoFrames;
};

TEST(FrameWalk, StartRunsOnceBeforeTheFirstStep) {
    const std::vector<StartCase> cases = {
        {FramePhase::Fixed,
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {FramePhase::Update, {"Awake", "OnEnable", "Start", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {FramePhase::Late, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.spawnedDuring));
        std::vector<std::string> calls;
        HeadlessEngine e(kOneFixedStepPerFrame);
        auto* actor = e->CreateObject("Actor")->AddComponent<Actor>();
        // The hook is spent after one call, so only one New object is made although two frames are
        // stepped.
        actor->During(c.spawnedDuring) = [&] { AddLabelled<Recorder>(e->CreateObject("New"), calls, "new"); };
        e->StepFrames(2);
        EXPECT_EQ(CallsOf(calls, "new"), c.firstTwoFrames);
    }
}

}  // namespace
