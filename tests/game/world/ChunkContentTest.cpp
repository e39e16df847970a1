// Chunk content: both restart forms bring a chunk back as authored, the activation gates, moving trains with
// horns and lights, passed reports, the coin reveal, the bonus-road trapdoor and the temple chest.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/BarrierController.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/HighItemsController.h"
#include "game/world/ItemInformation.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/TrapController.h"
#include "tests/game/world/WorldTestUtil.h"

using namespace worldtest;

namespace {

// A game with one hero and no chunk stream, for tests that place single objects by hand. The hero
// keeps its default position, so an object's z reads as its distance ahead, and a negative z is
// behind.
struct Content : gametest::HeadlessGame {
    engine::GameObject* hero = nullptr;
    WorldRoles roles;
    gametest::RecordingSounds sounds;
    Content() {
        ResetRecord();
        roles.Provide(*this);
        engine->roles().Provide<SoundPlayer>(sounds);
        hero = engine->CreateObject("Hero");
        Modules::mainCharacter.Reset(hero);
    }
    // Modules::mainCharacter is shared by all tests and outlives this fixture. It is cleared in
    // the destructor body, while the hero still exists, so the next test does not start with a
    // reference to a destroyed object.
    ~Content() { Modules::mainCharacter.Reset(); }
    engine::GameObject* Object(const char* name, glm::vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine->CreateObject(name, parent);
        o->transform().SetPosition(at);
        return o;
    }
    // The item is returned without being started, so a test can still set speedMove, heightItem or
    // percentShow before CallStart reads them.
    ItemInformation* Item(TypeItems kind, glm::vec3 at) {
        auto* item = Object("Item", at)->AddComponent<ItemInformation>();
        item->typeItem = kind;
        return item;
    }
    // The position is the middle of the barrier: its near end lies at z - length / 2, which is
    // what the distance rules work with. Trains use the same component and differ here by tag and
    // speedMove.
    BarrierController* Barrier(float length, glm::vec3 at, const char* tag = "Barrier") {
        engine::GameObject* o = Object("Barrier", at);
        o->SetTag(tag);
        auto* b = o->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        return b;
    }
};

// A chunk with two display items, a barrier, an instead object and a coin group, built from a template.
TerrainSet ContentSet() {
    json item = {{"type", "ItemInformation"}, {"typeItem", "key"}};
    json children = json::array({
        {{"id", "show"}, {"children", {{{"id", "key"}, {"position", {5, 1, 3}}, {"components", {item}}},
                                       {{"id", "sign"}, {"position", {-5, 0, 4}}},
                                       {{"id", "barrier"}, {"position", {0, 0, 8}}, {"tag", "Barrier"},
                                        {"components", {{{"type", "BarrierController"}, {"lengthBarrier", 2}}}}}}}},
        {{"id", "instead"}, {"children", {{{"id", "spare"}, {"position", {0, 2, -6}}}}}},
        {{"id", "coins"}, {"children", {{{"id", "group"}, {"children", {{{"id", "c1"}, {"position", {0, 1, -2}}, {"components", {{{"type", "ItemInformation"}}}}},
                                                                      {{"id", "c2"}, {"position", {0, 1, 0}}, {"components", {{{"type", "ItemInformation"}}}}}}}}}}},
    });
    // The three fields name their containers by id, and gathering follows these links. The ids
    // must therefore match those in the children above.
    json chunk = Chunk("K00", 30, {{"containDisplays", "show"}, {"containInsteads", "instead"}, {"coinDisplays", "coins"}},
                       children);
    // The scene repeats the same chunk five times, so whichever copy ends up in the window has the
    // same content and the tests can simply take the first.
    return MakeSet({{"k", chunk}}, {{"s", SceneFamily::normal, {"K00", "K00", "K00", "K00", "K00"}}});
}

// Puts each object into the opposite of its authored state: displays are moved and hidden,
// insteads are moved and shown. A restart that restores only the position or only the visibility
// is then caught by Authored.
void Disturb(TerrainInformation& chunk) {
    for (auto& d : chunk.listDisplays) {
        d->transform().Translate({3, 1, -2});
        d->SetActive(false);
    }
    for (auto& i : chunk.listInsteads) {
        i->transform().Translate({1, 0, 0});
        i->SetActive(true);
    }
}

// Compares local positions, so a chunk that has travelled with the world still counts as authored.
// The comparison is exact, which means a restart has to copy the stored origins back. Entry i of
// each origin list belongs to entry i of the matching object list.
bool Authored(const TerrainInformation& chunk) {
    for (size_t i = 0; i < chunk.listDisplays.size(); ++i)
        if (chunk.listDisplays[i]->transform().localPosition() != chunk.listOriginPointDisplays[i] ||
            !chunk.listDisplays[i]->activeSelf())
            return false;
    for (size_t i = 0; i < chunk.listInsteads.size(); ++i)
        if (chunk.listInsteads[i]->transform().localPosition() != chunk.listOriginPointInsteads[i] ||
            chunk.listInsteads[i]->activeSelf())
            return false;
    return true;
}

}  // namespace

