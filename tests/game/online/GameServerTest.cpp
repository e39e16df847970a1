// The game server client end to end against a loopback server: slow and failed boards, the topper report, the
// weekly reward claim, missions, the package version and the store link.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/online/OnlineTestGame.h"

namespace {

using onlinetest::OnlineGame;

// Nine fields a row, in the order BoardRow reads them. The seventh is the row id, here 81 and 82,
// which the topper report collects.
const char* kTwoRows =
    "Ann;Null;12000;700;27;3600;81;5;VN\n"
    "Bo;Null;9000;650;27;3600;82;1;FR\n";

// Starts a board request on the page and keeps what it hands back.
struct BoardReply {
    // Tells an empty board from one that has not answered yet, since rows is empty in both cases.
    bool arrived = false;
    GameServer::Rows rows;
    // The callback keeps a pointer to this object, so a BoardReply must stay where it is until the
    // answer has come. The rows are copied because the tests read them after the callback has
    // returned.
    void Ask(OnlineGame& g, BoardKind board) {
        g.page->StartRoutine(g.online->GetBoard(board, [this](const GameServer::Rows& r) {
            arrived = true;
            rows = r;
        }));
    }
};

TEST(GameServerBoards, ABoardThatAnswersAfterThirtySecondsStillFills) {
    OnlineGame g;
    g.server.ReplyWhenReleased(OnlineGame::Path(Modules::linkGet), kTwoRows);
    // The client sends the topper report by itself once the world board is in, so its answer is
    // set up before the board is asked.
    g.server.Reply(OnlineGame::Path(Modules::linkPostTop), "Done");
    BoardReply reply;
    reply.Ask(g, BoardKind::weekWorld);
    // thirty seconds of game time pass while the server holds its answer: the wait stops stepping at ten
    while (g.engine().time().time < 30.0) g.engine().StepFrame(0.25);
    // Without this check a board that had given up early and handed back an empty result could not
    // be told from one still waiting.
    EXPECT_FALSE(reply.arrived);
    g.server.Release();
    ASSERT_TRUE(g.StepUntil([&] { return reply.arrived; }));
    ASSERT_EQ(reply.rows.size(), 2u);
    EXPECT_EQ(reply.rows[1].name, "Bo");
    // the world board reports its first three row ids
    ASSERT_TRUE(g.StepUntil([&] { return g.ReceivedCount(Modules::linkPostTop) == 1; }));
    // The report has three places whatever the row count: ids 81 and 82 fill the first two, and
    // the missing third row is sent as -1.
    EXPECT_EQ(*g.server.ReceivedAt(OnlineGame::Path(Modules::linkPostTop))[0].Field("idtoper"), "81,82,-1");
}

TEST(GameServerBoards, EveryFailureGivesAnEmptyBoardAndNoTopperReport) {
    enum class Fault { status500, nullReply, closedPort, pastTheCap };
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"a status other than 2xx", Fault::status500},
        {"null", Fault::nullReply},
        {"a transport error", Fault::closedPort},
        {"a request older than the cap", Fault::pastTheCap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the case about the cap gets the short limit of 0.3 seconds, so that the request
        // ends soon. The others keep the normal limit and must fail for their own reason.
        OnlineGame g(c.fault == Fault::pastTheCap ? 0.3 : OnlineRoles::kRequestTimeoutSeconds);
        // Both paths are taken while serverBase still names the loopback server, because Path cuts
        // off as many characters as serverBase has and the closed port case changes it further
        // down.
        const std::string path = OnlineGame::Path(Modules::linkGet);
        const std::string topperPath = OnlineGame::Path(Modules::linkPostTop);
        g.server.Reply(topperPath, "Done");
        // The body holds two good rows, so the board can only be empty because of the status.
        if (c.fault == Fault::status500) g.server.Reply(path, kTwoRows, 500);
        if (c.fault == Fault::nullReply) g.server.Reply(path, "null");
        // The answer is never released in this test, so the request can end only by reaching its
        // time limit.
        if (c.fault == Fault::pastTheCap) g.server.ReplyWhenReleased(path, kTwoRows);
        if (c.fault == Fault::closedPort) {
            // The inner block starts a second server just to learn a port and then destroys it.
            // After the block nothing listens there and a connection to that port fails. The
            // server of g cannot serve for this, as it lives as long as the game.
            int closed = 0;
            {
                nettest::LoopbackServer gone;
                closed = gone.port();
            }
            Modules::SetServerBase("http://127.0.0.1:" + std::to_string(closed));
        }
        BoardReply reply;
        reply.Ask(g, BoardKind::weekWorld);
        ASSERT_TRUE(g.StepUntil([&] { return reply.arrived; }));
        EXPECT_TRUE(reply.rows.empty());
        // A report would follow the board, so some frames must pass before its absence means
        // anything.
        g.StepSeconds(0.5);
        EXPECT_EQ(g.server.ReceivedAt(topperPath).size(), 0u);
    }
}

