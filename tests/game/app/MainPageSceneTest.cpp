// A whole run on the game's own scene, headless: the menu with nobody tapping, tap to play, the intro, a crash,
// the save-me offer with its count-down, revivals for keys at a doubling price, the not-enough-keys dialog, a
// declined offer, game over banking the run, the first-run bonus and the menu again.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/app/MainGameScene.h"
#include "game/core/AdvertService.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/world/TypeFalling.h"
#include "game/ui/GameDialog.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

struct MenuScene : gametest::HeadlessGame {
    MainGameScene::Parts parts;

    explicit MenuScene(bool bonusPaid = true, bool autoplay = false) : HeadlessGame({540.0f, 960.0f}) {
        // the first-run bonus has its own test; the others start on a device that had it
        if (bonusPaid) Modules::bonusFirst = 1;
        parts = MainGameScene::Build(*engine, BuildContent(), autoplay, false);
        EXPECT_TRUE(parts.refused.empty()) << parts.refused;
        engine->StepFrame();
    }
    PageMainGame& page() const { return *parts.page; }
    MessageSaveMe& offer() const { return *parts.saveMe; }
    engine::GameObject* Widget(const char* name) const {
        return Modules::containMainGame.Get()->FindDescendant(name);
    }
    // A tap in the middle of a widget, as the player's finger gives it.
    void Tap(const char* name) {
        engine::GameObject* widget = Widget(name);
        ASSERT_NE(widget, nullptr) << name;
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* o = widget; o && !canvas; o = o->parent()) canvas = o->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const engine::UiRect r = widget->GetComponent<engine::RectTransform>()->rect();
        const glm::vec2 at = glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height) * canvas->scale();
        backend->Inject(engine::InputEvent::PointerDown(at));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerUp(at));
        engine->StepFrame();
    }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine->StepFrame();
        }
        return done();
    }
    // Tap to play, and the intro until the run is under way.
    void Play() {
        Tap("TapToPlay");
        ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 300)) << "the run never began";
        engine->StepFrames(30);
    }
    // A fatal crash as a barrier gives it, then the wait until the offer is up.
    void CrashToOffer() {
        parts.controller->ColliderWithBarrier(TypeFalling::front);
        ASSERT_EQ(Modules::statusGame, StatusGame::over);
        ASSERT_TRUE(StepUntil([&] { return offer().Offering(); }, 300)) << "no offer after the crash";
        // the player sees it once it has faded in
        engine->StepFrames(20);
    }
    bool DialogShown(const Modules::ObjectRef& root) const {
        const engine::GameObject* box = root.Get();
        return box && box->activeInHierarchy() && box->GetComponent<GameDialog>()->shown();
    }
    bool AtMenu() const { return Modules::statusGame == StatusGame::menu && page().MenuShown(); }
};

}  // namespace

TEST(MainPageScene, WithNobodyTappingTheGameStaysAtTheMenu) {
    MenuScene scene;
    scene.engine->StepFrames(600);
    EXPECT_TRUE(scene.AtMenu());
    EXPECT_EQ(MainGameScene::DistanceRun(), 0.0f);
    EXPECT_FALSE(scene.parts.stream->listShowTerrain.empty()) << "the menu shows the hero on the track";
}

TEST(MainPageScene, TheMenuShowsTheHeroOnTheTrackInTheMiddleOfTheScreen) {
    MenuScene scene;
    scene.engine->StepFrames(60);
    const auto* camera = scene.parts.stream->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const glm::vec2 screen(540.0f, 960.0f);
    const glm::vec3 hero = scene.parts.hero->transform().position();
    const glm::vec3 middle = camera->WorldToScreenPoint(hero + glm::vec3(0.0f, 1.5f, 0.0f), screen);
    // in front of the camera, in the middle of the screen's width and in its lower half
    EXPECT_GT(middle.z, 0.0f);
    EXPECT_NEAR(middle.x, screen.x * 0.5f, 20.0f);
    EXPECT_GT(middle.y, 0.0f);
    EXPECT_LT(middle.y, screen.y * 0.5f);
}

