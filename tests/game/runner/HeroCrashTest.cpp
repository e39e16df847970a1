// Fatal crashes on the test track: each death kind with its look and its delay before the save-me offer, one crash
// per run, the bounce a crash starts, the hoverboard that absorbs a crash, the boat, the bonus road and the stop.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

struct CrashTrack : HeroTrack {
    gametest::RecordingTasks tasks;
    gametest::RecordingRun run;
    gametest::RecordingPanels panels;
    gametest::RecordingHoverboard board;
    gametest::RecordingBonus bonus;
    // The roles are filled before StartRun, so the recorders are in place from the first frame.
    // The distance of 2 is the value the tests measure from: a catch takes it to 0, and a crash
    // absorbed by the hoverboard must leave it at 2.
    CrashTrack() {
        engine::RoleRegistry& roles = engine->roles();
        roles.Provide<TaskReports>(tasks);
        roles.Provide<RunLifecycle>(run);
        roles.Provide<PowerUpPanels>(panels);
        roles.Provide<HoverboardRide>(board);
        roles.Provide<BonusLeap>(bonus);
        StartRun();
        Modules::SetDistanceEnemy(2);
    }
    BarrierInformation& Barrier() { return *piece("Barrier").GetComponent<BarrierInformation>(); }
    // Runs the test track's barrier at the hero down a lane, as the world would, until the hero has met it.
    bool RunBarrierAtHero(float laneX = 0.0f) {
        engine::GameObject& barrier = piece("Barrier");
        barrier.transform().SetPosition({laneX, 1.0f, 5.0f});
        barrier.SetActive(true);
        const TypeCollider before = hero().typeCollider;
        // A marker that shows when a new contact has been classified. Without it, a front left
        // over from an earlier touch would end the wait at the first check.
        hero().typeCollider = TypeCollider::top;
        const int frames = StepUntil(
            [&] {
                // The condition also does the moving, 0.25 towards the hero at each check. Sixty
                // checks cover 15 units, from z 5 to z -10, so a barrier that meets nothing runs
                // out of frames instead of waiting forever.
                glm::vec3 p = barrier.transform().position();
                p.z -= 0.25f;
                barrier.transform().SetPosition(p);
                // The kind bottom is passed over because the hero's feet on the ground report it
                // too; it does not show that the barrier was met.
                return hero().typeCollider != TypeCollider::top && hero().typeCollider != TypeCollider::bottom;
            },
            60);
        // On a timeout the marker is taken out again, so a failed run leaves the hero with the
        // kind it had before.
        if (frames < 0) hero().typeCollider = before;
        return frames > 0;
    }
    // Searches the whole history of plays, so it tells that a clip was played at some time, not
    // that it was the latest.
    bool Played(const std::string& clip) const {
        const auto& plays = audio().plays();
        return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; });
    }
    // A touch on the object's face straight ahead of the hero.
    void TouchHeadOn(engine::GameObject& object) {
        engine::Contact contact;
        contact.gameObject = &object;
        contact.gameObjectId = object.id();
        // The point is 1.5 above the feet, too high to count as a touch from below, and has no
        // sideways offset, so it is no side hit. The contact goes straight to the hero without a
        // physics step.
        contact.points = {position() + glm::vec3(0.0f, 1.5f, 0.8f)};
        hero().OnContactBegin(contact);
    }
};

}  // namespace

TEST(HeroCrash, EachDeathKindHasItsLookAndItsDelayBeforeTheSaveMeOffer) {
    struct Case {
        TypeFalling kind;
        StatusHero status;
        TypeAniRun clip;
        float delay;
    };
    const Case cases[] = {
        {TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1.0f},
        {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1.0f},
        {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f},
        {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3.0f},
    };
    for (const Case& c : cases) {
        CrashTrack track;
        // Set before the barrier moves, since the crash takes its death kind from the barrier it
        // meets.
        track.Barrier().typeFalling = c.kind;
        ASSERT_TRUE(track.RunBarrierAtHero()) << static_cast<int>(c.kind);
        EXPECT_EQ(track.hero().typeCollider, TypeCollider::front);
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
        EXPECT_EQ(track.hero().statusHero, c.status);
        EXPECT_EQ(track.hero().mesAniRunNow, c.clip);
        EXPECT_TRUE(track.Played("crash")) << "the crash sounds";
        EXPECT_EQ(track.haptics().played().back(), engine::HapticPattern::warning);
        // Checks both sides of the delay with three frames to spare. For 1 second, 57 frames pass
        // without an offer and by frame 63 there must be exactly one; for 3 seconds the frames are
        // 177 and 183.
        track.engine->StepFrames(static_cast<int>(c.delay * 60.0f) - 3);
        EXPECT_EQ(track.run.saveMe, 0) << "offered too soon, kind " << static_cast<int>(c.kind);
        track.engine->StepFrames(6);
        EXPECT_EQ(track.run.saveMe, 1) << "kind " << static_cast<int>(c.kind);
        if (c.kind == TypeFalling::policeCatch) {
            EXPECT_EQ(Modules::GetDistanceEnemy(), 0);
            EXPECT_EQ(track.tasks.Count(TaskEvent::caughtByChaser), 1);
        }
    }
}

