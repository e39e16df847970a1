// The run HUD: the score line, the distances to beat and the rivals passed one per frame, the in-run item buttons
// with the score-booster meter, and the power-up timer panels in their two columns.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/AllLanguages.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/ui/ButtonItemBuy.h"
#include "game/ui/HudController.h"
#include "game/ui/PanelShowUseItem.h"
#include "game/ui/RunHudView.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

namespace {

// An empty reference and an object without a Text both give the same marker text, so a wrong
// lookup fails the comparison with a readable value and does not crash the test.
std::string TextOf(const Modules::ObjectRef& ref) {
    const engine::GameObject* object = ref.Get();
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// The HUD built on its own, with recorders for what it asks of the hero and the task system.
struct Hud : gametest::HeadlessGame {
    RunHudView::Parts view;
    gametest::RecordingPowerUps powerUps;
    gametest::RecordingTasks tasks;
    gametest::RecordingHoverboard hoverboard;

    // The HUD is built before its own two roles are provided, as they refer to the view.hud that
    // Build returns. One recorder takes both power-up roles, so starts and ends are found in the
    // same place. The status must be play, since a run that is over takes the panels away. The
    // guide is off unless a test turns it on before StartRun.
    Hud() {
        ProvideCoreRoles();
        std::string error;
        EXPECT_TRUE(AllLanguages::Load(BuildContent().Texts(), Modules::coinBonusInvite, error)) << error;
        view = RunHudView::Build(*engine, nullptr, nullptr, BuildContent().Clips().string());
        engine->roles().Provide<HeroPowerUps>(powerUps);
        engine->roles().Provide<PowerUpEnds>(powerUps);
        engine->roles().Provide<TaskReports>(tasks);
        engine->roles().Provide<HoverboardRide>(hoverboard);
        engine->roles().Provide<RunHud>(*view.hud);
        engine->roles().Provide<PowerUpPanels>(*view.hud);
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        engine->StepFrame();
    }
    HudController& hud() const { return *view.hud; }
    // A run's start, and the rival box shown as the main page shows it once it has chosen the rival.
    void StartRun() {
        // Stocks, scores to beat and the guide have to be in Modules before this, because the item
        // buttons are made from them at the run's start.
        engine->events().Publish(RunStarted{});
        if (engine::GameObject* rival = Modules::panelHighScoreNow.Get()) rival->SetActive(true);
        engine->StepFrame();
    }
    // One world step that leaves the score at this value.
    void WorldStep(float score) {
        // The score is stored first: the event is sent with 0 whatever the score is, so its
        // listeners have to take the score from Modules.
        Modules::scorePlayer = score;
        engine->events().Publish(WorldStepped{0});
        engine->StepFrame();
    }
    size_t Children(const Modules::ObjectRef& ref) const { return ref ? ref->childCount() : 0; }
    // Looks the button up afresh on each call, so a test can ask again once a button may have
    // closed. nullptr means that no child carries the code; children without a ButtonItemBuy are
    // passed over.
    ButtonItemBuy* Button(const char* code) const {
        engine::GameObject* column = hud().containButtonBuy.Get();
        for (size_t i = 0; column && i < column->childCount(); ++i)
            if (auto* b = column->GetChild(i)->GetComponent<ButtonItemBuy>(); b && b->codeItem == code) return b;
        return nullptr;
    }
    // Counts 60 frames to the second and drops any part of a frame: 0.3 s is 18 frames, 10.6 s is
    // 636.
    void Seconds(float s) { engine->StepFrames(static_cast<int>(s * 60.0f)); }
};

}  // namespace

// Eight is the least width and not a limit, so the nine-digit score is written in full. Near 123
// million neighbouring floats are 8 apart, and 123456784 is a multiple of 8, so it is held
// exactly. Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
TEST(RunHud, TheScoreIsTheNearestWholeNumberPaddedToEightCharacters) {
    struct Case {
        float score;
        const char* shown;
    };
    // the score is a float: nine-digit scores are those it holds exactly
    for (const Case c : {Case{1234.6f, "00001235"}, Case{123456784.0f, "123456784"}, Case{0.0f, "00000000"},
                         Case{2.5f, "00000002"}, Case{3.5f, "00000004"}, Case{9999999.0f, "09999999"}})
        EXPECT_EQ(HudController::ScoreText(c.score), c.shown) << c.score;
}

TEST(RunHud, TheWorldStepWritesTheScoreTheCoinsAndTheDistanceToTheWorldLeader) {
    Hud h;
    Modules::scoreTop = 500;
    Modules::coinPlayer = 7;
    h.StartRun();
    h.WorldStep(120.4f);
    EXPECT_EQ(TextOf(Modules::textScorePlay), "00000120");
    EXPECT_EQ(TextOf(Modules::textCoinPlay), "7");
    // 500 less 120.4 is 379.6, shown as 380.
    EXPECT_EQ(TextOf(Modules::textWorldScore), "380");
    h.WorldStep(501.0f);
    EXPECT_FALSE(Modules::textWorldScore->parent()->activeSelf()) << "the player now leads the world box";
    EXPECT_EQ(Modules::winRunning, 4);
    EXPECT_TRUE(h.hud().changeScoreTop);
}

TEST(RunHud, WithoutAWorldLeaderTheBoxGoesAtTheFirstPointAndTheRunsOutcomeStays) {
    Hud h;
    Modules::scoreTop = 0;
    // The next score to beat is put far out of reach, so that passing it cannot set winRunning and
    // blur the last check.
    Modules::totalScoreNow = 1000;
    h.StartRun();
    h.WorldStep(0.0f);
    EXPECT_TRUE(Modules::textWorldScore->parent()->activeSelf());
    // Half a point is already more than a top score of 0, so the box goes, but as no leader was
    // beaten winRunning stays 0.
    h.WorldStep(0.5f);
    EXPECT_FALSE(Modules::textWorldScore->parent()->activeSelf());
    EXPECT_EQ(Modules::winRunning, 0);
}

TEST(RunHud, RivalsArePassedOnePerFrameAndTheLastSetsTheRunsOutcome) {
    struct Case {
        const char* what;
        int32_t countryEnemy;
        int32_t winRunning;
    };
    // countryEnemy decides which outcome the last rival gives: 3 for the country board, 2 for
    // friends.
    for (const Case c : {Case{"country board", 1, 3}, Case{"friends", 0, 2}}) {
        SCOPED_TRACE(c.what);
        Hud h;
        Modules::countryEnemy = c.countryEnemy;
        // The three lists run side by side with the best rival first, so the next one to pass is
        // at the back. totalScoreNow holds that rival's score, 100 here, which leaves 60 to go at
        // a score of 40.
        Modules::fbHighScore = {300, 200, 100};
        Modules::fbNameEnemy = {"ann", "bob", "cid"};
        Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
        Modules::totalScoreNow = 100;
        h.StartRun();
        // the first avatar effect may come 0.2 s into the game
        h.Seconds(0.3f);
        h.WorldStep(40.0f);
        EXPECT_EQ(TextOf(Modules::textHighScore), "60");
        // a score that jumps past all three passes them on three frames
        h.WorldStep(350.0f);
        // Passing cid at 100 drops the last entry, makes bob's 200 the next target and shows his
        // name in capitals.
        EXPECT_EQ(Modules::fbHighScore.size(), 2u);
        EXPECT_FLOAT_EQ(Modules::totalScoreNow, 200.0f);
        EXPECT_EQ(TextOf(Modules::GetChildGameObject(*Modules::panelHighScoreNow, "TextHighScore")), "BOB");
        h.WorldStep(350.0f);
        EXPECT_EQ(Modules::fbHighScore.size(), 1u);
        // Two of the three are passed, and the outcome has to wait for the last.
        EXPECT_EQ(Modules::winRunning, 0);
        h.WorldStep(350.0f);
        EXPECT_TRUE(Modules::fbHighScore.empty());
        EXPECT_TRUE(Modules::fbNameEnemy.empty());
        EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
        EXPECT_EQ(Modules::winRunning, c.winRunning);
        // three passes within 0.2 s show one flying avatar
        EXPECT_EQ(h.Children(h.hud().containEffectAvatar), 1u);
        h.Seconds(1.2f);
        EXPECT_EQ(h.Children(h.hud().containEffectAvatar), 0u) << "the avatar effect goes after a second";
    }
}

TEST(RunHud, PassingTheOwnBestWithNoRivalsKnownHidesThePanel) {
    Hud h;
    Modules::totalScoreNow = 50;
    h.StartRun();
    h.WorldStep(30.0f);
    EXPECT_EQ(TextOf(Modules::textHighScore), "20");
    // Reaching the best exactly is enough: 50 against 50 counts as passed.
    h.WorldStep(50.0f);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
    EXPECT_EQ(Modules::winRunning, 1);
}

TEST(RunHud, FriendsPassedAreReportedToTheTaskSystem) {
    Hud h;
    Modules::fbHighFriend = {90, 40};
    Modules::totalScoreNow = 1000;
    h.StartRun();
    // 45 is past the 40 but short of the 90, so one friend leaves the back of the list and one
    // report goes out.
    h.WorldStep(45.0f);
    EXPECT_EQ(Modules::fbHighFriend.size(), 1u);
    EXPECT_EQ(h.tasks.Count(TaskEvent::friendPassed), 1);
}

TEST(RunHudItems, ButtonsAreMadeAtEachRunStartAndCloseTenSecondsLaterWithoutBoosters) {
    // headStartY is the height of the head-start button, 120 with boosters in stock and 0 without;
    // leftAfter is how many of the two buttons remain after the closing time. With no boosters the
    // booster button still appears, reading BUY, and closes with time.
    struct Case {
        const char* what;
        int32_t headStarts, boosters;
        const char* guide;
        float headStartY;
        size_t leftAfter;
    };
    const Case cases[] = {
        {"both in stock", 2, 3, "NO", 120, 2},
        {"no boosters: both close", 2, 0, "NO", 0, 0},
        {"the guide keeps the head start open", 2, 0, "YES", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hud h;
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        Modules::gameGuide = c.guide;
        h.StartRun();
        ButtonItemBuy* head = h.Button(ButtonItemBuy::kHeadStart);
        ButtonItemBuy* booster = h.Button(ButtonItemBuy::kScoreBooster);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(booster, nullptr);
        EXPECT_FLOAT_EQ(head->gameObject().transform().localPosition().y, c.headStartY);
        EXPECT_EQ(TextOf(Modules::GetChildGameObject(booster->gameObject(), "Number")),
                  c.boosters >= 1 ? std::to_string(c.boosters) : "BUY");
        // the head start starts locked until the hero reports open sky
        EXPECT_TRUE(Modules::GetChildGameObject(head->gameObject(), "IconLock")->activeSelf());
        EXPECT_FALSE(Modules::GetChildGameObject(booster->gameObject(), "IconLock")->activeSelf());
        h.Seconds(10.6f);
        EXPECT_EQ(h.Children(h.hud().containButtonBuy), c.leftAfter);
    }
}

TEST(RunHudItems, ABoosterTapRunsTheMeterAndTheEighthIsRefused) {
    Hud h;
    Modules::totalScoreBooster = 3;
    h.StartRun();
    ButtonItemBuy* booster = h.Button(ButtonItemBuy::kScoreBooster);
    ASSERT_NE(booster, nullptr);
    // the hero counts the booster in; here the record says three are in use, the fourth comes
    Modules::countScoreUse = 4;
    Modules::speedGame = 0.9f;
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    ASSERT_EQ(h.powerUps.started.size(), 1u);
    EXPECT_EQ(h.powerUps.started[0], TypeItems::scoreBooster);
    EXPECT_EQ(h.tasks.Count(TaskEvent::scoreBoosterUsed), 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.95f) << "the booster's speed floor";
    engine::GameObject* meter = h.hud().backgroundMeter.Get();
    ASSERT_TRUE(meter->activeSelf());
    // Child 0 of the meter holds the marks and child 2 is the arrow. With countScoreUse at 4 three
    // marks are lit.
    int lit = 0;
    for (size_t i = 0; i < meter->GetChild(0)->childCount(); ++i) lit += meter->GetChild(0)->GetChild(i)->activeSelf();
    EXPECT_EQ(lit, 3);
    EXPECT_NEAR(h.hud().angleArrowMeter, -53.2f, 1e-4f);
    h.Seconds(2.0f);
    // The angle is read back in the range 0 to 360, so -53.2 comes out near 306.8 and 360 is taken
    // off before comparing.
    float z = meter->GetChild(2)->transform().localEulerAngles().z;
    EXPECT_NEAR(z - 360.0f, -53.2f, 1.0f) << "the arrow has turned to its angle";
    h.Seconds(3.5f);
    EXPECT_FALSE(meter->activeSelf()) << "the meter hides 5 s after the last booster";

    // At 8 the tap is refused although two boosters are left: the stock stays, nothing new is
    // started and the button closes.
    Modules::countScoreUse = 8;
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 2) << "no more boosters this run";
    EXPECT_EQ(h.powerUps.started.size(), 1u);
    h.Seconds(0.5f);
    EXPECT_EQ(h.Button(ButtonItemBuy::kScoreBooster), nullptr);
}

TEST(RunHudItems, TheHeadStartNeedsOpenSkyAndTheLastOneClosesItsButton) {
    Hud h;
    Modules::totalHeadStart = 1;
    Modules::totalScoreBooster = 1;
    h.StartRun();
    ButtonItemBuy* head = h.Button(ButtonItemBuy::kHeadStart);
    ASSERT_NE(head, nullptr);
    // This tap comes while the button is locked. Had it spent the only head start, the tap after
    // unlocking would have none left to use.
    head->ClickButton();
    EXPECT_TRUE(h.powerUps.started.empty()) << "locked under a roof";
    h.hud().SetAllowHoverbike(true);
    EXPECT_FALSE(Modules::GetChildGameObject(head->gameObject(), "IconLock")->activeSelf());
    head->ClickButton();
    ASSERT_EQ(h.powerUps.started.size(), 1u);
    EXPECT_EQ(h.powerUps.started[0], TypeItems::hoverbike);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    h.Seconds(0.5f);
    EXPECT_EQ(h.Button(ButtonItemBuy::kHeadStart), nullptr);
    // the booster button drops into the freed place... it was below already, so it stays
    ASSERT_NE(h.Button(ButtonItemBuy::kScoreBooster), nullptr);
    EXPECT_FLOAT_EQ(h.Button(ButtonItemBuy::kScoreBooster)->gameObject().transform().localPosition().y, 0.0f);
}

TEST(RunHudPanels, PanelsCountPhysicsStepsAndStandStillDuringRides) {
    Hud h;
    h.hud().SetPanelShowItem(TypeItems::magnet, {});
    h.hud().SetPanelShowItem(TypeItems::jetpack, {});
    h.engine->StepFrame();
    auto* container = h.hud().containMesItems.Get();
    ASSERT_EQ(container->childCount(), 2u);
    PanelShowUseItem* magnet = container->GetChild(0)->GetComponent<PanelShowUseItem>();
    PanelShowUseItem* jetpack = container->GetChild(1)->GetComponent<PanelShowUseItem>();
    // Both counters are set by hand to a run of 500 steps, so neither panel can end during the two
    // seconds that follow, which bring about 50 steps each.
    magnet->totalTime = jetpack->totalTime = 500;
    magnet->runTimeCool = jetpack->runTimeCool = 0;
    Modules::useRocket = true;
    h.Seconds(1.0f);
    EXPECT_EQ(magnet->runTimeCool, 0) << "a magnet's time stands still while the jetpack flies";
    EXPECT_NEAR(jetpack->runTimeCool, 50, 1) << "a jetpack's panel counts physics steps";
    Modules::useRocket = false;
    h.Seconds(1.0f);
    EXPECT_NEAR(magnet->runTimeCool, 50, 1);
    const auto* bar = Modules::GetChildGameObject(magnet->gameObject(), "RunTime")->GetComponent<engine::Image>();
    // About 50 of 500 steps are used up, a tenth, so 0.9 of the bar is left.
    EXPECT_NEAR(bar->fillAmount, 0.9f, 0.01f) << "the bar drains with the time left";
    EXPECT_TRUE(h.hud().FlightPanelRunning());
}

TEST(RunHudPanels, AnExpiredPanelEndsItsPowerUpAndThePanelsBelowItMoveUp) {
    Hud h;
    // The panels take their slots in this order, with even slots in one column and odd slots in
    // the other: sneaker 0, xpoint 2 and jetpack 4 share a column, magnet at 1 is in the other.
    for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::doubleCoin,
                           TypeItems::jetpack})
        h.hud().SetPanelShowItem(kind, {});
    h.engine->StepFrame();
    // Gives -1 when no panel of the kind is left, so it also serves to check that a panel has
    // gone.
    auto slotOf = [&](TypeItems kind) {
        auto* container = h.hud().containMesItems.Get();
        for (size_t i = 0; i < container->childCount(); ++i)
            if (auto* p = container->GetChild(i)->GetComponent<PanelShowUseItem>(); p && p->codeItemNow == kind)
                return p->numberSlot;
        return -1;
    };
    EXPECT_EQ(slotOf(TypeItems::xpoint), 2);
    EXPECT_EQ(slotOf(TypeItems::jetpack), 4);
    // With true the power-up is ended too and recorded once. Freeing slot 0 moves xpoint from 2 to
    // 0 and jetpack from 4 to 2, one place up in their column.
    h.hud().RemoveProgress(TypeItems::sneaker, true);
    h.Seconds(0.5f);
    ASSERT_EQ(h.powerUps.ended.size(), 1u);
    EXPECT_EQ(h.powerUps.ended[0], TypeItems::sneaker);
    EXPECT_EQ(slotOf(TypeItems::sneaker), -1);
    EXPECT_EQ(slotOf(TypeItems::xpoint), 0);
    EXPECT_EQ(slotOf(TypeItems::jetpack), 2);
    EXPECT_EQ(slotOf(TypeItems::magnet), 1) << "the other column keeps its places";
    // removed without its content, the power-up itself is left alone
    h.hud().RemoveProgress(TypeItems::magnet, false);
    h.Seconds(0.5f);
    EXPECT_EQ(h.powerUps.ended.size(), 1u);
    // Changing the status is enough: nothing is removed by hand, and two frames later no panel may
    // be left.
    Modules::statusGame = StatusGame::over;
    h.engine->StepFrames(2);
    EXPECT_EQ(h.Children(h.hud().containMesItems), 0u) << "a run that is over takes every panel at once";
}

