// The guarded save: check copies that vouch for values, the save key, frozen check copies, and durability.
#include "game/core/SaveLoadData.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own store, while
// SaveLoadData reaches it through a static pointer. SetUp must therefore attach the store and
// TearDown detach it.
class SaveLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoadData::SetStore(&store);
        // The key is static and several tests overwrite it, so it is set again before each test.
        // Check copies written under one key do not verify under another.
        SaveLoadData::khoaBiMat = "3f9a0";
    }
    // Runs before the store member is destroyed, so the static pointer is not left aimed at a dead
    // object.
    void TearDown() override { SaveLoadData::SetStore(nullptr); }

    // The check copy lives in the same store as its value, under the value's key with "mh"
    // appended.
    std::string CheckCopy(const std::string& key) { return store.GetString(key + "mh"); }

    engine::SettingsStore store;
};

}

TEST_F(SaveLoadDataTest, ValuesOfTheAlphabetVerifyAndOthersReadAsMissing) {
    struct Case {
        std::string value;
        bool verifies;
    };
    // A value verifies when it is not empty and each of its characters is in the alphabet. "12:30"
    // fails on the colon alone, and accented or Japanese text fails on its bytes.
    const Case cases[] = {
        {"0", true},           {"2147483647", true},     {"001;003;018", true},  {"xxx;002", true},
        {"YES", true},         {"No", true},             {"-12346", true},       {"17;12;2026", true},
        {"a,b-c.d/e;f", true}, {"ZzYy09", true},         {"", false},            {"with space", false},
        {"12:30", false},      {"Tiếng Việt", false},    {"日本語", false},       {"tab\there", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Saving succeeds even for a value that will not verify. Only the checked read turns such
        // a value into a missing one, so a caller cannot learn of it from this result.
        ASSERT_TRUE(SaveLoadData::SaveData("SaveCoin", c.value, true));
        EXPECT_EQ(store.GetString("SaveCoin"), c.value);
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), c.verifies ? c.value : "");
        // The plain read does not look at the check copy.
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), c.value);
    }
}

TEST_F(SaveLoadDataTest, TheCheckCopyIsEncipheredAndTiedToTheKey) {
    SaveLoadData::SaveData("SaveKey", "1234567890", true);
    const std::string copy = CheckCopy("SaveKey");
    // The cipher replaces character by character, so the copy is as long as the value: ten digits
    // give ten characters.
    EXPECT_EQ(copy.size(), 10u);
    EXPECT_NE(copy, "1234567890");
    // Another device's key cannot vouch for the same store.
    SaveLoadData::khoaBiMat = "b7e21";
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    SaveLoadData::khoaBiMat = "3f9a0";
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "1234567890");
}

TEST_F(SaveLoadDataTest, AKeyWithCharactersOutsideTheAlphabetStillRoundTrips) {
    for (const char* key : {"a b:c", "é1", "::::x", "K", "Ln7;QeLn7;QeLn7;QeLn7;Qe"}) {
        SCOPED_TRACE(key);
        SaveLoadData::khoaBiMat = key;
        // The value has 27 characters and the longest key 24, so with each of these keys the value
        // runs past the key's end.
        const std::string value = "Ab,Cd-Ef.Gh/Ij;Kl0123456789";
        SaveLoadData::SaveData("SaveDataMissions", value, true);
        EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), value);
    }
}

TEST_F(SaveLoadDataTest, AnEmptyKeyShiftsNothingAndDoesNotFail) {
    SaveLoadData::khoaBiMat = "";
    SaveLoadData::SaveData("SaveSkis", "42", true);
    EXPECT_EQ(CheckCopy("SaveSkis"), "42");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "42");
}

TEST_F(SaveLoadDataTest, ATamperedValueOrCheckCopyReadsAsMissingAndOtherKeysSurvive) {
    SaveLoadData::SaveData("SaveCoin", "500", true);
    SaveLoadData::SaveData("SaveKey", "7", true);
    SaveLoadData::SaveData("SaveSkis", "5", true);

    // Writing straight to the store leaves the old check copy in place. It still belongs to "500",
    // so it does not vouch for "99999".
    store.SetString("SaveCoin", "99999");
    // The reverse case: the value "7" is untouched and only its check copy is replaced, which is
    // enough to make the value read as missing.
    store.SetString("SaveKeymh", "Q");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "5");

    // A value with no check copy at all is treated like one with a wrong copy.
    store.DeleteKey("SaveSkismh");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "");
    // A check copy left without its value vouches for nothing.
    store.SetString("SaveHeadStartmh", "H");
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "");
    // A value written as an integer behind the game's back is no text.
    store.SetInt("SaveCoin", 500);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

