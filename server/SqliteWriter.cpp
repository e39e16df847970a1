// Group commit: requests wait together for one sync instead of one each, which is what makes durable posts fast.
#include "server/SqliteWriter.h"

#include <vector>

namespace server {

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection, StoreLog log)
    : connection_(std::move(connection)), log_(std::move(log)), thread_([this] { Loop(); }) {}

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
    std::string failure;
    auto note = [&db, &failure] {
        std::string text = db.TakeFailure();
        if (failure.empty()) failure = std::move(text);
    };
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
            note();
            if (!db.InTransaction()) {
                // the database undid the whole batch itself (a full disk, an I/O error): none of it holds
                results.assign(batch.size(), false);
                break;
            }
            if (!results[i]) db.Exec("ROLLBACK TO job");
            db.Exec("RELEASE job");
        }
        if (!db.Exec("COMMIT")) {
            note();
            db.Exec("ROLLBACK");
            results.assign(batch.size(), false);
        }
    }
    note();
    // a full disk or a broken file: the batch's requests get empty replies, and the operator learns why
    if (!failure.empty() && log_) log_("store: " + failure);
    for (size_t i = 0; i < batch.size(); ++i) batch[i].done.set_value(results[i]);
}

}  // namespace server
