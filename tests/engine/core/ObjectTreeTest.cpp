// The object tree: active flags, lookup order, cloning with remapped references, destruction and handles.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/core/EngineTestUtil.h"

using engine::GameObject;
using engine::Handle;
using enginetest::HeadlessEngine;
using enginetest::Recorder;

namespace {

// Builds small trees of objects on a headless engine and checks what showing, hiding, copying,
// destroying and reparenting do to them. Recorder components supply counters and a call log, and
// handles show whether an object still exists. Pointer holds two handles so that the cloning test
// can see where a copy's references lead. Frames last 1/60 s by default here, which is shorter
// than a fixed step, so a single frame brings Update and LateUpdate but no FixedUpdate.
class Pointer : public engine::ComponentOf<Pointer> {
public:
    Handle<GameObject> target;
    Handle<Recorder> recorder;
    // A copied component starts with the original's handles. Each handle has to be passed to the
    // map, or the copy would go on pointing into the object it was made from.
    void RemapReferences(const engine::ReferenceMap& map) override {
        map.Remap(target);
        map.Remap(recorder);
    }
};

TEST(ObjectTree, InactiveAncestorStopsCallsAndHidesFromFind) {
    HeadlessEngine e;
    GameObject* root = e->CreateObject("Root");
    GameObject* child = e->CreateObject("Child", root);
    auto* rec = child->AddComponent<Recorder>();
    e->StepFrame();
    EXPECT_EQ(rec->updates, 1);
    EXPECT_EQ(rec->fixedUpdates, 0);  // 1/60 s is less than one 0.02 s step

    root->SetActive(false);
    // Each object keeps its own flag. Hiding the root changes only the child's combined state, so
    // showing the root again brings the child back without touching it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(e->tree().Find("Child"), nullptr);
    e->StepFrames(5);
    EXPECT_EQ(rec->updates, 1);

    root->SetActive(true);
    EXPECT_EQ(e->tree().Find("Child"), child);
    e->StepFrame();
    EXPECT_EQ(rec->updates, 2);
}

TEST(ObjectTree, LifecycleOrderAcrossActivation) {
    HeadlessEngine e;
    std::vector<std::string> calls;
    GameObject* o = e->CreateObject("O");
    o->SetActive(false);
    auto* rec = o->AddComponent<Recorder>();
    rec->calls = &calls;
    rec->label = "r";
    EXPECT_TRUE(calls.empty());  // an inactive object wakes when first shown
    o->SetActive(true);
    e->StepFrame();
    o->SetActive(false);
    // No frame is stepped after this, so OnDestroy has to come within the call. OnDisable was
    // already logged when the object was hidden and must not come twice.
    e->Destroy(o);
    std::vector<std::string> expected = {"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:OnDisable",
                                         "r:OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST(ObjectTree, StartWaitsUntilActiveAndEnabledAndRunsOnce) {
    std::vector<std::string> calls;  // outlives the engine, which tells its components when it closes
    HeadlessEngine e;
    GameObject* o = e->CreateObject("O");
    auto* rec = o->AddComponent<Recorder>();
    // The object is visible, so Awake has run before the log is attached; only the later calls can
    // be counted.
    rec->calls = &calls;
    rec->label = "r";
    o->SetActive(false);  // woken, then hidden before its first step
    e->StepFrames(3);
    auto* disabled = o->AddComponent<Recorder>();
    disabled->calls = &calls;
    disabled->label = "d";
    disabled->SetEnabled(false);
    o->SetActive(true);
    e->StepFrame();
    disabled->SetEnabled(true);
    // Hiding and showing once more after r has started must not bring a second Start.
    o->SetActive(false);
    o->SetActive(true);
    e->StepFrame();
    auto count = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    EXPECT_EQ(count("r:Start"), 1);
    EXPECT_EQ(count("d:Start"), 1);
    // r runs in both frames stepped while the object is shown; d is disabled during the first of
    // them and runs only in the second.
    EXPECT_EQ(count("r:Update"), 2);
    EXPECT_EQ(count("d:Update"), 1);
}

TEST(ObjectTree, FindOrderIsDepthFirstInChildOrder) {
    HeadlessEngine e;
    GameObject* root = e->CreateObject("Root");
    GameObject* a = e->CreateObject("A", root);
    GameObject* deep = e->CreateObject("X", e->CreateObject("A1", a));
    GameObject* b = e->CreateObject("B", root);
    GameObject* shallowLater = e->CreateObject("X", b);
    // The X under A lies deeper, but A's whole branch is searched before B, so it is found ahead
    // of the X directly under B.
    EXPECT_EQ(root->FindDescendant("X"), deep);
    // FindChild looks only at direct children, and both X objects are further down.
    EXPECT_EQ(root->FindChild("X"), nullptr);
    EXPECT_EQ(b->FindChild("X"), shallowLater);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(b->siblingIndex(), 1u);
}

TEST(ObjectTree, CloneCopiesComponentsAndRemapsInsideReferences) {
    HeadlessEngine e;
    GameObject* outside = e->CreateObject("Outside");
    GameObject* tpl = e->CreateObject("Template");
    tpl->SetTag("Barrier");
    tpl->SetLayer(3);
    GameObject* part = e->CreateObject("Part", tpl);
    part->transform().SetLocalPosition({1, 2, 3});
    auto* rec = part->AddComponent<Recorder>();
    auto* inner = tpl->AddComponent<Pointer>();
    // Both of inner's references lead into the subtree being copied, so the copy must refer to its
    // own Part and that part's Recorder.
    inner->target = part;
    inner->recorder = rec;
    auto* outer = part->AddComponent<Pointer>();
    outer->target = outside;

    GameObject* copy = e->Instantiate(*tpl);
    ASSERT_NE(copy, tpl);
    EXPECT_EQ(copy->tag(), "Barrier");
    EXPECT_EQ(copy->layer(), 3);
    GameObject* copyPart = copy->FindChild("Part");
    ASSERT_NE(copyPart, nullptr);
    EXPECT_EQ(copyPart->transform().localPosition(), glm::vec3(1, 2, 3));
    auto* copyInner = copy->GetComponent<Pointer>();
    EXPECT_EQ(copyInner->target.Get(), copyPart);
    EXPECT_EQ(copyInner->recorder.Get(), copyPart->GetComponent<Recorder>());
    EXPECT_EQ(copyPart->GetComponent<Pointer>()->target.Get(), outside);  // outside the subtree: kept
}

TEST(ObjectTree, DestroyDuringIterationIsSafeAndHandlesGoEmpty) {
    HeadlessEngine e;
    class Killer : public engine::ComponentOf<Killer> {
    public:
        std::vector<GameObject*> victims;
        void Update() override {
            // The victims are attached after the killer, so they are destroyed while still waiting
            // for their turn in this very walk. The raw pointers are used only once, because the
            // killer destroys itself in the same Update.
            for (GameObject* v : victims) engine().Destroy(v);
            engine().Destroy(&gameObject());
        }
    };
    std::vector<Recorder*> recs;
    std::vector<Handle<GameObject>> handles;
    auto* killer = e->CreateObject("K")->AddComponent<Killer>();
    for (int i = 0; i < 5; ++i) {
        GameObject* o = e->CreateObject("V" + std::to_string(i));
        recs.push_back(o->AddComponent<Recorder>());
        killer->victims.push_back(o);
        handles.emplace_back(o);
    }
    Handle<Killer> killerHandle(killer);
    e->StepFrame();
    for (auto& h : handles) EXPECT_FALSE(h);
    EXPECT_FALSE(killerHandle);
    EXPECT_TRUE(e->tree().roots().empty());
    e->StepFrame();
    EXPECT_EQ(e->tree().componentCount(), 0u);
}

TEST(ObjectTree, DelayedDestroyAndPersistentObjectsAcrossSceneLoad) {
    HeadlessEngine e;
    e->RegisterScene("MainGame", [](engine::Engine& en) { en.CreateObject("Fresh"); });
    GameObject* keep = e->CreateObject("Pool");
    e->DontDestroyOnLoad(keep);
    Handle<GameObject> temp(e->CreateObject("Temp"));
    GameObject* later = e->CreateObject("Later");
    Handle<GameObject> laterHandle(later);
    // At 1/60 s a frame, 20 frames make about 0.33 s, before the delay is over, and 35 make about
    // 0.58 s, after it.
    e->Destroy(later, 0.5f);
    e->StepFrames(20);
    EXPECT_TRUE(laterHandle);
    e->StepFrames(15);
    EXPECT_FALSE(laterHandle);

    EXPECT_TRUE(e->LoadScene("MainGame"));
    // An unknown name is refused, and the refusal leaves the load requested just before in force,
    // as the checks after the next frame show.
    EXPECT_FALSE(e->LoadScene("NoSuchScene"));
    e->StepFrame();
    EXPECT_EQ(e->activeScene(), "MainGame");
    EXPECT_FALSE(temp);
    EXPECT_NE(e->tree().Find("Pool"), nullptr);
    EXPECT_NE(e->tree().Find("Fresh"), nullptr);
}

TEST(ObjectTree, ReparentKeepsWorldPose) {
    HeadlessEngine e;
    GameObject* parent = e->CreateObject("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    GameObject* child = e->CreateObject("C");
    child->transform().SetLocalPosition({0, 0, 5});
    // With true, the local position is worked out anew to keep the world pose. If the local (0, 0,
    // 5) were kept, the parent at x 10 with its 90 degrees of yaw would put the child at (15, 0,
    // 0).
    child->SetParent(parent, true);
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    // +90 degrees of yaw turns forward (z) into right (x)
    glm::vec3 f = parent->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(parent->transform().eulerAngles().y, 90, 1e-3);
    parent->transform().SetLocalEulerAngles({0, -90, 0});
    // Angles need not read back as they were set: -90 returns as 270, which is the same turn.
    EXPECT_NEAR(parent->transform().eulerAngles().y, 270, 1e-3);
}

}  // namespace
