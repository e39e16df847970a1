// The saved-key table: every row saved and read back through it, whole numbers kept readable, unreadable values.
#include "game/core/SavedKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>

#include "game/core/LanguageCodes.h"
#include "tests/game/core/ModulesSaveTest.h"

using SavedKeysTest = ModulesSaveTest;
using Format = SavedKeys::Format;

namespace {

// A value for a row's field that differs from its default, the text it is saved as, and whether it came back.
struct Sample {
    // The functions hold a copy of the field's pointer, not a reference to a local, so they stay
    // usable after SampleFor has returned.
    std::function<void()> set;
    std::string text;
    // Overwrites the field between saving and loading, so that readBack cannot succeed on the
    // value set before.
    std::function<void()> clobber;
    // Compares with what the format can bring back, which for a rounded number is not the value
    // that was set.
    std::function<bool()> readBack;
};

// Tries the field types in turn and builds the sample for the one the row holds. The number n
// makes most samples differ from row to row, so two rows that swapped their keys would not pass
// unnoticed. Call it just for rows that have a field.
Sample SampleFor(const SavedKeys::Row& row, int n) {
    if (auto* field = std::get_if<int32_t*>(&row.field)) {
        int32_t* p = *field;
        // A supported language other than the first, so that the code is not the default one; the task state keeps
        // its numbers within a page, a task and a count.
        const int32_t value = row.format == Format::languageCode  ? 2
                              : row.format == Format::plainInteger ? 1
                              : row.step == SavedKeys::Step::tasks ? 3
                                                                   : 100 + n;
        // A language is saved as its short code and not as its index, so the expected text comes
        // from the same table the record uses.
        const std::string text = row.format == Format::languageCode ? LanguageCodes::ShortOf(value) : std::to_string(value);
        return {[=] { *p = value; }, text, [=] { *p = 0; }, [=] { return *p == value; }};
    }
    if (auto* field = std::get_if<float*>(&row.field)) {
        float* p = *field;
        // This format keeps the fraction; the other float formats below store whole numbers.
        if (row.format == Format::progress)
            return {[=] { *p = 4321.5f; }, "4321.5", [=] { *p = 0; }, [=] { return *p == 4321.5f; }};
        const bool position = row.format == Format::position;
        // A position is saved in thousandths, so -12.5 becomes -12500 and returns exactly. Other
        // floats are rounded: 4321.4 is saved as 4321 and comes back as 4321.0.
        const float value = position ? -12.5f : 4321.4f;
        return {[=] { *p = value; }, position ? "-12500" : "4321", [=] { *p = 0; },
                [=] { return *p == (position ? value : 4321.0f); }};
    }
    if (auto* field = std::get_if<TaskData::Slots*>(&row.field)) {
        TaskData::Slots* p = *field;
        // The slots are joined with semicolons. Ones at both an inner place and the last place
        // show a shifted or shortened list.
        const TaskData::Slots value{0, 1, 1, 0, 0, 0, 0, 0, 0, 1};
        return {[=] { *p = value; }, "0;1;1;0;0;0;0;0;0;1", [=] { p->fill(0); }, [=] { return *p == value; }};
    }
    if (auto* field = std::get_if<std::string*>(&row.field)) {
        std::string* p = *field;
        const std::string value = "T" + std::to_string(n);
        return {[=] { *p = value; }, value, [=] { *p = "x"; }, [=] { return *p == value; }};
    }
    if (auto* field = std::get_if<Modules::TextList*>(&row.field)) {
        Modules::TextList* p = *field;
        const Modules::TextList value{"a" + std::to_string(n), "b"};
        return {[=] { *p = value; }, "a" + std::to_string(n) + ";b", [=] { p->clear(); }, [=] { return *p == value; }};
    }
    // The last type left: three separate integers sharing one saved text. std::get throws if the
    // row holds anything else, so a new field type needs its own branch above this line.
    const SavedKeys::Counters c = std::get<SavedKeys::Counters>(row.field);
    return {[=] { *c.first = 1, *c.second = 2, *c.third = 3; }, "1;2;3", [=] { *c.first = *c.second = *c.third = 9; },
            [=] { return *c.first == 1 && *c.second == 2 && *c.third == 3; }};
}

// The address serves as the row's identity, the same one Save takes. A group of counters goes by
// its first member and is handled before the visit, because it is a struct and would otherwise
// come out as null.
const void* FieldAddress(const SavedKeys::Row& row) {
    if (const auto* counters = std::get_if<SavedKeys::Counters>(&row.field)) return counters->first;
    return std::visit(
        [](auto held) -> const void* {
            // The branch must be decided at compile time: an alternative that is not a pointer
            // could not be converted to the return type, and a plain if would not compile. Null
            // means the row has no field.
            if constexpr (std::is_pointer_v<decltype(held)>) return held;
            else return nullptr;
        },
        row.field);
}

}

