// The store for several servers on one shared PostgreSQL database: every server reads and writes the same rows.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "server/GroupCommit.h"
#include "server/SchemaMigrations.h"
#include "server/ScoreStore.h"

namespace server {

class PostgresPool;

class PostgresStore : public ScoreStore {
public:
    struct Options {
        // A libpq address: postgresql://user@host:port/database (a password, if any, in the address or ~/.pgpass).
        std::string address;
        int connections = 32;
        std::chrono::milliseconds patience{5000};
        // A keyed hash of a fixed text under the device key: all servers of one database must share the key, or
        // the same device would be a different player on each.
        std::string keyCheck;
        StoreLog log;
    };

    // Connects, brings the schema to this server's version (once, even when several servers start together) and
    // checks the device key; null with a one-line error when any of it fails.
    static std::unique_ptr<PostgresStore> Open(Options options, std::string& error);
    ~PostgresStore() override;

    bool SavePost(const ScorePost& post, const WeekSpan& week) override;
    std::vector<BoardRow> ReadBoard(const BoardQuery& query, const WeekSpan& week) override;
    bool ChangeLikes(int64_t rowId, int delta) override;
    std::optional<ClosedWeek> LastClosedWeek(const WeekSpan& week) override;
    int ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) override;
    std::optional<BoardRow> FindPlayer(const std::string& deviceHash, const WeekSpan& week) override;
    int CountLike(const std::string& address, int64_t now) override;
    bool Healthy() override;

    static std::span<const Migration> Migrations();
    // True when the address names a PostgreSQL database (postgresql:// or postgres://).
    static bool IsAddress(const std::string& text);

private:
    struct PostJob {
        ScorePost post;
        WeekSpan week;
    };
    // Many posts in one transaction on one writer's connection, so that they share one commit; see
    // PostgresStore_Writes.cpp.
    std::vector<bool> SaveBatch(PostgresPool& writer, std::vector<PostJob>& batch);

    explicit PostgresStore(Options options);
    bool WeeksClosedBefore(const WeekSpan& week) const { return closedThrough_.load() >= week.index - 1; }
    void SawClosedThrough(int64_t index);

    Options options_;
    // Reads, likes and the weekly reward, each a statement or a short transaction of its own.
    std::unique_ptr<PostgresPool> pool_;
    // The posts' writers, one connection each; a device's posts always go to the same one.
    std::vector<std::unique_ptr<PostgresPool>> writers_;
    // The latest week index this server has seen closed: weeks close only forwards, so once seen it need not be
    // asked again.
    std::atomic<int64_t> closedThrough_{-1};
    // When this server last forgot the like windows that ended.
    std::atomic<int64_t> lastSweep_{0};
    // Last, so that they stop (and run what is queued) while the connections are still there.
    std::vector<std::unique_ptr<GroupCommit<PostJob>>> posts_;
};

}  // namespace server
