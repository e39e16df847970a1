// The PostgreSQL store: its schema and versions, the device key check, score posts, boards and likes.
#include "server/PostgresStore.h"

#include <limits>

#include "server/PostgresPool.h"
#include "server/PostgresQueries.h"

namespace server {

namespace {

using namespace postgres;

constexpr const char* kSchemaV1 = R"(
CREATE TABLE players(
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  device_hash text NOT NULL UNIQUE,
  name text NOT NULL,
  avatar text NOT NULL,
  country text NOT NULL,
  score bigint NOT NULL DEFAULT 0,
  score_week bigint NOT NULL DEFAULT 0,
  week_index bigint NOT NULL DEFAULT -1,
  week_at bigint NOT NULL DEFAULT 0,
  score_doge bigint NOT NULL DEFAULT 0,
  likes bigint NOT NULL DEFAULT 0);
CREATE INDEX players_week ON players(week_index, score_week DESC, week_at, id);
CREATE INDEX players_country ON players(country, week_index, score_week DESC, week_at, id);
CREATE INDEX players_score ON players(score DESC, id);
CREATE INDEX players_doge ON players(score_doge DESC, id);
CREATE TABLE closed_weeks(
  week_index bigint PRIMARY KEY,
  week_number integer NOT NULL,
  first bigint NOT NULL,
  second bigint NOT NULL,
  third bigint NOT NULL,
  first_claimed boolean NOT NULL DEFAULT false,
  second_claimed boolean NOT NULL DEFAULT false,
  third_claimed boolean NOT NULL DEFAULT false);
CREATE TABLE server_facts(name text PRIMARY KEY, value text NOT NULL);
-- a rate limit's counts: written without the journal (no sync per like), and emptied if the database crashes
CREATE UNLOGGED TABLE like_windows(address text PRIMARY KEY, window_start bigint NOT NULL, likes integer NOT NULL);
)";

constexpr Migration kMigrations[] = {
    {1, "players, their board indexes, the closed weeks, the like windows and the server facts", kSchemaV1},
};

// Posts of one transaction at most: enough to share a sync among hundreds of requests, few enough to keep each
// one's wait short.
constexpr size_t kMaxPostBatch = 256;
// Writers of posts, each with its connection: devices are split among them, so no two batches share a row, and
// batches go to the database side by side instead of one after another.
constexpr int kPostWriters = 8;

// The key of the lock that lets one starting server at a time look at and change the schema.
constexpr int64_t kSchemaLock = 0x72756e6e657201;

BoardRow ReadRow(const pqxx::row& r) {
    BoardRow row;
    row.id = r[0].as<int64_t>();
    row.name = r[1].as<std::string>();
    row.avatar = r[2].as<std::string>();
    row.country = r[3].as<std::string>();
    row.score = r[4].as<int64_t>();
    row.scoreWeek = r[5].as<int64_t>();
    row.scoreDoge = r[6].as<int64_t>();
    row.likes = r[7].as<int64_t>();
    return row;
}

}  // namespace

void postgres::PrepareAll(pqxx::connection& db) {
    for (const Statement& s : {kSaveWeekPost, kSaveDogePost, kWeekBoard, kCountryBoard, kDogeBoard, kScoreBoard,
                               kFindPlayer, kAddLike, kRemoveLike, kCountLike, kForgetLikeWindows, kLastClosed, kClosedByIndex, kClosedByNumber,
                               kClaim[0], kClaim[1], kClaim[2]})
        db.prepare(s.name, s.sql);
}

std::span<const Migration> PostgresStore::Migrations() {
    return kMigrations;
}