TEST(HeroCrash, OnceTheRunIsOverNoSecondCrashIsTaken) {
    CrashTrack track;
    track.Barrier().typeFalling = TypeFalling::front;
    ASSERT_TRUE(track.RunBarrierAtHero());
    // Calls the crash directly, as a second obstacle would, and with another kind, so that a
    // second crash would show in both the clip and the status.
    track.hero().ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::dieFront) << "no second death clip";
    EXPECT_EQ(track.hero().statusHero, StatusHero::fallA);
    // Four seconds outlast even the 3-second delay of a catch, so an offer started by the ignored
    // crash would have been counted by now.
    track.engine->StepFrames(240);
    EXPECT_EQ(track.run.saveMe, 1) << "one offer";
}

// A crash in the middle of a lane change sends the hero back to its lane; that bounce is no bounce survived.
TEST(HeroCrash, TheBounceACrashStartsReportsNoSurvivedBounce) {
    CrashTrack track;
    track.hero().MoveRight(true);
    // Four frames leave the hero between two lanes. The barrier is then placed at the x it has
    // reached, so that the touch is head-on.
    track.Step(4);
    track.piece("Barrier").SetActive(true);
    track.piece("Barrier").transform().SetPosition({track.position().x, 1.0f, 2.0f});
    track.TouchHeadOn(track.piece("Barrier"));
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    ASSERT_GT(track.StepUntil([&] { return track.hero().doneBackHero; }, 60), 0);
    EXPECT_FLOAT_EQ(track.position().x, 0.0f);
    // The two reports are separate: the return to the lane is still reported, but the one for a
    // bounce without a crash is held back because the run is already over.
    EXPECT_EQ(track.tasks.Count(TaskEvent::bouncedBack), 1);
    EXPECT_EQ(track.tasks.Count(TaskEvent::bounceEndedWithoutCrash), 0);
}

