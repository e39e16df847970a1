// The settings store on SQLite: write-ahead log with full syncs, so a commit is on disk when it returns.
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Keeps typed key/value settings on one SQLite connection whose statements are prepared at opening
// and then shared by the reads and writes. Opening by path tries the file, may set it aside and
// try once more, and otherwise falls back to memory; path_ is filled only when the file opened,
// and inMemory() relies on that. Each access takes a statement through Reset, binds, steps and
// resets it again, so even the const getters change shared state and one use of a statement must
// end before the next begins. Single writes commit on their own, Apply wraps several in one
// transaction, and a failed write ends in Fail, which logs and returns false.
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
    // Configure turns extended result codes on, and those keep the primary code in the low byte:
    // 267 (SQLITE_CORRUPT_VTAB) & 0xff gives 11, SQLITE_CORRUPT. Without the mask such variants
    // would not match below.
    const int primary = code & 0xff;
    // SQLITE_ERROR is included because a valid database can still have the wrong shape: if its
    // settings table has no value column, CREATE TABLE IF NOT EXISTS passes but preparing the
    // SELECT fails with this code.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// A single-row pragma's answer as text, or "" when it failed; code receives the error.
std::string PragmaAnswer(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::string answer;
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // Copied here because the column's memory belongs to the statement and is gone after
            // the finalize below.
            if (text) answer = reinterpret_cast<const char*>(text);
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    // Finalizing a null statement does nothing, so this also covers a failed prepare.
    sqlite3_finalize(stmt);
    return answer;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the view need not outlive this call. The
    // length is passed because a string_view may have no terminator.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SettingsStore::Batch& SettingsStore::Batch::SetString(std::string key, std::string value) {
    // Changes are only queued here, in call order; Apply runs them in that order, so the last
    // change to a repeated key wins.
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
    if (OpenFile(path)) return;
    Note("settings store: cannot open " + path.string() + "; settings are kept in memory only");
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
    // Two tries: the second one after a file that is not a store has been set aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Opening does not yet read the contents, so a file of other data usually passes here and
        // fails in Configure. Even a failed open can leave a handle in db_, which is why Close
        // runs on each failure.
        int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) code = Configure();
        if (code == SQLITE_OK) {
            path_ = path;
            return true;
        }
        Close();
        std::error_code missing;
        // Only an existing file with unusable contents is worth moving. A locked or forbidden file
        // stays where it is, and the caller falls back to memory.
        if (attempt > 0 || !IsUnreadableFile(code) || !std::filesystem::exists(path, missing)) return false;
        SetFileAside(path);
        // setAside_ is set only after a successful rename. While it is empty the bad file is still
        // in place, and a second try would meet it again.
        if (setAside_.empty()) return false;
    }
    return false;
}

int SettingsStore::Configure() {
    sqlite3_extended_result_codes(db_, 1);
    // Lets a call wait up to 2000 ms for another connection's lock before it reports SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // A full sync of the log at each commit makes the commit durable; the first read also checks the file.
    int code = SQLITE_OK;
    PragmaAnswer(db_, "PRAGMA journal_mode=WAL", code);
    if (code == SQLITE_OK) PragmaAnswer(db_, "PRAGMA synchronous=FULL", code);
    if (code == SQLITE_OK) {
        // The check answers with the single row "ok" or with descriptions of damage. The query
        // itself succeeds either way, so the text has to be compared and turned into an error
        // code.
        const std::string check = PragmaAnswer(db_, "PRAGMA quick_check", code);
        if (code == SQLITE_OK && check != "ok") code = SQLITE_CORRUPT;
    }
    if (code == SQLITE_OK && !Prepare()) {
        code = sqlite3_errcode(db_);
        // A failed Prepare must not come back as SQLITE_OK, or OpenFile would accept a store with
        // missing statements.
        if (code == SQLITE_OK) code = SQLITE_ERROR;
    }
    return code;
}

bool SettingsStore::OpenMemory() {
    if (sqlite3_open(":memory:", &db_) == SQLITE_OK && Prepare()) return true;
    Close();
    return false;
}

bool SettingsStore::Prepare() {
    // Values keep their own type: text or integer, as written.
    const char* schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // The loop index ties kStatementText to the Statement enum, so both must list the statements
    // in the same order. On a failure the statements already prepared stay in the array for Close
    // to finalize.
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK)
            return false;
    }
    return true;
}

