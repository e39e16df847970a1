// What an operator relies on: the health and metrics pages, the schema versions of an old store, a full disk that
// costs answers but never the store, and likes counted per player behind a reverse proxy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "server/SqliteStore.h"
#include "tests/server/LocalServer.h"
#include "tests/server/ServerChild.h"

using namespace server;

namespace {

using servertest::LocalServer;
using servertest::Rows;
using servertest::ServerChild;

// Runs SQL on a store file from outside the server; answers the first column of the last row, if any.
std::string Sql(const std::filesystem::path& file, const std::string& sql) {
    // The answer is empty when no row comes back, when the first column is NULL, and when the open
    // or the SQL fails. Callers therefore compare it with a value that is never empty, or use the
    // call only for its effect on the file.
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &answer, nullptr);
    }
    // SQLite usually hands out a handle even when the open fails, and that handle has to be closed
    // too. Closing a null one does nothing.
    sqlite3_close(db);
    return answer;
}

TEST(ServerOperations, HealthAndMetricsPagesCountEachAddress) {
    LocalServer local;
    local.Start();
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5, 5), "Done");
    local.WorldBoard();
    local.WorldBoard();
    // This board request is turned down before it reaches the store. That is why the metrics below
    // show three board requests with one error, but only two read_board operations.
    EXPECT_EQ(local.Post(ProtocolPaths::kGetScore, {{"table", "users; DROP TABLE players"}}).body, "");
    // A path the server does not know is counted under the shared address "other", not under a
    // label of its own.
    EXPECT_EQ(local.Get("/no/such/page").status, 404);
    const auto health = local.Get(ProtocolPaths::kHealth);
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "ok\n");

    const std::string metrics = local.Get(ProtocolPaths::kMetrics).body;
    const std::string post = std::string("{address=\"") + ProtocolPaths::kPostScore + "\"}";
    const std::string board = std::string("{address=\"") + ProtocolPaths::kGetScore + "\"}";
    // Each line is looked for with its line end, so that a count of 1 cannot be matched by 10 or
    // 12.
    for (const std::string& line :
         {"runner_requests_total" + post + " 1", "runner_request_errors_total" + post + " 0",
          "runner_requests_total" + board + " 3", "runner_request_errors_total" + board + " 1",
          std::string("runner_requests_total{address=\"other\"} 1"),
          std::string("runner_request_errors_total{address=\"other\"} 1"),
          std::string("runner_store_seconds_count{operation=\"save_post\"} 1"),
          std::string("runner_store_seconds_count{operation=\"read_board\"} 2"),
          std::string("runner_store_errors_total 0"), std::string("# TYPE runner_request_seconds histogram")})
        EXPECT_NE(metrics.find(line + "\n"), std::string::npos) << line << "\n" << metrics;
    // every histogram ends in the bucket that holds all of its count
    EXPECT_NE(metrics.find("runner_request_seconds_bucket{address=\"" + std::string(ProtocolPaths::kGetScore) +
                           "\",le=\"+Inf\"} 3\n"),
              std::string::npos);
}

TEST(ServerOperations, AStoreFromBeforeSchemaVersionsIsTakenAsItIsAndANewerOneIsRefused) {
    LocalServer local;
    local.Start();
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 700, 70), "Done");
    // The server is stopped before each change to the file from outside, so that the edit never
    // meets a store that is still open.
    local.Stop();
    const auto file = local.data() / "scores.sqlite";
    EXPECT_EQ(Sql(file, "SELECT group_concat(version) FROM schema_migrations"), "1");
    // as a store made before versions were kept: the same tables, no record of versions
    Sql(file, "DROP TABLE schema_migrations");
    local.Start();
    EXPECT_EQ(Rows(local.WorldBoard())[0][0], "Ann");
    local.Stop();
    EXPECT_EQ(Sql(file, "SELECT group_concat(version) FROM schema_migrations"), "1");

    // The store is at version 1 here, so a row with version 2 makes it look like one written by a
    // later server.
    Sql(file, "INSERT INTO schema_migrations VALUES(2, 'from a newer server', 0)");
    // This server is built by hand so that the result of Start and its error text can be checked.
    // Port 0 lets the system pick a free port.
    GameServer older(local.Settings());
    std::string error;
    EXPECT_FALSE(older.Start("127.0.0.1", 0, error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
    EXPECT_EQ(Sql(file, "SELECT count(*) FROM players"), "1") << "the newer store is left as it was";
}

TEST(ServerOperations, EveryBoardOfTheSqliteStoreIsReadThroughAnIndexInItsOrder) {
    LocalServer local;
    // One start and stop is enough to make the store file with its tables; the rows are then
    // written straight into it.
    local.Start();
    local.Stop();
    const auto file = local.data() / "scores.sqlite";
    // The 20000 rows spread over three weeks (2838 to 2840) and three country values: 5000 VN,
    // 5000 FR and 10000 Null. ANALYZE then gives the planner statistics of a filled table, so the
    // plans below are not those chosen for an empty one.
    Sql(file,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO players(device_hash, name, avatar, country, score, score_week, week_index, week_at, score_doge) "
        "SELECT 'h' || i, 'n', 'Null', CASE i % 4 WHEN 0 THEN 'VN' WHEN 1 THEN 'FR' ELSE 'Null' END, "
        "i * 37 % 20000000, i % 5000, 2840 - i % 3, i, i % 7 FROM n; ANALYZE");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The SQL comes from the store's own list, so a query added to that list is checked here
    // without a change to the test.
    for (const SqliteStore::NamedQuery& query : SqliteStore::ReadQueries()) {
        sqlite3_stmt* plan = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, (std::string("EXPLAIN QUERY PLAN ") + query.sql).c_str(), -1, &plan, nullptr),
                  SQLITE_OK)
            << query.name;
        // The fourth column of EXPLAIN QUERY PLAN holds the readable text of a step. The steps are
        // joined with line ends, which the next checks rely on.
        std::string steps;
        while (sqlite3_step(plan) == SQLITE_ROW) steps += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("\n");
        sqlite3_finalize(plan);
        EXPECT_NE(steps.find("USING INDEX"), std::string::npos) << query.name << "\n" << steps;
        // The line end matters: "SCAN players USING INDEX ..." walks an index and may pass, while
        // a step that ends right after the table name reads the whole table.
        EXPECT_EQ(steps.find("SCAN players\n"), std::string::npos) << query.name << "\n" << steps;
        // SQLite names a temporary B-tree when it has to sort the rows itself, which means that
        // the index does not deliver them in the board's order.
        EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << query.name << "\n" << steps;
    }
    sqlite3_close(db);
}

