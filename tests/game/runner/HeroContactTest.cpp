// The contact step's classification: where the hero's collider is touched, the lanes of the hero and the object,
// the barrier data and its overrides decide between from below, a side, head-on and a slowing obstacle.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Contact.h"
#include "game/runner/HeroFigure.h"
#include "game/world/BarrierInformation.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// The touched object of one case: where it stands and what its barrier data says, if it has any.
struct Touched {
    glm::vec3 position{0.0f, 1.0f, 3.0f};
    glm::vec3 scale{2.0f, 2.0f, 1.0f};
    float pitch = 0.0f;
    std::optional<TypeBarrier> barrier = std::nullopt;
    bool wallLeft = false, wallRight = false;
    // The barrier's root stands this high; none: the body is its own root.
    std::optional<float> rootY = std::nullopt;
};

struct Case {
    const char* what;
    float heroX;
    bool rolling;
    Touched touched;
    // Where the two touch, in the world; none: a contact without points.
    engine::ContactPoints points;
    TypeCollider kind;
};

// The hero stands at (heroX, 0, 0) having left the middle lane; the chaser is far so that a stumble costs nothing.
TypeCollider Classify(const Case& c, HeroTrack& track, gametest::RecordingRun& run) {
    track.engine->roles().Provide<RunLifecycle>(run);
    track.StartRun();
    Modules::SetDistanceEnemy(2);
    HeroController& hero = track.hero();
    hero.transform().SetPosition({c.heroX, 0.0f, 0.0f});
    hero.oldPointBefore = glm::vec3(0.0f);
    if (c.rolling) hero.MoveDown(false);

    engine::GameObject* object = track.engine->CreateObject("Touched");
    object->SetLayer(c.touched.barrier ? "ZRN-Barrier" : "ZRN-Terrain");
    object->transform().SetPosition(c.touched.position);
    object->transform().SetLocalScale(c.touched.scale);
    object->transform().SetLocalEulerAngles({c.touched.pitch, 0.0f, 0.0f});
    if (c.touched.barrier) {
        auto* barrier = object->AddComponent<BarrierInformation>();
        barrier->typeBarrier = *c.touched.barrier;
        barrier->isWallLeft = c.touched.wallLeft;
        barrier->isWallRight = c.touched.wallRight;
        if (c.touched.rootY) {
            engine::GameObject* root = track.engine->CreateObject("Root");
            root->transform().SetPosition({c.touched.position.x, *c.touched.rootY, c.touched.position.z});
            barrier->parentBarrier = root;
        }
    }
    engine::Contact contact;
    contact.gameObject = object;
    contact.gameObjectId = object->id();
    contact.points = c.points;
    hero.OnContactBegin(contact);
    return hero.typeCollider;
}

}  // namespace

