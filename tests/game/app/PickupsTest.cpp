// Pickups and power-ups on the game's own scene: what each item is worth, the flights and their exclusions, the
// models on the hero, the coin pulls and the sky items of a flight. The HUD's timer panels, the multiplier text and
// the rides are recorders here; the hero, the pools, the models and the pulls are the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/runner/CheckUsingDouble.h"
#include "game/runner/HeroController.h"
#include "game/runner/MoveToMagnet.h"
#include "game/runner/CameraController.h"
#include "game/runner/PowerUpEnds.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/HighItemsController.h"
#include "game/world/ItemInformation.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

namespace {

using engine::GameObject;

// Each test makes its own PickupScene, so the recorders start empty, while the tests read and set
// the game's state directly through the static fields of Modules. Construction leaves the hero in
// a run already playing. From there a test either calls RunFunctionItem on the hero, which skips
// the collision, or places an object in the hero's way and steps frames, so that the trigger does
// the work.
struct PickupScene : gametest::HeadlessGame {
    MainGameScene::Parts parts;
    gametest::RecordingPanels panels;
    gametest::RecordingScoring scoring;
    gametest::RecordingTasks tasks;
    gametest::RecordingRewards rewards;
    gametest::RecordingHoverboard hoverboard;
    GameObject* holder = nullptr;

    // The order matters here. Build sets up the game, then the recorders are provided for five
    // roles, and the run is stepped only after that, so what the hero reports from its first
    // playing frame reaches the recorders.
    explicit PickupScene(bool autoplay = false) : HeadlessGame({540.0f, 960.0f}) {
        gametest::PlayAtOnce();
        parts = MainGameScene::Build(*engine, BuildContent(), autoplay, false);
        auto& roles = engine->roles();
        roles.Provide<PowerUpPanels>(panels);
        roles.Provide<RunScoring>(scoring);
        roles.Provide<TaskReports>(tasks);
        roles.Provide<RewardRoutine>(rewards);
        roles.Provide<HoverboardRide>(hoverboard);
        // the coins of these tests stand still: they hang from a holder of their own, not from a moving chunk
        holder = engine->CreateObject("TestCoins");
        EXPECT_TRUE(gametest::StepUntilPlaying(*engine)) << "the run never began";
        engine->StepFrames(5);
    }
    HeroController& hero() const { return *parts.controller; }
    glm::vec3 HeroAt() const { return parts.hero->transform().position(); }
    // Tells only whether a model is found; Models below gives the number, which is what shows a
    // model put on twice.
    bool HasModel(const char* name) const { return Modules::GetModelUseItem(*parts.hero, name) != nullptr; }
    // Walks the whole tree under the hero with a stack of its own and counts exact name matches,
    // the hero included. A second magnet that added a second model would give 2 here, while
    // HasModel would still say true.
    int Models(const char* name) const {
        int n = 0;
        std::vector<GameObject*> stack{parts.hero};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->name() == name) ++n;
            for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
        }
        return n;
    }
    // Builds the least that a pickup needs: a trigger sphere, an ItemInformation with its kind and
    // a child for the look. The position is set after the object has its holder. Pickup, further
    // down, reuses this and changes the kind.
    GameObject* Coin(glm::vec3 at) {
        GameObject* coin = engine->CreateObject("Coin", holder);
        coin->transform().SetPosition(at);
        coin->AddComponent<engine::SphereCollider>(0.8f)->SetTrigger(true);
        coin->AddComponent<ItemInformation>()->typeItem = TypeItems::coin;
        engine->CreateObject("Model", coin);
        return coin;
    }
    // Steps until the run's coins change, at most limit frames; returns the frames taken or -1.
    int StepUntilCoins(int limit = 120) {
        // The count is taken on entry, so a change made before the call is not seen. A loss of
        // coins ends the wait as well as a gain. Frames are numbered from 1, so a result above 0
        // means a change and -1 means none within the limit.
        const int before = Modules::coinPlayer;
        for (int f = 1; f <= limit; ++f) {
            engine->StepFrame();
            if (Modules::coinPlayer != before) return f;
        }
        return -1;
    }
    template <class Condition>
    int StepUntilFlag(Condition done, int limit = 900) {
        // The condition is tested after a step, never before the first one, so a flag that already
        // holds still costs one frame and returns 1. The default limit of 900 frames is 15 seconds
        // at 60 frames a second.
        for (int f = 1; f <= limit; ++f) {
            engine->StepFrame();
            if (done()) return f;
        }
        return -1;
    }
    // Adds up the amounts reported for one event, where tasks.Count gives the number of reports.
    // Two reports of 2 coins give 4 here and 2 there, and losses are reported as negative amounts.
    float Reported(TaskEvent event) const {
        float sum = 0;
        for (const auto& r : tasks.reports) sum += r.first == event ? r.second : 0.0f;
        return sum;
    }
};

