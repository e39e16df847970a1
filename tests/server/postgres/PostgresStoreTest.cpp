// Two servers on one PostgreSQL database: exact likes and claims under concurrent requests, the week closed once,
// the schema set up once, every board read through an index, and a database restarted under load.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <pqxx/pqxx>
#include <thread>

#include "server/PostgresQueries.h"
#include "server/WeekSpan.h"
#include "tests/server/LocalServer.h"
#include "tests/server/SharedPostgres.h"

using namespace server;

namespace {

using servertest::kWednesdayNoon;
using servertest::LocalServer;
using servertest::Rows;
using servertest::SharedPostgres;

// Runs `work(thread)` on n threads at once and waits for all.
template <typename Work>
void OnThreads(int n, Work work) {
    // Each thread calls its own copy of `work` with its index. The lambdas passed in capture by
    // reference, so the copies share the caller's counters, and joining before the return keeps
    // those locals alive for as long as they are used.
    std::vector<std::thread> threads;
    for (int t = 0; t < n; ++t) threads.emplace_back(work, t);
    for (std::thread& t : threads) t.join();
}

TEST(SharedStore, LikesAndClaimsSentToBothServersAtOnceCountExactly) {
    LocalServer local;
    ServerSettings settings = local.Settings();
    // Far above the 320 likes sent below, so the limit on likes cannot turn any of them away and
    // spoil the exact count.
    settings.likesPerMinute = 100000;
    local.Start(settings);
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 900, 900), "Done");
    ASSERT_EQ(local.PostWeek("device-b", "Bob", 500, 500), "Done");
    // Ann's 900 puts her in the first row. Field 6 of a board row is the player's id and field 7
    // the likes.
    const std::string id = Rows(local.WorldBoard())[0][6];
    std::atomic<int> done{0};
    OnThreads(8, [&](int) {
        for (int i = 0; i < 40; ++i) {
            // Each removal comes after three additions by the same thread, so no thread's own
            // balance drops below zero. The shared count therefore cannot either, in whatever
            // order the threads run, and a floor at zero would not change the total.
            const char* how = i % 4 == 3 ? "rem" : "add";
            if (local.Post(ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", id}, {"like", how}}).body == "Done")
                ++done;
        }
    });
    EXPECT_EQ(done.load(), 8 * 40);
    // 30 added and 10 taken away by each thread, never below zero on the way
    EXPECT_EQ(Rows(local.WorldBoard())[0][7], std::to_string(8 * 20));

    // Moves past the week in which Ann and Bob posted, so that its places can be claimed.
    local.clock->Advance(7 * servertest::kDay);
    std::atomic<int> claims{0};
    // All twelve send the same claim, so a server that checked and then marked it in separate
    // steps could pay more than once.
    OnThreads(12, [&](int) {
        if (local.Claim("23", "1,0,0") == "Done") ++claims;
    });
    EXPECT_EQ(claims.load(), 1) << "the first place is paid once, whichever server is asked";
    // The claim is also kept: the record's third field marks the first place and leaves the other
    // two unmarked.
    EXPECT_EQ(Rows(local.RewardRecord("device-a"))[0][2], "1,0,0");
}

TEST(SharedStore, TheWeekIsClosedOnceWhileBothServersTakeTheNewWeeksPosts) {
    LocalServer local;
    local.Start();
    // Scores run from 0 for P0 to 900 for P9, so the closed week must rank P9, P8, P7.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(local.PostWeek("device-" + std::to_string(i), "P" + std::to_string(i), 100 * i, 100 * i), "Done");
    // Read before the clock moves, while the board still shows the old week; the ids are needed
    // for the expected record.
    std::map<std::string, std::string> ids;
    for (const auto& row : Rows(local.WorldBoard())) ids[row[0]] = row[6];
    local.clock->Set(WeekSpan::At(kWednesdayNoon).end + 5);
    // the new week's first posts race to both servers: the lowest players now post the highest scores
    OnThreads(10, [&](int t) {
        // The order is turned round: P0 posts 5000 and P9 posts 4991. If a new score replaced an
        // old one before the old week was ranked, the winners would differ.
        EXPECT_EQ(local.PostWeek("device-" + std::to_string(t), "P" + std::to_string(t), 5000, 5000 - t), "Done");
        local.RewardRecord("device-" + std::to_string(t));
    });
    // The record holds the closed week's number, the ids of its first three, their claim marks and
    // the asking player's own id.
    const std::string expected = "23;" + ids["P9"] + "," + ids["P8"] + "," + ids["P7"] + ";0,0,0;" + ids["P0"];
    // Asked several times, since one right answer would not show that later ones agree with it.
    for (int ask = 0; ask < 4; ++ask) EXPECT_EQ(local.RewardRecord("device-0"), expected);
    pqxx::connection db(local.database);
    pqxx::nontransaction tx(db);
    const WeekSpan closedWeek = WeekSpan::At(kWednesdayNoon);
    // Counted in the table itself over a separate connection, because a week closed twice with the
    // same winners would look right in the replies.
    EXPECT_EQ(tx.exec1("SELECT count(*) FROM closed_weeks WHERE week_index = " + std::to_string(closedWeek.index))[0]
                  .as<int>(),
              1);
}

TEST(SharedStore, ServersStartingTogetherSetUpTheSchemaOnceAndMustShareTheDeviceKey) {
    LocalServer local;
    const ServerSettings settings = local.Settings();
    // the key file is made before the servers race, as when it is copied to every instance
    {
        GameServer first(settings);
        std::string error;
        ASSERT_TRUE(first.Start("127.0.0.1", 0, error)) << error;
    }
    pqxx::connection db(local.database);
    {
        // A pqxx connection allows one open transaction object at a time, so each use of `db` sits
        // in a block of its own.
        pqxx::nontransaction tx(db);
        // Takes away the schema the first server made but leaves its key file, so the four servers
        // below race over the tables alone.
        tx.exec0("DROP TABLE players, closed_weeks, server_facts, like_windows, schema_migrations");
    }
    std::atomic<int> started{0};
    OnThreads(4, [&](int) {
        // Each thread owns its server, and port 0 gives each a free port, so they meet only in the
        // database and the shared settings.
        GameServer server(settings);
        std::string error;
        if (server.Start("127.0.0.1", 0, error)) ++started;
        else ADD_FAILURE() << error;
    });
    EXPECT_EQ(started.load(), 4);
    {
        pqxx::nontransaction tx(db);
        EXPECT_EQ(tx.exec1("SELECT count(*) FROM schema_migrations")[0].as<int>(), 1);
    }

    // a server with a key of its own would see every player as a stranger: it is refused
    LocalServer stranger;
    // These settings come from another LocalServer and so bring its key; only the store is pointed
    // at the shared database.
    ServerSettings other = stranger.Settings();
    other.store = local.database;
    GameServer refused(other);
    std::string error;
    EXPECT_FALSE(refused.Start("127.0.0.1", 0, error));
    EXPECT_NE(error.find("device-key"), std::string::npos) << error;

    // a database set up by a newer server is left alone
    {
        pqxx::nontransaction tx(db);
        tx.exec0("INSERT INTO schema_migrations(version, name) VALUES(99, 'from the future')");
    }
    // Uses the settings that started before, so the version row just added is the only new reason
    // to refuse.
    GameServer older(settings);
    EXPECT_FALSE(older.Start("127.0.0.1", 0, error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

TEST(SharedStore, EveryBoardIsReadThroughAnIndexInItsOrder) {
    LocalServer local;
    local.Start();
    pqxx::connection db(local.database);
    pqxx::nontransaction tx(db);
    const int64_t week = WeekSpan::At(kWednesdayNoon).index;
    // Rows are spread over three weeks and four country values. The table is made large because
    // the planner reads a small one from end to end even when an index fits.
    tx.exec0("INSERT INTO players(device_hash, name, avatar, country, score, score_week, week_index, week_at, "
             "score_doge) SELECT 'h' || i, 'n', 'Null', (ARRAY['VN','FR','US','Null'])[1 + i % 4], i * 37 % 20000000, "
             "i % 5000, " + std::to_string(week) + " - i % 3, i, i % 7 FROM generate_series(1, 20000) AS i");
    // The planner chooses by table statistics; without fresh ones its plan would rest on guesses
    // about the rows just inserted.
    tx.exec0("ANALYZE players");
    struct Board {
        const postgres::Statement& statement;
        std::string arguments;
    };
    const std::string w = std::to_string(week);
    // The score board is probed with two ranges; the second ends at the largest 64-bit integer, so
    // it has no upper limit in practice.
    const Board boards[] = {
        {postgres::kWeekBoard, w + ", 15"},
        {postgres::kCountryBoard, w + ", 15, 'VN'"},
        {postgres::kDogeBoard, w + ", 15"},
        {postgres::kScoreBoard, w + ", 15, 1000000, 10000000"},
        {postgres::kScoreBoard, w + ", 15, 10000000, 9223372036854775807"},
        {postgres::kFindPlayer, w + ", 'h77'"},
    };
    for (const Board& board : boards) {
        // Prepares the statement's own text, so the plan belongs to that SQL with its parameters.
        // The name is freed after each turn because a session cannot prepare the same name twice.
        tx.exec0(std::string("PREPARE probe AS ") + board.statement.sql);
        std::string plan;
        for (const pqxx::row& line : tx.exec("EXPLAIN EXECUTE probe(" + board.arguments + ")"))
            plan += line[0].as<std::string>() + "\n";
        tx.exec0("DEALLOCATE probe");
        // A sequential scan reads the whole table, and a sort step means the index did not deliver
        // the rows in board order. Searching for part of the text also catches variants such as a
        // parallel scan.
        EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << board.statement.name << "\n" << plan;
        EXPECT_EQ(plan.find("Sort"), std::string::npos) << board.statement.name << "\n" << plan;
    }
}

TEST(SharedStore, ADatabaseRestartedUnderLoadGivesEmptyRepliesThenServesAgain) {
    LocalServer local;
    local.Start();
    SharedPostgres& cluster = SharedPostgres::Get();
    std::atomic<bool> stop{false};
    std::atomic<int> emptyReplies{0}, wrongReplies{0};
    // Guards `answered`, which the writers change while the test body reads it; the counters are
    // atomic and need no lock.
    std::mutex mutex;
    std::map<std::string, int64_t> answered;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
            // The score rises on every try, answered or not, so a later accepted post is always
            // higher than an earlier one.
            for (int64_t score = 1; !stop && std::chrono::steady_clock::now() < giveUp; ++score) {
                const std::string device = "restart-" + std::to_string(w);
                const servertest::Reply reply =
                    local.Post(ProtocolPaths::kPostScore,
                               {{"table", "useTarnwick"}, {"idUser", device}, {"name", device}, {"avatar", "Null"},
                                {"score", std::to_string(score)}, {"scoreWeek", std::to_string(score)},
                                {"country", "Null"}});
                if (reply.body == "Done") {
                    std::lock_guard lock(mutex);
                    // Only a score the server confirmed is noted, so the final check asks for
                    // nothing that was not promised.
                    answered[device] = score;
                } else if (reply.answered && reply.status == 200 && reply.body.empty()) {
                    // The one failure allowed in the gap is status 200 with no text; a lost
                    // connection, another status or other text counts as wrong.
                    ++emptyReplies;
                } else {
                    ++wrongReplies;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    auto answeredCount = [&] {
        std::lock_guard lock(mutex);
        return answered.size();
    };
    while (answeredCount() < 4) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cluster.Stop();
    const auto stopped = std::chrono::steady_clock::now();
    while (emptyReplies < 8 && std::chrono::steady_clock::now() - stopped < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(local.Get(ProtocolPaths::kHealth).status, 503);
    // Stop keeps the cluster's folder, so this starts the same data again, and the scores
    // confirmed before the stop must still be there.
    ASSERT_TRUE(cluster.Start()) << cluster.why();

    // both servers come back by themselves: a post to each is answered again within a few seconds
    const auto restarted = std::chrono::steady_clock::now();
    int healthy = 0;
    while (healthy < 2 && std::chrono::steady_clock::now() - restarted < std::chrono::seconds(15)) {
        // Two good answers must come in a row, as any other status sets the count back: 200, 503,
        // 200, 200 counts 1, 0, 1, 2.
        healthy = local.Get(ProtocolPaths::kHealth).status == 200 ? healthy + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(healthy, 2) << "the servers did not reconnect to the restarted database";
    // A snapshot taken while the writers still run; the pause after it gives each of them time for
    // more posts, which must raise its score above this mark.
    std::map<std::string, int64_t> before;
    {
        std::lock_guard lock(mutex);
        before = answered;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
    for (std::thread& t : writers) t.join();
    EXPECT_GE(emptyReplies.load(), 8) << "requests in the gap get the protocol's empty reply";
    EXPECT_EQ(wrongReplies.load(), 0);
    // Read without the lock, since the writers have been joined.
    for (const auto& [device, score] : answered) {
        EXPECT_GT(score, before[device]) << device << " posts again after the restart";
        const std::string reply =
            local.Post(ProtocolPaths::kGetFriendScore, {{"table", "FriendScore"}, {"idFace", device}}).body;
        const size_t semi = reply.find(';');
        ASSERT_NE(semi, std::string::npos) << reply;
        // The stored score may be higher than the last confirmed one, because a post can be saved
        // and its reply still be lost. A lower one would mean that a confirmed post had vanished.
        EXPECT_GE(std::stoll(reply.substr(semi + 1)), score) << device;
    }
}

}  // namespace
