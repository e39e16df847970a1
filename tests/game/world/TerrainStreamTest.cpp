// The terrain stream: the display window over thousands of recycles, speeds, the ramp, scene changes, the bonus
// rewind, the resume point, the fog plane, the game-over slide, the crossroads turn and the score's reports.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "tests/game/world/WorldTestUtil.h"

using namespace worldtest;

namespace {

// Six chunks of different lengths, two with alternatives; two normal scenes, a bonus and a temple scene.
TerrainSet StreamSet() {
    std::vector<std::pair<std::string, json>> t = {
        {"c0", Chunk("C00", 10, {{"listTerrainRan", {"C01", "C02"}}, {"percentRan", 60}})},
        {"c1", Chunk("C01", 20)},
        {"c2", Chunk("C02", 30, {{"supportMenu", false}})},
        {"c3", Chunk("C03", 15, {{"listTerrainRan", {"C04"}}, {"percentRan", 100}})},
        {"c4", Chunk("C04", 25, {{"isWaterTerrain", true}, {"fakeFogWater", true}, {"highFogWater", -1.5}})},
        {"c5", Chunk("C05", 40)},
    };
    return MakeSet(std::move(t), {{"city", SceneFamily::normal, {"C00", "C01", "C02", "C00", "C03", "C04", "C05", "C00", "C03", "C01"}},
                                  {"yard", SceneFamily::normal, {"C05", "C00", "C01", "C02", "C03", "C04"}},
                                  {"bonus", SceneFamily::bonus, {"C01", "C01", "C01", "C01", "C01", "C01", "C01"}},
                                  {"temple", SceneFamily::temple, {"C02", "C02", "C02", "C02"}}});
}

float Z(const TerrainInformation* c) {
    return c->transform().position().z;
}

}  // namespace

// Seeded walk over many recycles: every instance at most once in the window, chunks edge to edge, the oldest
// never kept past the threshold, and one index step per lay (the guide cycling through its first window-full).
TEST(TerrainStream, WindowInvariantHoldsOverThousandsOfRecycles) {
    for (uint64_t seed : {3u, 11u}) {
        World world(StreamSet(), seed);
        ASSERT_TRUE(world.problems.empty());
        TerrainController& s = *world.stream;
        s.ResetTerrain();
        Modules::speedAddMoreUse = 150;  // about 3 units a frame: a recycle every few frames
        int recycles = 0;
        int alternativesUsed = 0;
        for (int frame = 0; recycles < 2500; ++frame) {
            ASSERT_LT(frame, 40000);
            if (recycles == 1800) Modules::gameGuide = "YES";
            const bool guide = Modules::gameGuide == "YES";
            const auto before = world.Window();
            const int indexBefore = s.runCodeTerrain;
            const int n = s.SceneLength(s.indexScenesNow);
            world.engine->StepFrame();
            const auto after = world.Window();
            ASSERT_EQ(after.size(), 4u) << "frame " << frame;
            std::set<const TerrainInformation*> unique(after.begin(), after.end());
            ASSERT_EQ(unique.size(), after.size()) << "an instance twice in the window, frame " << frame;
            for (size_t i = 1; i < after.size(); ++i)
                ASSERT_NEAR(Z(after[i]) - Z(after[i - 1]), 0.5f * (after[i]->lengthTerrain + after[i - 1]->lengthTerrain), 1e-3f);
            const TerrainInformation* oldest = after.front();
            ASSERT_GT(Z(oldest), -0.5f * oldest->lengthTerrain - s.destanShowMore - 4.0f);
            if (after.front() == before.front()) continue;
            ++recycles;
            ASSERT_EQ(after[0], before[1]);  // at most one recycle per frame
            const int cycle = guide ? 4 : n;
            const int scheduled = (indexBefore >= n || (guide && indexBefore >= 4)) ? 0 : indexBefore;
            ASSERT_EQ((s.runCodeTerrain % cycle + cycle) % cycle, (scheduled + 1) % cycle) << "frame " << frame;
            // the laid chunk is the scheduled instance or an alternative of it that was not due soon
            const TerrainInformation* laid = after.back();
            const auto& scene = *s.CurrentScene();
            const TerrainInformation* due = scene[static_cast<size_t>(scheduled)].Get();
            if (laid != due) {
                ++alternativesUsed;
                const auto& alts = due->listTerrainRan;
                ASSERT_NE(std::find(alts.begin(), alts.end(), laid->codeTerrain), alts.end());
                const int at = world.InstanceIndex(laid);
                const int ahead = ((at - scheduled) % cycle + cycle) % cycle;
                ASSERT_TRUE(at >= cycle || ahead >= 4) << "alternative taken from the instances due next";
            }
        }
        EXPECT_GT(alternativesUsed, 200);
    }
}