TEST(Pickups, ACoinIsWorthTwoOrFourWithDoubleCoinsAndATntCostsAtMostWhatTheRunHolds) {
    for (bool doubled : {false, true}) {
        // The scene is built before the flag is set, so the flag applies to a run that is already
        // playing.
        PickupScene scene;
        Modules::useDouble = doubled;
        scene.hero().RunFunctionItem(TypeItems::coin, 0.0f);
        EXPECT_EQ(Modules::coinPlayer, doubled ? 4 : 2);
        EXPECT_EQ(scene.Reported(TaskEvent::coinCollected), doubled ? 4.0f : 2.0f);
    }
    PickupScene scene;
    // Ten coins are fewer than the smallest loss of 15, so the purse must stop at 0 and not go
    // negative. The report is not cut down to match: it carries the loss that was drawn, between
    // 15 and 37 coins, as a negative number.
    Modules::coinPlayer = 10;
    scene.hero().RunFunctionItem(TypeItems::boomTNT, 0.0f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    const float lost = scene.Reported(TaskEvent::coinsLost);
    EXPECT_GE(lost, -37.0f);
    EXPECT_LE(lost, -15.0f);
    EXPECT_EQ(scene.tasks.Count(TaskEvent::barrelCrashed), 1);
}

TEST(Pickups, ACoinTouchedByTheHeroIsCountedOnceHiddenAndBurstsIntoSparks) {
    PickupScene scene;
    // Placed 1.5 above the hero's position, inside the reach of its collider, so the touch comes
    // within a few frames and no pull is needed.
    GameObject* coin = scene.Coin(scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
    ASSERT_GT(scene.StepUntilCoins(10), 0);
    EXPECT_EQ(Modules::coinPlayer, 2);
    EXPECT_FALSE(coin->activeSelf());
    const HighItemsController* pools = HighItemsController::Find();
    ASSERT_NE(pools, nullptr);
    // Any shown burst in the pool will do, since the test does not depend on which entry the game
    // picks.
    EXPECT_TRUE(std::any_of(pools->listParEatCoins.begin(), pools->listParEatCoins.end(),
                            [](const auto& e) { return e->activeSelf(); }));
    // Ten more frames with the coin still at the hero's place would show a second count if hiding
    // it did not end the touch.
    scene.engine->StepFrames(10);
    EXPECT_EQ(Modules::coinPlayer, 2);
}

TEST(Pickups, EachPickupReportsItsTasksAndInventoriesAreKept) {
    // The common flag marks the kinds that also report powerUpPicked besides their own event. The
    // TNT barrel reports its crash but is not a power-up, so its expected count there is 0.
    struct Case {
        TypeItems kind;
        TaskEvent event;
        bool common;
    };
    const Case cases[] = {
        {TypeItems::key, TaskEvent::keyPicked, true},
        {TypeItems::sneaker, TaskEvent::sneakersPicked, true},
        {TypeItems::magnet, TaskEvent::magnetPicked, true},
        {TypeItems::jetpack, TaskEvent::jetpackPicked, true},
        {TypeItems::mysteryBox, TaskEvent::mysteryBoxPicked, true},
        {TypeItems::boomTNT, TaskEvent::barrelCrashed, false},
    };
    for (const Case& c : cases) {
        // A new scene for each kind keeps the counts apart; with a shared one, powerUpPicked would
        // add up over the cases.
        PickupScene scene;
        scene.hero().RunFunctionItem(c.kind, 0.0f);
        EXPECT_EQ(scene.tasks.Count(c.event), 1) << static_cast<int>(c.kind);
        EXPECT_EQ(scene.tasks.Count(TaskEvent::powerUpPicked), c.common ? 1 : 0) << static_cast<int>(c.kind);
    }
    PickupScene scene;
    // The totals are compared with what they were before the pickups, so the test does not rely on
    // what the player starts with.
    const int keys = Modules::totalKey, boards = Modules::totalSkis;
    // The head starts begin at their maximum, so that one more pickup must leave the total there
    // and not one above it.
    Modules::totalHeadStart = Modules::maxHeadstart;
    scene.hero().RunFunctionItem(TypeItems::key, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::hoverboard, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::headStart, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::jetball, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::trampoline, 0.0f);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    EXPECT_EQ(Modules::totalSkis, boards + 1);
    EXPECT_EQ(Modules::totalHeadStart, Modules::maxHeadstart);
    // the key, the hoverboard and the head start report; the jet ball and the trampoline do not
    EXPECT_EQ(scene.tasks.Count(TaskEvent::powerUpPicked), 2);
    // kinds past the secret box do nothing, and nothing counts during a balloon or fly-cam ride
    scene.hero().RunFunctionItem(TypeItems::endBag, 0.0f);
    Modules::statusGame = StatusGame::flyScene;
    scene.hero().RunFunctionItem(TypeItems::key, 0.0f);
    // The one extra key is the one taken earlier, in the play state; the second key added nothing.
    EXPECT_EQ(Modules::totalKey, keys + 1);
}

TEST(Pickups, AFlightSnapsToOneOfTheThreeMiddleLanes) {
    PickupScene scene;
    struct Case {
        float x;
        int lane;
    };
    // The switch between lanes is not halfway: lanes are 5 apart, yet 1.5 already goes to lane 1
    // while 1.4 stays in lane 0, and the negative side mirrors this. An x of 10 would be two lanes
    // out and is held at lane 1. The cases share one scene, so each call must also replace the
    // lane left by the one before.
    for (const Case& c : {Case{10.0f, 1}, Case{5.0f, 1}, Case{1.4f, 0}, Case{1.5f, 1}, Case{2.5f, 1}, Case{0.5f, 0},
                          Case{-1.5f, -1}, Case{-2.5f, -1}, Case{-10.0f, -1}}) {
        scene.hero().SetLaneFollowItem(c.x);
        EXPECT_EQ(scene.hero().numberLaneNew, c.lane) << c.x;
        EXPECT_EQ(scene.HeroAt().x, 5.0f * static_cast<float>(c.lane)) << c.x;
    }
}

TEST(Pickups, AJetpackFliesFasterAndWiderWithItsModelUntilItsEnd) {
    PickupScene scene;
    GameObject& collider = *scene.hero().myCollider;
    // Read before the pickup, because the flight doubles the width and its end must bring back
    // exactly this value.
    const float width = collider.transform().localScale().x;
    // The second argument is the x from which the flight chooses its lane: 10 is held to lane 1,
    // as in the lane test above.
    scene.hero().RunFunctionItem(TypeItems::jetpack, 10.0f);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(scene.hero().numberLaneNew, 1);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    EXPECT_FLOAT_EQ(collider.transform().localScale().x, 2.0f * width);
    EXPECT_EQ(scene.Models("Rocket"), 1);
    EXPECT_TRUE(scene.panels.Shown(TypeItems::jetpack));
    // Starting a flight takes down the panels of the two other flights; its own panel must not be
    // among those removed, or the timer just shown would be lost.
    EXPECT_TRUE(scene.panels.Removed(TypeItems::hoverbike));
    EXPECT_TRUE(scene.panels.Removed(TypeItems::jetball));
    EXPECT_FALSE(scene.panels.Removed(TypeItems::jetpack));
    EXPECT_TRUE(Modules::parSpeedFly->GetComponent<engine::ParticleSystem>()->IsPlaying());

    // the flight rises and, with no panel keeping it up, falls and ends
    ASSERT_NE(scene.StepUntilFlag([] { return !Modules::useRocket; }), -1);
    // The end of the flight must undo what the start did: the model goes, the speed factor falls
    // from 2 to 1 and the collider is back to its first width. A value left behind would carry
    // over into the rest of the run.
    EXPECT_FALSE(scene.HasModel("Rocket"));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FLOAT_EQ(collider.transform().localScale().x, width);
    EXPECT_FLOAT_EQ(Modules::speedPercentJetpack, 0.0f);
}

TEST(Pickups, ATrampolineForcesItsSpeedAndGivesBackTheSavedOneOnce) {
    PickupScene scene;
    // Chosen to differ from the 1.2 that the trampoline forces, so the saved speed and the forced
    // one can be told apart.
    Modules::speedGame = 0.9f;
    scene.hero().RunFunctionItem(TypeItems::trampoline, 0.0f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_FLOAT_EQ(scene.hero().oldSpeedRun, 0.9f);
    // Called directly in place of waiting for the jump to end; it hands back the 0.9 and sets the
    // saved speed to -1, which stands for nothing saved.
    scene.hero().RemoveJumperItem();
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    // spent: a later flight start must not rewind the speed ramp to it
    EXPECT_FLOAT_EQ(scene.hero().oldSpeedRun, -1.0f);
    EXPECT_EQ(scene.scoring.speedFloors, 1);
    // The ramp has moved on to 1.1, a value that is neither the old 0.9 nor the forced 1.2. A
    // jetpack that handed back a spent save would show up here as 0.9.
    Modules::speedGame = 1.1f;
    scene.hero().RunFunctionItem(TypeItems::jetpack, 0.0f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.1f);
}

TEST(Pickups, ATrampolineTakenDuringAJetpackEndsTheJetpackButKeepsTheSpeedLines) {
    PickupScene scene;
    Modules::speedGame = 0.9f;
    scene.hero().RunFunctionItem(TypeItems::jetpack, 0.0f);
    // The trampoline first saves 0.9 and forces 1.2, and then ends the jetpack, whose own ending
    // restores the saved speed. That order is why the speed read below is 0.9 although useJumper
    // is on.
    scene.hero().RunFunctionItem(TypeItems::trampoline, 0.0f);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FALSE(scene.HasModel("Rocket"));
    // the jetpack's end gave back the speed the trampoline had saved
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_TRUE(Modules::parSpeedFly->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The trampoline is none of the three panel flights, so the panels of all three must go, the
    // running jetpack's included.
    for (TypeItems kind : {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball})
        EXPECT_TRUE(scene.panels.Removed(kind)) << static_cast<int>(kind);
}

TEST(Pickups, EachFlightSwitchesTheOthersOff) {
    const TypeItems flights[] = {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball};
    // Both orders of a pair are tried, six in all, because each flight has to end the two others
    // by itself: jetpack then jet ball can work while jet ball then jetpack does not.
    for (TypeItems first : flights)
        for (TypeItems second : flights) {
            if (first == second) continue;
            PickupScene scene;
            scene.hero().RunFunctionItem(first, 0.0f);
            scene.hero().RunFunctionItem(second, 0.0f);
            // The flags are bools and add up as 0 or 1. A flight that was not ended gives 2, and a
            // new one that was ended along with the old gives 0. The model count below checks the
            // same for what the hero wears.
            const int flying = Modules::useRocket + Modules::useCable + Modules::useJetBall + Modules::useJumper;
            EXPECT_EQ(flying, 1) << static_cast<int>(first) << " then " << static_cast<int>(second);
            EXPECT_EQ(scene.Models("Rocket") + scene.Models("Cable") + scene.Models("JetBall"), 1);
        }
}

TEST(Pickups, ASecondMagnetKeepsOneModelAndTheTimerPanelEndsIt) {
    PickupScene scene;
    scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
    EXPECT_EQ(scene.Models("Magnet"), 1);
    // The panel is asked for at both pickups, though the model is put on once.
    EXPECT_EQ(std::count(scene.panels.shown.begin(), scene.panels.shown.end(), TypeItems::magnet), 2);
    // the panel's expiry reaches the hero through the game's wiring
    auto* ends = scene.engine->roles().Require<PowerUpEnds>();
    ASSERT_NE(ends, nullptr);
    ends->EndTimedPowerUp(TypeItems::magnet);
    EXPECT_FALSE(Modules::useMagnet);
    scene.engine->StepFrame();
    EXPECT_EQ(scene.Models("Magnet"), 0);

    scene.hero().RunFunctionItem(TypeItems::sneaker, 0.0f);
    // The sneakers are two models, one for each foot, so the sum must go from 2 to 0; one shoe
    // left on would give 1.
    EXPECT_EQ(scene.Models("ShoeLeft") + scene.Models("ShoeRight"), 2);
    ends->EndTimedPowerUp(TypeItems::sneaker);
    scene.engine->StepFrame();
    EXPECT_EQ(scene.Models("ShoeLeft") + scene.Models("ShoeRight"), 0);
    // a body with no placement wears nothing, and the power-up still runs
    scene.hero().codeBody = "999";
    scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(scene.Models("Magnet"), 0);
}

TEST(Pickups, ScoreMultipliersAddTheShownMultiplierAndLoseEveryGainAtExpiry) {
    PickupScene scene;
    scene.hero().RunFunctionItem(TypeItems::xpoint, 0.0f);
    scene.hero().RunFunctionItem(TypeItems::xpoint, 0.0f);
    // Each pickup adds the multiplier shown at that moment: 1 + 1 = 2, then 2 + 2 = 4. The
    // recorded gains are therefore 1 and 2, and the expiry has to take off both, 3 together, and
    // not just the last one.
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(scene.scoring.gains, (std::vector<int>{1, 2}));
    scene.hero().RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, Modules::countScoreUse + Modules::xPointSecretBox);

    // a secret box over a multiplier of 1 adds one less, for a minute
    scene.hero().RunFunctionItem(TypeItems::secretBox, 0.0f);
    const int box = Modules::xPointSecretBox;
    // The box is drawn at random, so the test accepts the five values it can take. With the base
    // of 1 they make round multipliers: 1 + 29 = 30, 1 + 149 = 150.
    EXPECT_TRUE(box == 29 || box == 49 || box == 79 || box == 99 || box == 149) << box;
    EXPECT_EQ(Modules::xPointPlayer, 1 + box);
    // The timer is found by the method's name, so the string must follow a rename of that method.
    // It is checked before the direct call below, which stands in for waiting out the minute.
    EXPECT_TRUE(scene.hero().IsInvoking("RemoveXPointSecretBox"));
    scene.hero().RemoveXPointSecretBox();
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(Modules::xPointSecretBox, 0);
}

TEST(Pickups, TheMagnetPullsCoinsFromTheSideLanesAndCountsEachOnce) {
    PickupScene scene;
    scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
    scene.engine->StepFrame();
    // One lane to the side and 6 ahead is out of the hero's own touch, and the coin does not move
    // by itself, so only a pull can bring it in.
    GameObject* coin = scene.Coin(scene.HeroAt() + glm::vec3(5.0f, 1.0f, 6.0f));
    // Kept before the pull starts, because the pull moves the coin and must later put it back at
    // this local position under its holder.
    const glm::vec3 authored = coin->transform().localPosition();
    ASSERT_GT(scene.StepUntilCoins(), 0);
    EXPECT_EQ(Modules::coinPlayer, 2);
    // A pulled coin is worth the same 2 but is reported under the pull events. coinCollected stays
    // at 0, so one coin is not reported both as pulled and as touched.
    EXPECT_EQ(scene.Reported(TaskEvent::coinPulled), 2.0f);
    EXPECT_EQ(scene.Reported(TaskEvent::coinPulledByMagnet), 2.0f);
    EXPECT_EQ(scene.Reported(TaskEvent::coinCollected), 0.0f);
    // handed back to its holder where it was authored, hidden, without its pull
    scene.engine->StepFrames(20);
    EXPECT_EQ(Modules::coinPlayer, 2);
    EXPECT_EQ(coin->parent(), scene.holder);
    EXPECT_EQ(coin->transform().localPosition(), authored);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr);
}

TEST(Pickups, TheStrongestPullWinsAndTheSneakersTakeOnlyCoinsPassedInTheLane) {
    struct Case {
        bool magnet, sneakers;
        glm::vec3 offset;
        bool pulled;
        bool byMagnet;
    };
    // the hero is a few units up in a jump, so that the coins below it are in the sneakers' reach
    const Case cases[] = {
        {false, true, {0.2f, -3.0f, -1.0f}, true, false},   // below, in the lane, passed
        {false, true, {0.2f, -3.0f, 2.0f}, false, false},   // ahead: left for the hero to touch
        {false, true, {2.0f, -3.0f, -1.0f}, false, false},  // another lane
        {true, true, {0.2f, -3.0f, -1.0f}, true, true},     // the magnet outranks the sneakers
    };
    for (const Case& c : cases) {
        PickupScene scene;
        if (c.sneakers) scene.hero().RunFunctionItem(TypeItems::sneaker, 0.0f);
        if (c.magnet) scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
        // held up where the test puts it: the pulls are what is under test, not the jump
        scene.hero().myRigid->SetKinematic(true);
        GameObject& heroObject = *scene.parts.hero;
        // The hero is set at a height of 5, so an offset of -3 puts the coin at 2: too far below
        // to be touched, which leaves the pulls as the one way to count it.
        heroObject.transform().SetPosition({0.0f, 5.0f, 0.0f});
        scene.engine->StepFrame();
        scene.Coin(scene.HeroAt() + c.offset);
        // The coin hangs still, so 40 frames are enough to tell. With no pull the result is -1,
        // and the comparison with 0 turns that into false.
        const int frames = scene.StepUntilCoins(40);
        EXPECT_EQ(frames > 0, c.pulled) << c.offset.x << "," << c.offset.z;
        // In the first case the coin is pulled by the sneakers alone, so nothing may be reported
        // for the magnet even though the coin counts.
        EXPECT_EQ(scene.Reported(TaskEvent::coinPulledByMagnet) > 0.0f, c.byMagnet);
    }
}

TEST(Pickups, ACoinInFlightWhenTheRunEndsGoesBackUncounted) {
    PickupScene scene;
    scene.hero().RunFunctionItem(TypeItems::magnet, 0.0f);
    scene.engine->StepFrame();
    // Twice as far ahead as in the pull test above, so that the flight is still under way when the
    // run is ended.
    GameObject* coin = scene.Coin(scene.HeroAt() + glm::vec3(-5.0f, 1.0f, 12.0f));
    // The MoveToMagnet component marks a coin in flight. Stepping stops on the frame it appears,
    // before the coin can arrive and be counted, and the assertion after the loop makes sure that
    // a flight did begin.
    for (int f = 0; f < 30 && !coin->GetComponent<MoveToMagnet>(); ++f) scene.engine->StepFrame();
    ASSERT_NE(coin->GetComponent<MoveToMagnet>(), nullptr);
    Modules::statusGame = StatusGame::over;
    scene.engine->StepFrames(3);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->parent(), scene.holder);
}

TEST(Pickups, AFlightLaysLinesOfSkyCoinsAheadAndTheyGoWhenItEnds) {
    PickupScene scene;
    // The recorder reports a running panel, which keeps the jetpack up; without it the flight
    // would fall and end by itself, as in the jetpack test.
    scene.panels.flightPanelRunning = true;
    scene.hero().RunFunctionItem(TypeItems::jetpack, 0.0f);
    scene.engine->StepFrames(90);
    const HighItemsController* sky = HighItemsController::Find();
    ASSERT_NE(sky, nullptr);
    const auto shown = std::count_if(sky->listCoins.begin(), sky->listCoins.end(),
                                     [](const auto& c) { return c->activeInHierarchy(); });
    EXPECT_GE(shown, 3);
    // The list is a pool that also holds coins not in use, so the height is checked just for those
    // shown.
    for (const auto& c : sky->listCoins)
        if (c->activeInHierarchy()) EXPECT_FLOAT_EQ(c->transform().position().y, sky->heighItems);
    // With the panel no longer running the hero comes down and the flight ends; two more frames
    // then let the sky items be cleared.
    scene.panels.flightPanelRunning = false;
    ASSERT_NE(scene.StepUntilFlag([] { return !Modules::useRocket; }), -1);
    scene.engine->StepFrames(2);
    EXPECT_TRUE(std::none_of(sky->listCoins.begin(), sky->listCoins.end(),
                             [](const auto& c) { return c->activeInHierarchy(); }));
}

}  // namespace

