// Tests of the global record: its starting values and its small pure operations.
#include "game/core/Modules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Returns the links by value, so a list taken before SetServerBase is a snapshot that the call
// cannot change. linkStoreNow is left out because it sits straight under the base, without the
// folder that the new-base test demands of each entry. A new link that has the folder belongs in
// this list, or the rebuild tests pass over it.
std::vector<std::string> AllServerLinks() {
    return {Modules::linkLoadData, Modules::linkVersionData, Modules::linkPost, Modules::linkLike,
            Modules::linkPostTop, Modules::linkPostFBScore, Modules::linkPostDCScore, Modules::linkGet,
            Modules::linkGetRank, Modules::linkGetCountry, Modules::linkGetMissions,
            Modules::linkGetChallenge, Modules::linkGetTop, Modules::linkGetFBScore,
            Modules::linkGetDCScore, Modules::linkAvatarNull, Modules::linkOldWGL};
}

}

// Runs without a fixture and without ResetAll, so it sees whatever the process holds. A test that
// changes one of these fields without a fixture has to put the start value back, as the tests
// further down do.
TEST(ModulesStart, HoldsTheValuesAFreshProcessBeginsWith) {
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::speedGame, 0.75f);
    EXPECT_EQ(Modules::maxSpeedGame, 1.58f);
    EXPECT_EQ(Modules::maxSpeedOrigin, Modules::maxSpeedGame);
    EXPECT_EQ(Modules::GetDistanceEnemy(), 1);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    EXPECT_EQ(Modules::colorBGChangeMap, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(Modules::KTCScenes, (FloatPair{480, 800}));
}

TEST(ModulesStart, EveryTrialListStartsWithThePlaceholder) {
    // The placeholder keeps a saved list from ever being empty.
    for (const auto* list : {&Modules::listHeroTrial, &Modules::listSkisTrial, &Modules::listJetpackTrial,
                             &Modules::listBoatTrial}) {
        ASSERT_FALSE(list->empty());
        EXPECT_EQ(list->front(), "xxx");
    }
    // Vector equality compares order as well as content, so appending a board or moving one fails
    // here.
    EXPECT_EQ(Modules::listSkisTrial, (std::vector<std::string>{"xxx", "007", "008", "011", "015"}));
}

// Inserting an enumerator ahead of a pinned one shifts its number, and a number already stored
// would then mean another kind. New kinds therefore must not move the ones listed here.
TEST(ModulesStart, KindNumbersStoredInTemplatesKeepTheirValues) {
    EXPECT_EQ(static_cast<int>(TypeItems::hoverbike), 11);
    EXPECT_EQ(static_cast<int>(TypeItems::jetball), 20);
    EXPECT_EQ(static_cast<int>(TypeItems::doubleCoin), 21);
    EXPECT_EQ(static_cast<int>(TypeItems::endBag), 32);
    EXPECT_EQ(static_cast<int>(StatusGame::over), 5);
    EXPECT_EQ(static_cast<int>(StatusGame::stop), 7);
}

// With 3 seconds per level, a skis level of 10 adds 30 to both ends: 22 to 26 becomes 52 to 56.
// The jetpack gains half as much per level, so its 5 becomes 20. Coin, hoverboard and key share
// the skis level.
TEST(ModulesTimeItemUse, AddsTheBonusOfTheItemsOwnLevel) {
    struct Case {
        TypeItems item;
        // A pointer to the record's own level lets one loop raise a different field in each row
        // and lower it again.
        int32_t* level;
        int32_t value;
        FloatPair expected;
    };
    const Case cases[] = {
        {TypeItems::coin, &Modules::levelUpgradeSkis, 0, {22, 26}},
        {TypeItems::coin, &Modules::levelUpgradeSkis, 10, {52, 56}},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 0, {22, 26}},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, {52, 56}},
        {TypeItems::key, &Modules::levelUpgradeSkis, 2, {28, 32}},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 0, {5, 10}},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 10, {20, 25}},
        {TypeItems::magnet, &Modules::levelUpgradeMagnet, 10, {35, 40}},
        {TypeItems::sneaker, &Modules::levelUpgradePower, 10, {52, 56}},
        {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 10, {52, 56}},
        {TypeItems::hoverbike, &Modules::levelUpgradeCable, 10, {20, 25}},
        {TypeItems::jetball, &Modules::levelUpgradeJetBall, 10, {20, 25}},
        {TypeItems::doubleCoin, &Modules::levelUpgradeDouble, 10, {40, 45}},
    };
    // Only the item's own level is raised, so reading any other level shows as the bare range.
    for (const Case& c : cases) {
        *c.level = c.value;
        // EXPECT rather than ASSERT: after a mismatch the loop still goes on to put the level back
        // to 0, which the next row relies on.
        EXPECT_EQ(Modules::GetTimeItemUse(c.item), c.expected)
            << "item " << static_cast<int>(c.item) << " at level " << c.value;
        *c.level = 0;
    }
}