TEST(ChunkContent, GatheringFindsDisplaysInsteadsAndCoinGroups) {
    World world(ContentSet());
    ASSERT_TRUE(world.problems.empty()) << world.problems.front();
    // Looks at the chunk in the pool, before anything has been laid on the road, so the lists must
    // already be filled when the pool is built.
    TerrainInformation* chunk = world.pool->listUseTerrain[0].listTerrain[0].Get();
    ASSERT_NE(chunk, nullptr);
    // three children of "show", then the two coins of the group
    ASSERT_EQ(chunk->listDisplays.size(), 5u);
    // Order matters: the children of "show" take places 0 to 2 and the coins follow. The group
    // object itself gets no entry; its coins are listed one by one.
    EXPECT_EQ(chunk->listDisplays[3]->name(), "c1");
    ASSERT_EQ(chunk->listInsteads.size(), 1u);
    EXPECT_EQ(chunk->listOriginPointDisplays[0], glm::vec3(5, 1, 3));
    EXPECT_EQ(chunk->listOriginPointInsteads[0], glm::vec3(0, 2, -6));
}

TEST(ChunkContent, BothRestartFormsRestoreTheAuthoredChunk) {
    World world(ContentSet());
    world.stream->ResetTerrain();
    TerrainInformation& chunk = *world.Window()[0];
    // Checks the starting state first; otherwise a chunk that was never in order could make the
    // later comparisons meaningless.
    ASSERT_TRUE(Authored(chunk));

    Disturb(chunk);
    // The immediate form does everything inside the call, so the result is checked without
    // stepping a frame and startReset stays false.
    chunk.Restart(false);
    EXPECT_TRUE(Authored(chunk));
    EXPECT_FALSE(chunk.startReset);

    // staggered: 2 a frame; 1 instead + a phase switch, then 5 displays + the end: 8 steps, 4 frames
    Disturb(chunk);
    chunk.Restart(true);
    EXPECT_TRUE(chunk.startReset);
    world.engine->StepFrames(3);
    EXPECT_TRUE(chunk.startReset);
    // After three frames six of the eight steps are done: the instead, the phase switch and four
    // displays. The fifth display is still moved and hidden, so the chunk as a whole is not yet
    // restored.
    EXPECT_FALSE(Authored(chunk));
    world.engine->StepFrame();
    EXPECT_FALSE(chunk.startReset);
    // the world moved the chunk, not its content
    EXPECT_TRUE(Authored(chunk));
}

TEST(ChunkContent, DisplayOnlyObjectsAreShownAndNotStarted) {
    World world(ContentSet());
    world.stream->ResetTerrain();
    TerrainInformation& chunk = *world.Window()[0];
    EXPECT_TRUE(chunk.listDisplays[1]->activeSelf());  // "sign": no item, no barrier
    // Entries 0 and 2 are the key and the barrier. Being visible is not enough for them: startNow
    // shows that their own CallStart ran and let them through.
    EXPECT_TRUE(chunk.listDisplays[0]->GetComponent<ItemInformation>()->startNow);
    EXPECT_TRUE(chunk.listDisplays[2]->GetComponent<BarrierController>()->startNow);
}

