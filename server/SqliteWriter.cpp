// One batch of the SQLite store's writes: one transaction, each job in a savepoint of its own.
#include "server/SqliteWriter.h"

#include <vector>

namespace server {

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection, StoreLog log)
    : connection_(std::move(connection)),
      log_(std::move(log)),
      queue_([this](std::vector<Job>& batch) { return RunBatch(batch); }, kMaxBatch) {}

std::vector<bool> SqliteWriter::RunBatch(std::vector<Job>& batch) {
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
                results[i] = batch[i](db);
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
    return results;
}

}  // namespace server