TEST(TerrainStream, EffectiveSpeedTable) {
    World world(StreamSet());
    struct Case {
        const char* what;
        std::function<void()> set;
        int runFront;
        float expected;
    };
    const std::vector<Case> cases = {
        {"plain", [] {}, 1, 1.0f},
        {"arrow and sneakers", [] { Modules::speedBuleArrow = 0.2f; Modules::speedSneakerJump = 0.1f; }, 1, 1.3f},
        {"boat, jetpack, hero, board", [] {
             Modules::speedBoatUp = 0.05f; Modules::speedPercentJetpack = 0.1f;
             Modules::speedPercentHero = 0.02f; Modules::speedPercentSkis = 0.03f; }, 1, 1.2f},
        {"hoverboard adds 18 percent", [] { Modules::useSkis = true; }, 1, 1.18f},
        {"capped at the max", [] { Modules::speedBuleArrow = 2; }, 1, 1.58f},
        {"rewind takes speedGame as it is", [] { Modules::speedBuleArrow = 2; Modules::speedGame = 3; }, -1, 3.0f},
    };
    for (const Case& c : cases) {
        ResetRecord();
        Modules::speedBuleArrow = Modules::speedSneakerJump = Modules::speedBoatUp = 0;
        Modules::speedPercentJetpack = Modules::speedPercentHero = Modules::speedPercentSkis = 0;
        c.set();
        world.stream->runFront = c.runFront;
        EXPECT_NEAR(world.stream->ComputeSpeedNow(), c.expected, 1e-5f) << c.what;
    }
    Modules::speedBuleArrow = 0;
}

TEST(TerrainStream, ScoreFollowsDistanceAndMilestonesRaiseTheCap) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    Modules::xPointPlayer = 3;
    world.engine->StepFrames(60);
    // 0.75 x speed 1 x 60 frames of 1/60 s, times the multiplier
    EXPECT_NEAR(Modules::scorePlayer, 0.75f * 3, 1e-3f);

    const float cap = Modules::maxSpeedGame;
    Modules::scorePlayer = 99999;
    world.engine->StepFrame();
    EXPECT_EQ(s.indexMarkPoint, 0);
    Modules::scorePlayer = 600000;  // far past all three: still one milestone a frame
    world.engine->StepFrame();
    EXPECT_EQ(s.indexMarkPoint, 1);
    EXPECT_NEAR(Modules::maxSpeedGame, cap * 1.1f, 1e-5f);
    world.engine->StepFrames(2);
    EXPECT_EQ(s.indexMarkPoint, 3);
    EXPECT_NEAR(Modules::maxSpeedGame, cap * 1.1f * 1.1f * 1.05f, 1e-4f);

    // no score during the guide
    Modules::gameGuide = "YES";
    const float score = Modules::scorePlayer;
    world.engine->StepFrames(10);
    EXPECT_EQ(Modules::scorePlayer, score);
}

