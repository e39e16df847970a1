// Trigger entries and exits: once per entry, to both sides, whatever the handlers do.
#include "PhysicsTestUtil.h"

namespace physicstest {
namespace {

using engine::GameObject;

class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        hero_ = Box("hero", {0, 0, 0});
        Body(hero_, {.useGravity = false, .freezeRotation = true});
        heroLog_ = hero_->AddComponent<EventLog>();
    }
    // Moves the item along -z at 40 units a second for the given steps.
    void Run(GameObject* item, int steps) {
        for (int i = 0; i < steps; ++i) {
            item->transform().Translate({0, 0, -40.0f * kStep});
            Steps(1);
        }
    }
    GameObject* hero_ = nullptr;
    EventLog* heroLog_ = nullptr;
};

TEST_F(TriggerTest, ItemPassingThroughTheHeroEntersOnceAndExitsOnce) {
    GameObject* coin = Box("coin", {0, 0, 8}, {0.6f, 0.6f, 0.2f}, true);
    auto* coinLog = coin->AddComponent<EventLog>();
    Run(coin, 30);
    ASSERT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_EQ(heroLog_->enters.front(), coin->GetComponent<engine::Collider>());
    EXPECT_EQ(heroLog_->exits.size(), 1u);
    ASSERT_EQ(coinLog->enters.size(), 1u);
    EXPECT_EQ(coinLog->enters.front(), hero_->GetComponent<engine::Collider>());
    EXPECT_EQ(coinLog->exits.size(), 1u);
    EXPECT_TRUE(heroLog_->begins.empty());  // a trigger never makes a contact
    EXPECT_NEAR(hero_->transform().position().z, 0.0f, 1e-4f);  // nor pushes
}

TEST_F(TriggerTest, ThinFastItemIsNotSkipped) {
    // 1.6 units a step against 0.1 + 1 of thickness: only the sub-steps see it
    GameObject* coin = Box("coin", {0, 0, 8.1f}, {0.5f, 0.5f, 0.1f}, true);
    for (int i = 0; i < 12; ++i) {
        coin->transform().Translate({0, 0, -1.6f});
        Steps(1);
    }
    EXPECT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_EQ(heroLog_->exits.size(), 1u);
}

TEST_F(TriggerTest, HandlerThatHidesTheItemGetsNoSecondEntry) {
    GameObject* coin = Box("coin", {0, 0, 4}, glm::vec3(0.6f), true);
    heroLog_->onEnter = [&](engine::Collider& other) { other.gameObject().SetActive(false); };
    Run(coin, 10);
    EXPECT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_EQ(heroLog_->exits.size(), 1u);
    // shown again inside the hero: a new entry, once
    coin->transform().SetPosition({0, 0, 0});
    coin->SetActive(true);
    Steps(3);
    EXPECT_EQ(heroLog_->enters.size(), 2u);
}

TEST_F(TriggerTest, HandlerThatDestroysTheItemIsSafe) {
    GameObject* coin = Box("coin", {0, 0, 4}, glm::vec3(0.6f), true);
    heroLog_->onEnter = [&](engine::Collider& other) { engine.Destroy(&other.gameObject()); };
    Run(coin, 5);
    engine.StepFrame(0.0);
    Steps(2);
    EXPECT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_TRUE(heroLog_->exits.empty());  // nothing is left to name
}

TEST_F(TriggerTest, TriggerOnAChildOfTheBodyMovesWithItAndTellsTheBodyObject) {
    // a pickup range around the hero, on a child object, as a magnet carries it
    GameObject* range = engine.CreateObject("range", hero_);
    range->AddComponent<engine::SphereCollider>(3.0f)->SetTrigger(true);
    GameObject* coin = Box("coin", {0, 0, 10}, glm::vec3(0.5f), true);
    Run(coin, 8);  // from 10 to 3.6: its near face at 3.35 is still out of range
    EXPECT_TRUE(heroLog_->enters.empty());
    Run(coin, 1);  // to 2.8: its near face is inside the range
    ASSERT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_EQ(heroLog_->enters.front(), coin->GetComponent<engine::Collider>());
}

TEST_F(TriggerTest, KinematicBodyMovedByItsTransformEntersTriggers) {
    // the hero in a flight: kinematic, moved up through a coin by game code
    hero_->GetComponent<engine::RigidBody>()->SetKinematic(true);
    GameObject* coin = Box("coin", {0, 3, 0}, glm::vec3(0.5f), true);
    for (int i = 0; i < 20; ++i) {
        hero_->transform().Translate({0, 0.4f, 0});
        Steps(1);
    }
    ASSERT_EQ(heroLog_->enters.size(), 1u);
    EXPECT_EQ(heroLog_->enters.front(), coin->GetComponent<engine::Collider>());
    EXPECT_EQ(heroLog_->exits.size(), 1u);
    EXPECT_NEAR(hero_->transform().position().y, 8.0f, 1e-4f);
}

TEST_F(TriggerTest, TriggersStandingStillNeverMeetEachOther) {
    GameObject* a = Box("a", {10, 0, 0}, glm::vec3(1.0f), true);
    Box("b", {10.2f, 0, 0}, glm::vec3(1.0f), true);
    auto* log = a->AddComponent<EventLog>();
    Steps(3);
    EXPECT_TRUE(log->enters.empty());
}

}  // namespace
}  // namespace physicstest
