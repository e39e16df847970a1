// The game's own scene run headless on the shipped track: the hero stands on the ground in its lane while the
// track comes towards it, a swipe moves it to the next lane, the side walls bounce it back, a roll at any run speed
// keeps it on the road, nobody steering ends in one crash, and what the hero does reaches the task system and the
// audio system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "game/app/MainGameScene.h"
#include "game/core/AllLanguages.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

struct GameScene : gametest::HeadlessGame {
    MainGameScene::Parts parts;

    // A run as --play-now starts one: the menu taps to play by itself, and the intro leads into the run.
    GameScene() : HeadlessGame({540.0f, 960.0f}) {
        gametest::PlayAtOnce();
        parts = MainGameScene::Build(*engine, BuildContent(), false, false);
        gametest::StepUntilPlaying(*engine);
    }
    HeroController& hero() const { return *parts.controller; }
    glm::vec3 HeroAt() const { return parts.hero->transform().position(); }
    void Swipe(glm::vec2 from, glm::vec2 to) {
        backend->Inject(engine::InputEvent::PointerDown(from));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerMove(to));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerUp(to));
        engine->StepFrame();
    }
    bool Played(const std::string& clip) const {
        const auto& plays = audio().plays();
        return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; });
    }
};

}  // namespace

TEST(MainGameScene, TheHeroRunsOnTheGroundInItsLaneAsTheTrackComes) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    ASSERT_FALSE(run.parts.stream->listShowTerrain.empty()) << "the shipped track was not laid";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    float lastDistance = 0.0f;
    // the opening chunks leave the middle lane free, so the hero just runs for the first seconds
    for (int second = 1; second <= 3; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            run.engine->StepFrame();
            const glm::vec3 at = run.HeroAt();
            ASSERT_NEAR(at.y, 0.0f, 0.05f) << "feet off the ground at second " << second;
            ASSERT_NEAR(at.x, 0.0f, 0.01f) << "drifted out of the middle lane";
            ASSERT_FLOAT_EQ(at.z, 0.0f);
        }
        const float distance = MainGameScene::DistanceRun();
        // the run starts near 15 units a second and only speeds up
        EXPECT_GT(distance - lastDistance, 14.0f) << "second " << second;
        EXPECT_LT(distance - lastDistance, 20.0f) << "second " << second;
        lastDistance = distance;
    }
    EXPECT_GT(Modules::scorePlayer, 40.0f);
}

TEST(MainGameScene, TheCameraFramesTheHeroInTheLowerThirdOfAPortraitScreen) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    run.engine->StepFrames(30);
    const auto* camera = run.parts.stream->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const glm::vec2 screen(540.0f, 960.0f);
    // screen points count up from the bottom edge
    const glm::vec3 feet = camera->WorldToScreenPoint(run.HeroAt(), screen);
    const glm::vec3 middle = camera->WorldToScreenPoint(run.HeroAt() + glm::vec3(0, 1.5f, 0), screen);
    const glm::vec3 head = camera->WorldToScreenPoint(run.HeroAt() + glm::vec3(0, 3.0f, 0), screen);
    EXPECT_GT(feet.y, 0.0f) << "the feet are cut off";
    EXPECT_LT(middle.y, screen.y / 3.0f);
    EXPECT_LT(head.y, screen.y * 0.5f) << "the hero hides the track ahead";
    EXPECT_NEAR(middle.x, screen.x * 0.5f, 1.0f);
}

TEST(MainGameScene, ASwipeMovesTheHeroOneLaneAndTheCameraFollows) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    run.engine->StepFrames(5);
    const float cameraX = run.parts.stream->transform().position().x;
    run.Swipe({270, 500}, {400, 500});
    run.engine->StepFrames(30);
    EXPECT_EQ(run.hero().numberLaneNew, 1);
    EXPECT_NEAR(run.HeroAt().x, run.hero().moveLeftRight, 0.01f);
    EXPECT_GT(run.parts.stream->transform().position().x, cameraX + 2.5f) << "the camera stayed behind";
    run.Swipe({270, 500}, {140, 500});
    run.engine->StepFrames(30);
    run.Swipe({270, 500}, {140, 500});
    run.engine->StepFrames(30);
    EXPECT_EQ(run.hero().numberLaneNew, -1);
    EXPECT_NEAR(run.HeroAt().x, -run.hero().moveLeftRight, 0.01f);
    EXPECT_NEAR(run.HeroAt().y, 0.0f, 0.05f);
}