TEST_F(SaveLoadDataTest, DeleteVarRemovesTheValueAndItsCheckCopy) {
    SaveLoadData::SaveData("SaveIndexRunTerrain", "3", true);
    SaveLoadData::SaveData("SavePointHeroTerrain", "1500", true);
    ASSERT_TRUE(SaveLoadData::DeleteVar("SaveIndexRunTerrain"));
    // Comparing the whole key list shows both that the deleted pair is gone and that the other
    // value kept its check copy.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"SavePointHeroTerrain", "SavePointHeroTerrainmh"}));
}

TEST_F(SaveLoadDataTest, ASaveGroupWritesEveryValueWithItsCheckCopy) {
    ASSERT_TRUE(SaveLoadData::SaveDataGroup({{"SaveSetLanguage", "FR"}, {"SaveSensitivity", "80"}}));
    // Two values with one check copy each make four entries.
    EXPECT_EQ(store.Keys().size(), 4u);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSensitivity", true), "80");
}

TEST_F(SaveLoadDataTest, PlainIntegersHaveNoCheckCopy) {
    // The second argument is what a missing key reads as.
    EXPECT_EQ(SaveLoadData::LoadInt("SaveTotalUseGame", 0), 0);
    ASSERT_TRUE(SaveLoadData::SaveInt("SaveTotalUseGame", 1000));
    EXPECT_EQ(SaveLoadData::LoadInt("SaveTotalUseGame", 0), 1000);
    // No entry ending in "mh" appears, so nothing vouches for values saved through SaveInt.
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"SaveTotalUseGame"});
}

// With no store attached, writes and deletes report false, text reads as empty and an integer read
// returns the caller's fallback, here 4.
TEST(SaveLoadDataNoStore, WithoutAStoreEverythingReadsAsMissingAndNothingFails) {
    SaveLoadData::SetStore(nullptr);
    EXPECT_FALSE(SaveLoadData::SaveData("SaveCoin", "1", true));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadInt("SaveVersionCode", 4), 4);
    EXPECT_FALSE(SaveLoadData::DeleteVar("SaveCoin"));
}

TEST(SaveLoadDataKey, TheDeviceKeyIsTheIdsFirstFiveCharactersUnlessTheyCannotServe) {
    const std::string builtIn = SaveLoadData::BuiltInSaveKey();
    // An id serves when it has at least five characters and the first five include one from the
    // alphabet. "ab:de" passes despite its colon. "     0000" falls back because its first five
    // characters are all spaces and the zeros come too late to count.
    const std::pair<const char*, std::string> cases[] = {
        {"3f9a0c77e1d24b8a9e0f3c2b1a0d9e8f", "3f9a0"},
        {"abcde", "abcde"},
        {"ab:de", "ab:de"},
        {"abcd", builtIn},
        {"", builtIn},
        {"     0000", builtIn},
        {"::::::", builtIn},
    };
    for (const auto& [id, key] : cases) {
        // Starting from an unrelated key makes sure the expected one was really assigned, and not
        // left over from the previous row.
        SaveLoadData::khoaBiMat = "other";
        SaveLoadData::UseDeviceKey(id);
        EXPECT_EQ(SaveLoadData::khoaBiMat, key) << "id '" << id << "'";
    }
}

TEST(SaveLoadDataKey, TheBuiltInKeyIsASettingWithItsFixedDefault) {
    unsetenv(SaveLoadData::kSaveKeySetting);
    EXPECT_EQ(SaveLoadData::BuiltInSaveKey(), SaveLoadData::kBuiltInSaveKey);
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::kBuiltInSaveKey);
    setenv(SaveLoadData::kSaveKeySetting, "Ab3;9z", 1);
    EXPECT_EQ(SaveLoadData::BuiltInSaveKey(), "Ab3;9z");
    // Only six characters of the alphabet make a key; anything else keeps the default.
    for (const char* bad : {"", "Ab3;9", "Ab3;9zz", "Ab 3;9"}) {
        // The last argument tells setenv to overwrite. With 0 the variable would keep its earlier
        // valid value and the bad one would never be tried.
        setenv(SaveLoadData::kSaveKeySetting, bad, 1);
        EXPECT_EQ(SaveLoadData::BuiltInSaveKey(), SaveLoadData::kBuiltInSaveKey) << "'" << bad << "'";
    }
}

TEST(SaveLoadDataAlphabet, HoldsTheSixtySevenCharactersOnceEach) {
    // Ten digits, 26 capitals, 26 small letters and five punctuation marks make 67.
    const std::string expected =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,-./;";
    std::string sorted(SaveLoadData::kAlphabet);
    // Sorting both sides checks the set of characters and catches duplicates, but leaves the order
    // open. The order is held by the frozen table test.
    std::sort(sorted.begin(), sorted.end());
    std::string wanted = expected;
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(sorted, wanted);
    // The table of one-character strings must follow the same order as kAlphabet, index by index.
    for (size_t i = 0; i < SaveLoadData::kAlphabetSize; ++i)
        EXPECT_EQ(SaveLoadData::banKyTu[i], SaveLoadData::kAlphabet.substr(i, 1));
}

