// The settings store on SQLite: write-ahead log with full syncs, so a commit is on disk when it returns.
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FileAside.h"

namespace engine {

namespace {

// Keeps text and integer settings in one SQLite table and falls back to a table in memory when the
// file cannot be opened. Opening runs through OpenFile, OpenOnce, Configure and Prepare, which
// compiles these texts into statements_. Reads and writes then fetch a statement through Reset,
// bind, step and reset it again. The Statement values index both arrays, so the order here must
// match theirs. Failed writes leave their reason in lastError_ for Fail to log, while readOnly_
// and notKept_ make writes return false when nothing would last.
constexpr const char* kStatementText[] = {
    "SELECT value FROM settings WHERE key = ?1",
    "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)",
    "DELETE FROM settings WHERE key = ?1",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT key FROM settings ORDER BY key",
};

// Errors that mean the file itself cannot be read as a store; anything else (no permission, locked) does not.
bool IsUnreadableFile(int code) {
    // Extended codes carry the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA;
}

// Another connection holds a lock. Some of these come back at once, before any busy handler is asked (a journal
// mode change, a read that must become a write), so opening tries again for a while.
bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How long one statement waits for a lock, and how long opening keeps trying while other processes open the store.
constexpr int kBusyTimeoutMs = 2000;
constexpr auto kOpenPatience = std::chrono::seconds(5);
// With 10 ms between tries, the five seconds allow at most about 500 of them.
constexpr auto kOpenRetryPause = std::chrono::milliseconds(10);

// A single-row pragma's answer as text, or "" when it failed; code receives the error.
std::string PragmaAnswer(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::string answer;
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // The text belongs to the statement, so it is copied before the finalize below.
            if (text) answer = reinterpret_cast<const char*>(text);
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return answer;
}

// SQLITE_TRANSIENT has SQLite copy the key, so the view need not outlive the call.
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Changes only queue up here, in call order; the store is untouched until Apply.
SettingsStore::Batch& SettingsStore::Batch::SetString(std::string key, std::string value) {
    changes_.push_back({std::move(key), std::move(value)});
    return *this;
}

SettingsStore::Batch& SettingsStore::Batch::SetInt(std::string key, int32_t value) {
    changes_.push_back({std::move(key), value});
    return *this;
}

SettingsStore::Batch& SettingsStore::Batch::Delete(std::string key) {
    changes_.push_back({std::move(key), Removal{}});
    return *this;
}

SettingsStore::SettingsStore(const std::filesystem::path& path, Log* log) : log_(log) {
    if (OpenFile(path)) {
        if (readOnly_) Note("settings store: " + path.string() + " can be read but not written; saves will not be kept");
        return;
    }
    Note("settings store: cannot open " + path.string() + "; settings are kept in memory only");
    // From now on a write that succeeds in memory still returns false, so the caller knows it will
    // not last.
    notKept_ = true;
    OpenMemory();
}

SettingsStore::SettingsStore(Log* log) : log_(log) {
    OpenMemory();
}

SettingsStore::~SettingsStore() {
    Close();
}

bool SettingsStore::OpenFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const auto giveUp = std::chrono::steady_clock::now() + kOpenPatience;
    bool setAside = false;
    for (;;) {
        const int code = OpenOnce(path);
        if (code == SQLITE_OK) {
            path_ = path;
            return true;
        }
        // Once the deadline has passed, a busy code falls through to the return below: a locked
        // file does not count as unreadable, so it is not moved aside.
        if (IsBusy(code) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(kOpenRetryPause);
            continue;
        }
        // A file is set aside once at most; the next try is on a fresh one.
        std::error_code missing;
        if (setAside || !IsUnreadableFile(code) || !std::filesystem::exists(path, missing)) return false;
        SetFileAside(path);
        if (setAside_.empty()) return false;
        setAside = true;
    }
}

// Leaves either a fully configured connection or none. SQLite can hand back a handle even when
// opening fails, so Close runs on any error.
int SettingsStore::OpenOnce(const std::filesystem::path& path) {
    readOnly_ = false;
    int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = Configure();
    if (code != SQLITE_OK) Close();
    return code;
}

int SettingsStore::Configure() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite opens a file it may not write read-only without saying so.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    int code = SQLITE_OK;
    // A full sync of the log at each commit makes the commit durable; a file that cannot be written keeps its mode.
    if (!readOnly_) {
        PragmaAnswer(db_, "PRAGMA journal_mode=WAL", code);
        if (code == SQLITE_OK) PragmaAnswer(db_, "PRAGMA synchronous=FULL", code);
    }
    // The first read also checks the file.
    if (code == SQLITE_OK) {
        const std::string check = PragmaAnswer(db_, "PRAGMA quick_check", code);
        // A damaged file can answer with text rather than an error code; turning that into
        // SQLITE_CORRUPT lets OpenFile set the file aside.
        if (code == SQLITE_OK && check != "ok") code = SQLITE_CORRUPT;
    }
    if (code == SQLITE_OK && !Prepare()) {
        code = sqlite3_errcode(db_);
        // Keeps a failed Prepare from being reported as SQLITE_OK, which OpenFile would take for
        // an open store.
        if (code == SQLITE_OK) code = SQLITE_ERROR;
    }
    return code;
}

// If this fails too, db_ and the statements are null: reads give their defaults and writes return
// false.
bool SettingsStore::OpenMemory() {
    if (sqlite3_open(":memory:", &db_) == SQLITE_OK && Prepare()) return true;
    Close();
    return false;
}

bool SettingsStore::Prepare() {
    // Values keep their own type: text or integer, as written.
    const char* schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
    // The table has to exist before the statements are compiled against it. When a later one
    // fails, some are already compiled; the callers' Close frees them.
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK)
            return false;
    }
    return true;
}

