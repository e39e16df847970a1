// The record's rules of a run: revival prices, booster speed floors, the after-run route, banking a run and the
// best score (kept across a restart), the first-run bonus, video rewards, trials and the resume point.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/core/ModulesSaveTest.h"

namespace {

// Adds nothing to the base fixture but a suite name of its own. The inherited SetUp resets the
// record and attaches an empty store in memory before each test, so these tests need not undo
// their changes.
class RunRulesTest : public ModulesSaveTest {};

// A restart of the program: every field back to its start value, then the saved values read back.
void Restart() {
    // The reset has to come before the load. Without it a value that was never saved would still
    // be in memory, and a check after the restart would pass on it.
    Modules::ResetAll();
    Modules::LoadDataSave();
}

}  // namespace

// The price is 2 to the power of the revivals already made: 3 give 8, 10 give 1024. At 31 the
// power, 2147483648, no longer fits an int, so the price stops at the largest int.
TEST_F(RunRulesTest, EachRevivalCostsTwiceThePreviousOne) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {10, 1024}, {31, std::numeric_limits<int>::max()}};
    for (auto [revivals, price] : cases) {
        Modules::timeSaveMe = revivals;
        EXPECT_EQ(Modules::RevivalPrice(), price) << revivals << " revivals";
    }
    // a revival counts itself, and the score and coins of the run stay
    Modules::timeSaveMe = 0;
    Modules::scorePlayer = 420;
    Modules::coinPlayer = 17;
    Modules::countScoreUse = 3;
    Modules::useMagnet = true;
    // Reviving ends the magnet and sets the chaser to distance 2, but keeps the score booster
    // count along with the score and coins, since the same run goes on.
    Modules::RebornGame();
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 2);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 420);
    EXPECT_EQ(Modules::coinPlayer, 17);
    EXPECT_EQ(Modules::countScoreUse, 3);
}

TEST_F(RunRulesTest, ScoreBoostersRaiseTheSpeedToTheirFloorButNeverLowerIt) {
    struct Case {
        int boosters;
        float before, after;
    };
    const Case cases[] = {{4, 0.9f, 0.95f}, {4, 1.2f, 1.2f}, {2, 0.75f, 0.8f}, {8, 1.0f, 1.15f},
                          {1, 0.5f, 0.5f},  {9, 0.5f, 0.5f}, {5, 0.99f, 1.0f}};
    for (const Case& c : cases) {
        Modules::countScoreUse = c.boosters;
        Modules::speedGame = c.before;
        Modules::UpdateSpeedScoreBooster();
        EXPECT_FLOAT_EQ(Modules::speedGame, c.after) << c.boosters << " boosters from " << c.before;
    }
}

