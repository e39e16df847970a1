// One connection to the server's SQLite file in WAL mode, with its prepared statements kept for reuse.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "server/SqliteStatement.h"

struct sqlite3;

namespace server {


class SqliteConnection {
public:
    // Opens (and for the writer creates) the file; the writer also sets WAL mode and full syncing, so that a
    // commit is on disk when it returns. Null with a one-line error when the file cannot be used.
    static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file, bool writer, std::string& error);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // A statement of constant text, prepared once per connection; the text is its key.
    SqliteStatement Prepare(const char* sql);
    // Runs statements without values (schema, transactions).
    bool Exec(const char* sql);
    // False when no transaction is open (none begun, or the database undid it after an error).
    bool InTransaction() const;
    // Rows changed by the last statement.
    int64_t Changes() const;
    std::string LastError() const;
    // The last error of the database met by a statement or Exec since the last call, then forgotten; empty
    // when there was none. Refusals by the store's own rules (no row changed) are not errors.
    std::string TakeFailure() { return std::exchange(failure_, {}); }

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    sqlite3* db_;
    std::unordered_map<const char*, struct sqlite3_stmt*> statements_;
    std::string failure_;
};

}  // namespace server
