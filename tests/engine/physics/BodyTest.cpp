// Rigid bodies: gravity, velocities, kinematic motion, frozen rotation, sleep, and positions set by game code.
#include "PhysicsTestUtil.h"

namespace physicstest {
namespace {

using engine::GameObject;

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, GravityAndVelocities) {
    GameObject* falling = Box("falling", {0, 100, 0});
    engine::RigidBody* fall = Body(falling);
    GameObject* floating = Box("floating", {10, 100, 0});
    engine::RigidBody* glide = Body(floating, {.useGravity = false});
    glide->SetVelocity({2, 0, 0});
    Steps(50);
    EXPECT_NEAR(fall->velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(falling->transform().position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(glide->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(floating->transform().position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(floating->transform().position().y, 100.0f, 1e-4f);
    glide->AddVelocityChange({0, 3, 0});
    EXPECT_NEAR(glide->velocity().y, 3.0f, 1e-4f);
    EXPECT_NEAR(glide->velocity().x, 2.0f, 1e-4f);
    glide->SetUseGravity(true);
    Steps(50);
    EXPECT_NEAR(glide->velocity().y, 3.0f - 9.81f, 0.05f);
}

TEST_F(BodyTest, PositionWrittenByGameCodeIsWhereTheBodyIsAtTheNextStep) {
    Box("ground", {0, 0, 0}, {30, 1, 10});
    GameObject* hero = Box("hero", {0, 1, 0});
    Body(hero, {.freezeRotation = true});
    Steps(10);
    hero->transform().SetPosition({5, 1, 0});  // a lane change
    Steps(1);
    EXPECT_NEAR(hero->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(world.RayCast({5, 10, 0}, {0, -1, 0})->point.y, hero->transform().position().y + 0.5f, 1e-3f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndCarriesWhatRestsOnIt) {
    GameObject* platform = Box("platform", {0, 0, 0}, {4, 1, 4});
    engine::RigidBody* kin = Body(platform, {.kinematic = true});
    GameObject* box = Box("box", {0, 1, 0});
    Body(box, {.freezeRotation = true});
    Steps(20);
    kin->SetVelocity({100, 0, 0});  // ignored: its transform moves it
    for (int i = 0; i < 100; ++i) {
        platform->transform().Translate({2.0f * kStep, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(platform->transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(kin->velocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.05f);
    EXPECT_GT(box->transform().position().x, 3.0f);
}

TEST_F(BodyTest, FrozenRotationStaysUprightWhenHitOffCentre) {
    Box("ground", {0, 0, 0}, {30, 1, 30});
    GameObject* hero = Box("hero", {0, 1, 0});
    engine::RigidBody* body = Body(hero, {.freezeRotation = true});
    GameObject* free = Box("free", {6, 1, 0});
    Body(free);
    for (float x : {0.4f, 6.4f}) {
        GameObject* hammer = Box("hammer", {x, 1.4f, 3}, glm::vec3(0.5f));
        Body(hammer, {.useGravity = false})->SetVelocity({0, 0, -10});
    }
    Steps(40);
    EXPECT_NEAR(std::fabs(glm::dot(hero->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
    EXPECT_LT(std::fabs(glm::dot(free->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
}

TEST_F(BodyTest, SleepingBodyStaysUntilWoken) {
    GameObject* box = Box("box", {0, 10, 0});
    engine::RigidBody* body = Body(box);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Steps(20);
    EXPECT_NEAR(box->transform().position().y, 10.0f, 1e-5f);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Steps(40);
    EXPECT_LT(box->transform().position().y, 9.0f);
    EXPECT_FALSE(body->IsSleeping());  // a body never falls asleep by itself
}

TEST_F(BodyTest, CollidersOnChildObjectsShapeTheBodyAndRescaleAtRunTime) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* hero = engine.CreateObject("hero");
    hero->transform().SetPosition({0, 1.5f, 0});
    Body(hero, {.freezeRotation = true});
    GameObject* child = Box("collider", {0, 0, 0}, {1, 2, 1});
    child->SetParent(hero, false);
    auto* log = hero->AddComponent<EventLog>();
    Steps(30);
    EXPECT_NEAR(hero->transform().position().y, 1.5f, 0.03f);
    ASSERT_EQ(log->begins.size(), 1u);
    EXPECT_EQ(log->begins.front().contact.thisCollider, child->GetComponent<engine::Collider>());
    // squashed to half height while rolling: it drops by half of the lost height and lands without a bounce
    child->transform().SetLocalScale({1, 1, 1});
    Steps(30);
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.01f);
    EXPECT_NEAR(hero->GetComponent<engine::RigidBody>()->velocity().y, 0.0f, 0.01f);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 0.03f);
}

TEST_F(BodyTest, InactiveBodyLeavesTheWorldAndReturnsAtItsCurrentTransform) {
    Box("ground", {0, 0, 0}, {30, 1, 10});
    GameObject* hero = Box("hero", {0, 1, 0});
    engine::RigidBody* body = Body(hero, {.freezeRotation = true});
    Steps(5);
    hero->SetActive(false);
    EXPECT_FALSE(body->inWorld());
    EXPECT_EQ(world.bodyCount(), 0u);
    hero->transform().SetPosition({-5, 3, 0});
    Steps(10);
    EXPECT_NEAR(hero->transform().position().y, 3.0f, 1e-5f);  // not simulated while hidden
    hero->SetActive(true);
    EXPECT_TRUE(body->inWorld());
    Steps(1);
    EXPECT_NEAR(hero->transform().position().x, -5.0f, 1e-3f);
    EXPECT_NEAR(hero->transform().position().y, 3.0f, 0.05f);
    Steps(60);
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.05f);
}

// The track comes towards the hero: slabs of ground moved along -z under a resting body, recycled to the
// far end once behind it. The hero neither sinks nor is dragged along.
TEST_F(BodyTest, HeroStaysOnGroundThatMovesUnderIt) {
    std::vector<GameObject*> slabs;
    for (int i = 0; i < 3; ++i) slabs.push_back(Box("slab", {0, -0.5f, i * 20.0f}, {15, 1, 20}));
    GameObject* hero = Box("hero", {0, 0.5f, 0});
    Body(hero, {.freezeRotation = true});
    auto* log = hero->AddComponent<EventLog>();
    float lowest = 1.0f;
    for (int i = 0; i < 150; ++i) {
        for (GameObject* slab : slabs) {
            glm::vec3 p = slab->transform().position() - glm::vec3(0, 0, 40.0f * kStep);
            if (p.z < -20.0f) p.z += 60.0f;
            slab->transform().SetPosition(p);
        }
        Steps(1);
        lowest = std::min(lowest, hero->transform().position().y);
    }
    EXPECT_GT(lowest, 0.45f);
    EXPECT_NEAR(hero->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(hero->transform().position().z, 0.0f, 0.05f);
    EXPECT_FALSE(log->begins.empty());
}

// A ramp (a tilted box) comes towards the hero with the track; the hero, held at its depth, is lifted up
// the slope without lagging into it.
TEST_F(BodyTest, RampMovedUnderTheHeroLiftsIt) {
    Box("ground", {0, -0.5f, 0}, {15, 1, 200});
    GameObject* ramp = Box("ramp", {0, 0, 12}, {4, 0.2f, 10});
    ramp->transform().SetLocalEulerAngles({-20, 0, 0});
    if (world.RayCast({0, 5, 16}, {0, -1, 0})->point.y < 1.0f) ramp->transform().SetLocalEulerAngles({20, 0, 0});
    GameObject* hero = Box("hero", {0, 0.5f, 0});
    Body(hero, {.freezeRotation = true, .freezePosition = {false, false, true}});
    float highest = 0.0f;
    for (int i = 0; i < 45; ++i) {
        ramp->transform().Translate({0, 0, -20.0f * kStep});
        Steps(1);
        highest = std::max(highest, hero->transform().position().y);
    }
    // up to the top of the slope: 5 × sin 20° + the half thickness, plus the hero's half height
    EXPECT_GT(highest, 2.2f);
    EXPECT_EQ(hero->transform().position().z, 0.0f);  // held at depth 0
}

// Falling at 100 units a second moves the body 2 units a step, twenty times the roof's thickness, whether the
// roof stands still or is carried by its transform, as the track carries its ground towards the hero.
struct RoofMotion {
    const char* name;
    glm::vec3 velocity;
};

class FastFallTest : public PhysicsFixture, public ::testing::WithParamInterface<RoofMotion> {};

TEST_P(FastFallTest, DoesNotPassThroughAThinRoof) {
    GameObject* roof = Box("roof", {0, 0, 0}, {60, 0.1f, 60});
    GameObject* box = Box("box", {0, 10, 0});
    engine::RigidBody* body = Body(box, {.freezeRotation = true});
    body->SetVelocity({0, -100, 0});
    auto* log = box->AddComponent<EventLog>();
    for (int i = 0; i < 30; ++i) {
        roof->transform().Translate(GetParam().velocity * kStep);
        Steps(1);
    }
    EXPECT_NEAR(box->transform().position().y, 0.55f, 0.01f);
    ASSERT_FALSE(log->begins.empty());
    EXPECT_EQ(log->begins.front().contact.gameObject, roof);
}

INSTANTIATE_TEST_SUITE_P(Roofs, FastFallTest,
                         ::testing::Values(RoofMotion{"standingStill", {0, 0, 0}},
                                           RoofMotion{"carriedAlongItsLength", {0, 0, -20}},
                                           RoofMotion{"carriedAcross", {15, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, HiddenGroundIsNotStoodOn) {
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    // the body first, then its collider, as well as the other way round
    GameObject* pill = engine.CreateObject("pill");
    pill->transform().SetPosition({0, 3, 0});
    Body(pill, {.freezeRotation = true});
    pill->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f);
    Steps(60);
    EXPECT_NEAR(pill->transform().position().y, 1.5f, 0.05f);  // the capsule's bottom on the ground
    ground->SetActive(false);
    Steps(30);
    EXPECT_LT(pill->transform().position().y, 0.0f);
}

TEST_F(BodyTest, SwitchingToKinematicAndBack) {
    GameObject* box = Box("box", {0, 10, 0});
    engine::RigidBody* body = Body(box);
    Steps(10);
    body->SetKinematic(true);
    const float y = box->transform().position().y;
    Steps(10);
    EXPECT_NEAR(box->transform().position().y, y, 1e-5f);
    body->SetKinematic(false);
    body->SetVelocity({0, 0, 0});
    Steps(10);
    EXPECT_LT(box->transform().position().y, y - 0.1f);
}

// Colliders and bodies made before the world existed join it at its first frame.
TEST(PhysicsWorldAdoption, ObjectsMadeBeforeTheWorldJoinIt) {
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    GameObject* ground = engine.CreateObject("ground");
    ground->transform().SetLocalScale({10, 1, 10});
    ground->AddComponent<engine::BoxCollider>();
    GameObject* box = engine.CreateObject("box");
    box->transform().SetLocalPosition({0, 3, 0});
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<engine::RigidBody>(engine::RigidBodyDef{.freezeRotation = true});
    auto& world = engine.AddSystem<engine::PhysicsWorld>();
    engine.StepFrames(120);
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace physicstest