// Each row changes one condition and states whether the item may appear. In the menu a still item
// is refused at 60 and allowed at 80, while a moving one is still refused at 85 and allowed at 95,
// because it comes closer by itself.
TEST(ChunkContent, ItemActivationGates) {
    struct Case {
        const char* what;
        TypeItems kind;
        float z;
        float speedMove;
        bool high;
        // Changes the shared Modules flags for one row. It must run after the fixture is built,
        // whose set-up would otherwise come second.
        std::function<void()> set;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"play, near", TypeItems::coin, 10, 0, false, [] {}, true},
        {"menu, within take-off range", TypeItems::coin, 60, 0, false, [] { Modules::statusGame = StatusGame::menu; }, false},
        {"menu, beyond it", TypeItems::coin, 80, 0, false, [] { Modules::statusGame = StatusGame::menu; }, true},
        {"menu, moving item needs more room", TypeItems::key, 85, -0.2f, false, [] { Modules::statusGame = StatusGame::menu; }, false},
        {"menu, moving item far enough", TypeItems::key, 95, -0.2f, false, [] { Modules::statusGame = StatusGame::menu; }, true},
        {"menu, sound marker anywhere", TypeItems::playAudio, 5, 0, false, [] { Modules::statusGame = StatusGame::menu; }, true},
        {"over", TypeItems::coin, 100, 0, false, [] { Modules::statusGame = StatusGame::over; }, false},
        {"bonus effect on the bonus road", TypeItems::coin, 5, 0, false,
         [] { Modules::statusGame = StatusGame::bonusEffect; Modules::useBonus = true; }, true},
        {"bonus effect elsewhere", TypeItems::coin, 5, 0, false, [] { Modules::statusGame = StatusGame::bonusEffect; }, false},
        {"guide hides coins", TypeItems::coin, 10, 0, false, [] { Modules::gameGuide = "YES"; }, false},
        {"guide keeps traps", TypeItems::trap, 10, 0, false, [] { Modules::gameGuide = "YES"; }, true},
        {"bag hides all but its end", TypeItems::magnet, 10, 0, false, [] { Modules::useTakeBag = true; }, false},
        {"bag end", TypeItems::endBag, 10, 0, false, [] { Modules::useTakeBag = true; }, true},
        {"flying hides low items", TypeItems::coin, 10, 0, false, [] { Modules::useRocket = true; }, false},
        {"flying keeps high items", TypeItems::coin, 10, 0, true, [] { Modules::useCable = true; }, true},
        {"flying keeps traps", TypeItems::trap, 10, 0, false, [] { Modules::useJetBall = true; }, true},
        {"no mission in use", TypeItems::missions, 10, 0, false, [] { Modules::dataMissionsUse.clear(); }, false},
        {"no challenge in use", TypeItems::challenge, 10, 0, false, [] { Modules::dataChallengeUse.clear(); }, false},
    };
    for (const Case& c : cases) {
        // A new fixture for every row. The rows switch flags such as useRocket on and nothing in
        // the loop switches them off again, so a shared one would let one row decide the next.
        Content world;
        c.set();
        ItemInformation* item = world.Item(c.kind, {0, 1, c.z});
        item->speedMove = c.speedMove;
        item->heightItem = c.high;
        // The gates are judged inside this call, so kind, place, speed and height have to be set
        // before it. A refused item is both hidden and left with startNow false.
        item->CallStart();
        EXPECT_EQ(item->gameObject().activeSelf(), c.shown) << c.what;
        EXPECT_EQ(item->startNow, c.shown) << c.what;
    }
}