// Cards come before spins and spins before boxes. The route names the next kind that is owed, not
// another item of the same kind: two spins and no box lead to the achievements.
TEST_F(RunRulesTest, TheAfterRunRouteTakesTheFirstRewardEarnedAndNamesTheNext) {
    using Page = Modules::AfterRunPage;
    struct Case {
        int cards, spins, boxes;
        Page first;
        const char* route;  // the route word the first page is given
    };
    const Case cases[] = {
        {1, 2, 0, Page::scratchCard, "ShowWheelSpin"}, {1, 0, 1, Page::scratchCard, "ShowOpenBox"},
        {1, 0, 0, Page::scratchCard, "ShowAchievement"}, {0, 2, 0, Page::wheelSpin, "ShowAchievement"},
        {0, 1, 3, Page::wheelSpin, "ShowOpenBox"}, {0, 0, 1, Page::openBox, "ShowAchievement"},
        {0, 0, 0, Page::results, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from reset pages, so the route word compared below comes from this case
        // and not from an earlier one.
        Modules::ResetPages();
        Modules::totalScratchCard = c.cards;
        Modules::totalWheelSpin = c.spins;
        Modules::totalMysteryBox = c.boxes;
        EXPECT_EQ(Modules::ChooseNextPageGameOver(), c.first) << c.cards << c.spins << c.boxes;
        // Each page reads its own route field, so the word is looked up in the field of the page
        // that was chosen. For the results page this falls through to the box route, which the
        // next check then ignores.
        const std::string& route = c.first == Page::scratchCard ? Modules::nextPageScratchCard
                                   : c.first == Page::wheelSpin ? Modules::nextPageWheelSpin
                                                                : Modules::nextPageOpenBox;
        if (c.first != Page::results) EXPECT_EQ(route, c.route) << c.cards << c.spins << c.boxes;
    }
    // the wheel-spin page that follows the card page has its own route
    Modules::totalScratchCard = 0;
    Modules::totalWheelSpin = 2;
    Modules::totalMysteryBox = 0;
    // Called again without ResetPages, as when the card has just been used up: the spins now come
    // first and their route is chosen afresh.
    EXPECT_EQ(Modules::ChooseNextPageGameOver(), Page::wheelSpin);
    EXPECT_EQ(Modules::nextPageWheelSpin, "ShowAchievement");
}

// Coins are added whether or not the score is a best: 100 + 40 = 140, then + 10 = 150.
// showScorePlay is set by the run that merely equals the best as well.
TEST_F(RunRulesTest, GameOverBanksTheCoinsAndOnlyAStrictlyHigherScoreIsANewBest) {
    Modules::totalCoin = 100;
    Modules::totalScore = 500;
    Modules::coinPlayer = 40;
    Modules::scorePlayer = 500;
    EXPECT_FALSE(Modules::BankRun()) << "an equal score is not a new best";
    EXPECT_EQ(Modules::totalCoin, 140);
    EXPECT_TRUE(Modules::showScorePlay);

    Modules::coinPlayer = 10;
    Modules::scorePlayer = 612.5f;
    EXPECT_TRUE(Modules::BankRun());
    // In memory the best keeps its fraction. The saved text is a whole number, so 612.5 becomes
    // 612 once it has been read back.
    EXPECT_FLOAT_EQ(Modules::totalScore, 612.5f);
    Restart();
    EXPECT_EQ(Modules::totalCoin, 150) << "the banked coins survive a restart";
    EXPECT_FLOAT_EQ(Modules::totalScore, 612.0f) << "the best is saved whole, halves to the even neighbour";
}

// Pays 5000 coins on top of the 7 held. Nothing here calls a save, so the values found after the
// restart show that PayBonusFirst stores the coins, the flag and the board by itself.
TEST_F(RunRulesTest, TheFirstRunBonusPaysOnceAndUnlocksTheRewardBoard) {
    Modules::totalCoin = 7;
    Modules::PayBonusFirst();
    EXPECT_EQ(Modules::totalCoin, 5007);
    EXPECT_EQ(Modules::bonusFirst, 1);
    Restart();
    EXPECT_EQ(Modules::bonusFirst, 1) << "the bonus is remembered across a restart";
    EXPECT_EQ(Modules::totalCoin, 5007);
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "006"), 1);
    // a device that already owns the board is not given it twice
    Modules::PayBonusFirst();
    // Counting the code, rather than just finding it, is what would reveal a second copy in the
    // list.
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "006"), 1);
}

TEST_F(RunRulesTest, AVideoPaysOneKeyOrOneOrTwoHoverboards) {
    // The fixed seed makes the draws repeat from run to run. The 40 rounds can add up to 80
    // hoverboards, and the check for at least one more each time holds as long as the total stays
    // below maxHoverboard.
    engine::Random random(7);
    for (int i = 0; i < 40; ++i) {
        Modules::itemBonusViewAds = "Key";
        const int keys = Modules::totalKey;
        Modules::RewardKeysSkis(random);
        EXPECT_EQ(Modules::totalKey, keys + 1);
        Modules::itemBonusViewAds = "Skis";
        const int boards = Modules::totalSkis;
        Modules::RewardKeysSkis(random);
        EXPECT_GE(Modules::totalSkis - boards, 1);
        EXPECT_LE(Modules::totalSkis - boards, 2);
    }
    // Any word other than the two known ones must leave both totals alone; this one stands for a
    // reward handled elsewhere than in this routine.
    Modules::itemBonusViewAds = "DoubleCoins";
    const int keys = Modules::totalKey, boards = Modules::totalSkis;
    Modules::RewardKeysSkis(random);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::totalSkis, boards);
    // hoverboards stop at their cap
    Modules::itemBonusViewAds = "Skis";
    Modules::totalSkis = Modules::maxHoverboard;
    Modules::RewardKeysSkis(random);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
}

