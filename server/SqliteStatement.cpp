// Statement use over the SQLite C interface; every value is bound, never spliced into the text.
#include "server/SqliteStatement.h"

#include <sqlite3.h>

namespace server {

// A handle borrows a prepared statement from its connection for one use: bind, step, read columns,
// and on destruction reset it and clear its values for the next user. The first failure is
// remembered in failed_, so chained Binds need no checks and Step then refuses to run.
SqliteStatement::~SqliteStatement() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (!statement_ || sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    if (!statement_ ||
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqliteStatement::Step() {
    if (!statement_ || failed_) {
        failed_ = true;
        return false;
    }
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) {
        failed_ = true;
        // Only errors met while stepping are passed to the connection, for TakeFailure.
        if (failure_) *failure_ = sqlite3_errmsg(sqlite3_db_handle(statement_));
    }
    // False means either no more rows or a failure; Run tells them apart.
    return false;
}

bool SqliteStatement::Run() {
    // Rows are stepped over unread.
    while (Step()) {
    }
    return !failed_;
}

int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // An SQL NULL becomes an empty string.
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace server