TEST(TerrainStream, RampStepsEveryIntervalAndStopsForGoodPastTheCap) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    Modules::speedGame = 1.0f;
    s.ResetTerrain();
    world.engine->StepFrames(181);  // a little past 3 s
    EXPECT_NEAR(Modules::speedGame, 1.001f, 1e-6f);
    Modules::statusGame = StatusGame::pause;
    world.engine->StepFrames(180);
    EXPECT_NEAR(Modules::speedGame, 1.001f, 1e-6f) << "no step outside play, but the ramp goes on";
    Modules::statusGame = StatusGame::play;
    world.engine->StepFrames(180);
    EXPECT_NEAR(Modules::speedGame, 1.002f, 1e-6f);
    Modules::speedGame = 1.6f;  // past the cap of 1.58
    world.engine->StepFrames(180);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.58f);
    EXPECT_FALSE(s.IsInvoking("UpdateSpeedMap"));
    Modules::maxSpeedGame = 3;
    world.engine->StepFrames(400);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.58f);
}

TEST(TerrainStream, BonusRewindAcceleratesThenTurnsAround) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    Modules::speedGame = 1.2f;
    Modules::timeShowChest = 1.5f;
    s.SetBonusScene();
    EXPECT_EQ(s.indexScenesNow, 2);
    EXPECT_EQ(s.oldIndexScenesNow, 0);
    EXPECT_EQ(s.runFront, -1);
    EXPECT_EQ(Modules::speedGame, 0);
    ASSERT_EQ(world.Window().size(), 5u);  // the back window plus one
    // laid from the last instance downwards, each behind the previous
    EXPECT_EQ(world.InstanceIndex(world.Window()[0]), 6);
    EXPECT_EQ(world.InstanceIndex(world.Window()[4]), 2);
    EXPECT_NEAR(Z(world.Window()[1]) - Z(world.Window()[0]), -20.0f, 1e-4f);
    EXPECT_EQ(s.runCodeTerrain, 1);

    // the acceleration steps by itself; count them with the world held still
    Modules::statusGame = StatusGame::pause;
    world.engine->StepFrames(80);  // not yet 1.5 s
    EXPECT_EQ(Modules::speedGame, 0);
    int steps = 0;
    float at13 = 0, at14 = 0;
    for (int f = 0; f < 600; ++f) {
        const float before = Modules::speedGame;
        world.engine->StepFrame();
        if (Modules::speedGame != before) {
            ++steps;
            if (steps == 13) at13 = Modules::speedGame;
            if (steps == 14) at14 = Modules::speedGame;
        }
    }
    EXPECT_EQ(steps, 14);
    EXPECT_NEAR(at13, 9.75f, 1e-4f);
    EXPECT_NEAR(at14, 10.5f, 1e-4f);

    // the rewind runs in the bonus effect status (in play the ramp would cap the speed), until instance 0 is
    // laid and the stream turns around
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::startBonusRoad = false;
    int frames = 0;
    for (; frames < 3000 && s.runFront < 0; ++frames) world.engine->StepFrame();
    ASSERT_EQ(s.runFront, 1) << "rewind still running; runCode " << s.runCodeTerrain << " newest z " << Z(world.Window().back());
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    auto w = world.Window();
    ASSERT_EQ(w.size(), 5u);
    // reversed: the oldest is now instance 0 and the newest, just laid ahead, instance 4
    EXPECT_EQ(world.InstanceIndex(w.front()), 0);
    EXPECT_EQ(world.InstanceIndex(w.back()), 4);
    for (size_t i = 1; i < w.size(); ++i) EXPECT_NEAR(Z(w[i]) - Z(w[i - 1]), 20.0f, 1e-3f);

    // the bonus scene ends: nothing more is laid after its last chunk
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    for (int f = 0; f < 4000; ++f) world.engine->StepFrame();
    EXPECT_LT(world.Window().size(), 5u);
    for (TerrainInformation* c : world.Window()) EXPECT_GE(world.InstanceIndex(c), 2);

    // back to the normal scene it came from
    Modules::useBonus = false;
    s.SetNewScene(-1);
    EXPECT_EQ(s.indexScenesNow, 0);
    EXPECT_EQ(s.oldIndexScenesNow, -1);
    EXPECT_EQ(world.Window().size(), 4u);
}

