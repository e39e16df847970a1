// The settings store: typed values, persistence across reopening, atomic batches, and unreadable files set aside.
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/platform/WithoutWriteAccess.h"

using engine::SettingsStore;

namespace {

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string, so a check against non-empty content also proves the file is there.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The unnamed stream closes at the end of the statement, so the
// bytes are written out before a store opens the file.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL straight on the file, as another program (or an editing player) would.
void RawSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // On success SQLite leaves the message null, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

}

TEST(SettingsStore, KeepsTextAndIntegersApartAndAnswersMissingKeysWithDefaults) {
    // A store made without a file reports its writes as done, unlike one that was given a file and
    // had to fall back to memory.
    SettingsStore store;
    EXPECT_TRUE(store.SetString("name", "Ln7;Qe"));
    EXPECT_TRUE(store.SetInt("count", -42));
    // Empty text is a stored value. GetString answers "" for it and for a missing key alike, so
    // only HasKey tells the two apart.
    EXPECT_TRUE(store.SetString("empty", ""));

    EXPECT_EQ(store.GetString("name"), "Ln7;Qe");
    EXPECT_EQ(store.GetInt("count", 7), -42);
    // A value is read only as the kind it was written as.
    EXPECT_EQ(store.GetString("count"), "");
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("missing"));

    // A key holds one value of one kind: writing an integer replaces the text that was there.
    EXPECT_TRUE(store.SetInt("name", 5));
    EXPECT_EQ(store.GetInt("name"), 5);
    EXPECT_TRUE(store.DeleteKey("name"));
    EXPECT_FALSE(store.HasKey("name"));
    // The result says that the delete went through, not that there was something to delete.
    EXPECT_TRUE(store.DeleteKey("never-there"));
}

TEST(SettingsStore, TextWithZeroBytesAndNonLatinCharactersComesBackWhole) {
    SettingsStore store;
    // The length is given because building from the bare literal would stop at the zero byte and
    // keep only "a".
    const std::string value = std::string("a\0b", 3) + "Tiếng Việt 日本語";
    ASSERT_TRUE(store.SetString("k", value));
    EXPECT_EQ(store.GetString("k"), value);
    // This key starts with the "k" used above. Were keys cut at a zero byte, this write would
    // replace that value, which the last check would show.
    const std::string key = std::string("k\0ey", 4);
    ASSERT_TRUE(store.SetString(key, "x"));
    EXPECT_EQ(store.GetString(key), "x");
    EXPECT_EQ(store.GetString("k"), value);
}

TEST(SettingsStore, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    // The "nested" folder does not exist yet, so the store has to make it before it can make the
    // file.
    const auto file = folder / "nested" / "settings.db";
    {
        // The inner scope closes this store first, so what is read below can only come from the
        // file.
        SettingsStore store(file, nullptr);
        ASSERT_FALSE(store.inMemory());
        store.SetString("SaveCoin", "120");
        store.SetInt("SaveVersionCode", 3);
        store.Apply(SettingsStore::Batch().SetString("a", "1").SetString("amh", "Q").Delete("SaveCoin"));
    }
    SettingsStore store(file, nullptr);
    // The expected order is by byte value: capital S (0x53) comes before a (0x61), and "a" before
    // the longer "amh". SaveCoin is gone because the batch deleted it.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"SaveVersionCode", "a", "amh"}));
    EXPECT_EQ(store.GetInt("SaveVersionCode"), 3);
    EXPECT_EQ(store.GetString("amh"), "Q");
    EXPECT_TRUE(store.Flush());
}

TEST(SettingsStore, OtherKindsOfValueWrittenBehindItsBackReadAsMissing) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    { SettingsStore create(file, nullptr); }
    // The store made the table just before, so these rows land in its own layout and only the
    // kinds of value are foreign.
    RawSql(file,
           "INSERT INTO settings VALUES('blob', x'00ff'), ('real', 2.5), ('big', 9999999999), ('num', '12');");
    SettingsStore store(file, nullptr);
    EXPECT_EQ(store.GetString("blob"), "");
    EXPECT_EQ(store.GetInt("real", -1), -1);
    // Outside 32 bits is not an integer of the store.
    EXPECT_EQ(store.GetInt("big", -1), -1);
    // The quotes make '12' text, so it is no integer even though it looks like a number.
    EXPECT_EQ(store.GetInt("num", -1), -1);
    EXPECT_EQ(store.GetString("num"), "12");
}