TEST_F(SaveLoadDataTest, CheckCopiesMatchTheFrozenTable) {
    // Any change to the alphabet's order or the cipher would make every saved store read as missing.
    std::ifstream in(RUNNER_SOURCE_DIR "/tests/game/core/golden/check_copies.tsv");
    ASSERT_TRUE(in) << "golden table missing";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t first = line.find('\t');
        // This also covers a line with no tab at all: first is then npos, first + 1 wraps to 0,
        // and the second search finds nothing either, so the assertion below stops the test.
        const size_t second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        const std::string key = line.substr(0, first);
        const std::string value = line.substr(first + 1, second - first - 1);
        const std::string copy = line.substr(second + 1);
        SCOPED_TRACE("key '" + key + "' value '" + value + "'");
        SaveLoadData::khoaBiMat = key;
        SaveLoadData::SaveData("SaveGolden", value, true);
        EXPECT_EQ(CheckCopy("SaveGolden"), copy);
        const bool inAlphabet = !value.empty() && value.find_first_not_of(SaveLoadData::kAlphabet) == std::string::npos;
        EXPECT_EQ(SaveLoadData::LoadData("SaveGolden", true), inAlphabet ? value : "");
        ++rows;
    }
    // Without this, a table holding only comments or blank lines would pass with nothing checked.
    EXPECT_GT(rows, 0);
}

namespace {

// The child's side: saves numbered values for ever and acknowledges each one once it has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int first, int ackFd) {
    engine::SettingsStore store(file, nullptr);
    SaveLoadData::SetStore(&store);
    for (int i = first;; ++i) {
        // Each number gets a key of its own, which must survive, and also overwrites SaveCoin,
        // which must hold a recent number. The number is acknowledged only after both saves have
        // returned true.
        const bool saved = SaveLoadData::SaveData("SaveTask" + std::to_string(i), std::to_string(i), true) &&
                           SaveLoadData::SaveData("SaveCoin", std::to_string(i), true);
        // A write this small to a pipe is atomic, so the parent never reads half a number. _exit
        // leaves without running the exit handlers and test state inherited from the parent.
        if (!saved || ::write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(3);
    }
}

}

TEST(SaveLoadDataDurability, AWriterKilledAtARandomMomentLosesNoAcknowledgedValue) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SaveLoadData::khoaBiMat = "3f9a0";
    // The seed differs on each run and is shown with any failure, so the same kill counts can be
    // drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int next = 0;
    // Kept across the rounds, so numbers from the first round are checked again after each later
    // kill.
    std::set<int> acknowledged;
    for (int round = 0; round < 3; ++round) {
        // The parent closes its own write end after the fork. The draining loop below ends only at
        // end of file, which comes once no process holds that end open.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // The parent has no store open here, because the one it checks with lives only until the
        // end of each round. The child therefore inherits no open store.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteUntilKilled(file, next, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The writer is killed after 1 to 40 acknowledgements, while it is still saving, so the
        // kill can land at any point of a save.
        const int killAfter = std::uniform_int_distribution<int>(1, 40)(random);
        int value = 0;
        for (int got = 0; got < killAfter && ::read(pipeFds[0], &value, sizeof value) == sizeof value; ++got)
            acknowledged.insert(value);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A writer whose save failed leaves with exit code 3, which is not death by a signal, so a
        // failed save shows up here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        // Whatever was acknowledged before the kill landed counts too.
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) acknowledged.insert(value);
        ::close(pipeFds[0]);
        ASSERT_FALSE(acknowledged.empty());

        engine::SettingsStore store(file, nullptr);
        ASSERT_TRUE(store.setAside().empty());
        SaveLoadData::SetStore(&store);
        for (int i : acknowledged)
            ASSERT_EQ(SaveLoadData::LoadData("SaveTask" + std::to_string(i), true), std::to_string(i));
        const std::string coin = SaveLoadData::LoadData("SaveCoin", true);
        ASSERT_FALSE(coin.empty());
        // The coin may be ahead of the last acknowledgement but not behind it. If 17 was
        // acknowledged and the kill came after saving 18 but before reporting it, the coin reads
        // 18.
        EXPECT_GE(std::stoi(coin), *acknowledged.rbegin());
        // Every value found has its check copy, and every check copy its value.
        for (const std::string& key : store.Keys()) {
            const bool isCopy = key.size() > 2 && key.ends_with("mh");
            const std::string valueKey = isCopy ? key.substr(0, key.size() - 2) : key;
            EXPECT_NE(SaveLoadData::LoadData(valueKey, true), "") << key;
        }
        SaveLoadData::SetStore(nullptr);
        // Numbers keep rising from round to round, so the largest acknowledged one always belongs
        // to the latest round and the coin comparison stays valid.
        next = std::max(next, std::stoi(coin)) + 1;
    }
}