void SettingsStore::Close() {
    // sqlite3_close refuses a connection that still has statements, so they go first. Finalizing
    // null does nothing, so Close can run twice.
    for (sqlite3_stmt*& stmt : statements_) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Runs with the connection closed. setAside_ stays empty when the move fails, which stops OpenFile
// from trying again.
void SettingsStore::SetFileAside(const std::filesystem::path& path) {
    // A player's data is never deleted: the file and its log move aside under a new name.
    const std::filesystem::path aside = FileAside::Move(path, "unreadable");
    if (aside.empty()) {
        Note("settings store: " + path.string() + " is not a readable store and cannot be moved aside");
        return;
    }
    // SQLite finds these by name next to the database, so they take the new name too; left behind,
    // the old log would sit beside the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code sideFailed;
        if (std::filesystem::exists(side, sideFailed)) std::filesystem::rename(side, sideAside, sideFailed);
    }
    setAside_ = aside;
    Note("settings store: " + path.string() + " is not a readable store; moved it to " + aside.string() +
         " and started a fresh one");
}

// Returns the statement ready for new bindings, or null when no store is open. Clearing keeps a
// value bound by an earlier use out of this one.
sqlite3_stmt* SettingsStore::Reset(Statement which) const {
    sqlite3_stmt* stmt = statements_[which];
    if (!stmt) return nullptr;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return stmt;
}

// Gives "" for a missing key and also for a value stored by SetInt, since only text is accepted.
std::string SettingsStore::GetString(std::string_view key) const {
    sqlite3_stmt* stmt = Reset(kGet);
    if (!stmt) return "";
    BindKey(stmt, key);
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        const int size = sqlite3_column_bytes(stmt, 0);
        if (text && size > 0) value.assign(text, static_cast<size_t>(size));
    }
    // Ends the read; a statement left at its row would keep the read transaction open.
    sqlite3_reset(stmt);
    return value;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    sqlite3_stmt* stmt = Reset(kGet);
    if (!stmt) return defaultValue;
    BindKey(stmt, key);
    int32_t value = defaultValue;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(stmt, 0);
        // A stored 3000000000 exceeds 2147483647, so the default is returned instead of a wrapped
        // number.
        if (stored >= std::numeric_limits<int32_t>::min() && stored <= std::numeric_limits<int32_t>::max())
            value = static_cast<int32_t>(stored);
    }
    sqlite3_reset(stmt);
    return value;
}

bool SettingsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = Reset(kGet);
    if (!stmt) return false;
    BindKey(stmt, key);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_reset(stmt);
    return found;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* stmt = Reset(kKeys);
    if (!stmt) return keys;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_reset(stmt);
    return keys;
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (readOnly_) return false;
    return Put(key, std::string(value)) ? !notKept_ : Fail("cannot write");
}

bool SettingsStore::SetInt(std::string_view key, int32_t value) {
    if (readOnly_) return false;
    return Put(key, value) ? !notKept_ : Fail("cannot write");
}

bool SettingsStore::DeleteKey(std::string_view key) {
    if (readOnly_) return false;
    return Put(key, Batch::Removal{}) ? !notKept_ : Fail("cannot delete");
}

// Writes the batch as one transaction, so either all changes are kept or none. Changes run in
// order: for a key set twice, the last value stands.
bool SettingsStore::Apply(const Batch& batch) {
    if (readOnly_) return false;
    if (!Step(kBegin)) return Fail("cannot begin a write");
    for (const Batch::Change& change : batch.changes_) {
        if (!Put(change.key, change.value)) {
            // Logged before the rollback, whose own failure would overwrite lastError_.
            Fail("cannot write");
            Step(kRollback);
            return false;
        }
    }
    if (Step(kCommit)) return !notKept_;
    Fail("cannot commit");
    // A commit can fail with the transaction still open, which would make the next BEGIN fail.
    Step(kRollback);
    return false;
}

bool SettingsStore::Flush() {
    if (!db_ || readOnly_) return false;
    // A passive checkpoint copies what it can from the log without waiting for other connections,
    // so a busy answer counts as success; the commits are already in the log.
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return code == SQLITE_OK || code == SQLITE_BUSY;
}

bool SettingsStore::Put(std::string_view key, const std::variant<std::string, int32_t, Batch::Removal>& value) {
    const bool removal = std::holds_alternative<Batch::Removal>(value);
    sqlite3_stmt* stmt = Reset(removal ? kDelete : kPut);
    if (!stmt) {
        lastError_ = "no store open";
        return false;
    }
    BindKey(stmt, key);
    // SQLITE_STATIC makes no copy of the text, so value must stay alive through Run. A removal
    // binds nothing here, as its statement has one parameter.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else if (const auto* number = std::get_if<int32_t>(&value))
        sqlite3_bind_int64(stmt, 2, *number);
    const bool done = Run(stmt);
    // Drops the pointer into value before the caller's string goes away.
    sqlite3_clear_bindings(stmt);
    return done;
}

bool SettingsStore::Step(Statement which) {
    sqlite3_stmt* stmt = Reset(which);
    if (!stmt) {
        lastError_ = "no store open";
        return false;
    }
    return Run(stmt);
}

bool SettingsStore::Run(sqlite3_stmt* stmt) {
    // Fits statements that return no rows; a row would count as a failure.
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    if (!done) lastError_ = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    return done;
}

bool SettingsStore::Fail(std::string_view what) const {
    Note("settings store: " + std::string(what) + ": " + lastError_);
    return false;
}

void SettingsStore::Note(const std::string& line) const {
    if (log_) log_->Info(line);
}

}  // namespace engine