// The start lists contain the tried codes, and ResetAll brings them back. Their absence after the
// restart therefore shows that the shortened lists were saved. "004" was not tried and has to
// remain.
TEST_F(RunRulesTest, ATrialIsUsedUpByTheRunItWasTakenIn) {
    Modules::codeHeroTrying = "003";
    Modules::codeSkisTrying = "007";
    Modules::ResetTrialItems();
    EXPECT_TRUE(Modules::codeHeroTrying.empty());
    EXPECT_TRUE(Modules::codeSkisTrying.empty());
    Restart();
    EXPECT_EQ(std::count(Modules::listHeroTrial.begin(), Modules::listHeroTrial.end(), "003"), 0);
    EXPECT_EQ(std::count(Modules::listSkisTrial.begin(), Modules::listSkisTrial.end(), "007"), 0);
    EXPECT_EQ(std::count(Modules::listHeroTrial.begin(), Modules::listHeroTrial.end(), "004"), 1);
}

TEST_F(RunRulesTest, ANegativeChunkIndexLeavesTheSavedResumePointAlone) {
    Modules::StoreResumePoint(1, 4, -12.5f, 2, "a;b");
    EXPECT_TRUE(Guarded("SaveIndexRunTerrain")) << "written at once";
    // The index of -1 rejects the whole call, not just the index: the type, point and code list
    // passed with it are dropped too, so the saved point never mixes two calls.
    Modules::StoreResumePoint(0, -1, 3, 0, "c");
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 4);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "a;b");
}

TEST_F(RunRulesTest, TheRewardRoutineGrantsEachKindWithinItsCapAndKeepsItAcrossARestart) {
    // coins: at least 100, then to the nearest hundred with halves to the even hundred
    const std::pair<int, int> coins[] = {{40, 100}, {150, 200}, {250, 200}, {1234, 1200}, {-500, 100}};
    for (auto [amount, granted] : coins) {
        Modules::totalCoin = 0;
        EXPECT_EQ(Modules::GrantReward(0, amount), granted) << amount;
        EXPECT_EQ(Modules::totalCoin, granted) << amount;
    }
    Modules::totalKey = 1;
    // One below the cap, so a grant of 5 can add just one. These starting totals are set in memory
    // and not saved here; what the restart finds was written by GrantReward.
    Modules::totalSkis = Modules::maxHoverboard - 1;
    Modules::totalHeadStart = 9;
    Modules::totalWheelSpin = 0;
    EXPECT_EQ(Modules::GrantReward(1, 3), 3);
    Modules::GrantReward(2, 5);
    Modules::GrantReward(3, 5);
    Modules::GrantReward(5, 2);
    EXPECT_EQ(Modules::GrantReward(9, 5), 0) << "an unknown kind pays nothing";
    EXPECT_EQ(Modules::GrantReward(1, -4), 0) << "a negative amount is no charge";
    Restart();
    // The last coin case, -500, left the minimum grant of 100 in an emptied purse, and that is the
    // total saved.
    EXPECT_EQ(Modules::totalCoin, 100);
    // 1 + 3 = 4: the refused grant of -4 took no keys away.
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    EXPECT_EQ(Modules::totalHeadStart, Modules::maxHeadstart);
    EXPECT_EQ(Modules::totalWheelSpin, 2);
}