TEST(TerrainStream, TempleSceneRunsAtTempleSpeed) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    Modules::speedGame = 1.3f;
    s.SetTempleScene();
    EXPECT_EQ(s.indexScenesNow, 3);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.1f);
    EXPECT_FLOAT_EQ(Modules::speedTempleRunBefore, 1.3f);
    EXPECT_FLOAT_EQ(Modules::distanceFogTempleX, Modules::distanceFoxMaxX);
    EXPECT_EQ(world.WindowCodes(), (std::vector<std::string>{"C02", "C02", "C02", "C02"}));
    s.SetNewScene(-1);
    EXPECT_EQ(s.indexScenesNow, 0);
    EXPECT_FLOAT_EQ(Modules::distanceFogTempleX, 0);
}

TEST(TerrainStream, NewSceneDrawsAnotherNormalSceneOrStays) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    for (int i = 0; i < 20; ++i) {
        const int before = s.indexScenesNow;
        s.SetNewScene(-1);
        EXPECT_NE(s.indexScenesNow, before);
        EXPECT_TRUE(s.indexScenesNow == 0 || s.indexScenesNow == 1);
    }
    s.listIndexScenesNormal = {1};
    s.SetNewScene(1);
    s.SetNewScene(-1);
    EXPECT_EQ(s.indexScenesNow, 1) << "with no other normal scene the scene stays";
    EXPECT_EQ(world.Window().size(), 4u);
}

// The fog plane follows a fog chunk and stays up for one more chunk after it.
TEST(TerrainStream, FogPlaneStaysOneChunkAfterWater) {
    World world(MakeSet({{"g", Chunk("G00", 10)}, {"w", Chunk("W00", 10, {{"isWaterTerrain", true}, {"fakeFogWater", true},
                                                                         {"highFogWater", -1.5}})}},
                        {{"s", SceneFamily::normal, {"G00", "G00", "G00", "G00", "W00", "G00", "G00", "G00"}}}));
    TerrainController& s = *world.stream;
    engine::GameObject* plane = world.engine->CreateObject("FogPlane");
    plane->transform().SetPosition({1, 0, 80});
    s.fakeFogWater.Reset(plane);
    Modules::reducedEffect = 0;
    s.ResetTerrain();
    EXPECT_FALSE(plane->activeSelf());
    auto layNext = [&] {
        world.Window()[0]->gameObject().SetActive(false);
        s.listShowTerrain.erase(s.listShowTerrain.begin());
        s.AddNewTerrain(true);
    };
    layNext();  // W00
    EXPECT_TRUE(plane->activeSelf());
    EXPECT_FLOAT_EQ(plane->transform().position().y, -1.5f);
    EXPECT_FLOAT_EQ(plane->transform().position().z, 80);
    EXPECT_TRUE(Modules::waterTerrain);
    layNext();  // the plane stays for one chunk
    EXPECT_TRUE(plane->activeSelf());
    EXPECT_FALSE(Modules::waterTerrain);
    layNext();
    EXPECT_FALSE(plane->activeSelf());
    // on a low effect level the plane never shows
    Modules::reducedEffect = 1;
    s.runCodeTerrain = 4;
    layNext();
    EXPECT_FALSE(plane->activeSelf());
}

