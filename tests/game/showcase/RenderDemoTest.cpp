// The render demo headless: its meshes are all there, the track streams and wraps, keys and swipes steer.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "game/showcase/RenderDemo.h"

using engine::InputEvent;
using engine::Key;

namespace {

// Loads the render demo in a headless engine and looks at it from outside: what a draw list
// collects, how the segments move, and where input puts the runner. SetUp adds the RenderWorld,
// registers and loads the scene, then steps one frame, so each test finds the objects in place.
// Input is queued on the backend and takes effect as frames are stepped.
class RenderDemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<engine::HeadlessBackend>();
        // Kept before the move: the engine owns the backend from then on, and this plain pointer
        // is just for injecting input.
        backend = b.get();
        engine = std::make_unique<engine::Engine>(std::move(b));
        world = &engine->AddSystem<engine::RenderWorld>(*engine);
        engine->RegisterScene(RenderDemo::kSceneName, &RenderDemo::Build);
        engine->LoadScene(RenderDemo::kSceneName);
        engine->StepFrame();
    }
    float RunnerX() { return engine->tree().Find("Runner")->transform().position().x; }

    engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    engine::RenderWorld* world = nullptr;
};

TEST_F(RenderDemoScene, AboutTwoThousandMeshesInViewWithFogSkyAndBend) {
    engine::Camera* camera = world->cameras().First();
    ASSERT_NE(camera, nullptr);
    engine::DrawList list;
    list.Build(*world, *camera, {540, 960});
    EXPECT_GT(list.visibleRenderers(), 1700u);
    EXPECT_LT(list.opaque().size(), 80u) << "shared materials keep the draws few";
    EXPECT_TRUE(world->fog().enabled);
    EXPECT_TRUE(world->settings().sky.IsValid());
    EXPECT_NE(world->curve().bendY, 0.0f);
    const float rotation = world->settings().sky->GetFloat("_Rotation");
    engine->StepFrames(30);
    EXPECT_GT(world->settings().sky->GetFloat("_Rotation"), rotation);
}

TEST_F(RenderDemoScene, SegmentsStreamTowardTheRunnerAndWrapToTheFarEnd) {
    engine::GameObject* first = engine->tree().Find("Segment0");
    ASSERT_NE(first, nullptr);
    const float z0 = first->transform().position().z;
    engine->StepFrames(60);
    // One second brings it about 14 units nearer. A wrap within that second would put it farther
    // away and fail the check.
    EXPECT_LT(first->transform().position().z, z0);
    engine->StepFrames(600);  // 10 s at 14 units/s: well past one lap of the 200 units
    const float z = first->transform().position().z;
    // The range spans kSegments lengths, one full lap: from two segments behind the origin up to,
    // but not including, kSegments - 2 ahead.
    EXPECT_GE(z, -2.0f * RenderDemo::kSegmentLength);
    EXPECT_LT(z, RenderDemo::kSegmentLength * (RenderDemo::kSegments - 2));
}

TEST_F(RenderDemoScene, KeysAndSwipesChangeLanesAndBackQuits) {
    backend->Inject(InputEvent::KeyDown(Key::Left));
    engine->StepFrames(30);
    EXPECT_NEAR(RunnerX(), -2.5f, 0.05f);
    backend->Inject(InputEvent::KeyDown(Key::A));  // already in the leftmost lane
    engine->StepFrames(30);
    EXPECT_NEAR(RunnerX(), -2.5f, 0.05f);

    backend->Inject(InputEvent::PointerDown({100, 400}));
    backend->InjectLater(1, InputEvent::PointerMove({200, 410}));
    // The drag goes on for another 200 pixels; if that counted as a second swipe, the runner would
    // end up to the right of 0.
    backend->InjectLater(2, InputEvent::PointerMove({400, 410}));  // one swipe, one lane
    backend->InjectLater(3, InputEvent::PointerUp({400, 410}));
    engine->StepFrames(40);
    EXPECT_NEAR(RunnerX(), 0.0f, 0.05f);

    // Still false here, so it is Escape that asks to quit and not the earlier keys or the swipe.
    EXPECT_FALSE(engine->quitRequested());
    backend->Inject(InputEvent::KeyDown(Key::Escape));
    engine->StepFrame();
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