TEST(MainPageScene, TapRunCrashDeclineBanksTheRunAndReturnsToTheMenu) {
    MenuScene scene;
    Modules::totalCoin = 300;
    Modules::totalScore = 1;
    scene.Play();
    scene.engine->StepFrames(120);
    EXPECT_GT(MainGameScene::DistanceRun(), 20.0f) << "the track comes towards the hero in the run";
    Modules::coinPlayer = 25;
    const float score = Modules::scorePlayer;
    ASSERT_GT(score, 1.0f);
    scene.CrashToOffer();
    // a tap on the dimmed screen outside the card declines
    scene.Tap("TextHint");
    ASSERT_TRUE(scene.StepUntil([&] { return scene.AtMenu(); }, 120));
    EXPECT_EQ(Modules::totalCoin, 325);
    EXPECT_FLOAT_EQ(Modules::totalScore, score);
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_EQ(Modules::scorePlayer, 0.0f) << "the menu holds a fresh run";
    // and the next run begins from the menu as the first did, once the offer has faded out
    scene.engine->StepFrames(30);
    scene.Play();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST(MainPageScene, TheOfferRunsOutAtItsLastPhysicsStepAndEndsTheRunOnce) {
    MenuScene scene;
    scene.Play();
    scene.CrashToOffer();
    MessageSaveMe& offer = scene.offer();
    ASSERT_EQ(offer.totalTime, 150) << "three seconds of 0.02 s steps";
    // step the physics one step at a time up to the last one of the count-down
    while (offer.tunTime < offer.totalTime) {
        ASSERT_TRUE(offer.Offering());
        scene.engine->StepFrame(0.02);
    }
    EXPECT_EQ(MainGameScene::Crashes(), 0) << "the route waits for the step after the last count";
    scene.engine->StepFrame(0.02);
    EXPECT_FALSE(offer.Offering());
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_TRUE(scene.AtMenu());
    // late taps on the closing offer and late button presses change nothing
    const int coins = Modules::totalCoin, keys = Modules::totalKey;
    offer.PanelOutsideClick();
    offer.ButtonSaveMeClick();
    offer.ButtonSaveMeAdsClick();
    scene.engine->StepFrames(60);
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_TRUE(scene.AtMenu());
}

TEST(MainPageScene, KeysReviveAtADoublingPriceAndTooFewOpenTheKeyDialog) {
    MenuScene scene;
    Modules::totalKey = 3;
    scene.Play();
    // 1 key, then 2 keys: the first two revivals are paid
    for (int keysLeft : {2, 0}) {
        scene.CrashToOffer();
        scene.Tap("ButtonSaveMe");
        EXPECT_EQ(Modules::totalKey, keysLeft);
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << "revived";
        // a second tap while the offer closes pays nothing more
        scene.offer().ButtonSaveMeClick();
        EXPECT_EQ(Modules::totalKey, keysLeft);
        scene.engine->StepFrames(60);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
    EXPECT_EQ(Modules::timeSaveMe, 2);
    // the third costs 4: the key dialog asks for them, and giving up ends the run
    scene.CrashToOffer();
    EXPECT_EQ(scene.offer().textKey->text, "4");
    scene.Tap("ButtonSaveMe");
    scene.engine->StepFrames(20);
    ASSERT_TRUE(scene.DialogShown(Modules::mesNotEnoughKey));
    EXPECT_EQ(scene.page().textNeedKeys->text, "You need 4");
    EXPECT_EQ(MainGameScene::Crashes(), 0);
    scene.Tap("ButtonCancel");
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_TRUE(scene.AtMenu());
    EXPECT_EQ(Modules::timeSaveMe, 0) << "the price starts again at 1 in the next run";
}

TEST(MainPageScene, TheKeyDialogRetriesWithKeysGainedMeanwhile) {
    MenuScene scene;
    Modules::totalKey = 0;
    scene.Play();
    scene.CrashToOffer();
    scene.Tap("ButtonSaveMe");
    scene.engine->StepFrames(20);
    ASSERT_TRUE(scene.DialogShown(Modules::mesNotEnoughKey));
    Modules::totalKey = 1;
    scene.Tap("ButtonApply");
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_FALSE(scene.DialogShown(Modules::mesNotEnoughKey));
    EXPECT_EQ(MainGameScene::Crashes(), 0);
}

TEST(MainPageScene, WithNoVideoTheCountDownGoesOnAndTheBackKeyDeclines) {
    MenuScene scene;
    scene.Play();
    scene.CrashToOffer();
    scene.engine->StepFrames(30);
    MessageSaveMe& offer = scene.offer();
    const int stoodAt = offer.tunTime;
    scene.Tap("ButtonSaveMeAds");
    // the stand-in has no video: the offer goes on from where it stood, and says why
    EXPECT_TRUE(offer.Offering());
    EXPECT_GE(offer.tunTime, stoodAt);
    EXPECT_LT(offer.tunTime, stoodAt + 5);
    EXPECT_TRUE(offer.textNoVideo->gameObject().activeInHierarchy());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    scene.backend->Inject(engine::InputEvent::KeyDown(engine::Key::Escape));
    scene.engine->StepFrame();
    EXPECT_FALSE(offer.Offering());
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_TRUE(scene.AtMenu());
}

TEST(MainPageScene, TheFirstGameOverPaysTheBonusBeforeTheRunIsBanked) {
    MenuScene scene(false);
    Modules::totalCoin = 0;
    scene.Play();
    Modules::coinPlayer = 12;
    scene.CrashToOffer();
    scene.Tap("TextHint");
    ASSERT_TRUE(scene.DialogShown(Modules::bonusFirstBox));
    EXPECT_EQ(Modules::totalCoin, 5000) << "the bonus first, the run's coins once the dialog is closed";
    EXPECT_EQ(MainGameScene::Crashes(), 0);
    scene.engine->StepFrames(20);
    scene.Tap("ButtonBonusFirst");
    EXPECT_EQ(Modules::totalCoin, 5012);
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_TRUE(scene.AtMenu());
    EXPECT_FALSE(scene.DialogShown(Modules::bonusFirstBox));
}

TEST(MainPageScene, TheBotTapsToPlayDeclinesTheOfferAndPlaysAgain) {
    // a first launch: the bot also closes the first-run bonus
    MenuScene scene(false, true);
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(scene.StepUntil([] { return Modules::statusGame == StatusGame::play; }, 600)) << "run " << run;
        scene.engine->StepFrames(30);
        if (Modules::statusGame == StatusGame::play) scene.parts.controller->ColliderWithBarrier(TypeFalling::front);
        ASSERT_TRUE(scene.StepUntil([&] { return MainGameScene::Crashes() == run; }, 900)) << "run " << run;
    }
    EXPECT_EQ(Modules::bonusFirst, 1);
}

TEST(MainPageScene, AnOutOfRangeResumePositionLaysTheTrackAtTheHero) {
    // a check-valid saved position far beyond the window would put the whole track out of reach
    Modules::pointRunTerrain = 30000;
    MenuScene scene;
    ASSERT_FALSE(scene.parts.stream->listShowTerrain.empty());
    const TerrainInformation* first = scene.parts.stream->listShowTerrain.front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_LT(std::abs(first->transform().position().z), 100.0f);
    scene.Play();
    scene.engine->StepFrames(120);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the run goes on over a track under the hero";
}

TEST(MainPageScene, ATrapTakesRunCoinsButNeverBelowNone) {
    MenuScene scene;
    scene.Play();
    Modules::coinPlayer = 30;
    scene.parts.run->ExploTrapBoom(50);
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST(MainPageScene, TheRivalToBeatIsTheNearestAboveOrTheOwnBest) {
    struct Case {
        std::vector<float> scores;
        float target;
    };
    // rivals come best first: the last is the nearest one above the player
    const Case cases[] = {{{5000, 3000}, 3000}, {{}, 1234}};
    for (const Case& c : cases) {
        MenuScene scene;
        Modules::totalScore = 1234;
        Modules::fbHighScore = c.scores;
        Modules::fbNameEnemy.assign(c.scores.size(), "rival");
        scene.Play();
        // one second into the run, and five more of waiting for a list that never comes
        scene.engine->StepFrames(7 * 60);
        EXPECT_FLOAT_EQ(Modules::totalScoreNow, c.target) << c.scores.size() << " rivals";
    }
}

TEST(MainPageScene, ARunThatBeatARivalShowsWhomAndEndsWithTheRun) {
    const std::pair<int, const char*> keys[] = {
        {1, "topTopYourself"}, {2, "topTopFriend"}, {3, "topTopCountry"}, {4, "topTopWorld"}, {9, "topTopYourself"}};
    for (auto [beaten, key] : keys) EXPECT_STREQ(MainGameRun::WinRunningKey(beaten), key) << beaten;
    MenuScene scene;
    scene.Play();
    Modules::winRunning = 3;
    Modules::coinPlayer = 5;
    const int coins = Modules::totalCoin;
    scene.CrashToOffer();
    scene.offer().PanelOutsideClick();
    // no result dialog yet: the run ends as its close button would end it
    EXPECT_EQ(MainGameScene::Crashes(), 1);
    EXPECT_EQ(Modules::totalCoin, coins + 5);
    EXPECT_TRUE(scene.AtMenu());
    // the banner pays a bonus only with a title and at least one coin
    scene.parts.run->ShowMessageWinLose(0, "Bonus", 300);
    scene.parts.run->ShowMessageWinLose(1, "Bonus", 0);
    scene.parts.run->ShowMessageWinLose(0, "", 300);
    EXPECT_EQ(Modules::totalCoin, coins + 305);
}

namespace {

// An advert network that has a video and lets it be watched to the end.
struct WatchedVideos : AdvertService {
    int shown = 0;
    void RequestAdverts() override {}
    void ShowInterstitial() override {}
    void ShowRewardedVideo(std::function<void(bool)> onDone) override {
        ++shown;
        onDone(true);
    }
};

}  // namespace

TEST(MainPageScene, AWatchedVideoRevivesForNoKeys) {
    MenuScene scene;
    WatchedVideos videos;
    scene.engine->roles().Provide<AdvertService>(videos);
    Modules::totalKey = 0;
    scene.Play();
    scene.CrashToOffer();
    scene.Tap("ButtonSaveMeAds");
    EXPECT_EQ(videos.shown, 1);
    // the revival follows half a second after the video
    scene.engine->StepFrames(40);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::timeSaveMeLatest, 0.0f) << "a video revival is no key revival";
    EXPECT_EQ(MainGameScene::Crashes(), 0);
}

TEST(MainPageScene, AFirstGameShowsTheGuideAndNotTheMission) {
    for (const char* guide : {"YES", "NO"}) {
        MenuScene scene;
        engine::GameObject* guidePanel = scene.engine->CreateObject("PanelGameGuide");
        scene.engine->CreateObject("TextGuide", guidePanel)->AddComponent<engine::Text>();
        guidePanel->SetActive(false);
        engine::GameObject* missions = scene.engine->CreateObject("PanelMissions");
        missions->SetActive(false);
        Modules::panelGameGuide = guidePanel;
        Modules::panelMissions = missions;
        Modules::dataMissionsUse = "a mission";
        Modules::gameGuide = guide;
        const bool first = std::string(guide) == "YES";
        scene.Tap("TapToPlay");
        ASSERT_TRUE(scene.StepUntil([] { return Modules::statusGame == StatusGame::play; }, 300));
        EXPECT_EQ(guidePanel->activeSelf(), first) << guide;
        EXPECT_EQ(missions->activeSelf(), !first) << guide;
        EXPECT_EQ(Modules::GetDistanceEnemy(), first ? 2 : 1) << guide;
        // the head start unlocks once the hero has reported open sky, except in the guide
        scene.engine->StepFrames(60);
        EXPECT_EQ(Modules::allowUseHoverbike, !first) << guide;
        if (first) EXPECT_EQ(guidePanel->FindDescendant("TextGuide")->GetComponent<engine::Text>()->text, "Swipe left");
    }
}

TEST(MainPageScene, DoubleCoinsPayOnlyOnTheResultsPage) {
    MenuScene scene;
    Modules::coinPlayer = 40;
    Modules::totalCoin = 100;
    EXPECT_FALSE(scene.parts.run->RewardDoubleCoin()) << "no results page";
    EXPECT_EQ(Modules::totalCoin, 100);
    Modules::containAchievement = scene.engine->CreateObject("ResultsPage");
    EXPECT_TRUE(scene.parts.run->RewardDoubleCoin());
    EXPECT_EQ(Modules::totalCoin, 140);
}