// Every report and sound of the hero reaches its system in the assembled scene: nothing is wired to nothing.
TEST(MainGameScene, TheHerosReportsAndSoundsReachTheTaskAndAudioSystems) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    EXPECT_TRUE(run.Played("music_run")) << "the run's music loops from the start";
    run.engine->StepFrames(10);

    run.audio().ClearPlays();
    run.Swipe({270, 500}, {400, 500});
    run.engine->StepFrames(30);
    EXPECT_TRUE(run.Played("swipe")) << "a lane change sounds";

    run.audio().ClearPlays();
    run.Swipe({270, 500}, {270, 620});
    EXPECT_TRUE(run.Played("jump")) << "a jump sounds";
    // a jump moves the jump tasks of the current page (3: jump 20 times)
    EXPECT_FLOAT_EQ(TaskData::countVar[3], 1.0f);
    EXPECT_LT(TaskData::countScoreNoJump, 1.0f) << "the score without a jump starts again at the jump";

    // a few seconds of running: score tasks grow (1: score 1000 in a run), the lane-stay time is counted
    run.engine->StepFrames(180);
    EXPECT_GT(TaskData::countVar[1], 40.0f);
    EXPECT_NEAR(TaskData::countVar[1], Modules::scorePlayer, 1.0f);
    EXPECT_GT(TaskData::countTimeRun, 2.5f);
    EXPECT_GT(TaskData::countScoreNoDiamond, 40.0f);
    EXPECT_TRUE(run.engine->log().lines().empty() ||
                std::none_of(run.engine->log().lines().begin(), run.engine->log().lines().end(),
                             [](const std::string& line) { return line.find("wiring:") != std::string::npos; }))
        << "a role was asked for and missing";
}

// A roll pushes the hero down hard, the harder the faster the run, onto a road that is a thin slab carried along
// its length. At each speed a run reaches, a roll out of a jump and a roll on the road both leave the hero on it.
struct RollSpeed {
    const char* when;
    float speedGame;
};

class RollAtSpeed : public ::testing::TestWithParam<RollSpeed> {};

TEST_P(RollAtSpeed, KeepsTheHeroOnTheRoad) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    HeroController& hero = run.hero();
    // the milestones raise the top speed along with the speed itself
    Modules::maxSpeedGame = std::max(Modules::maxSpeedGame, GetParam().speedGame);
    Modules::speedGame = GetParam().speedGame;
    // deeper than half the rolled hero, the way out of the road points down
    const float sunkThrough = -0.75f;
    float lowest = 0.0f;
    auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            run.engine->StepFrame();
            lowest = std::min(lowest, run.HeroAt().y);
        }
    };
    run.engine->StepFrames(5);

    run.Swipe({270, 500}, {270, 620});
    // late in the jump: falling, the feet nearer the road than one step of the roll's push at these speeds
    for (int frame = 0; frame < 120 && !(hero.checkFalling && run.HeroAt().y < 0.7f); ++frame) run.engine->StepFrame();
    ASSERT_TRUE(hero.checkFalling) << "the jump never came down";
    ASSERT_GT(run.HeroAt().y, 0.0f) << "landed before the roll";
    // what a swipe down asks of the hero
    hero.MoveDown(true);
    watch(30);
    EXPECT_GT(lowest, sunkThrough) << "the roll out of the jump sank through the road";
    EXPECT_NEAR(run.HeroAt().y, 0.0f, 0.05f);

    watch(30);
    ASSERT_FALSE(hero.isDown) << "the first roll has not ended";
    hero.MoveDown(true);
    watch(30);
    EXPECT_GT(lowest, sunkThrough) << "the roll on the road sank through it";
    EXPECT_NEAR(run.HeroAt().y, 0.0f, 0.05f);
    // at the fastest speeds the track's first obstacle may end the run in a crash, never in a fall
    if (Modules::statusGame != StatusGame::play) {
        EXPECT_TRUE(hero.statusHero == StatusHero::fallA || hero.statusHero == StatusHero::fallB ||
                    hero.statusHero == StatusHero::fallC)
            << "the run ended without a crash";
    }
}