TEST(HeroCrash, TheHoverboardIsSpentOnlyWhereACrashWouldHappen) {
    struct Case {
        const char* what;
        bool barrier;
        TypeBarrier kind;
        float heroX;
        bool spent;
        float xAfter;
    };
    // The 1.2 rows touch the barrier off its centre line. A normal barrier then spends the board
    // and leaves the hero at 1.2, while an always-fall one moves it to 0. Terrain without barrier
    // data neither spends the board nor ends the run.
    const Case cases[] = {
        {"head-on into a barrier", true, TypeBarrier::normal, 0.0f, true, 0.0f},
        {"a glancing touch that on foot would only be a stumble", true, TypeBarrier::normal, 1.2f, true, 1.2f},
        {"an always-fall barrier also puts the hero back in the middle lane", true, TypeBarrier::alwaysFall, 1.2f,
         true, 0.0f},
        {"head-on into terrain without barrier data", false, TypeBarrier::normal, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        CrashTrack track;
        Modules::useSkis = true;
        track.fixture.hero->transform().SetPosition({c.heroX, 0.0f, 0.0f});
        engine::GameObject* object = track.engine->CreateObject("Obstacle");
        object->SetLayer(c.barrier ? "ZRN-Barrier" : "ZRN-Terrain");
        object->transform().SetPosition({0.0f, 1.0f, 3.0f});
        object->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        if (c.barrier) object->AddComponent<BarrierInformation>()->typeBarrier = c.kind;
        track.TouchHeadOn(*object);
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << c.what;
        EXPECT_EQ(track.panels.hoverboardRemoved, c.spent ? 1 : 0) << c.what;
        EXPECT_FLOAT_EQ(track.position().x, c.xAfter) << c.what;
        if (c.spent) {
            // The chaser gains nothing when the board takes the hit, whereas the same glancing
            // touch on foot would bring the distance down to 1.
            EXPECT_EQ(Modules::GetDistanceEnemy(), 2) << c.what;
        }
    }
}

// The board clears the way ahead: barriers and pickups go, but walls, gates, tunnel and bridge ends and the
// delivery's drop-off stay, so the track keeps its shape.
TEST(HeroCrash, TheHoverboardClearsBarriersAndPickupsButKeepsTheTracksMarkers) {
    CrashTrack track;
    track.piece("WallLeft").SetActive(true);
    engine::GameObject& barrier = track.piece("Barrier");
    // Stands in the right lane, 20 units ahead, to show that the clearing reaches beyond the
    // hero's own lane.
    barrier.transform().SetPosition({5.0f, 1.0f, 20.0f});
    barrier.SetActive(true);
    // The objects are alike except for their place and typeItem, so the coin vanishing while the
    // markers stay can be put down to the kind of item.
    auto item = [&](TypeItems kind, float z) {
        engine::GameObject* object = track.engine->CreateObject("Item");
        object->transform().SetPosition({0.0f, 1.0f, z});
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        object->AddComponent<ItemInformation>()->typeItem = kind;
        return object;
    };
    engine::GameObject* coin = item(TypeItems::coin, 10.0f);
    engine::GameObject* markers[] = {item(TypeItems::nextGate, 12.0f), item(TypeItems::startTunner, 14.0f),
                                     item(TypeItems::endBridge, 16.0f), item(TypeItems::endBag, 18.0f)};
    track.Step();
    Modules::useSkis = true;
    track.hero().RebornSkis(false);
    EXPECT_FALSE(barrier.activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    for (engine::GameObject* marker : markers)
        EXPECT_TRUE(marker->activeSelf()) << static_cast<int>(marker->GetComponent<ItemInformation>()->typeItem);
    EXPECT_TRUE(track.piece("WallLeft").activeSelf()) << "a wall is never cleared";
    EXPECT_FALSE(Modules::useSkis) << "the board is spent";
}

TEST(HeroCrash, OnTheBonusRoadACrashTakesTheHeroBackToTheTrack) {
    CrashTrack track;
    Modules::useBonus = true;
    // Skips the contact step and hands over the death kind directly. On the bonus road the crash
    // does not end the run; it asks once for the way down.
    track.hero().ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(track.bonus.downBonus, 1);
    EXPECT_EQ(track.bonus.lastTypeAni, 1) << "the way back plays the backwards death clip";
}

TEST(HeroCrash, WithTheBoatEveryCrashThrowsTheHeroOutOfTheScene) {
    // On foot these two kinds end in fallA and fallC. Both must give fallB here, which shows that
    // the boat overrides the kind asked for.
    for (const TypeFalling kind : {TypeFalling::front, TypeFalling::policeCatch}) {
        CrashTrack track;
        Modules::useBoat = true;
        track.hero().ColliderWithBarrier(kind);
        EXPECT_EQ(track.hero().statusHero, StatusHero::fallB);
        EXPECT_EQ(track.board.removed, 1) << "the boat is gone with the crash";
    }
}

TEST(HeroCrash, TheChaserNeverCatchesAHeroOverWater) {
    CrashTrack track;
    // water just over the ground under the hero, met while the game waits so that it calls no boat
    Modules::statusGame = StatusGame::pause;
    track.piece("Water").transform().SetLocalPosition({0, -0.15f, 0});
    track.Step(2);
    Modules::statusGame = StatusGame::play;
    // Starts from 0, the distance of a caught hero, so that the 2 expected at the end must come
    // from the crash itself and cannot be left over from the constructor.
    Modules::SetDistanceEnemy(0);
    track.hero().ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(track.hero().statusHero, StatusHero::fallB);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
}

TEST(HeroCrash, TheStopKeepsAPendingOfferFromOpening) {
    CrashTrack track;
    track.hero().ColliderWithBarrier(TypeFalling::front);
    // Comes while the one-second delay of the front crash is still running. It also replaces that
    // crash's fallA and death clip with fallB and the menu's idle clip.
    track.hero().SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(track.hero().statusHero, StatusHero::fallB);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::idleMenu);
    // Two seconds are twice the delay of a front crash, so an offer that was still pending would
    // have opened by then.
    track.engine->StepFrames(120);
    EXPECT_EQ(track.run.saveMe, 0);
}