TEST(Pickups, DoubleCoinsGiveEveryShownCoinTheDoubleLookUntilTheyEnd) {
    PickupScene scene;
    ASSERT_TRUE(Modules::matCoinDouble);
    // a coin of a chunk on the track: hidden ones change when they are shown again
    // the run's start clears the way ahead, so the first shown coin comes with a later chunk
    const CheckUsingDouble* coin = nullptr;
    // The search runs before the step, so a coin that is already shown is taken without waiting.
    // The limit is 600 frames, ten seconds of running, and the assertion below catches a track
    // that showed none.
    for (int frame = 0; frame < 600 && !coin; ++frame) {
        coin = scene.parts.pool->gameObject().GetComponentInChildren<CheckUsingDouble>();
        if (!coin) scene.engine->StepFrame();
    }
    ASSERT_NE(coin, nullptr);
    const auto* look = coin->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    scene.hero().RunFunctionItem(TypeItems::doubleCoin, 0.0f);
    EXPECT_TRUE(scene.panels.Shown(TypeItems::doubleCoin));
    // The coin takes its material while frames are stepped, not in the call that starts or ends
    // the power-up, hence the steps before both comparisons.
    scene.engine->StepFrames(2);
    EXPECT_EQ(look->sharedMaterial(), Modules::matCoinDouble.Get());
    scene.hero().RemoveDoubleCoinItem();
    scene.engine->StepFrames(2);
    EXPECT_EQ(look->sharedMaterial(), Modules::matCoinNormal.Get());
}

