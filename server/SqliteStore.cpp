// The store's schema, score posts, boards and likes.
#include "server/SqliteStore.h"

#include <limits>

namespace server {

namespace {

// Version 1 is the schema stores had before versions were kept: IF NOT EXISTS lets those stores take it as is.
constexpr const char* kSchemaV1 = R"(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY,
  device_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  country TEXT NOT NULL,
  score INTEGER NOT NULL DEFAULT 0,
  score_week INTEGER NOT NULL DEFAULT 0,
  week_index INTEGER NOT NULL DEFAULT -1,
  week_at INTEGER NOT NULL DEFAULT 0,
  score_doge INTEGER NOT NULL DEFAULT 0,
  likes INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS players_week ON players(week_index, score_week DESC, week_at, id);
CREATE INDEX IF NOT EXISTS players_country ON players(country, week_index, score_week DESC, week_at, id);
CREATE INDEX IF NOT EXISTS players_score ON players(score DESC, id);
CREATE INDEX IF NOT EXISTS players_doge ON players(score_doge DESC, id);
CREATE TABLE IF NOT EXISTS closed_weeks(
  week_index INTEGER PRIMARY KEY,
  week_number INTEGER NOT NULL,
  first INTEGER NOT NULL,
  second INTEGER NOT NULL,
  third INTEGER NOT NULL,
  first_claimed INTEGER NOT NULL DEFAULT 0,
  second_claimed INTEGER NOT NULL DEFAULT 0,
  third_claimed INTEGER NOT NULL DEFAULT 0);
)";

// An entry's SQL and its row in schema_migrations commit together, and version is that table's
// primary key, so two entries with the same version make the whole migration fail.
constexpr Migration kMigrations[] = {
    {1, "players, their board indexes and the closed weeks", kSchemaV1},
};

constexpr const char* kMigrationsSchema =
    "CREATE TABLE IF NOT EXISTS schema_migrations(version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "applied_at INTEGER NOT NULL)";
// max() over an empty table gives one row holding NULL, which coalesce turns into 0. A row
// therefore always comes back, and a failed Step here means an error; Healthy relies on that too.
constexpr const char* kAppliedVersion = "SELECT coalesce(max(version), 0) FROM schema_migrations";
constexpr const char* kRecordMigration =
    "INSERT INTO schema_migrations(version, name, applied_at) VALUES(?1, ?2, CAST(strftime('%s', 'now') AS INTEGER))";

// A week post: the best all-time score stays; the week score is the best of this week, or this week's first.
constexpr const char* kSaveWeekPost = R"(
INSERT INTO players(device_hash, name, avatar, country, score, score_week, week_index, week_at)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
ON CONFLICT(device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, country = excluded.country,
  score = max(score, excluded.score),
  score_week = CASE WHEN week_index = excluded.week_index THEN max(score_week, excluded.score_week)
                    ELSE excluded.score_week END,
  week_at = CASE WHEN week_index <> excluded.week_index OR excluded.score_week > score_week THEN excluded.week_at
                 ELSE week_at END,
  week_index = excluded.week_index)";

// The week columns are left alone, so a coin-mode post never disturbs this week's standing. A
// player first seen through such a post keeps week_index at its default of -1 and stays off the
// week boards.
constexpr const char* kSaveDogePost = R"(
INSERT INTO players(device_hash, name, avatar, country, score, score_doge)
VALUES(?1, ?2, ?3, ?4, ?5, ?6)
ON CONFLICT(device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, country = excluded.country,
  score = max(score, excluded.score),
  score_doge = max(score_doge, excluded.score_doge))";

// Every read names the week asked about as ?1: a week score counts only in its own week.
constexpr const char* kWeekBoard =
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = ?1 THEN score_week ELSE 0 END, score_doge, likes\n"
    "FROM players WHERE week_index = ?1 ORDER BY score_week DESC, week_at, id LIMIT ?2";
// Equality on country and week_index, then this ORDER BY, follows the columns of the
// players_country index. Equal scores go to the earlier week_at, then to the lower id.
constexpr const char* kCountryBoard =
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = ?1 THEN score_week ELSE 0 END, score_doge, likes\n"
    "FROM players WHERE country = ?3 AND week_index = ?1 ORDER BY score_week DESC, week_at, id LIMIT ?2";
constexpr const char* kDogeBoard =
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = ?1 THEN score_week ELSE 0 END, score_doge, likes\n"
    "FROM players WHERE score_doge > 0 ORDER BY score_doge DESC, id LIMIT ?2";
// The range takes in ?3 and leaves out ?4, so neighbouring tiers don't overlap: with 1000 and
// 2000, a score of 1000 is listed and 2000 is not.
constexpr const char* kScoreBoard =
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = ?1 THEN score_week ELSE 0 END, score_doge, likes\n"
    "FROM players WHERE score >= ?3 AND score < ?4 ORDER BY score DESC, id LIMIT ?2";