TEST(ChunkContent, ChanceZeroStartsTheOtherSetAndChanceHundredTheMoreSet) {
    Content world;
    ItemInformation* item = world.Item(TypeItems::key, {0, 1, 10});
    engine::GameObject* other = world.Object("Other", {0, 0, 10});
    ItemInformation* otherCoin = world.Item(TypeItems::coin, {0, 1, 12});
    otherCoin->gameObject().SetParent(other);
    // Hidden beforehand, so that finding it active later proves that the item's CallStart switched
    // it on.
    other->SetActive(false);
    item->objectOther = {ObjectRef(other)};
    // With a chance of 0 the outcome does not depend on the random draw: the item always gives way
    // to objectOther.
    item->percentShow = 0;
    item->CallStart();
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(otherCoin->startNow) << "a plain holder starts its children's items";

    // No chance is set on this barrier, so it keeps its default and appears. Its extra set comes
    // along with it, unlike objectOther above, which replaces the item.
    BarrierController* barrier = world.Barrier(2, {0, 0, 20});
    engine::GameObject* more = world.Object("More", {0, 0, 22});
    more->SetActive(false);
    barrier->objectMore = {ObjectRef(more)};
    barrier->CallStart();
    EXPECT_TRUE(barrier->startNow);
    EXPECT_TRUE(more->activeSelf());
}

// The menu limit of 70 is measured to the near end. A barrier of length 20 at 85 begins at 75 and
// is shown; at 75 it begins at 65 and is hidden, although its middle is beyond the limit. While
// flying, length 3 is hidden and length 4 is kept.
TEST(ChunkContent, BarrierGatesUseTheNearEnd) {
    struct Case {
        const char* what;
        float length, z;
        std::function<void()> set;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"menu, near end beyond 70", 20, 85, [] { Modules::statusGame = StatusGame::menu; }, true},
        {"menu, near end inside 70", 20, 75, [] { Modules::statusGame = StatusGame::menu; }, false},
        {"flying hides short barriers", 3, 20, [] { Modules::useRocket = true; }, false},
        {"flying keeps long ones", 4, 20, [] { Modules::useRocket = true; }, true},
        {"guide hides barriers", 2, 20, [] { Modules::gameGuide = "YES"; }, false},
        {"bag hides barriers", 2, 20, [] { Modules::useTakeBag = true; }, false},
    };
    for (const Case& c : cases) {
        Content world;
        c.set();
        BarrierController* b = world.Barrier(c.length, {0, 0, c.z});
        b->CallStart();
        EXPECT_EQ(b->gameObject().activeSelf(), c.shown) << c.what;
    }
}

