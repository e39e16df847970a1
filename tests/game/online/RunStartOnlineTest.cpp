// The run-start online routine against a loopback server: the week's leader and topper report from the top three,
// the rival list from the country board, the weekly reward claim that pays only when accepted, no user id, and a
// second start that replaces the first.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameNotices.h"
#include "tests/game/online/OnlineTestGame.h"

namespace {

using onlinetest::OnlineGame;

// The server's answers for one run start; each case changes what it needs.
struct Answers {
    // Any other body keeps the two board requests from being sent, so "Done" is the default that
    // lets a run start go through.
    std::string post = "Done";
    bool holdPost = false;  // the post is answered only once the test releases it
    // By default the boards and the reward query answer "null", which changes nothing in the
    // record. What a case sees then comes from the answers it set itself.
    std::string topThree = "null";
    std::string country = "null";
    std::string reward = "null";
    std::string topperReply = "Done";
    int topperStatus = 200;
};

// Has to run before the run start, so that every address the routine may ask has its answer ready.
void Serve(OnlineGame& g, const Answers& a) {
    if (a.holdPost)
        g.server.ReplyWhenReleased(OnlineGame::Path(Modules::linkPost), a.post);
    else
        g.server.Reply(OnlineGame::Path(Modules::linkPost), a.post);
    g.server.Reply(OnlineGame::Path(Modules::linkGet), a.topThree);
    g.server.Reply(OnlineGame::Path(Modules::linkGetCountry), a.country);
    g.server.Reply(OnlineGame::Path(Modules::linkGetTop), a.reward);
    g.server.Reply(OnlineGame::Path(Modules::linkPostTop), a.topperReply, a.topperStatus);
}

std::vector<nettest::ReceivedRequest> TopperReports(const OnlineGame& g) {
    return g.server.ReceivedAt(OnlineGame::Path(Modules::linkPostTop));
}

TEST(RunStartOnline, TheTopThreeSetsTheLeaderAndReportsTheToppers) {
    struct Case {
        const char* name;
        const char* reply;
        const char* idToper;  // null: no report
        int scoreTop;
        const char* leaderCountry;
    };
    // Missing places are reported as -1. A single row is reported as "81,-1,-1" but leaves
    // scoreTop at 0, while two rows are enough to set the leader, even when the second is cut
    // short. The leader's score is the fourth field, 700, not the third.
    const Case cases[] = {
        {"one row: the toppers only", "Ann;http://127.0.0.1/a.jpg;5;700;27;3600;81;2;VN\n", "81,-1,-1", 0, "Null"},
        {"three rows", "Ann;a;5;700;27;3600;81;2;VN\nBo;b;5;650;27;3600;82;2;FR\nCy;c;5;600;27;3600;83;2;DE",
         "81,82,83", 700, "VN"},
        {"a row without an id", "Ann;a;5;700;27;3600;81;2;VN\nBo;b;5;650", "81,-1,-1", 700, "VN"},
        {"null: nothing", "null", nullptr, 0, "Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineGame g;
        Answers a;
        a.topThree = c.reply;
        Serve(g, a);
        g.runStart->CallStart();
        ASSERT_TRUE(g.StepUntil([&] { return g.ReceivedCount(Modules::linkGet) == 1; }));
        // The report and the leader come after the board's answer, so the count of requests alone
        // is too early a moment to look.
        g.StepSeconds(0.5);
        const auto reports = TopperReports(g);
        if (c.idToper) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(*reports[0].Field("idtoper"), c.idToper);
            // A report of the top three carries ids only. The week belongs to the reward claim,
            // which goes to the same address.
            EXPECT_EQ(reports[0].Field("week"), nullptr);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        EXPECT_EQ(Modules::scoreTop, c.scoreTop);
        EXPECT_EQ(Modules::codeCountryTop, c.leaderCountry);
    }
}

TEST(RunStartOnline, RivalsAreTheCountryRowsAtLeastAsGoodAsTheBestScore) {
    OnlineGame g;
    // With 300 as the best score, the rows of 500 and 300 are rivals and 299 is not, so an equal
    // score counts.
    Modules::totalScore = 300;
    Modules::fbNameEnemy = {"stale"};
    Answers a;
    a.country = "Bo;b.jpg;1;500\nCy;c.jpg;1;300\nDi;d.jpg;1;299\n";
    Serve(g, a);
    g.runStart->CallStart();
    // The old list must be gone as soon as CallStart returns, before a frame is stepped. The wait
    // below relies on it, because a leftover "stale" would end it at once.
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    ASSERT_TRUE(g.StepUntil([&] { return !Modules::fbNameEnemy.empty(); }));
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Bo", "Cy"}));
    // Names, scores and avatars are parallel lists, so a row that is left out must be missing from
    // all three.
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{500, 300}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"b.jpg", "c.jpg"}));
    EXPECT_EQ(*g.server.ReceivedAt(OnlineGame::Path(Modules::linkGetCountry))[0].Field("country"), "Null");
}