constexpr const char* kFindPlayer =
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = ?1 THEN score_week ELSE 0 END, score_doge, likes\n"
    "FROM players WHERE device_hash = ?2";

// These are the same constants that ReadBoard and FindPlayer prepare, so a check over this list
// sees the statements as they are run. A new read has to be added here to be covered.
constexpr SqliteStore::NamedQuery kReadQueries[] = {
    {"week board", kWeekBoard}, {"country board", kCountryBoard}, {"coin-mode board", kDogeBoard},
    {"tier board", kScoreBoard}, {"player", kFindPlayer},
};

// At the limit no row matches, so the change count is 0 and ChangeLikes returns false, just as for
// an unknown id.
constexpr const char* kAddLike = "UPDATE players SET likes = likes + 1 WHERE id = ?1 AND likes < 2147483647";
constexpr const char* kRemoveLike = "UPDATE players SET likes = likes - 1 WHERE id = ?1 AND likes > 0";

// Reads by position, so every SELECT passed through here must keep the same eight columns in the
// same order. The statement must still stand on a row.
BoardRow ReadRow(const SqliteStatement& s) {
    BoardRow row;
    row.id = s.Int(0);
    row.name = s.Text(1);
    row.avatar = s.Text(2);
    row.country = s.Text(3);
    row.score = s.Int(4);
    row.scoreWeek = s.Int(5);
    row.scoreDoge = s.Int(6);
    row.likes = s.Int(7);
    return row;
}

}  // namespace

std::span<const Migration> SqliteStore::Migrations() {
    return kMigrations;
}

std::span<const SqliteStore::NamedQuery> SqliteStore::ReadQueries() {
    return kReadQueries;
}

// Runs as one transaction: `ok` carries the first failure forward and skips the later steps, and
// the rollback then leaves the file's schema as it was.
bool SqliteStore::Migrate(SqliteConnection& db, std::string& error) {
    // the writer's lock for the whole check, so that two servers opening one file apply a version once
    if (!db.Exec("BEGIN IMMEDIATE")) {
        error = db.LastError();
        return false;
    }
    int applied = 0;
    // Must come before the version is read, since a new file has no schema_migrations table to
    // select from.
    bool ok = db.Exec(kMigrationsSchema);
    if (ok) {
        SqliteStatement version = db.Prepare(kAppliedVersion);
        ok = version.Step();
        if (ok) applied = static_cast<int>(version.Int(0));
    }
    std::optional<std::vector<const Migration*>> pending;
    if (ok) pending = PendingMigrations(kMigrations, applied, error);
    // An empty optional is a refusal, while an empty list only means nothing is left to apply;
    // that case goes straight to the commit.
    ok = ok && pending;
    for (size_t i = 0; ok && i < pending->size(); ++i) {
        const Migration& migration = *(*pending)[i];
        SqliteStatement record = db.Prepare(kRecordMigration);
        ok = db.Exec(migration.sql) &&
             record.Bind(1, static_cast<int64_t>(migration.version)).Bind(2, migration.name).Run();
    }
    if (ok && db.Exec("COMMIT")) return true;
    // A message already set by PendingMigrations is kept. Otherwise the database's error is
    // fetched before the rollback, which is a statement of its own and could replace it.
    if (error.empty()) error = db.LastError();
    db.Exec("ROLLBACK");
    return false;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, std::chrono::milliseconds patience,
                                               StoreLog log, std::string& error) {
    std::unique_ptr<SqliteConnection> writer = SqliteConnection::Open(file, true, error);
    if (!writer) return nullptr;
    std::string why;
    if (!Migrate(*writer, why)) {
        error = "cannot set up the store " + file.string() + ": " + why;
        return nullptr;
    }
    // Takes away any failure noted during setup, so that the writer's first batch doesn't log it
    // as its own.
    writer->TakeFailure();
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(writer), patience, std::move(log)));
}

// log_ is declared before writer_, so it is copied before `log` is moved into the writer. Swapping
// the two members would fill log_ from a moved-from function.
SqliteStore::SqliteStore(std::filesystem::path file, std::unique_ptr<SqliteConnection> writer,
                         std::chrono::milliseconds patience, StoreLog log)
    : file_(std::move(file)), patience_(patience), log_(log), writer_(std::move(writer), std::move(log)) {}

// Taking the failure also keeps it from going back to the pool with the connection and being
// logged for a later, unrelated read.
void SqliteStore::Report(SqliteConnection& db) {
    const std::string failure = db.TakeFailure();
    if (!failure.empty() && log_) log_("store: " + failure);
}

int SqliteStore::CountLike(const std::string& address, int64_t now) {
    return likes_.Count(address, now);
}

bool SqliteStore::Healthy() {
    ReadLease lease = LeaseReader();
    SqliteConnection* db = lease.get();
    if (!db) return false;
    SqliteStatement s = db->Prepare(kAppliedVersion);
    const bool ok = s.Step();
    Report(*db);
    return ok;
}

