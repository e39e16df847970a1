// The main page's small rules: the chaser variant of a menu draw, the weekly reward amounts paid once, when the
// rate prompt is scheduled and when the hoverboard warning shows.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/ui/PageMainGame.h"
#include "tests/support/GameFixture.h"

// Tables of inputs and results pin down four decisions of PageMainGame. The chaser, rate prompt
// and hoverboard rules are static calls that need no page, while the weekly reward runs on a page
// object in a headless game. Modules outlives a test, so the fields a rule depends on are set anew
// for each case.
TEST(MainPageRules, EachMenuDrawPicksItsChaserVariant) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}};
    for (auto [draw, variant] : cases) EXPECT_EQ(PageMainGame::ChaserVariant(draw), variant) << draw;
}

TEST(MainPageRules, TheWeeklyTopThreeArePaidOnceAndOtherPlacesNothing) {
    const std::pair<int, int> cases[] = {{1, 250000}, {2, 150000}, {3, 50000}, {0, 0}, {4, 0}, {-1, 0}, {99, 0}};
    for (auto [place, amount] : cases) {
        gametest::HeadlessGame game;
        game.ProvideCoreRoles();
        auto* page = game.engine->CreateObject("Page")->AddComponent<PageMainGame>();
        Modules::totalCoin = 10;
        Modules::typeWeekReward = place;
        page->PayWeekReward();
        EXPECT_EQ(Modules::totalCoin, 10 + amount) << "place " << place;
        // The place goes back to 0 even when nothing was paid. As place 0 pays nothing, a second
        // call adds nothing: for place 1 the total stays at 250010.
        EXPECT_EQ(Modules::typeWeekReward, 0) << "place " << place;
        page->PayWeekReward();
        EXPECT_EQ(Modules::totalCoin, 10 + amount) << "paid once, place " << place;
    }
}

TEST(MainPageRules, TheRatePromptComesFromTheThirdGameWhileTheGameWasNeverRated) {
    struct Case {
        int games, rated;
        bool due;
    };
    // Three games is the first count that is due, and a rating given turns the same count off.
    const Case cases[] = {{2, 0, false}, {3, 0, true}, {7, 0, true}, {3, 1, false}};
    for (const Case& c : cases) {
        Modules::totalUseGame = c.games;
        Modules::clickRate = c.rated;
        EXPECT_EQ(PageMainGame::RatePromptDue(), c.due) << c.games << " games, rated " << c.rated;
    }
}

TEST(MainPageRules, TheHoverboardWarningShowsWithThreeOrFewerAndNoneInUse) {
    struct Case {
        int boards;
        bool inUse, due;
    };
    // The limit is inclusive: 3 boards warn and 4 do not.
    const Case cases[] = {{3, false, true}, {0, false, true}, {4, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        Modules::totalSkis = c.boards;
        Modules::useSkis = c.inUse;
        EXPECT_EQ(PageMainGame::HoverboardWarningDue(), c.due) << c.boards << (c.inUse ? " in use" : "");
    }
}
