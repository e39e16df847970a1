// The store's one writer: jobs from every request thread are run in batches, one transaction and one sync each.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "server/ScoreStore.h"
#include "server/SqliteConnection.h"

namespace server {

class SqliteWriter {
public:
    // A job changes the store through the writer's connection; false undoes its changes (and only its own).
    using Job = std::function<bool(SqliteConnection&)>;

    // Errors of the database met by a batch are written to `log`, one line per batch.
    SqliteWriter(std::unique_ptr<SqliteConnection> connection, StoreLog log);
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;
    // Runs what is queued, then stops.
    ~SqliteWriter();

    // True once the job succeeded and its transaction is committed (and synced); false when it failed, its
    // transaction could not be committed, or no answer came within `patience`. A job that timed out may still
    // run later, so it must own what it touches.
    bool Run(Job job, std::chrono::milliseconds patience);

private:
    struct Pending {
        Job job;
        std::promise<bool> done;
    };
    // Many jobs share one sync; a cap keeps one batch's wait short.
    static constexpr size_t kMaxBatch = 256;

    void Loop();
    void RunBatch(std::deque<Pending>& batch);

    std::unique_ptr<SqliteConnection> connection_;
    StoreLog log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace server
