// The default store: one SQLite file in WAL mode, written through one group-committing writer, read in parallel.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/LikeLimiter.h"
#include "server/SchemaMigrations.h"
#include "server/ScoreStore.h"
#include "server/SqliteWriter.h"

namespace server {

class SqliteStore : public ScoreStore {
public:
    // Opens or creates the store file and brings its schema to this server's version; null with a one-line
    // error when it cannot be used. Errors met later go to `log`.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, std::chrono::milliseconds patience,
                                             StoreLog log, std::string& error);

    bool SavePost(const ScorePost& post, const WeekSpan& week) override;
    std::vector<BoardRow> ReadBoard(const BoardQuery& query, const WeekSpan& week) override;
    bool ChangeLikes(int64_t rowId, int delta) override;
    std::optional<ClosedWeek> LastClosedWeek(const WeekSpan& week) override;
    int ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) override;
    std::optional<BoardRow> FindPlayer(const std::string& deviceHash, const WeekSpan& week) override;
    int CountLike(const std::string& address, int64_t now) override;
    bool Healthy() override;

    // The schema's versions, oldest first.
    static std::span<const Migration> Migrations();
    struct NamedQuery {
        const char* name;
        const char* sql;
    };
    // The statements that read boards and players, for checking that each is walked through an index.
    static std::span<const NamedQuery> ReadQueries();

private:
    SqliteStore(std::filesystem::path file, std::unique_ptr<SqliteConnection> writer,
                std::chrono::milliseconds patience, StoreLog log);
    static bool Migrate(SqliteConnection& db, std::string& error);
    // Says what failed on a reader, if anything did.
    void Report(SqliteConnection& db);

    // A read connection of the pool, given back when the lease ends.
    class ReadLease {
    public:
        ReadLease(SqliteStore& store, std::unique_ptr<SqliteConnection> connection)
            : store_(store), connection_(std::move(connection)) {}
        ReadLease(const ReadLease&) = delete;
        ReadLease& operator=(const ReadLease&) = delete;
        ~ReadLease();
        SqliteConnection* get() { return connection_.get(); }

    private:
        SqliteStore& store_;
        std::unique_ptr<SqliteConnection> connection_;
    };
    ReadLease LeaseReader();

    // Takes the top three of every week before `week` that has scores and is not closed yet, and of the week
    // just before it, so that the last closed week always exists. Runs inside the writer's transaction.
    static bool CloseWeeks(SqliteConnection& db, const WeekSpan& week);
    static std::optional<ClosedWeek> ReadClosedWeek(SqliteConnection& db, const char* sql, int64_t key);

    std::filesystem::path file_;
    std::chrono::milliseconds patience_;
    // The latest week index known closed: weeks close only forwards, so the reward record of a closed week is read
    // without the writer.
    std::atomic<int64_t> closedThrough_{-1};
    StoreLog log_;
    // one server has the file: its likes are counted in its memory
    LikeLimiter likes_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> readers_;
    // Last, so that it stops (and runs what is queued) before the readers close.
    SqliteWriter writer_;
};

}  // namespace server
