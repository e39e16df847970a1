// Opening the server's store and keeping its statements prepared.
#include "server/SqliteConnection.h"

#include <sqlite3.h>

namespace server {

namespace {

// A statement waits this long for another connection's lock before it gives up.
constexpr int kBusyTimeoutMs = 2000;

std::string PragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text) answer = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return answer;
}

}  // namespace

// The writer has to open a new store first: only it may create the file, and the WAL mode it sets
// is kept in the file for the readers. SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so one
// connection must not be used by two threads at once.
std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, bool writer,
                                                         std::string& error) {
    sqlite3* db = nullptr;
    // readers open read-write but take no writes (query_only): a WAL reader needs to write the shared index
    const int flags = SQLITE_OPEN_READWRITE | (writer ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open the store " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still hands back a handle, which holds the message and has to be
        // closed.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // From here the object owns the handle, and each early return below closes it.
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db));
    if (!writer && !connection->Exec("PRAGMA query_only=1")) {
        error = "the store " + file.string() + ": " + connection->LastError();
        return nullptr;
    }
    if (writer) {
        if (PragmaText(db, "PRAGMA journal_mode=WAL") != "wal") {
            error = "the store " + file.string() + " cannot use WAL mode: " + sqlite3_errmsg(db);
            return nullptr;
        }
        if (!connection->Exec("PRAGMA synchronous=FULL")) {
            error = "the store " + file.string() + ": " + connection->LastError();
            return nullptr;
        }
    }
    return connection;
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

SqliteStatement SqliteConnection::Prepare(const char* sql) {
    // The map compares the pointer, not the characters, so `sql` should be a constant that lives
    // as long as the connection. Handles for the same constant share one statement and must not be
    // in use together.
    auto it = statements_.find(sql);
    if (it != statements_.end()) return SqliteStatement(it->second, &failure_);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        failure_ = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        // A handle without a statement fails in Bind and Step, so callers can chain calls and
        // check the result once.
        return SqliteStatement(nullptr, &failure_);
    }
    statements_.emplace(sql, statement);
    return SqliteStatement(statement, &failure_);
}

bool SqliteConnection::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    failure_ = sqlite3_errmsg(db_);
    return false;
}

bool SqliteConnection::InTransaction() const {
    // SQLite turns autocommit off while a transaction is open, so 0 means inside one.
    return sqlite3_get_autocommit(db_) == 0;
}

int64_t SqliteConnection::Changes() const {
    return sqlite3_changes64(db_);
}

std::string SqliteConnection::LastError() const {
    return sqlite3_errmsg(db_);
}

}  // namespace server
