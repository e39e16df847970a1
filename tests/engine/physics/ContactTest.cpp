// Contacts: where they are reported, when they begin and end, and handlers that change the world.
#include "PhysicsTestUtil.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RigidBodyDef;

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, LandingReportsPointsOnTheBottomFaceAndComesToRest) {
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* faller = Box("faller", {0, 3, 0});
    Body(faller, {.freezeRotation = true});
    auto* log = faller->AddComponent<EventLog>();
    auto* groundLog = ground->AddComponent<EventLog>();
    Steps(100);
    ASSERT_EQ(log->begins.size(), 1u);
    const auto& seen = log->begins.front();
    EXPECT_EQ(seen.contact.gameObject, ground);
    EXPECT_EQ(seen.contact.gameObjectId, ground->id());
    ASSERT_TRUE(seen.contact.HasPoints());
    EXPECT_NEAR(seen.localAverage.y, -0.5f, 0.08f);
    EXPECT_NEAR(seen.localAverage.x, 0.0f, 0.1f);
    EXPECT_GT(seen.contact.normal.y, 0.9f);  // from the ground up towards the faller
    ASSERT_EQ(groundLog->begins.size(), 1u);
    EXPECT_EQ(groundLog->begins.front().contact.gameObject, faller);
    EXPECT_TRUE(log->ends.empty());
    EXPECT_NEAR(faller->transform().position().y, 1.0f, 0.05f);
}

// A box moved by its transform into a resting hero from one side: where the hero sees the contact.
struct SideHit {
    const char* name;
    glm::vec3 start;
    glm::vec3 velocity;
    glm::vec3 scale;
    int axis;             // the local axis the points lie on
    float expected;       // the average's value on that axis
    int acrossAxis;       // an axis across the hit
    float acrossExpected;
};

class SideHitTest : public PhysicsFixture, public ::testing::WithParamInterface<SideHit> {};