// The hero's collider is 1.6 wide and 3 tall with its feet at y 0, so a touch below y 0.6 comes from below
// (below 0.675 while rolling, the box then being half as tall), and a touch more than 0.08 to a side is a side.
TEST(HeroContact, EachContactIsClassifiedByWhereItTouchesTheLanesAndTheBarrierData) {
    using K = TypeCollider;
    using B = TypeBarrier;
    const Touched ground{{0.0f, -0.5f, 40.0f}, {40.0f, 1.0f, 160.0f}};
    const Touched ahead{};
    const Touched barrier{.barrier = B::normal};
    const Touched leftLane{.position = {-5.0f, 1.0f, 3.0f}, .barrier = B::normal};
    const Touched rightLane{.position = {5.0f, 1.0f, 3.0f}, .barrier = B::normal};
    const Touched nearCentre{.position = {0.5f, 1.0f, 3.0f}, .barrier = B::normal};
    // tops at 3.5: a touch at the feet is 3.5 below them, more than the 2.5 a step onto a barrier may take
    const Touched tall{.position = {0.0f, 1.0f, 3.0f}, .scale = {2.0f, 5.0f, 1.0f}, .barrier = B::normal};
    const Touched tallNeverFall{.position = {0.0f, 1.0f, 3.0f}, .scale = {2.0f, 5.0f, 1.0f}, .barrier = B::neverFall};
    const Touched rampRight{.position = {5.0f, 0.5f, 3.0f}, .pitch = 20.0f};
    const Touched behind{.position = {0.0f, 1.0f, -1.0f}, .barrier = B::normal};
    const Touched neverFall{.barrier = B::neverFall};
    const Touched neverFallOtherLane{.position = {5.0f, 1.0f, 3.0f}, .barrier = B::neverFall};
    const Touched slow{.barrier = B::slowSpeed};
    const Touched alwaysFall{.barrier = B::alwaysFall};
    const Touched wallLeft{.position = {-8.5f, 0.8f, 40.0f}, .scale = {2.0f, 1.6f, 160.0f}, .barrier = B::normal,
                           .wallLeft = true};
    const Touched wallRight{.position = {8.5f, 0.8f, 40.0f}, .scale = {2.0f, 1.6f, 160.0f}, .barrier = B::normal,
                            .wallRight = true};
    const Touched highRoot{.barrier = B::normal, .rootY = 5.0f};
    const Case cases[] = {
        {"feet on the ground", 0, false, ground, {{0, 0, 0}}, K::bottom},
        {"no contact points", 0, false, ahead, {}, K::bottom},
        {"a touch at 0.59 comes from below", 0, false, barrier, {{0, 0.59f, 0.8f}}, K::bottom},
        {"a touch at 0.61 is head-on", 0, false, barrier, {{0, 0.61f, 0.8f}}, K::front},
        {"rolling, 0.65 comes from below", 0, true, barrier, {{0, 0.65f, 0.8f}}, K::bottom},
        {"rolling, 0.70 is head-on", 0, true, barrier, {{0, 0.7f, 0.8f}}, K::front},
        {"standing, 0.65 is head-on", 0, false, barrier, {{0, 0.65f, 0.8f}}, K::front},
        {"the right side of a barrier in the right lane", 0, false, rightLane, {{0.8f, 1.5f, 0}}, K::right},
        {"the left side of a barrier in the left lane", 0, false, leftLane, {{-0.8f, 1.5f, 0}}, K::left},
        {"a side of a barrier in the hero's own lane is its front", 0, false, nearCentre, {{0.8f, 1.5f, 0}}, K::front},
        {"glancing: 1.2 from the centre line of the lane being left", 1.2f, false, barrier, {{1.2f, 1.5f, 0.8f}},
         K::bottom},
        {"0.8 from the centre line is a crash", 0.8f, false, barrier, {{0.8f, 1.5f, 0.8f}}, K::front},
        {"far below the barrier's root it is always head-on", 0, false, highRoot, {{0, 0, 0}}, K::front},
        {"from below but far under the top is head-on", 0, false, tall, {{0, 0, 0.5f}}, K::front},
        {"a never-fall barrier is stood on from below", 0, false, tallNeverFall, {{0, 0, 0.5f}}, K::bottom},
        {"a ramp in another lane is met from its side", 0, false, rampRight, {{0.8f, 0, 0.5f}}, K::right},
        {"something behind the hero is stood on", 0, false, behind, {{0, 1.5f, -0.8f}}, K::bottom},
        {"a never-fall barrier in the lane is stood on", 0, false, neverFall, {{0, 1.5f, 0.8f}}, K::bottom},
        {"a never-fall barrier in another lane is not", 1.2f, false, neverFallOtherLane, {{1.2f, 1.5f, 0.8f}},
         K::front},
        {"a slowing obstacle", 0, false, slow, {{0, 1.5f, 0.8f}}, K::slower},
        {"a slowing obstacle met from below", 0, false, slow, {{0, 0.2f, 0.8f}}, K::slower},
        {"an always-fall barrier even from below", 0, false, alwaysFall, {{0, 0.2f, 0.8f}}, K::front},
        {"a left wall head-on is a side hit", 0, false, wallLeft, {{0, 1.5f, 0.8f}}, K::left},
        {"a right wall stood on is a side hit", 0, false, wallRight, {{0, 0, 0}}, K::right},
    };
    for (const Case& c : cases) {
        HeroTrack track;
        gametest::RecordingRun run;
        EXPECT_EQ(Classify(c, track, run), c.kind) << c.what;
    }
}