namespace {

// A pickup as a chunk carries it: a trigger volume with its item and its look as the first child.
GameObject* Pickup(PickupScene& scene, TypeItems kind, glm::vec3 at) {
    GameObject* pickup = scene.Coin(at);
    // Coin has already set the kind to coin; this replaces it before a frame is stepped, so the
    // trigger never sees the object as a coin.
    pickup->GetComponent<ItemInformation>()->typeItem = kind;
    return pickup;
}

}  // namespace

TEST(Pickups, TheTriggerStepHidesWhatIsTakenButLeavesTheTrampolineStanding) {
    struct Case {
        TypeItems kind;
        bool staysShown;
    };
    // The trampoline stays because the hero jumps off it, while a magnet or a key is gone once
    // taken.
    for (const Case& c : {Case{TypeItems::magnet, false}, Case{TypeItems::key, false}, Case{TypeItems::trampoline, true}}) {
        PickupScene scene;
        GameObject* pickup = Pickup(scene, c.kind, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
        scene.engine->StepFrames(3);
        EXPECT_EQ(pickup->activeSelf(), c.staysShown) << static_cast<int>(c.kind);
    }
    // The cases above look at the pickup; this scene looks at the hero, to show that the same
    // touch also gave the item.
    PickupScene scene;
    Pickup(scene, TypeItems::magnet, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
    scene.engine->StepFrames(3);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(scene.Models("Magnet"), 1);
    // outside the play state a touch does nothing
    Modules::statusGame = StatusGame::pause;
    GameObject* key = Pickup(scene, TypeItems::key, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
    scene.engine->StepFrames(3);
    EXPECT_TRUE(key->activeSelf());
}

TEST(Pickups, ABalloonIsCarriedByTheHeroAndStartsTheRide) {
    PickupScene scene;
    gametest::RecordingBalloon balloon;
    // The recorder has to be in place before the frames are stepped, since the touch starts the
    // ride through this role.
    scene.engine->roles().Provide<BalloonRide>(balloon);
    GameObject* pickup = Pickup(scene, TypeItems::balloon, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
    scene.engine->StepFrames(3);
    EXPECT_FALSE(pickup->activeSelf());
    GameObject* carried = scene.hero().myHotAirBalloon.Get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->parent(), scene.parts.hero);
    // With its collider off, the carried balloon cannot touch the hero again. The single start
    // counted after three frames agrees with that.
    EXPECT_FALSE(carried->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_EQ(balloon.starts.size(), 1u);
}

TEST(Pickups, TheEndOfADeliveryRoutePaysOnlyForACarriedBag) {
    for (bool carried : {false, true}) {
        PickupScene scene;
        gametest::RecordingBag bag;
        scene.engine->roles().Provide<DeliveryBag>(bag);
        scene.hero().useBag = carried;
        GameObject* marker = Pickup(scene, TypeItems::endBag, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
        // The marker is destroyed and not just hidden, so the raw pointer must not be read after
        // the steps. The handle turns false once the object is gone.
        const engine::Handle<GameObject> handle(marker);
        scene.engine->StepFrames(3);
        EXPECT_FALSE(handle) << carried;
        EXPECT_EQ(scene.rewards.paid.size(), carried ? 1u : 0u);
        EXPECT_EQ(bag.resets, carried ? 1 : 0);
        // The flag is off afterwards in both cases, whether or not there was a bag to pay for.
        EXPECT_FALSE(scene.hero().useBag);
        if (carried) {
            EXPECT_EQ(scene.rewards.paid[0].first, 0);
            // The sum is drawn at random, so the test checks its range, 200 to 499, and not one
            // amount.
            EXPECT_GE(scene.rewards.paid[0].second, 200);
            EXPECT_LE(scene.rewards.paid[0].second, 499);
        }
    }
}

TEST(Pickups, TheBotCollectsCoinsOnTheShippedTrack) {
    PickupScene scene(true);
    // The bot may run into a balloon or a bag on the real track, so both roles are given recorders
    // for this run.
    gametest::RecordingBalloon balloon;
    gametest::RecordingBag bag;
    scene.engine->roles().Provide<BalloonRide>(balloon);
    scene.engine->roles().Provide<DeliveryBag>(bag);
    // 20 seconds at 60 frames a second, 1200 frames.
    scene.engine->StepFrames(20 * 60);
    EXPECT_GT(Modules::coinPlayer, 0);
    EXPECT_GT(scene.Reported(TaskEvent::coinCollected), 0.0f);
}

TEST(Pickups, AGateWithAViewDipsTheCameraForThreeQuartersOfASecond) {
    PickupScene scene;
    const glm::vec3 before = scene.parts.camera->deltaPoint;
    GameObject* gate = Pickup(scene, TypeItems::nextGate, scene.HeroAt() + glm::vec3(0.0f, 1.5f, 0.0f));
    // The gate's view is what calls for the camera dip, so it is set before the first frame can
    // touch the gate.
    gate->GetComponent<ItemInformation>()->pointFllow = scene.engine->CreateObject("GateView");
    scene.engine->StepFrames(3);
    EXPECT_TRUE(scene.hero().usingNextGate);
    EXPECT_FLOAT_EQ(scene.parts.camera->deltaPoint.y, before.y - 5.0f);
    EXPECT_FLOAT_EQ(scene.parts.camera->deltaPoint.z, before.z - 3.0f);
    // Three quarters of a second is 45 frames, and 3 + 50 = 53 have passed by now, so the camera
    // must be back at its old offset.
    scene.engine->StepFrames(50);
    EXPECT_FALSE(scene.hero().usingNextGate);
    EXPECT_FLOAT_EQ(scene.parts.camera->deltaPoint.y, before.y);
}