INSTANTIATE_TEST_SUITE_P(RunSpeeds, RollAtSpeed,
                         ::testing::Values(RollSpeed{"after150Seconds", 0.8f}, RollSpeed{"atTheTop", 1.58f},
                                           RollSpeed{"afterEveryMilestone", 2.0f}),
                         [](const auto& info) { return std::string(info.param.when); });

// Two swipes the same way on the opening three-lane stretch head beyond the outer lane: the side wall bounces the
// hero back into the outer lane, and the next swipe is taken at once.
TEST(MainGameScene, TwoSwipesTheSameWayBounceOffTheSideWallAndSteeringWorksAgain) {
    struct Case {
        glm::vec2 to;
        float side;
    };
    for (const Case c : {Case{{140, 500}, -1.0f}, Case{{400, 500}, 1.0f}}) {
        GameScene run;
        ASSERT_NE(run.parts.controller, nullptr);
        run.engine->StepFrames(5);
        // far behind, so that the knock is no catch
        Modules::SetDistanceEnemy(2);
        run.Swipe({270, 500}, c.to);
        run.engine->StepFrames(20);
        run.Swipe({270, 500}, c.to);
        const int hit = [&] {
            for (int frame = 1; frame <= 60; ++frame) {
                run.engine->StepFrame();
                if (run.hero().mesStartBack) return frame;
            }
            return -1;
        }();
        ASSERT_GT(hit, 0) << "no bounce off the wall";
        run.engine->StepFrames(30);
        EXPECT_NEAR(run.HeroAt().x, 5.0f * c.side, 0.01f) << "back in the outer lane";
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        run.Swipe({270, 500}, {540.0f - c.to.x, 500});
        run.engine->StepFrames(20);
        EXPECT_NEAR(run.HeroAt().x, 0.0f, 0.01f) << "steering works again";
    }
}

TEST(MainGameScene, TheChaserRunsCloseBehindTheHeroAtTheStart) {
    GameScene run;
    ASSERT_NE(run.parts.chaser, nullptr);
    run.engine->StepFrames(30);
    const glm::vec3 at = run.parts.chaser->transform().position();
    EXPECT_LT(at.z, 0.0f);
    EXPECT_GT(at.z, -4.0f) << "too far back to be seen";
    EXPECT_TRUE(run.parts.chaser->gameObject().GetChild(0)->activeInHierarchy());
}

// Nobody steering, the hero runs into the first barrier in its lane: the run is over with one crash, and stays so.
TEST(MainGameScene, NobodySteeringTheRunEndsInOneCrash) {
    GameScene run;
    ASSERT_NE(run.parts.controller, nullptr);
    int frames = 0;
    while (MainGameScene::Crashes() == 0 && frames < 120 * 60) {
        run.engine->StepFrame();
        ++frames;
    }
    // the run ends once the save-me offer nobody takes has run out, and the menu is back
    ASSERT_EQ(MainGameScene::Crashes(), 1) << "no crash in 120 s";
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    run.engine->StepFrames(10 * 60);
    EXPECT_EQ(MainGameScene::Crashes(), 1) << "a crash counts once";
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST(MainGameScene, LoadsTheTextTablesAndSetsTheWidgetsInEachLanguagesFonts) {
    GameScene run;
    ASSERT_TRUE(run.parts.refused.empty()) << run.parts.refused;
    EXPECT_EQ(AllLanguages::menuPlay[1], "ИГРАТЬ");
    EXPECT_NE(AllLanguages::menuNoteInvite[0].find(std::to_string(Modules::coinBonusInvite)), std::string::npos);
    engine::UiSystem* ui = engine::UiSystem::Find(*run.engine);
    ASSERT_NE(ui, nullptr);
    // Arabic titles are set first in the Arabic face the language file names
    const engine::FontList* arabic = ui->fonts().List(6, engine::FontRole::Title);
    ASSERT_NE(arabic, nullptr);
    EXPECT_EQ(arabic->faces.front()->file, AllLanguages::listFontLangA[6].faces.front().file);
    EXPECT_EQ(arabic->faces.front()->file, "NotoSansArabic-Bold.ttf");
}
