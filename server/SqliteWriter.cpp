// Group commit: requests wait together for one sync instead of one each, which is what makes durable posts fast.
#include "server/SqliteWriter.h"

#include <vector>

namespace server {

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

SqliteWriter::~SqliteWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool SqliteWriter::Run(Job job, std::chrono::milliseconds patience) {
    std::future<bool> answer;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        Pending& pending = queue_.emplace_back();
        pending.job = std::move(job);
        answer = pending.done.get_future();
    }
    wake_.notify_one();
    if (answer.wait_for(patience) != std::future_status::ready) return false;
    return answer.get();
}

void SqliteWriter::Loop() {
    for (;;) {
        std::deque<Pending> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        RunBatch(batch);
    }
}

void SqliteWriter::RunBatch(std::deque<Pending>& batch) {
    SqliteConnection& db = *connection_;
    std::vector<bool> results(batch.size(), false);
    if (db.Exec("BEGIN IMMEDIATE")) {
        for (size_t i = 0; i < batch.size(); ++i) {
            // each job inside its own savepoint, so one that fails leaves the others' changes in place
            if (!db.Exec("SAVEPOINT job")) continue;
            try {
                results[i] = batch[i].job(db);
            } catch (...) {
                // a job that throws (out of memory) fails alone; the writer goes on
                results[i] = false;
            }
            if (!results[i]) db.Exec("ROLLBACK TO job");
            db.Exec("RELEASE job");
        }
        if (!db.Exec("COMMIT")) {
            db.Exec("ROLLBACK");
            results.assign(batch.size(), false);
        }
    }
    for (size_t i = 0; i < batch.size(); ++i) batch[i].done.set_value(results[i]);
}

}  // namespace server