void SettingsStore::Close() {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while a prepared statement is
    // left. The pointers are nulled so that Close can run again and Reset can tell that no store
    // is open.
    for (sqlite3_stmt*& stmt : statements_) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SettingsStore::SetFileAside(const std::filesystem::path& path) {
    // A player's data is never deleted: the file and its log move aside under a new name.
    std::filesystem::path aside = path;
    aside += ".unreadable-" + TimeStamp();
    std::error_code exists;
    // Two files set aside within the same second would share a name, so a counter is added until
    // the name is free: the plain time stamp, then "-2", "-3" and so on.
    for (int n = 2; std::filesystem::exists(aside, exists); ++n) {
        aside = path;
        aside += ".unreadable-" + TimeStamp() + "-" + std::to_string(n);
    }
    std::error_code failed;
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        Note("settings store: " + path.string() + " is not a readable store and cannot be moved aside");
        return;
    }
    // SQLite finds the log and its index by the database's file name. Left behind, they would sit
    // beside the fresh store under its name, and the old file would lose changes held only in its
    // log.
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

// Hands out a statement ready to bind, with no parameters left from its last use, or null when the
// store failed to open. Callers answer null with their default or with false.
sqlite3_stmt* SettingsStore::Reset(Statement which) const {
    sqlite3_stmt* stmt = statements_[which];
    if (!stmt) return nullptr;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return stmt;
}

std::string SettingsStore::GetString(std::string_view key) const {
    sqlite3_stmt* stmt = Reset(kGet);
    if (!stmt) return "";
    BindKey(stmt, key);
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
        // The pointer and byte count are used instead of a terminator, so text containing zero
        // bytes comes back whole.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        const int size = sqlite3_column_bytes(stmt, 0);
        if (text && size > 0) value.assign(text, static_cast<size_t>(size));
    }
    // The reset ends the read. A SELECT left in mid-step would keep its read transaction open and
    // hold back checkpoints of the log.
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
        // SQLite integers are 64-bit. A stored 2147483648 is one above the int32_t maximum and
        // yields the default instead of a wrapped negative number.
        if (stored >= std::numeric_limits<int32_t>::min() && stored <= std::numeric_limits<int32_t>::max())
            value = static_cast<int32_t>(stored);
    }
    sqlite3_reset(stmt);
    return value;
}

// Looks only for a row, whatever its type, so it tells a stored empty string from a missing key,
// which GetString answers alike.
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
    // The std::string copy turns even a view with a null pointer into real empty text; a null
    // pointer would bind SQL NULL, which the value column refuses.
    return Put(key, std::string(value)) || Fail("cannot write");
}

bool SettingsStore::SetInt(std::string_view key, int32_t value) {
    return Put(key, value) || Fail("cannot write");
}

bool SettingsStore::DeleteKey(std::string_view key) {
    // Deleting a key that is not there also counts as success, since the statement finishes
    // normally with no row removed.
    return Put(key, Batch::Removal{}) || Fail("cannot delete");
}

// BEGIN IMMEDIATE takes the write lock before the first change, so waiting for another writer
// happens here and not halfway through. An empty batch begins, commits and returns true.
bool SettingsStore::Apply(const Batch& batch) {
    if (!Step(kBegin)) return Fail("cannot begin a write");
    for (const Batch::Change& change : batch.changes_) {
        if (!Put(change.key, change.value)) {
            Step(kRollback);
            return Fail("cannot write");
        }
    }
    if (Step(kCommit)) return true;
    // A COMMIT that fails, for instance as busy, can leave the transaction open, and the next
    // BEGIN would then be refused.
    Step(kRollback);
    return Fail("cannot commit");
}

bool SettingsStore::Flush() {
    if (!db_) return false;
    // A passive checkpoint copies what it can without waiting for readers or writers. Busy counts
    // as success because the committed changes remain in the log.
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return code == SQLITE_OK || code == SQLITE_BUSY;
}

bool SettingsStore::Put(std::string_view key, const std::variant<std::string, int32_t, Batch::Removal>& value) {
    const bool removal = std::holds_alternative<Batch::Removal>(value);
    sqlite3_stmt* stmt = Reset(removal ? kDelete : kPut);
    if (!stmt) return false;
    BindKey(stmt, key);
    // SQLITE_STATIC skips the copy: the text lives in the caller's variant until the step is done,
    // and the bindings are cleared before returning so the statement keeps no pointer to it. A
    // removal matches neither branch, as DELETE has only the key parameter.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else if (const auto* number = std::get_if<int32_t>(&value))
        sqlite3_bind_int64(stmt, 2, *number);
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}

bool SettingsStore::Step(Statement which) {
    sqlite3_stmt* stmt = Reset(which);
    if (!stmt) return false;
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    return done;
}

bool SettingsStore::Fail(std::string_view what) const {
    Note("settings store: " + std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no store open"));
    return false;
}

void SettingsStore::Note(const std::string& line) const {
    if (log_) log_->Info(line);
}

}  // namespace engine