TEST(ChunkContent, TrainsRunAtTheHeroAndSoundTheirHornInItsLane) {
    Content world;
    // The distance a train covers is scaled by the game speed, so it is fixed at 1 to keep the
    // expected positions simple.
    Modules::speedGameNow = 1.0f;
    BarrierController* train = world.Barrier(20, {0, 0, 100}, "MonoTrain");
    // Negative speed runs towards the hero, against the z axis.
    train->speedMove = -0.3f;
    train->audioHorn = "Horn";
    engine::GameObject* lights = world.Object("Lights", {0, 3, 90}, &train->gameObject());
    train->listLights.Reset(lights);
    BarrierController* far = world.Barrier(20, {10, 0, 200}, "GroundTrain");
    far->speedMove = -0.3f;
    far->audioHorn = "Horn";
    train->CallStart();
    far->CallStart();
    // Starting a train leaves its lights off; they wait for the horn decision.
    EXPECT_FALSE(lights->activeSelf());

    world.engine->StepFrames(60);
    // 1 s at 0.3 x speed 1 x 50 = 15 units; the far train's near end (190) is beyond the run range of 150
    EXPECT_NEAR(train->transform().position().z, 85, 0.05f);
    EXPECT_FLOAT_EQ(far->transform().position().z, 200);

    // horn decided once the near end is within 40: in the hero's lane it plays and the lights come on
    while (train->transform().position().z - 10 > 40) world.engine->StepFrame();
    // The loop ends on the frame that brought the near end within 40. One more frame makes sure
    // the train has also looked at its new position and decided.
    world.engine->StepFrame();
    EXPECT_TRUE(train->statusPlay);
    // Exactly one entry: the horn sounds once, not in each frame the train spends within range.
    EXPECT_EQ(world.sounds.named, (std::vector<std::string>{"Horn"}));
    EXPECT_TRUE(lights->activeSelf());

    // passed: the train reports once and hides
    TaskData::recording = true;
    // The limit of 600 frames only stops a train that never hides. From about 50 down to -20 is 70
    // units, at 15 a second less than five seconds, or roughly 280 frames.
    for (int f = 0; f < 600 && train->gameObject().activeSelf(); ++f) world.engine->StepFrame();
    TaskData::recording = false;
    EXPECT_FALSE(train->gameObject().activeSelf());
    // The near end has to be the train's own length plus 10 behind the hero: -20 - 10 = -30. The
    // middle is then at -20 and the far end at -10, so no part of the train vanishes while it is
    // still beside the hero.
    EXPECT_LE(train->transform().position().z - 10, -20 - 10);
    ASSERT_EQ(TaskData::reports.size(), 1u);
    EXPECT_EQ(TaskData::reports[0].indexTask, 115);

    // a train in another lane decides its horn but stays silent
    far->transform().SetPosition({10, 0, 45});
    // At 45 the near end is at 35, inside the horn range of 40, but x = 10 is outside the hero's
    // lane.
    world.engine->StepFrame();
    // statusPlay means that the horn has been decided, not that it was heard, so it is set for the
    // silent train too. The list of sounds still holds just the first train's horn.
    EXPECT_TRUE(far->statusPlay);
    EXPECT_EQ(world.sounds.named, (std::vector<std::string>{"Horn"}));
}

TEST(ChunkContent, PassedBarriersAndTntReportTheirTasks) {
    Content world;
    TaskData::recording = true;
    BarrierController* barrier = world.Barrier(2, {0, 0, 20});
    // Started while still ahead of the hero and only then moved behind, so it goes through the
    // passing step as a running barrier.
    barrier->CallStart();
    // With length 2 the near end is now at -13, beyond the passing limit of -2 - 10 = -12.
    barrier->transform().SetPosition({0, 0, -12});
    ItemInformation* tnt = world.Item(TypeItems::boomTNT, {0, 1, 10});
    tnt->CallStart();
    tnt->transform().SetPosition({0, 1, -10});
    world.engine->StepFrame();
    TaskData::recording = false;
    std::vector<int> tasks;
    for (const auto& r : TaskData::reports) tasks.push_back(r.indexTask);
    // Sorted because the order in which the two objects update is not part of what is tested. A
    // report sent twice would still show up, as the lists must match in length.
    std::sort(tasks.begin(), tasks.end());
    EXPECT_EQ(tasks, (std::vector<int>{14, 37, 40, 63, 97, 133, 149}));
    EXPECT_FALSE(barrier->gameObject().activeSelf());
    EXPECT_FALSE(tnt->gameObject().activeSelf());
}

TEST(ChunkContent, CoinRowsStayHiddenUntilNearAndNeverBehind) {
    Content world;
    ItemInformation* row = world.Item(TypeItems::coin, {0, 1, 80});
    // The coin is a child of the row. The row keeps the item component and stays active, and what
    // is hidden and revealed is its children.
    engine::GameObject* coin = world.Object("Coin", {0, 1, 80}, &row->gameObject());
    row->CallStart();
    EXPECT_FALSE(coin->activeSelf());
    // checkShowItems marks a row that still owes its reveal. It stays true through the waiting
    // frames and is cleared once the children are shown.
    EXPECT_TRUE(row->checkShowItems);
    world.engine->StepFrame();
    EXPECT_FALSE(coin->activeSelf());
    // Just behind the hero the row is nearer than the reveal distance, so a check on distance
    // alone would show it. The reveal also needs the row to be ahead.
    row->transform().SetPosition({0, 1, -1});
    world.engine->StepFrame();
    EXPECT_FALSE(coin->activeSelf()) << "never revealed behind the hero";
    row->transform().SetPosition({0, 1, 40});
    world.engine->StepFrame();
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FALSE(row->checkShowItems);

    // a high row waits for the hero to be in the air
    ItemInformation* high = world.Item(TypeItems::coin, {0, 8, 30});
    high->heightItem = true;
    engine::GameObject* highCoin = world.Object("Coin", {0, 8, 30}, &high->gameObject());
    high->CallStart();
    world.engine->StepFrame();
    // At 30 this row is nearer than the one just revealed at 40, so distance cannot be what holds
    // it back; it is the hero still being on the ground.
    EXPECT_FALSE(highCoin->activeSelf());
    Modules::useJumper = true;
    world.engine->StepFrame();
    EXPECT_TRUE(highCoin->activeSelf());
}