TEST(RunStartOnline, TheWeeklyRewardIsDueOnlyWhenTheServerAcceptsTheClaim) {
    struct Case {
        const char* name;
        const char* reply;
        int status;
        int due;
        const char* statuses;
    };
    const Case cases[] = {
        {"accepted", "Done", 200, 2, "0,1,0"},
        {"refused", "null", 200, 0, "0,0,0"},
        {"failed", "Done", 500, 0, "0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineGame g;
        Answers a;
        // The last field, 7, is this player's id. It stands second in "5,7,9" and its status is 0,
        // so place 2 is claimed and the statuses sent are "0,1,0".
        a.reward = "12;5,7,9;0,0,0;7";
        a.topperReply = c.reply;
        a.topperStatus = c.status;
        Serve(g, a);
        g.runStart->CallStart();
        ASSERT_TRUE(g.StepUntil([&] { return !TopperReports(g).empty(); }));
        // The server has the claim at this point, but its answer still has to travel back and be
        // applied.
        g.StepSeconds(0.5);
        const auto reports = TopperReports(g);
        // The top three answer "null" here, so the single report at this address is the claim,
        // which the missing idtoper confirms below.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(*reports[0].Field("week"), "12");
        EXPECT_EQ(*reports[0].Field("sttoper"), "0,1,0");
        EXPECT_EQ(reports[0].Field("idtoper"), nullptr);
        // The record takes the place and the new statuses only after "Done" with status 200. After
        // a refusal or a failure the reward stays unclaimed, with the statuses as the server sent
        // them.
        EXPECT_EQ(Modules::typeWeekReward, c.due);
        EXPECT_EQ(Modules::statusGetReward, c.statuses);
        EXPECT_EQ(*g.server.ReceivedAt(OnlineGame::Path(Modules::linkGetTop))[0].Field("myID"),
                  g.device.DeviceUniqueIdentifier());
    }
}

TEST(RunStartOnline, WithoutAUserIdNothingIsPostedAndTheBoardsGoAhead) {
    OnlineGame g;
    // Must come after the game is built, because its constructor sets the device.
    Modules::deviceServices = nullptr;
    Serve(g, Answers{});
    g.runStart->CallStart();
    // Checked before any frame is stepped: with no user id there is no post to wait for, so the
    // boards are free to go at once.
    EXPECT_TRUE(g.runStart->statusPost);
    ASSERT_TRUE(g.StepUntil(
        [&] { return g.ReceivedCount(Modules::linkGet) == 1 && g.ReceivedCount(Modules::linkGetCountry) == 1; }));
    EXPECT_EQ(g.ReceivedCount(Modules::linkPost), 0u);
    EXPECT_EQ(g.ReceivedCount(Modules::linkGetTop), 0u);
}

TEST(RunStartOnline, APostNotAnsweredDoneHoldsTheBoards) {
    OnlineGame g;
    Answers a;
    // Sent with status 200, so it is the body that holds the boards and not a failed request.
    a.post = "null";
    Serve(g, a);
    g.runStart->CallStart();
    ASSERT_TRUE(g.StepUntil([&] { return g.ReceivedCount(Modules::linkPost) == 1; }));
    g.StepSeconds(3);
    EXPECT_FALSE(g.runStart->statusPost);
    EXPECT_EQ(g.ReceivedCount(Modules::linkGet), 0u);
    EXPECT_EQ(g.ReceivedCount(Modules::linkGetCountry), 0u);
}

TEST(RunStartOnline, ASecondStartReplacesTheWaitsOfTheFirst) {
    OnlineGame g;
    Answers a;
    // Neither start's post is answered until Release, so the waits of the first start are still
    // open when the second one begins.
    a.holdPost = true;
    Serve(g, a);
    g.runStart->CallStart();
    g.StepSeconds(1.5);
    g.runStart->CallStart();
    g.StepSeconds(1.5);
    g.server.Release();
    ASSERT_TRUE(g.StepUntil(
        [&] { return g.ReceivedCount(Modules::linkGet) >= 1 && g.ReceivedCount(Modules::linkGetCountry) >= 1; }));
    // The wait above ends at the first request of each kind. These extra seconds give a leftover
    // wait of the first start the chance to send a second one.
    g.StepSeconds(3);
    EXPECT_EQ(g.ReceivedCount(Modules::linkGet), 1u);
    EXPECT_EQ(g.ReceivedCount(Modules::linkGetCountry), 1u);
    // The reward query is not among the replaced waits: each of the two starts sends its own.
    EXPECT_EQ(g.ReceivedCount(Modules::linkGetTop), 2u);
}

TEST(RunStartOnline, EveryRunStartRunsTheRoutine) {
    OnlineGame g;
    Serve(g, Answers{});
    // Nothing calls CallStart here; the routine has to be started by the event itself.
    g.engine().events().Publish(RunStarted{});
    ASSERT_TRUE(g.StepUntil([&] { return g.ReceivedCount(Modules::linkPost) == 1; }));
}

}  // namespace
