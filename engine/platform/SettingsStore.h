// The key/value settings store: text and integer values in one SQLite file, each write durable when it returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class SettingsStore {
public:
    // Several changes written in one transaction: all of them land, or none.
    class Batch {
    public:
        Batch& SetString(std::string key, std::string value);
        Batch& SetInt(std::string key, int32_t value);
        Batch& Delete(std::string key);
        bool empty() const { return changes_.empty(); }

    private:
        friend class SettingsStore;
        struct Removal {};
        struct Change {
            std::string key;
            std::variant<std::string, int32_t, Removal> value;
        };
        std::vector<Change> changes_;
    };

    // Opens or creates the store at path, making its folder; other processes opening the same store at the same
    // moment are waited for. A file that is not a readable store is renamed aside and a fresh store starts. A file
    // that can be read but not written is opened read-only, said once on the log. When nothing can be opened the
    // store lives in memory only, said once too; its writes then last until the store closes and report failure.
    SettingsStore(const std::filesystem::path& path, Log* log);
    // A store in memory only, for tests and tools.
    explicit SettingsStore(Log* log = nullptr);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // "" when the key is missing or holds something other than text.
    std::string GetString(std::string_view key) const;
    // The default when the key is missing or holds something other than a 32-bit integer.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Each returns true once the change is on disk (or, for a store made in memory only, once it is made);
    // false when it could not be written: with one log line, or none when the store said so when it opened.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int32_t value);
    bool DeleteKey(std::string_view key);
    bool Apply(const Batch& batch);
    // Every write is already durable; this folds the write-ahead log into the main file.
    bool Flush();

    // Every key, in key order (for tools and tests).
    std::vector<std::string> Keys() const;
    const std::filesystem::path& path() const { return path_; }
    // Where a file that could not be read was moved, or empty.
    const std::filesystem::path& setAside() const { return setAside_; }
    bool inMemory() const { return path_.empty(); }
    // The file could be read but not written: every write fails.
    bool readOnly() const { return readOnly_; }

private:
    enum Statement { kGet, kPut, kDelete, kBegin, kCommit, kRollback, kKeys, kStatementCount };

    bool OpenFile(const std::filesystem::path& path);
    int OpenOnce(const std::filesystem::path& path);
    int Configure();
    bool OpenMemory();
    bool Prepare();
    void Close();
    void SetFileAside(const std::filesystem::path& path);
    sqlite3_stmt* Reset(Statement which) const;
    bool Put(std::string_view key, const std::variant<std::string, int32_t, Batch::Removal>& value);
    bool Step(Statement which);
    // Runs a reset statement to its end; on failure the error text is kept before anything else can replace it.
    bool Run(sqlite3_stmt* stmt);
    bool Fail(std::string_view what) const;
    void Note(const std::string& line) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[kStatementCount] = {};
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    std::string lastError_;
    bool readOnly_ = false;
    // A file store that could not be opened and lives in memory instead.
    bool notKept_ = false;
    Log* log_;
};

}  // namespace engine