TEST(ChunkContent, BonusPlatformDipsRisesThenFallsAndComesBack) {
    Content world;
    engine::GameObject* platform = world.Object("Platform", {0, 0, 10});
    platform->SetActive(false);  // configured before it wakes, as a template is
    auto* road = platform->AddComponent<BonusRoadDown>();
    road->parentTran.Reset(platform);
    platform->SetActive(true);
    road->HeroTouched();
    // The touch starts a timed sequence: a quick dip, a slower rise back to the start, and later
    // the real fall. statusRun is true as soon as it begins.
    EXPECT_TRUE(road->statusRun);
    world.engine->StepFrames(12);  // 0.2 s down at 16
    EXPECT_NEAR(platform->transform().position().y, -3.2f, 0.3f);
    // The dip was 0.2 s x 16 = 3.2 units, and 0.4 s x 8 brings the same 3.2 back. The frame counts
    // are not exact fractions of the phases, hence the wide tolerance.
    world.engine->StepFrames(25);  // 0.4 s up at 8
    EXPECT_NEAR(platform->transform().position().y, 0.0f, 0.4f);
    // A moving platform is not yet a trap. The status turns true only for the final fall, so the
    // hero can still stand on it during the dip and the rise.
    EXPECT_FALSE(road->GetStatusTrap());
    // Waits for the fall instead of counting to an exact frame, for at most one second.
    for (int f = 0; f < 60 && !road->GetStatusTrap(); ++f) world.engine->StepFrame();
    EXPECT_TRUE(road->GetStatusTrap());
    world.engine->StepFrames(30);
    // 30 frames are half a second, so the platform has to drop at 60 units a second or more on
    // average, far faster than the first dip.
    EXPECT_LT(platform->transform().position().y, -30);
    // laid again: the platform is back where it was authored
    platform->SetActive(false);
    // Switching the object off and on is what a chunk does when it is laid again. The platform
    // must return to its authored height and forget the touch, or the next hero would meet it
    // already fallen.
    platform->SetActive(true);
    EXPECT_FLOAT_EQ(platform->transform().position().y, 0);
    EXPECT_FALSE(road->statusRun);
}