// At 1 second per level, level 4 gives the magnet 4 more seconds (5 to 9) but the hoverbike just 2
// (5 to 7), so the half rate follows the setting too.
TEST(ModulesTimeItemUse, FollowsTheSecondsPerLevelSetting) {
    Modules::timeAddPerLevel = 1;
    Modules::levelUpgradeMagnet = 4;
    Modules::levelUpgradeCable = 4;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), (FloatPair{9, 14}));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverbike), (FloatPair{7, 12}));
    // The level table above counts on 3 seconds per level and on levels of 0, so both are put
    // back.
    Modules::timeAddPerLevel = 3;
    Modules::levelUpgradeMagnet = Modules::levelUpgradeCable = 0;
}

// Each byte does result = result * 10 + (code - 48). "1.5" runs 1, then 10 - 2 = 8, then 80 + 5 =
// 85; "-5" runs -3, then -30 + 5 = -25. Text that may hold a sign or a point has to be checked
// before it gets here.
TEST(ModulesIntParseFast, ReadsDigitByDigitWithoutChecks) {
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"7", 7},
        {"0042", 42},
        {"1.5", 85},   // "." counts as -2
        {"-5", -25},   // "-" counts as -3
        {"2147483647", INT_MAX},
        {"4294967295", -1},            // wraps like 32-bit arithmetic
        {"99999999999", 1215752191},   // 99999999999 mod 2^32
        {"\xff", 207},                 // a byte is taken at its unsigned code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Modules::IntParseFast(c.text), c.expected) << '"' << c.text << '"';
    }
}

// A step is 0.02 s, so 26 s gives 1300 steps. The two extreme inputs would give about fifty times
// what an int holds, and the result stops at the matching end of the range.
TEST(ModulesSecondsToTimePerFrame, CountsStepsInThirtyTwoBitFloats) {
    struct Case {
        int seconds;
        int expected;
    };
    // Divided in double, 3 / 0.02f would be just above 150 and round up to 151.
    const Case cases[] = {
        {0, 0}, {1, 50}, {3, 150}, {26, 1300}, {56, 2800}, {-1, -50}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Modules::SecondsToTimePerFrame(c.seconds), c.expected) << c.seconds << " s";
    }
}

// On a boat, setting 0 or 1 leaves the distance at 2, while 3 is taken as given. Off the boat the
// value is stored unchanged.
TEST(ModulesDistanceEnemy, BoatRideKeepsTheChaserFar) {
    struct Case {
        bool useBoat;
        int start;
        int value;
        int expected;
    };
    const Case cases[] = {
        {false, 1, 0, 0}, {false, 2, 1, 1}, {false, 0, 2, 2},
        {true, 2, 0, 2},  {true, 2, 1, 2},  {true, 1, 2, 2}, {true, 2, 3, 3},
    };
    for (const Case& c : cases) {
        // The start distance is set with the boat off; otherwise the boat rule would already act
        // on it and a start of 1 could not be set up.
        Modules::useBoat = false;
        Modules::SetDistanceEnemy(c.start);
        Modules::useBoat = c.useBoat;
        Modules::SetDistanceEnemy(c.value);
        EXPECT_EQ(Modules::GetDistanceEnemy(), c.expected)
            << "boat " << c.useBoat << ", from " << c.start << " set " << c.value;
    }
    Modules::useBoat = false;
    // Back to 1, the distance the start-value test expects.
    Modules::SetDistanceEnemy(1);
}

// The addresses are written out in full instead of being built from kDefaultServerBase, so a
// change to the constant or to a path shows up here.
TEST(ModulesServerLinks, StartOnTheDefaultBase) {
    EXPECT_EQ(Modules::linkPost, "http://127.0.0.1:8765/Fernhollow/Skyvaulters/PostScoreTW.php");
    EXPECT_EQ(Modules::linkLoadData, "http://127.0.0.1:8765/Fernhollow/Skyvaulters/AssetBundles/");
    EXPECT_EQ(Modules::linkOldWGL, "http://127.0.0.1:8765/Fernhollow/");
}

TEST(ModulesServerLinks, RebuildingOnTheSameBaseChangesNothing) {
    // Each field must start with the path it is rebuilt with.
    const auto before = AllServerLinks();
    // The same base goes through the rebuilding code, so a field whose initial text differs from
    // its rebuilt path shows as a difference between the two lists.
    Modules::SetServerBase(Modules::kDefaultServerBase);
    EXPECT_EQ(AllServerLinks(), before);
}

// The base is given with a trailing slash and kept without it, because the paths bring their own;
// keeping both would put a double slash into the links.
TEST(ModulesServerLinks, NewBaseMovesEveryLink) {
    Modules::SetServerBase("https://game.example.org/");
    EXPECT_EQ(Modules::serverBase, "https://game.example.org");
    EXPECT_EQ(Modules::linkGetMissions, "https://game.example.org/Fernhollow/Skyvaulters/GetMissions.php");
    for (const std::string& link : AllServerLinks()) {
        // rfind with position 0 can match just at the start of the text, so a result of 0 means
        // "begins with" and a miss gives npos.
        EXPECT_EQ(link.rfind("https://game.example.org/Fernhollow/", 0), 0u) << link;
    }
    EXPECT_EQ(Modules::linkStoreNow, "https://game.example.org/store");
    // The other link tests expect the default base, so it is restored for whichever runs next.
    Modules::SetServerBase(Modules::kDefaultServerBase);
}