TEST(ServerOperations, AFullDiskGivesEmptyRepliesAndALogLineButKeepsTheStoreWhole) {
    LocalServer local;
    ServerChild::Options options;
    options.log = local.tmp / "server.log";
    // files may not grow past this: the store's journal soon cannot take another write
    options.maxFileBytes = 1024 * 1024;
    // The local server is not started yet and only lends its folders. It opens the same store
    // later, once the child is gone.
    ServerChild child(local.data(), options);
    ASSERT_GT(child.port(), 0) << "runner-server did not start";
    httplib::Client client("127.0.0.1", child.port());
    std::vector<std::string> answered;
    int refused = 0;
    // Every post uses a new device, so each one adds a player and the store keeps growing. The
    // loop ends at the fifth refusal, or after 3000 posts if the limit is never met.
    for (int i = 0; i < 3000 && refused < 5; ++i) {
        const std::string device = "disk-" + std::to_string(i);
        const auto result = client.Post(ProtocolPaths::kPostScore,
                                        httplib::Params{{"table", "useTarnwick"}, {"idUser", device},
                                                        {"name", std::string(40, 'n')}, {"avatar", "Null"},
                                                        {"score", std::to_string(i)}, {"scoreWeek", std::to_string(i)},
                                                        {"country", "Null"}});
        ASSERT_TRUE(result) << "the server stops answering";
        // "Done" is a promise that the player is stored, so the device is remembered and looked up
        // after the restart. An empty body with status 200 is a refusal, and any other reply fails
        // the test.
        if (result->body == "Done") answered.push_back(device);
        else if (result->status == 200 && result->body.empty()) ++refused;
        else FAIL() << result->status << " " << result->body;
    }
    ASSERT_EQ(refused, 5) << "the disk never filled up";
    EXPECT_GT(answered.size(), 10u);
    child.Kill();
    std::ifstream log(options.log);
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("store: "), std::string::npos) << text.str().substr(0, 2000);

    const auto file = local.data() / "scores.sqlite";
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), "ok");
    // The file size limit was given to the child alone, so this server can open the store and
    // write to it again.
    local.Start();
    for (const std::string& device : answered)
        EXPECT_NE(local.Post(ProtocolPaths::kGetFriendScore, {{"table", "FriendScore"}, {"idFace", device}}).body, "null")
            << device << " was answered Done";
}

TEST(ServerOperations, BehindTheTrustedProxyEachPlayersLikesAreCountedApart) {
    LocalServer local;
    ServerSettings settings = local.Settings();
    settings.likesPerMinute = 2;
    // The test's own client connects from this address, so the server takes it for the proxy and
    // reads the forwarded header.
    settings.trustedProxy = "127.0.0.1";
    local.Start(settings);
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5, 5), "Done");
    const std::string id = Rows(local.WorldBoard())[0][6];
    auto like = [&](const std::string& forwarded) {
        httplib::Client client("127.0.0.1", local.server->port());
        httplib::Headers headers;
        if (!forwarded.empty()) headers.emplace("X-Forwarded-For", forwarded);
        const auto result = client.Post(ProtocolPaths::kLike, headers,
                                        httplib::Params{{"table", "useTarnwick"}, {"id", id}, {"like", "add"}});
        return result ? result->body : "no answer";
    };
    EXPECT_EQ(like("198.51.100.1"), "Done");
    EXPECT_EQ(like("198.51.100.1"), "Done");
    EXPECT_EQ(like("198.51.100.1"), "");
    // another player behind the same proxy has likes of their own
    EXPECT_EQ(like("198.51.100.2"), "Done");
    // the proxy appends the address it saw: what a client wrote in front of it is not taken
    EXPECT_EQ(like("203.0.113.9, 198.51.100.1"), "");
    // Two likes from the first player and one from the second were taken; the two refused ones
    // added nothing.
    EXPECT_EQ(Rows(local.WorldBoard())[0][7], "3");
}

}  // namespace