TEST_P(SideHitTest, PointsLieOnTheFaceThatWasHit) {
    const SideHit& c = GetParam();
    GameObject* hero = Box("hero", {0, 0, 0});
    Body(hero, {.useGravity = false, .freezeRotation = true});
    auto* log = hero->AddComponent<EventLog>();
    GameObject* mover = Box("mover", c.start, c.scale);
    for (int i = 0; i < 50 && log->begins.empty(); ++i) {
        mover->transform().Translate(c.velocity * kStep);
        Steps(1);
    }
    ASSERT_EQ(log->begins.size(), 1u);
    const auto& seen = log->begins.front();
    EXPECT_EQ(seen.contact.gameObject, mover);
    EXPECT_NEAR(seen.localAverage[c.axis], c.expected, 0.1f);
    EXPECT_NEAR(seen.localAverage[c.acrossAxis], c.acrossExpected, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideHitTest,
    ::testing::Values(SideHit{"Right", {3, 0, 0}, {-10, 0, 0}, {1, 1, 1}, 0, 0.5f, 2, 0.0f},
                      SideHit{"Left", {-3, 0, 0}, {10, 0, 0}, {1, 1, 1}, 0, -0.5f, 2, 0.0f},
                      SideHit{"HeadOn", {0, 0, 6}, {0, 0, -30}, {3, 3, 0.5f}, 0, 0.0f, 2, 0.5f},
                      SideHit{"HeadOnOffCentre", {0.8f, 0, 6}, {0, 0, -30}, {1, 3, 0.5f}, 2, 0.5f, 1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A 0.5-thick barrier closing at 80 units a second moves 1.6 units a step, more than the barrier and hero
// together; the world still sees the hit, on the hero's front, and the barrier does not come out behind.
TEST_F(ContactTest, FastBarrierDoesNotTunnelThroughTheHero) {
    GameObject* hero = Box("hero", {0, 0, 0});
    Body(hero, {.useGravity = false, .freezeRotation = true});
    auto* log = hero->AddComponent<EventLog>();
    GameObject* barrier = Box("barrier", {0, 0, 10.3f}, {3, 3, 0.5f});
    barrier->AddComponent<EventLog>();
    for (int i = 0; i < 20 && log->begins.empty(); ++i) {
        barrier->transform().Translate({0, 0, -80.0f * kStep});
        Steps(1);
    }
    ASSERT_EQ(log->begins.size(), 1u);
    EXPECT_EQ(log->begins.front().contact.gameObject, barrier);
    EXPECT_NEAR(log->begins.front().localAverage.z, 0.5f, 0.15f);
    EXPECT_GT(world.lastSubsteps(), 1);
    EXPECT_EQ(barrier->GetComponent<EventLog>()->begins.size(), 1u);
}

TEST_F(ContactTest, ContactEndsWhenTheBodiesPartAndAgainBeginsOnReturn) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* box = Box("box", {0, 1.0f, 0});
    engine::RigidBody* body = Body(box, {.freezeRotation = true});
    auto* log = box->AddComponent<EventLog>();
    Steps(10);
    ASSERT_EQ(log->begins.size(), 1u);
    body->SetVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(log->ends.size(), 1u);
    EXPECT_FALSE(log->ends.front().contact.HasPoints());
    Steps(100);
    EXPECT_EQ(log->begins.size(), 2u);
    EXPECT_EQ(log->ends.size(), 1u);
}

TEST_F(ContactTest, LayersThatDoNotCollideMakeNoContact) {
    constexpr int kGround = 2, kMover = 1;
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    ground->SetLayer(kGround);
    GameObject* box = Box("box", {0, 2, 0});
    box->SetLayer(kMover);
    Body(box);
    auto* log = box->AddComponent<EventLog>();
    world.SetLayersCollide(kMover, kGround, false);
    EXPECT_FALSE(world.LayersCollide(kGround, kMover));
    Steps(50);
    EXPECT_TRUE(log->begins.empty());
    EXPECT_LT(box->transform().position().y, 0.0f);  // fell through
}

// The hero is stopped and put to sleep during a bounce; the world keeps coming and must still be reported.
TEST_F(ContactTest, SleepingBodyKeepsItsContactsAndMeetsWhatComes) {
    Box("ground", {0, 0, 0}, {10, 1, 40});
    GameObject* hero = Box("hero", {0, 1, 0});
    engine::RigidBody* body = Body(hero, {.freezeRotation = true});
    auto* log = hero->AddComponent<EventLog>();
    Steps(10);
    ASSERT_EQ(log->begins.size(), 1u);
    body->Sleep();
    GameObject* barrier = Box("barrier", {0, 1, 5}, {2, 1, 0.5f});
    for (int i = 0; i < 20; ++i) {
        barrier->transform().Translate({0, 0, -0.5f});
        Steps(1);
    }
    EXPECT_TRUE(body->IsSleeping());
    ASSERT_EQ(log->begins.size(), 2u);
    EXPECT_EQ(log->begins.back().contact.gameObject, barrier);
    EXPECT_EQ(log->ends.size(), 1u);  // only the barrier, once it has passed; the ground stays touching
    EXPECT_EQ(log->ends.front().contact.gameObject, barrier);
}

// Handlers that hide, move or destroy objects while events are being delivered.
TEST_F(ContactTest, HandlerThatDestroysTheOtherObjectIsSafe) {
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* box = Box("box", {0, 1.5f, 0});
    Body(box, {.freezeRotation = true});
    auto* log = box->AddComponent<EventLog>();
    auto* groundLog = ground->AddComponent<EventLog>();
    const uint64_t groundId = ground->id();
    log->onBegin = [&](const engine::Contact& c) { engine.Destroy(c.gameObject); };
    Steps(60);
    ASSERT_EQ(log->begins.size(), 1u);
    EXPECT_LE(groundLog->begins.size(), 1u);  // told first or not at all, never after its end
    engine.StepFrame(0.0);                   // frees what was destroyed
    Steps(5);
    ASSERT_EQ(log->ends.size(), 1u);
    EXPECT_EQ(log->ends.front().contact.gameObject, nullptr);
    EXPECT_EQ(log->ends.front().contact.gameObjectId, groundId);
}

TEST_F(ContactTest, HandlerThatHidesOrMovesItsOwnObjectIsSafe) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* a = Box("a", {-2, 1.5f, 0});
    GameObject* b = Box("b", {2, 1.5f, 0});
    Body(a, {.freezeRotation = true});
    Body(b, {.freezeRotation = true});
    auto* logA = a->AddComponent<EventLog>();
    auto* logB = b->AddComponent<EventLog>();
    logA->onBegin = [&](const engine::Contact&) { a->SetActive(false); };
    logB->onBegin = [&](const engine::Contact&) {
        if (logB->begins.size() == 1) b->transform().SetPosition({2, 6, 0});
    };
    Steps(100);
    EXPECT_EQ(logA->begins.size(), 1u);
    EXPECT_EQ(world.RayCast({-2, 10, 0}, {0, -1, 0})->gameObject->name(), "ground");
    EXPECT_EQ(logB->begins.size(), 2u);  // lifted, it fell and landed again
    EXPECT_GE(logB->ends.size(), 1u);
}

}  // namespace
}  // namespace physicstest