bool PostgresStore::IsAddress(const std::string& text) {
    return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

PostgresStore::PostgresStore(Options options)
    : options_(std::move(options)),
      pool_(std::make_unique<PostgresPool>(options_.address, options_.connections, options_.patience, PrepareAll,
                                           options_.log)) {
    for (int i = 0; i < kPostWriters; ++i) {
        writers_.push_back(std::make_unique<PostgresPool>(options_.address, 1, options_.patience, PrepareAll, options_.log));
        PostgresPool* writer = writers_.back().get();
        posts_.push_back(std::make_unique<GroupCommit<PostJob>>(
            [this, writer](std::vector<PostJob>& batch) { return SaveBatch(*writer, batch); }, kMaxPostBatch));
    }
}

PostgresStore::~PostgresStore() = default;

namespace {

void RunAlone(pqxx::connection& db, const std::string& sql) {
    pqxx::nontransaction tx(db);
    tx.exec(sql);
}

bool Migrate(pqxx::connection& db, std::string& error) {
    // held for the whole check: two servers starting together apply each version once, the second sees it done
    RunAlone(db, "SELECT pg_advisory_lock(" + std::to_string(kSchemaLock) + ")");
    bool ok = false;
    try {
        RunAlone(db, std::string("CREATE TABLE IF NOT EXISTS ") + kMigrationsTable +
                         "(version integer PRIMARY KEY, name text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
        int applied = 0;
        {
            pqxx::nontransaction tx(db);
            applied = tx.exec1("SELECT coalesce(max(version), 0) FROM schema_migrations")[0].as<int>();
        }
        std::optional<std::vector<const Migration*>> pending = PendingMigrations(kMigrations, applied, error);
        if (pending) {
            // each version with its record in one transaction: a failed step leaves the version before it whole
            for (const Migration* migration : *pending) {
                pqxx::work step(db);
                step.exec0(migration->sql);
                step.exec_params0("INSERT INTO schema_migrations(version, name) VALUES($1, $2)", migration->version,
                                  std::string(migration->name));
                step.commit();
            }
            ok = true;
        }
    } catch (const std::exception& e) {
        error = PostgresPool::OneLine(e);
    }
    RunAlone(db, "SELECT pg_advisory_unlock(" + std::to_string(kSchemaLock) + ")");
    return ok;
}

bool CheckKey(pqxx::connection& db, const std::string& keyCheck, std::string& error) {
    pqxx::work tx(db);
    // the first server to start on a database leaves its key's check; every later one must match it
    tx.exec_params0("INSERT INTO server_facts(name, value) VALUES('device_key_check', $1) ON CONFLICT DO NOTHING",
                    keyCheck);
    const std::string stored =
        tx.exec1("SELECT value FROM server_facts WHERE name = 'device_key_check'")[0].as<std::string>();
    tx.commit();
    if (stored == keyCheck) return true;
    error = "the device key in this server's data folder is not the one the database was started with; copy the "
            "file device-key of a server already on this database into the data folder";
    return false;
}

}  // namespace

std::unique_ptr<PostgresStore> PostgresStore::Open(Options options, std::string& error) {
    std::unique_ptr<PostgresStore> store(new PostgresStore(std::move(options)));
    try {
        std::unique_ptr<pqxx::connection> db = store->pool_->Connect();
        std::string why;
        if (!Migrate(*db, why) || !CheckKey(*db, store->options_.keyCheck, why)) {
            error = "cannot set up the store: " + why;
            return nullptr;
        }
    } catch (const std::exception& e) {
        error = "cannot reach the store's database: " + PostgresPool::OneLine(e);
        return nullptr;
    }
    return store;
}

void PostgresStore::SawClosedThrough(int64_t index) {
    int64_t known = closedThrough_.load();
    while (index > known && !closedThrough_.compare_exchange_weak(known, index)) {
    }
}

std::vector<BoardRow> PostgresStore::ReadBoard(const BoardQuery& query, const WeekSpan& week) {
    std::vector<BoardRow> rows;
    const bool ok = pool_->Run([&](pqxx::connection& db) {
        pqxx::nontransaction tx(db);
        const int64_t limit = query.limit;
        pqxx::result result;
        if (query.order == BoardColumn::doge) result = tx.exec_prepared(kDogeBoard.name, week.index, limit);
        else if (query.order == BoardColumn::allTime)
            result = tx.exec_prepared(kScoreBoard.name, week.index, limit, query.minScore.value_or(0),
                                      query.maxScore.value_or(std::numeric_limits<int64_t>::max()));
        else if (query.country) result = tx.exec_prepared(kCountryBoard.name, week.index, limit, *query.country);
        else result = tx.exec_prepared(kWeekBoard.name, week.index, limit);
        for (const pqxx::row& r : result) rows.push_back(ReadRow(r));
        return true;
    });
    if (!ok) rows.clear();
    return rows;
}

std::optional<BoardRow> PostgresStore::FindPlayer(const std::string& deviceHash, const WeekSpan& week) {
    std::optional<BoardRow> row;
    pool_->Run([&](pqxx::connection& db) {
        pqxx::nontransaction tx(db);
        const pqxx::result result = tx.exec_prepared(kFindPlayer.name, week.index, deviceHash);
        if (!result.empty()) row = ReadRow(result[0]);
        return true;
    });
    return row;
}

bool PostgresStore::ChangeLikes(int64_t rowId, int delta) {
    return pool_->Run([&](pqxx::connection& db) {
        pqxx::nontransaction tx(db);
        // one row's update is atomic in the database: likes from every server add up exactly
        return tx.exec_prepared0(delta > 0 ? kAddLike.name : kRemoveLike.name, rowId).affected_rows() == 1;
    });
}

int PostgresStore::CountLike(const std::string& address, int64_t now) {
    int likes = 0;
    pool_->Run([&](pqxx::connection& db) {
        pqxx::nontransaction tx(db);
        // windows that ended are forgotten by each server about once a minute, so the table stays small
        int64_t swept = lastSweep_.load();
        if (now - swept >= 60 && lastSweep_.compare_exchange_strong(swept, now))
            tx.exec_prepared0(kForgetLikeWindows.name, now);
        likes = tx.exec_prepared1(kCountLike.name, address, now)[0].as<int>();
        return true;
    });
    return likes;
}

bool PostgresStore::Healthy() {
    return pool_->Run([](pqxx::connection& db) {
        pqxx::nontransaction tx(db);
        return tx.exec1("SELECT 1")[0].as<int>() == 1;
    });
}

}  // namespace server