TEST(SettingsStore, AFileThatIsNoStoreIsSetAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The truncated header is the 16 bytes that open every SQLite 3 file plus three more, the last
    // being the literal's own closing zero. A full header takes 100 bytes.
    const Case cases[] = {
        {"text", "this is not a database, it is a note the player kept\n"},
        {"truncated header", std::string("SQLite format 3\0\x10\x00", 19)},
        {"random bytes", std::string(5000, '\x9c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "settings.db";
        WriteAll(file, c.bytes);
        engine::Log log(nullptr);
        SettingsStore store(file, &log);

        ASSERT_FALSE(store.inMemory());
        ASSERT_FALSE(store.setAside().empty());
        // The player's file is kept byte for byte.
        EXPECT_EQ(ReadAll(store.setAside()), c.bytes);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("moved it to"));
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(store.SetString("k", "v"));
        // A second store opens the same file while the first is still open, which proves the value
        // reached the disk and not just the first store's memory.
        EXPECT_EQ(SettingsStore(file, nullptr).GetString("k"), "v");
    }
}

TEST(SettingsStore, ADatabaseOfAnotherShapeIsSetAsideRatherThanMisread) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // This is a valid database with a table of the expected name, so only its columns give it
    // away.
    RawSql(file, "CREATE TABLE settings(name TEXT, other TEXT); INSERT INTO settings VALUES('a', 'b');");
    engine::Log log(nullptr);
    SettingsStore store(file, &log);
    EXPECT_FALSE(store.setAside().empty());
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(store.GetString("k"), "v");
}

TEST(SettingsStore, AnEmptyFileIsAFreshStoreAndNothingIsSetAside) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // SQLite takes a file of zero bytes for a new, empty database, so there is nothing worth
    // keeping aside.
    WriteAll(file, "");
    SettingsStore store(file, nullptr);
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_TRUE(store.SetInt("k", 1));
}

TEST(SettingsStore, WhenNoFileCanBeMadeTheStoreLivesInMemoryAndSaysSo) {
    TempFolder folder;
    // A plain file where the folder should be.
    WriteAll(folder / "blocker", "x");
    engine::Log log(nullptr);
    // No folder can be made beneath a plain file, not even by root, so this fails whichever user
    // runs the test.
    SettingsStore store(folder / "blocker" / "settings.db", &log);
    EXPECT_TRUE(store.inMemory());
    EXPECT_TRUE(log.Contains("in memory only"));
    // A write lasts for this run, and says that it was not kept.
    EXPECT_FALSE(store.SetString("k", "v"));
    EXPECT_FALSE(store.Apply(SettingsStore::Batch().SetInt("n", 1)));
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_EQ(store.GetInt("n"), 1);
    // The single line dates from opening; the two writes that were not kept add none.
    EXPECT_EQ(log.lines().size(), 1u);
    // The blocking file is not the store and is left alone.
    EXPECT_EQ(ReadAll(folder / "blocker"), "x");
}

TEST(SettingsStore, AFailedWriteNamesTheErrorThatStoppedIt) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    { SettingsStore create(file, nullptr); }
    // The trigger leaves the table's columns alone, so the store opens as usual and only its
    // inserts fail.
    RawSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused by the trigger'); END;");
    engine::Log log(nullptr);
    SettingsStore store(file, &log);
    EXPECT_FALSE(store.SetString("a", "1"));
    EXPECT_FALSE(store.Apply(SettingsStore::Batch().SetString("b", "2").SetString("c", "3")));
    // One line for each failed call: the batch of two values counts once.
    ASSERT_EQ(log.lines().size(), 2u);
    for (const std::string& line : log.lines()) {
        EXPECT_NE(line.find("refused by the trigger"), std::string::npos) << line;
        // "not an error" is SQLite's text when the last call succeeded. It would show up if the
        // message were fetched only after a later call, such as a rollback, had gone through.
        EXPECT_EQ(line.find("not an error"), std::string::npos) << line;
    }
    // The batch left nothing behind.
    EXPECT_TRUE(store.Keys().empty());
}

TEST(SettingsStore, AFileThatCanBeReadButNotWrittenOpensReadOnlySaysSoOnceAndStaysAsItWas) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        SettingsStore create(file, nullptr);
        ASSERT_TRUE(create.SetString("SaveCoin", "120"));
    }
    // The check runs in a forked child, whose test failures would not reach this process, so
    // everything is folded into one bool. Only the file is locked; its folder stays writable, yet
    // the store must not replace the file.
    const bool passed = RunWithoutWriteAccess(folder.path(), {file}, [&] {
        engine::Log log(nullptr);
        SettingsStore store(file, &log);
        const bool refused = !store.SetString("SaveCoin", "0") && !store.SetInt("k", 1) && !store.DeleteKey("SaveCoin") &&
                             !store.Apply(SettingsStore::Batch().SetString("k", "v"));
        return !store.inMemory() && store.readOnly() && store.GetString("SaveCoin") == "120" && refused &&
               log.lines().size() == 1 && log.Contains("saves will not be kept");
    });
    EXPECT_TRUE(passed);
    // The write bits are back by now, so the same file opens for writing, still holding the old
    // value and no "k".
    SettingsStore reopened(file, nullptr);
    EXPECT_FALSE(reopened.readOnly());
    EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"SaveCoin"});
    EXPECT_EQ(reopened.GetString("SaveCoin"), "120");
}
