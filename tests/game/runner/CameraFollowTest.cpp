// The follow camera: its start at every run, the follow step's factor and roof damping, and the parked shot.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/runner/CameraController.h"
#include "tests/support/GameFixture.h"

namespace {

// Builds the smallest scene the camera needs and leaves it just after the start of a run. The hero
// is in Modules::mainCharacter before the camera component is added, and RunStarted goes out last,
// once there is a camera to hear it.
struct CameraScene : gametest::HeadlessGame {
    engine::GameObject* hero = nullptr;
    CameraController* camera = nullptr;

    CameraScene() {
        hero = engine->CreateObject("Hero");
        Modules::mainCharacter = hero;
        camera = engine->CreateObject("MainCamera")->AddComponent<CameraController>();
        Modules::statusGame = StatusGame::play;
        engine->events().Publish(RunStarted{});
    }
    glm::vec3 At() const { return camera->transform().position(); }
};

}  // namespace

// The factor is frame time over delay, capped at 1: (1/60) / 0.25 gives 0.0667, while a delay of
// 0.001 would give 16.7 and is cut to 1. Zero and negative delays also give 1, so neither a
// division by zero nor a negative step reaches the camera.
TEST(CameraFollow, TheFollowFactorIsClampedAndWholeForADelayOfNoneOrLess) {
    struct Case {
        float delay, factor;
    };
    for (const Case c : {Case{0.25f, 0.0666667f}, Case{0.1f, 0.1666667f}, Case{0.0f, 1.0f}, Case{-0.3f, 1.0f},
                         Case{0.001f, 1.0f}, Case{100.0f, 0.0001667f}})
        EXPECT_NEAR(CameraController::FollowFactor(1.0f / 60.0f, c.delay), c.factor, 1e-6f) << c.delay;
}

TEST(CameraFollow, ARunStartsAtTheStartShotAndFollowsWithTheStartOffset) {
    CameraScene s;
    EXPECT_EQ(s.At(), s.camera->originPoint);
    EXPECT_TRUE(s.camera->mesStartFollow) << "a camera without an intro follows at once";
    EXPECT_EQ(s.camera->deltaPoint, s.camera->originPoint);
    EXPECT_EQ(s.camera->deltaAngle, s.camera->originAngle);
    s.hero->transform().SetPosition({5, 0, 0});
    s.engine->StepFrames(120);
    EXPECT_NEAR(s.At().x, 5.0f, 0.01f);
    EXPECT_NEAR(s.At().y, s.camera->originPoint.y, 0.01f);
    // a delay of none or less snaps in one frame instead of flinging the camera away
    s.camera->SetTimeFollow(-2.0f);
    s.hero->transform().SetPosition({-5, 2, 0});
    s.engine->StepFrame();
    EXPECT_NEAR(s.At().x, -5.0f, 1e-4f);
    // The hero's height is added to the start offset, so a hero at y 2 lifts the camera by 2 in
    // the open.
    EXPECT_NEAR(s.At().y, s.camera->originPoint.y + 2.0f, 1e-4f);
}

TEST(CameraFollow, TheIntroHoldsTheFollowUntilItsLastState) {
    gametest::HeadlessGame game;
    Modules::mainCharacter = game.engine->CreateObject("Hero");
    engine::GameObject* object = game.engine->CreateObject("MainCamera");
    auto intro = std::make_shared<engine::AnimatorController>();
    intro->defaultState = "CameraMenu";
    // The first state lasts 0.5 s, which is 30 frames. The check after 12 frames falls inside it
    // and the one after 42 frames falls past it, in the state that releases the follow.
    intro->states = {{.name = "CameraMenu", .length = 0.5f, .next = CameraController::kIntroDoneState},
                     {.name = CameraController::kIntroDoneState}};
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(intro);
    auto* camera = object->AddComponent<CameraController>();
    game.engine->events().Publish(RunStarted{});
    game.engine->StepFrames(12);
    EXPECT_FALSE(camera->mesStartFollow);
    game.engine->StepFrames(30);
    EXPECT_TRUE(camera->mesStartFollow);
    EXPECT_FALSE(animator->enabled()) << "the intro's animator no longer drives the camera";
}

// Under a roof the offset shrinks by (heroY + 1) / 3.5. At height 3.5 that is 1.286, leaving
// 5.114, and on the ground 0.286, leaving 6.114, so a climb of 3.5 lifts the camera by only 2.5.
// At height 20 nothing is taken off.
TEST(CameraFollow, UnderARoofTheCameraRisesOnlyPartOfTheHerosHeight) {
    struct Case {
        const char* what;
        bool underRoof;
        bool flight;
        float heroY, offsetY;
    };
    const Case cases[] = {
        {"open sky", false, false, 3.5f, 6.4f},
        {"under a roof", true, false, 3.5f, 6.4f - 4.5f / 3.5f},
        {"under a roof, on the ground", true, false, 0.0f, 6.4f - 1.0f / 3.5f},
        {"under a roof, far above the base", true, false, 20.0f, 6.4f},
        {"a flight", true, true, 3.5f, 6.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraScene s;
        // A forbidden hoverbike is what the camera reads as a roof. The rocket flag overrides it,
        // as the last case shows.
        Modules::allowUseHoverbike = !c.underRoof;
        Modules::useRocket = c.flight;
        s.hero->transform().SetPosition({0, c.heroY, 0});
        EXPECT_NEAR(s.camera->FollowOffset(c.heroY).y, c.offsetY, 1e-4f);
    }
}

TEST(CameraFollow, TheParkedShotHoldsThenFollowsAgainWithItsDelay) {
    CameraScene s;
    s.camera->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1.0f, 1.0f);
    // The hero moves aside during the hold, so an x still at 0 proves that the parked camera
    // ignores him.
    s.hero->transform().SetPosition({5, 0, 0});
    s.engine->StepFrames(30);
    EXPECT_NEAR(s.At().x, 0.0f, 1e-4f);
    EXPECT_NEAR(s.At().y, 19.5f, 1e-4f);
    EXPECT_FALSE(s.camera->allowFollow);
    // The hold of 1 s ends at frame 60, so by frame 70 the camera has followed for about ten
    // frames. With a delay of 1 s each covers 1/60 of the gap, which is why the height is still
    // well above 10.
    s.engine->StepFrames(40);
    EXPECT_TRUE(s.camera->allowFollow);
    EXPECT_FLOAT_EQ(s.camera->timeFollow, 1.0f);
    EXPECT_LT(s.At().y, 19.5f) << "following again, slowly";
    EXPECT_GT(s.At().y, 10.0f);
    // a new run puts it back at the start shot with the configured delay
    s.engine->events().Publish(RunStarted{});
    EXPECT_EQ(s.At(), s.camera->originPoint);
    EXPECT_FLOAT_EQ(s.camera->timeFollow, s.camera->originTimeFollow);
}