TEST(RunHudItems, TheGuidesLastStepWaitsForTheHeadStartTap) {
    struct Case {
        int32_t step;
        int32_t stepAfter;
        const char* guideAfter;
        int doubleCoins;
    };
    // Step 6 is the one that waits for the tap: it moves on to 7, turns the guide off and gives
    // one double coin. At step 3 the same tap leaves the guide as it was.
    for (const Case c : {Case{6, 7, "NO", 1}, Case{3, 3, "YES", 0}}) {
        SCOPED_TRACE(c.step);
        Hud h;
        Modules::totalHeadStart = 1;
        Modules::totalScoreBooster = 0;
        Modules::gameGuide = "YES";
        Modules::stepGuide = c.step;
        h.StartRun();
        // The button is unlocked first, because a locked one ignores the tap and the step 3 case
        // would then pass without trying the guide's rule.
        h.hud().SetAllowHoverbike(true);
        ButtonItemBuy* head = h.Button(ButtonItemBuy::kHeadStart);
        ASSERT_NE(head, nullptr);
        head->ClickButton();
        EXPECT_EQ(Modules::stepGuide, c.stepAfter);
        EXPECT_EQ(Modules::gameGuide, c.guideAfter);
        EXPECT_EQ(h.powerUps.doubleCoins, c.doubleCoins);
        EXPECT_EQ(Modules::totalHeadStart, 1) << "the guide's tap spends no head start";
    }
}