TEST_F(SavedKeysTest, EveryRowWithAFieldIsSavedWithItsCheckCopyAndReadBackAtTheNextStart) {
    // The data version is current and the day saved, so the next starts purge nothing and refill nothing.
    SavedKeys::SavePlainInt(SavedKeys::kVersionCode, Modules::versionCode);
    Modules::LoadDataSave();
    int n = 0;
    for (const SavedKeys::Row& row : SavedKeys::Rows()) {
        const void* field = FieldAddress(row);
        // Rows without a field have nothing to set or compare here, but their keys still count as
        // known in the check at the end.
        if (!field) continue;
        SCOPED_TRACE(std::string(row.key));
        const Sample sample = SampleFor(row, ++n);
        sample.set();
        ASSERT_TRUE(SavedKeys::Save(field));
        // A plain integer is stored as a number and has no guarded text. The fallback of -1 makes
        // a missing entry differ from the sample.
        if (row.format == Format::plainInteger) {
            EXPECT_EQ(std::to_string(store.GetInt(row.key, -1)), sample.text);
        } else {
            EXPECT_EQ(store.GetString(row.key), sample.text);
            EXPECT_TRUE(Guarded(std::string(row.key)));
        }
        sample.clobber();
        Modules::LoadDataSave();
        // A row written but not read back keeps what the record holds.
        EXPECT_EQ(sample.readBack(), row.step != SavedKeys::Step::never);
    }
    // Nothing the record wrote is outside the table.
    for (const std::string& key : store.Keys()) {
        // A check copy is named after its key with "mh" added, so the two letters are cut off
        // before the lookup. ends_with is tested first, which keeps the subtraction from going
        // below zero.
        const bool copy = key.ends_with("mh") && SavedKeys::Find(std::string_view(key).substr(0, key.size() - 2));
        EXPECT_TRUE(SavedKeys::Find(key) || copy) << key;
    }
}

// insert reports false for a value already present, which catches both a key listed twice and two
// rows that save the same field.
TEST(SavedKeysTable, KeysAndFieldsAreListedOnceAndEveryDefaultReadsInItsFormat) {
    std::set<std::string_view> keys;
    std::set<const void*> fields;
    for (const SavedKeys::Row& row : SavedKeys::Rows()) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second);
        if (const void* field = FieldAddress(row)) {
            EXPECT_TRUE(fields.insert(field).second);
        }
        // Compares addresses, not contents: Find must return the row in the table itself.
        EXPECT_EQ(SavedKeys::Find(row.key), &row);
        // A row can carry up to two defaults, and either may be null. The second is checked as
        // strictly as the first, since a start can fall back on it as well.
        for (const char* fallback : {row.fallback, row.fallbackWithHoverbike}) {
            if (!fallback) continue;
            const std::string text = fallback;
            switch (row.format) {
                case Format::whole:
                case Format::plainInteger: EXPECT_TRUE(SaveLoadData::ReadWhole(text)); break;
                case Format::position: EXPECT_TRUE(SaveLoadData::ReadPosition(text)); break;
                case Format::counters:
                case Format::date:
                case Format::slots:
                    for (const std::string& part : SaveLoadData::SplitList(text)) EXPECT_TRUE(SaveLoadData::ReadWhole(part));
                    break;
                // The default language has to be index 0; the sample above uses index 2 so that it
                // differs from it.
                case Format::languageCode: EXPECT_EQ(LanguageCodes::IndexOfShort(text), 0); break;
                default: break;
            }
        }
    }
}