TEST(TerrainStream, ResumePointTable) {
    // chunk codes of the window at the point of asking, with the second chunk's position and the guide
    struct Case {
        const char* what;
        int runCode;         // runCodeTerrain after the window was laid
        float secondZ;       // where the second chunk stands
        bool guide;
        float x, y, z;
        bool codes;
    };
    const std::vector<Case> cases = {
        // oldest C00 (menu) and second C01 (menu): the oldest serves
        {"both serve", 4, 15, false, 0, 0, -999, true},
        // oldest C01 (menu), second C02 (no menu) close by: the oldest's index, codes kept, z 0
        {"second near without menu", 5, 5, false, 0, 1, 0, true},
        // the same with the second far ahead: the oldest serves with its z
        {"second far", 5, 40, false, 0, 1, -999, true},
        // oldest C02 (no menu): search downwards for a menu chunk, no codes
        {"oldest without menu", 6, 15, false, 0, 1, 0, false},
        // y below zero wraps by the scene's length, or by the window in the guide
        {"wraps", 2, 15, false, 0, 8, -999, true},
        // in the guide y wraps to 2 (instance 2 is C02, no menu), so the search starts at 1
        {"wraps in the guide", 2, 15, true, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        World world(StreamSet());
        TerrainController& s = *world.stream;
        world.roles.ground.height = 1.25f;
        Modules::gameGuide = c.guide ? "YES" : "NO";
        Modules::indexRunTerrain = ((c.runCode - 4) % 10 + 10) % 10;
        if (c.guide) Modules::indexRunTerrain = ((c.runCode - 4) % 4 + 4) % 4;
        s.ResetTerrain();
        ASSERT_EQ(s.runCodeTerrain % 10, c.runCode % 10) << c.what;
        auto w = world.Window();
        const float shift = c.secondZ - Z(w[1]);
        for (TerrainInformation* chunk : w) chunk->transform().Translate({0, 0, shift});
        const glm::vec4 p = s.GetPointRunTerrain();
        EXPECT_FLOAT_EQ(p.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.what;
        const bool full = c.z == -999;
        EXPECT_FLOAT_EQ(p.z, full ? Z(w[0]) : c.z) << c.what;
        EXPECT_FLOAT_EQ(p.w, full ? 1.25f : 0.0f) << c.what;
        EXPECT_EQ(!s.listCodeTerrain.empty(), c.codes) << c.what;
        if (c.codes) {
            std::string expected;
            for (const std::string& code : world.WindowCodes()) expected += (expected.empty() ? "" : ";") + code;
            EXPECT_EQ(s.listCodeTerrain, expected) << c.what;
        }
    }
}

TEST(TerrainStream, ResumeReproducesTheWindowsAlternatives) {
    World world(StreamSet(), 5);
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    Modules::speedAddMoreUse = 150;
    std::vector<std::string> shown;
    for (int f = 0; f < 4000; ++f) {
        world.engine->StepFrame();
        shown = world.WindowCodes();
        // stop on a window that shows an alternative and may serve the menu
        if (std::find(shown.begin(), shown.end(), "C04") != shown.end() && world.Window()[0]->supportMenu &&
            world.Window()[1]->supportMenu)
            break;
    }
    const glm::vec4 p = s.GetPointRunTerrain();
    ASSERT_GE(p.y, 0);
    Modules::indexTypeTerrain = static_cast<int>(p.x);
    Modules::indexRunTerrain = static_cast<int>(p.y);
    Modules::pointRunTerrain = p.z;
    Modules::listCodeTerrain = s.listCodeTerrain;
    s.ResetTerrain();
    EXPECT_EQ(world.WindowCodes(), shown);
    EXPECT_FLOAT_EQ(Z(world.Window()[0]), p.z);
}

TEST(TerrainStream, SavedPointOutsideTheContentStartsAtTheBeginning) {
    World world(StreamSet());
    Modules::indexTypeTerrain = 9;
    Modules::indexRunTerrain = 3;
    world.stream->ResetTerrain();
    EXPECT_EQ(world.stream->indexScenesNow, 0);
    EXPECT_EQ(world.InstanceIndex(world.Window()[0]), 0);
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 50;
    world.stream->ResetTerrain();
    EXPECT_EQ(world.stream->indexScenesNow, 0);
    EXPECT_EQ(world.InstanceIndex(world.Window()[0]), 0);
}

TEST(TerrainStream, GameOverSlidesTheWorldBackThenStops) {
    World world(StreamSet());
    world.stream->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    Modules::runGameOverEffect = Modules::getPointFirst = false;
    const float start = Z(world.Window()[0]);
    world.engine->StepFrames(12);
    EXPECT_FALSE(Modules::runGameOverEffect);
    EXPECT_NEAR(Z(world.Window()[0]), start + 3.0f, 1e-4f);
    world.engine->StepFrame();
    EXPECT_TRUE(Modules::runGameOverEffect);
    world.engine->StepFrames(10);
    EXPECT_NEAR(Z(world.Window()[0]), start + 3.25f, 1e-4f) << "the slide ends, nothing moves after";
}

TEST(TerrainStream, CrossroadsTurnFreezesTrackAndScore) {
    World world(StreamSet());
    TerrainController& s = *world.stream;
    s.ResetTerrain();
    engine::GameObject* pivot = world.engine->CreateObject("Pivot");
    Modules::rotateCrossroads.Reset(pivot);
    Modules::runCrossroads = true;
    Modules::moveCrossroads = false;
    Modules::leftCrossroads = true;
    const float z0 = Z(world.Window()[0]);
    world.engine->StepFrames(10);  // 400 degrees a second: 90 within 14 frames
    EXPECT_TRUE(Modules::runCrossroads);
    EXPECT_EQ(Modules::scorePlayer, 0);
    EXPECT_EQ(Z(world.Window()[0]), z0);
    world.engine->StepFrames(10);
    EXPECT_FALSE(Modules::runCrossroads);
    EXPECT_FLOAT_EQ(pivot->transform().localEulerAngles().y, 90);

    // the right turn reads a yaw of 0 as 360 and stops at 270
    pivot->transform().SetLocalEulerAngles({0, 0, 0});
    Modules::runCrossroads = true;
    Modules::leftCrossroads = false;
    world.engine->StepFrames(30);
    EXPECT_FALSE(Modules::runCrossroads);
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 270, 1e-3f);

    // the turned chunk slides back to the origin; the others jump by detalTerrain
    TerrainInformation* turned = world.Window()[1];
    turned->transform().SetPosition({-8, 0, 6});
    Modules::terrainCrossroads.Reset(&turned->gameObject());
    Modules::detalTerrain = 12;
    const float otherZ = Z(world.Window()[2]);
    Modules::runCrossroads = Modules::moveCrossroads = true;
    for (int f = 0; f < 30 && Modules::moveCrossroads; ++f) world.engine->StepFrame();
    EXPECT_FALSE(Modules::moveCrossroads);
    EXPECT_EQ(turned->transform().position(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Z(world.Window()[2]), otherZ - 12);
    Modules::runCrossroads = false;
    Modules::terrainCrossroads.Reset();
    Modules::rotateCrossroads.Reset();
}

TEST(TerrainStream, ScoreReportsEveryTaskEachFrame) {
    World world(StreamSet());
    world.stream->ResetTerrain();
    TaskData::recording = true;
    TaskData::countScoreNoJump = 0;
    Modules::useBoat = true;
    world.engine->StepFrame();
    TaskData::recording = false;
    std::vector<int> tasks, stays;
    for (const auto& r : TaskData::reports) (r.kind == TaskData::ReportKind::task ? tasks : stays).push_back(r.indexTask);
    EXPECT_EQ(tasks, (std::vector<int>{1, 8, 16, 47, 52, 58, 71, 78, 85, 109, 123, 140, 142, 148, 157, 98}));
    EXPECT_EQ(stays, (std::vector<int>{13, 36, 72, 81, 111, 143, 82, 102, 134, 158, 153}));
    EXPECT_NEAR(TaskData::reports[0].value, 0.75f / 60.0f, 1e-6f);
    EXPECT_NEAR(TaskData::countScoreNoJump, 0.75f / 60.0f, 1e-6f);
}