// A lease whose connection could not be opened holds null and returns nothing, so the pool
// contains only open connections. The lease refers to the store and must end before it does.
SqliteStore::ReadLease::~ReadLease() {
    if (!connection_) return;
    std::lock_guard lock(store_.readersMutex_);
    store_.readers_.push_back(std::move(connection_));
}

// The inner scope frees the mutex before a new connection is opened, so a slow open doesn't hold
// up other threads taking or returning theirs. The lease may be empty: callers check get() first.
SqliteStore::ReadLease SqliteStore::LeaseReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!readers_.empty()) {
            std::unique_ptr<SqliteConnection> connection = std::move(readers_.back());
            readers_.pop_back();
            return ReadLease(*this, std::move(connection));
        }
    }
    // one connection per request thread at most: the pool grows to the number of threads reading at once
    std::string error;
    std::unique_ptr<SqliteConnection> connection = SqliteConnection::Open(file_, false, error);
    if (!connection && log_) log_("store: " + error);
    return ReadLease(*this, std::move(connection));
}

bool SqliteStore::SavePost(const ScorePost& post, const WeekSpan& week) {
    // The time of the post, worked out from the week's end: an end of 1000000 with 600 seconds
    // left gives 999400. It becomes week_at, which settles ties.
    const int64_t now = week.end - week.secondsLeft;
    return writer_.Run(
        [post, week, now](SqliteConnection& db) {
            // Must run before the player's row is written. A player with 500 points in week 9 who
            // posts in week 10 has both score_week and week_index overwritten, and would vanish
            // from week 9's top three if that week were not closed yet.
            if (!CloseWeeks(db, week)) return false;
            // A post with a coin-mode score is saved as that alone; its scoreWeek, if any, is not
            // stored.
            if (post.scoreDoge) {
                SqliteStatement s = db.Prepare(kSaveDogePost);
                s.Bind(1, post.deviceHash).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
                return s.Bind(5, post.score).Bind(6, *post.scoreDoge).Run();
            }
            SqliteStatement s = db.Prepare(kSaveWeekPost);
            s.Bind(1, post.deviceHash).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
            return s.Bind(5, post.score).Bind(6, post.scoreWeek.value_or(0)).Bind(7, week.index).Bind(8, now).Run();
        },
        patience_);
}

// An empty result stands for a board without rows as well as for a failed read; only the log tells
// them apart.
std::vector<BoardRow> SqliteStore::ReadBoard(const BoardQuery& query, const WeekSpan& week) {
    std::vector<BoardRow> rows;
    ReadLease lease = LeaseReader();
    SqliteConnection* db = lease.get();
    if (!db) return rows;
    // The country counts only for the week order: the coin-mode and all-time boards are chosen
    // first and ignore it.
    const char* sql = kWeekBoard;
    if (query.order == BoardColumn::doge) sql = kDogeBoard;
    else if (query.order == BoardColumn::allTime) sql = kScoreBoard;
    else if (query.country) sql = kCountryBoard;
    SqliteStatement s = db->Prepare(sql);
    s.Bind(1, week.index).Bind(2, static_cast<int64_t>(query.limit));
    // Compares pointers, not text: `sql` holds one of the constants above. Only the country and
    // score boards have a ?3, and only the score board a ?4.
    if (sql == kCountryBoard) s.Bind(3, *query.country);
    if (sql == kScoreBoard)
        s.Bind(3, query.minScore.value_or(0)).Bind(4, query.maxScore.value_or(std::numeric_limits<int64_t>::max()));
    while (s.Step()) rows.push_back(ReadRow(s));
    // a read that failed half-way answers nothing rather than a board cut short
    if (s.failed()) rows.clear();
    Report(*db);
    return rows;
}

std::optional<BoardRow> SqliteStore::FindPlayer(const std::string& deviceHash, const WeekSpan& week) {
    ReadLease lease = LeaseReader();
    SqliteConnection* db = lease.get();
    if (!db) return std::nullopt;
    // Declared after the lease and so destroyed before it: the statement is reset while this
    // thread still has the connection to itself.
    SqliteStatement s = db->Prepare(kFindPlayer);
    s.Bind(1, week.index).Bind(2, deviceHash);
    const bool found = s.Step();
    Report(*db);
    if (!found) return std::nullopt;
    return ReadRow(s);
}

bool SqliteStore::ChangeLikes(int64_t rowId, int delta) {
    // Only the sign of `delta` matters: any value above zero adds one like, anything else takes
    // one away.
    const char* sql = delta > 0 ? kAddLike : kRemoveLike;
    return writer_.Run(
        [sql, rowId](SqliteConnection& db) {
            SqliteStatement s = db.Prepare(sql);
            // no change (a missing row, or none to take away) is no success, and leaves nothing to undo
            return s.Bind(1, rowId).Run() && db.Changes() == 1;
        },
        patience_);
}

}  // namespace server
