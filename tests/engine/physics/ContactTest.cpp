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

}  // namespace
}  // namespace physicstest
