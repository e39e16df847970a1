// The SQLite store's one writer: jobs from every request thread are run in batches, one transaction and one sync each.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "server/GroupCommit.h"
#include "server/ScoreStore.h"
#include "server/SqliteConnection.h"

namespace server {

class SqliteWriter {
public:
    // A job changes the store through the writer's connection; false undoes its changes (and only its own).
    using Job = std::function<bool(SqliteConnection&)>;

    // Errors of the database met by a batch are written to `log`, one line per batch.
    SqliteWriter(std::unique_ptr<SqliteConnection> connection, StoreLog log);

    // True once the job succeeded and its transaction is committed (and synced); false when it failed, its
    // transaction could not be committed, or no answer came within `patience`. A job that timed out may still
    // run later, so it must own what it touches.
    bool Run(Job job, std::chrono::milliseconds patience) { return queue_.Run(std::move(job), patience); }

private:
    // Many jobs share one sync; a cap keeps one batch's wait short.
    static constexpr size_t kMaxBatch = 256;

    std::vector<bool> RunBatch(std::vector<Job>& batch);

    std::unique_ptr<SqliteConnection> connection_;
    StoreLog log_;
    // Last, so that it stops (and runs what is queued) before the connection closes.
    GroupCommit<Job> queue_;
};

}  // namespace server