TEST(ChunkContent, TempleChestShowsAModelAndPaysAfterTwoSeconds) {
    Content world;
    engine::GameObject* chestObject = world.Object("Chest", {0, 0, 10});
    auto* chest = chestObject->AddComponent<OpenChestTemple>();
    engine::GameObject* anchor = world.Object("Anchor", {0, 1, 10}, chestObject);
    chest->containModelBonus.Reset(anchor);
    engine::GameObject* boards = world.Object("Boards", {0, 0, 0});
    engine::GameObject* boosters = world.Object("Boosters", {0, 0, 0});
    // The order gives indexBonus its meaning: 0 is the boards and 1 the boosters, and the checks
    // on the payment below depend on it.
    chest->listItemBonus = {ObjectRef(boards), ObjectRef(boosters)};
    chest->StartOpen();
    // The model is there as soon as the call returns, before any frame has run; only the payment
    // waits.
    EXPECT_EQ(anchor->childCount(), 1u);
    // 100 frames are about 1.67 s, too early for the payment. The 30 after it bring the total to
    // about 2.17 s, just past the two seconds, and there must be exactly one payment.
    world.engine->StepFrames(100);
    EXPECT_TRUE(world.roles.rewards.paid.empty());
    world.engine->StepFrames(30);
    ASSERT_EQ(world.roles.rewards.paid.size(), 1u);
    const auto [paidCode, paidAmount] = world.roles.rewards.paid[0];
    // The chest picks its bonus at random, so either result is accepted as long as code and amount
    // fit the model shown: 8 to 18 for code 2, or 3 to 6 for code 4.
    if (chest->indexBonus == 0) {
        EXPECT_EQ(paidCode, 2);
        EXPECT_TRUE(paidAmount >= 8 && paidAmount <= 18);
    } else {
        EXPECT_EQ(paidCode, 4);
        EXPECT_TRUE(paidAmount >= 3 && paidAmount <= 6);
    }
    chest->ResetChest();
    // The model is counted only after another frame, which gives its removal time to take effect.
    world.engine->StepFrame();
    EXPECT_EQ(anchor->childCount(), 0u);
}

// While the hero flies, sky coins come in lines on the newest chunk: a lane's line, a half-lane coin at the
// switch, and nothing at all on the ground.
TEST(ChunkContent, SkyCoinsFormLinesWhileTheHeroFlies) {
    World world(ContentSet());
    world.stream->numEditSpeed = 20;
    world.stream->ResetTerrain();
    engine::GameObject* others = world.engine->CreateObject("PoolOthers");
    Modules::poolOthers.Reset(others);
    auto* sky = others->AddComponent<HighItemsController>();
    // The controller needs the stream to find the newest chunk, on which it places its coins.
    sky->terrain.Reset(world.stream);
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* coin = world.engine->CreateObject("SkyCoin", others);
        coin->AddComponent<ItemInformation>()->heightItem = true;
        // The coins wait hidden in the pool. Forty are more than the longest line of 29, so a
        // whole line can be out at once.
        coin->SetActive(false);
        sky->listCoins.emplace_back(coin);
    }
    auto shown = [&] {
        std::vector<engine::GameObject*> out;
        for (const auto& c : sky->listCoins)
            if (c->activeInHierarchy()) out.push_back(c.Get());
        return out;
    };
    world.engine->StepFrames(30);
    EXPECT_TRUE(shown().empty()) << "no sky coins on the ground";

    Modules::useRocket = true;
    world.engine->StepFrames(2);  // at least one physics step
    ASSERT_EQ(shown().size(), 1u);
    engine::GameObject* first = shown()[0];
    // A placed coin leaves the pool and becomes a child of the newest chunk, so it is carried
    // towards the hero by the moving road. For this reason shown looks at the state in the
    // hierarchy.
    EXPECT_EQ(first->parent(), &world.Window().back()->gameObject());
    EXPECT_NEAR(first->transform().position().y, 27, 1e-3f);
    EXPECT_NEAR(first->transform().position().z, 50, 1.0f);
    EXPECT_FLOAT_EQ(first->transform().position().x, 0) << "the first coin in the centre lane";
    const int total = sky->totalCoinLane;
    EXPECT_TRUE(total >= 15 && total <= 29);
    // run on: every next coin waits until the last one has come 5 closer
    std::vector<float> xs;
    // Collects the x of every coin after the first until one whole line and the next line's first
    // coin have been seen. The frame limit ends the loop if the coins stop coming.
    for (int f = 0; f < 3000 && static_cast<int>(xs.size()) < total + 1; ++f) {
        const int before = sky->runCoinLane;
        world.engine->StepFrame();
        // A change in runCoinLane is the sign that a coin was placed in this frame, and
        // oldIndexCoins then points at that coin. Reading it at once matters, since the next
        // placement overwrites the index.
        if (sky->runCoinLane != before)
            xs.push_back(sky->listCoins[static_cast<size_t>(sky->oldIndexCoins)]->transform().position().x);
    }
    ASSERT_GE(static_cast<int>(xs.size()), total + 1);
    // the first coin in the centre, a half-lane coin, a side lane's line, and a half-lane coin on the way back
    const float side = xs[1];
    // Left or right is chosen at random, so only the distance of 5 is fixed and the later checks
    // use the side that came up.
    EXPECT_FLOAT_EQ(std::fabs(side), 5);
    EXPECT_FLOAT_EQ(xs[0], side / 2);
    // With total = 15, entries 1 to 13 lie in the side lane, entry 14 is the half-lane coin at 2.5
    // on the same side, and entry 15 is back in the centre at 0.
    for (int i = 1; i <= total - 2; ++i) EXPECT_FLOAT_EQ(xs[static_cast<size_t>(i)], side) << i;
    EXPECT_FLOAT_EQ(xs[static_cast<size_t>(total - 1)], side / 2);
    EXPECT_FLOAT_EQ(xs[static_cast<size_t>(total)], 0);

    Modules::useRocket = false;
    world.engine->StepFrames(2);
    EXPECT_TRUE(shown().empty()) << "landing clears the sky";
    // The pool belongs to this test's world but the reference to it is shared, so it is cleared
    // before the world goes.
    Modules::poolOthers.Reset();
}