TEST(HeroContact, AGlancingTouchKnocksTheHeroAsideWhereAHeadOnOneCrashes) {
    struct Expect {
        float offset;
        bool stumbleSide, over;
    };
    for (const Expect e : {Expect{1.2f, true, false}, Expect{0.8f, false, true}}) {
        HeroTrack track;
        // the figure brings the stars of a stunned hero
        HeroFigure::Build(*track.engine, *track.fixture.hero, track.hero());
        gametest::RecordingRun run;
        const Touched barrier{.barrier = TypeBarrier::normal};
        Classify({"", e.offset, false, barrier, {{e.offset, 1.5f, 0.8f}}, TypeCollider::top}, track, run);
        EXPECT_EQ(track.hero().stumbleSide, e.stumbleSide) << e.offset;
        EXPECT_EQ(Modules::statusGame == StatusGame::over, e.over) << e.offset;
        if (e.stumbleSide) {
            // the look aside, the stars, and the world stands still until the lane change finishes
            EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::seeSideRight);
            EXPECT_TRUE(track.hero().effectStunned.Get()->activeSelf());
            EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.0f);
            EXPECT_EQ(Modules::GetDistanceEnemy(), 1);
        }
    }
}

// Both play a stumble; only the slowing obstacle brings the chaser closer and slows the world, and both let the
// world run at full speed again when the stumble is over.
TEST(HeroContact, LandingOnABarrierTripsTheHeroWhereASlowingObstacleAlsoSlowsIt) {
    struct Case {
        const char* what;
        bool landing;
        float speedDuring;
        int distanceAfter;
    };
    for (const Case c : {Case{"landing on a barrier", true, 1.0f, 2}, Case{"a slowing obstacle", false, 0.5f, 1}}) {
        HeroTrack track;
        gametest::RecordingTasks tasks;
        track.engine->roles().Provide<TaskReports>(tasks);
        track.StartRun();
        Modules::SetDistanceEnemy(2);
        engine::GameObject& barrier = track.piece("Barrier");
        if (c.landing) {
            // a low barrier slid under the hero at the top of a jump, met on the way down
            track.hero().MoveUp(true);
            ASSERT_GT(track.StepUntil([&] { return track.hero().checkFalling; }, 120), 0);
            barrier.transform().SetPosition({0.0f, 0.5f, 0.0f});
            barrier.transform().SetLocalScale({2.5f, 1.0f, 3.0f});
            barrier.SetActive(true);
            ASSERT_GT(track.StepUntil([&] { return track.hero().typeRunOn == "Barrier"; }, 120), 0) << c.what;
            EXPECT_EQ(tasks.Count(TaskEvent::landOnBarrier), 1);
        } else {
            barrier.SetActive(true);
            barrier.GetComponent<BarrierInformation>()->typeBarrier = TypeBarrier::slowSpeed;
            engine::Contact contact;
            contact.gameObject = &barrier;
            contact.gameObjectId = barrier.id();
            contact.points = {track.position() + glm::vec3(0.0f, 1.5f, 0.8f)};
            track.hero().OnContactBegin(contact);
            barrier.SetActive(false);
        }
        EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::stumble) << c.what;
        EXPECT_TRUE(track.hero().stumbleSlow) << c.what;
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, c.speedDuring) << c.what;
        EXPECT_EQ(Modules::GetDistanceEnemy(), c.distanceAfter) << c.what;
        ASSERT_GT(track.StepUntil([&] { return !track.hero().stumbleSlow; }, 120), 0) << c.what;
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f) << c.what;
        EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::runNormal) << c.what;
    }
}