// IntParseFast would read "-5" as -25 and wrap a number above the int range, so saving clamps
// first: -5 becomes 0 and 3e9 becomes 2147483647. The second SaveCoin shows that the log line is
// not repeated, and SaveKey that a value in range causes none.
TEST_F(SavedKeysTest, WholeNumbersOutsideWhatIntParseFastReadsAreClampedOnTheWayAndSaidOncePerKey) {
    Modules::totalCoin = -5;
    Modules::SaveCoin();
    Modules::SaveCoin();
    Modules::totalScore = 3e9f;
    Modules::SaveScore();
    Modules::totalKey = 12;
    Modules::SaveKey();
    EXPECT_EQ(store.GetString("SaveCoin"), "0");
    EXPECT_EQ(store.GetString("SaveScore"), "2147483647");
    EXPECT_EQ(LinesAbout("SaveCoin"), 1u);
    EXPECT_EQ(LinesAbout("SaveScore"), 1u);
    EXPECT_EQ(LinesAbout("SaveKey"), 0u);

    // Different values go into memory before the load, so the results below must come from the
    // store.
    Modules::totalCoin = 7;
    Modules::totalScore = 1;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    // A float cannot hold 2147483647 exactly; both sides round to the same nearest value, so the
    // comparison holds.
    EXPECT_EQ(Modules::totalScore, 2147483647.0f);
    EXPECT_EQ(Modules::totalKey, 12);
}

TEST_F(SavedKeysTest, AVerifiedValueItsFormatCannotReadTakesTheDefaultAndIsSaidOnce) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool()> atDefault;
    };
    const Case cases[] = {
        {"SaveCoin", "12a", [] { return Modules::totalCoin == 0; }},
        {"SaveSkis", "99999999999", [] { return Modules::totalSkis == 5; }},
        {"SaveSensitivity", "-5", [] { return Modules::valueSensitivity == 92; }},
        {"SavePointHeroTerrain", "5-3", [] { return Modules::pointHeroTerrain == 0.0f; }},
        // The best score has no default: it stays as the record holds it.
        {"SaveScore", "1.5", [] { return Modules::totalScore == 100.0f; }},
        // A counter that cannot be read counts as 0; the others keep their values.
        {"SaveBonusWinFirst", "1;x;3", [] { return Modules::bonusFirst == 1 && Modules::bonusWin == 0 && Modules::totalWin == 3; }},
    };
    // Saved in the guarded way, so the check copy matches the text. What fails on loading is the
    // reading of the format, not the verification.
    for (const Case& c : cases) ASSERT_TRUE(SaveLoadData::SaveData(c.key, c.stored, true));
    Modules::LoadDataSave();
    // The second load meets the same unreadable texts again and must not add another log line for
    // a key.
    Modules::LoadDataSave();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.atDefault()) << c.key;
        EXPECT_EQ(LinesAbout(c.key), 1u) << c.key;
    }
}

// Day and month agree with the fixture's clock and just the year is unreadable. The whole date is
// still refused: the missions count as new and today's date replaces the text.
TEST_F(SavedKeysTest, ADayThatIsNoDateIsANewDay) {
    SaveLoadData::SaveData("SaveOldDay", "17;12;x", true);
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(store.GetString("SaveOldDay"), "17;12;2026");
}