// A trap dropped by the fly-cam grows as it falls, lands on the first solid surface below it and, on water,
// starts floating.
TEST(ChunkContent, DroppedTrapLandsAndFloatsOnWater) {
    Content world;
    // Added before the collider is created, because the trap needs physics to find the surface it
    // lands on.
    world.engine->AddSystem<engine::PhysicsWorld>();
    engine::GameObject* chunk = world.Object("Chunk", {0, 0, 20});
    engine::GameObject* water = world.Object("Water", {0, -1, 20}, chunk);
    water->SetTag("WaterSurface");
    // The box is 0.2 high around y = -1, so the water's surface lies at -1 + 0.1 = -0.9.
    water->transform().SetLocalScale({15, 0.2f, 30});
    water->AddComponent<engine::BoxCollider>();
    engine::GameObject* container = world.Object("Traps", {0, 0, 0});
    engine::GameObject* trapObject = world.Object("Trap", {0, 0, 0});
    // Kept inactive until both components and the float effect are connected, so that nothing
    // wakes half configured.
    trapObject->SetActive(false);
    auto* trap = trapObject->AddComponent<TrapController>();
    auto* item = trapObject->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::trap;
    engine::GameObject* floatEffect = world.Object("Float", {0, 0, 0}, trapObject);
    trap->effectFloat.Reset(floatEffect);
    trapObject->SetActive(true);

    // Released 4 above the ground and straight over the water. Right after the call it is falling,
    // a tenth of its size, and not yet floating.
    trap->SetTrapDrop({0, 4, 20}, container);
    EXPECT_TRUE(trap->mesDrop);
    EXPECT_FALSE(floatEffect->activeSelf());
    EXPECT_FLOAT_EQ(trapObject->transform().localScale().x, 0.1f);
    // Two seconds at most. mesDrop stays true for the whole fall and is cleared by the landing.
    for (int f = 0; f < 120 && trap->mesDrop; ++f) world.engine->StepFrame();
    ASSERT_FALSE(trap->mesDrop) << "the trap never landed";
    // The new parent is the chunk and not the water object, whose scale of 15 x 0.2 x 30 would be
    // passed on to the trap and distort it.
    EXPECT_EQ(trapObject->parent(), chunk) << "it rides on with the water's chunk";
    EXPECT_FLOAT_EQ(trapObject->transform().localScale().x, 1.0f);
    // On water the trap settles 0.3 below the surface: -0.9 - 0.3 = -1.2.
    EXPECT_NEAR(trapObject->transform().position().y, -0.9f - 0.3f, 0.05f);
    EXPECT_TRUE(floatEffect->activeSelf());
    // Nothing here calls CallStart on the item, so the drop itself has to start it. Without that
    // the landed trap would lie there without being live.
    EXPECT_TRUE(item->startNow);
}