TEST(GameServerMissions, RefusedRecordsGiveNothing) {
    struct Case {
        const char* reply;
        bool newMissions;
        const char* old;
        bool accepted;
    };
    // A record equal to the old one is refused unless newMissions is set, as the second and third
    // cases show with the same text. The last two are refused even with newMissions set, because
    // five fields or "null" make no record.
    const Case cases[] = {
        {"a;b;1;20;0;500", false, "", true},
        {"a;b;1;20;0;500", false, "a;b;1;20;0;500", false},
        {"a;b;1;20;0;500", true, "a;b;1;20;0;500", true},
        {"a;b;1;20;0", true, "", false},
        {"null", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        OnlineGame g;
        g.server.Reply(OnlineGame::Path(Modules::linkGetMissions), c.reply);
        Modules::newMissions = c.newMissions;
        Modules::dataMissionsOld = c.old;
        bool arrived = false;
        // An empty record means refused as well as not yet answered, so arrived is what the wait
        // goes by.
        std::optional<MissionRecord> record;
        g.page->StartRoutine(g.online->GetMissions([&](const std::optional<MissionRecord>& r) {
            arrived = true;
            record = r;
        }));
        ASSERT_TRUE(g.StepUntil([&] { return arrived; }));
        EXPECT_EQ(record.has_value(), c.accepted);
        EXPECT_EQ(*g.server.ReceivedAt(OnlineGame::Path(Modules::linkGetMissions))[0].Field("table"), "MissionsiRun");
    }
}

TEST(GameServerVersion, TheVersionQueryIsAPlainGet) {
    for (auto [reply, version] : {std::pair{"version: 7", 7}, std::pair{"7", 0}}) {
        OnlineGame g;
        g.server.Reply(OnlineGame::Path(Modules::linkVersionData), reply);
        // Neither reply can give -1, so the wait can use it as the mark for no answer yet. A start
        // value of 0 would not do, since an unlabelled "7" gives 0.
        int32_t got = -1;
        g.page->StartRoutine(g.online->CheckVersionAsset([&](int32_t v) { got = v; }));
        ASSERT_TRUE(g.StepUntil([&] { return got != -1; }));
        EXPECT_EQ(got, version) << reply;
        EXPECT_EQ(g.server.ReceivedAt(OnlineGame::Path(Modules::linkVersionData))[0].method, "GET");
    }
}

TEST(GameServerStoreLink, TheLookupAtStartReplacesTheStoreOnlyWithAnHttpLine) {
    struct Case {
        const char* reply;
        int status;
        bool replaced;
    };
    // The 404 carries a link that would be accepted with status 200, so the case tests the status
    // alone.
    const Case cases[] = {
        {"https://store.example.org/runner\n", 200, true},
        {"null", 200, false},
        {"https://store.example.org/runner", 404, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        OnlineGame g;
        g.server.Reply("/store-link", c.reply, c.status);
        // The address must be in the record before the first frame is stepped, because the client
        // looks it up when it starts.
        Modules::linkChange = g.server.Url("/store-link");
        const std::string configured = Modules::linkStoreNow;
        // the client asks once, when it starts with its scene
        ASSERT_TRUE(g.StepUntil([&] { return g.server.ReceivedAt("/store-link").size() == 1; }));
        // Leaves time for the answer to be applied and for an unwanted second request to show up.
        g.StepSeconds(0.5);
        EXPECT_EQ(g.server.ReceivedAt("/store-link").size(), 1u);
        // The served line ends in a line feed that must not reach the stored link. On a refusal
        // the link from before the lookup stays.
        EXPECT_EQ(Modules::linkStoreNow, c.replaced ? "https://store.example.org/runner" : configured);
        EXPECT_EQ(*g.server.ReceivedAt("/store-link")[0].Field("index"), "0");
    }
}

}  // namespace
