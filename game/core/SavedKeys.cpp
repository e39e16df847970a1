// The saved-key table and the reads and writes it drives.
#include "game/core/SavedKeys.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/LanguageCodes.h"
#include "game/core/SaveLoadData.h"

namespace {

using M = Modules;
using F = SavedKeys::Format;
using S = SavedKeys::Step;
// Short names for the two flags the table uses. Rows with this one are written together by
// SaveSettings.
constexpr uint8_t kGroup = SavedKeys::kSettingsGroup;
// Rows with this one are deleted from the store by ForgetOldData, so that their next load gives
// the fallback.
constexpr uint8_t kForgotten = SavedKeys::kForgottenOnNewData;

// Each row gives the key, the variable, the text format, the fallback, the load step, then
// optional flags and a second fallback used while the hoverbike is allowed. The format must fit
// the variable's type, since FieldOf asks for exactly that type. LoadStep applies the rows of a
// step in table order, so moving a row within its step changes when it is read. A null fallback
// leaves the variable as it was when nothing readable is stored; "" is a real fallback that
// empties the text or list.
constexpr SavedKeys::Row kRows[] = {
    // Totals and selections.
    {"SaveScore", &M::totalScore, F::rounded, nullptr, S::totals},
    {"SaveCoin", &M::totalCoin, F::whole, "0", S::totals},
    {"SaveKey", &M::totalKey, F::whole, "0", S::totals},
    {"SaveSkis", &M::totalSkis, F::whole, "5", S::totals},
    {"SaveHeadStart", &M::totalHeadStart, F::whole, "0", S::totals, SavedKeys::kNoFlags, "3"},
    {"SaveScoreBooster", &M::totalScoreBooster, F::whole, "0", S::totals},
    {"SaveSpinWheel", &M::totalWheelSpin, F::whole, "0", S::totals},
    {"SaveBodyHero", &M::codeHeroUse, F::text, "001", S::totals},
    {"SaveSkisHero", &M::codeSkisUse, F::text, "003", S::totals},
    {"SaveJetpackHero", &M::codeJetpackUse, F::text, "001", S::totals},
    {"SaveBoatHero", &M::codeBoatUse, F::text, "001", S::totals},
    {"SaveLevelRocket", &M::levelUpgradeRocket, F::whole, "0", S::totals},
    {"SaveLevelPower", &M::levelUpgradePower, F::whole, "0", S::totals},
    {"SaveLevelMagnet", &M::levelUpgradeMagnet, F::whole, "0", S::totals},
    {"SaveLevelXPoint", &M::levelUpgradeXPoint, F::whole, "0", S::totals},
    {"SaveLevelCable", &M::levelUpgradeCable, F::whole, "0", S::totals},
    {"SaveLevelJetBall", &M::levelUpgradeJetBall, F::whole, "0", S::totals},
    {"SaveLevelSkis", &M::levelUpgradeSkis, F::whole, "0", S::totals},
    {"SaveLevelDouble", &M::levelUpgradeDouble, F::whole, "0", S::totals},
    {"SaveHeroUnlock", &M::listHeroUnlock, F::list, "001", S::totals},
    {"SaveSkisUnlock", &M::listSkisUnlock, F::list, "003;018", S::totals},
    {"SaveJetpackUnlock", &M::listJetpackUnlock, F::list, "001", S::totals},
    {"SaveBoatUnlock", &M::listBoatUnlock, F::list, "001", S::totals},
    {"SaveHeroTrial", &M::listHeroTrial, F::list, "xxx;002;003;004;007", S::totals},
    {"SaveSkisTrial", &M::listSkisTrial, F::list, "xxx;007;008;011;015", S::totals},
    {"SaveJetpackTrial", &M::listJetpackTrial, F::list, "xxx;008", S::totals},
    {"SaveBoatTrial", &M::listBoatTrial, F::list, "xxx", S::totals},
    {"SaveIDLike", &M::listIDLike, F::list, "", S::totals},
    {"SaveBonusFacebook", &M::bonusFacebook, F::text, "No", S::totals},
    // Settings: the language first, read by its own rule; the sky effect is written but not read back.
    {"SaveCheckLanguage", &M::autoCheckLang, F::whole, "1", S::language},
    {"SaveSetLanguage", &M::indexLanguage, F::languageCode, "EN", S::language, kGroup},
    {"SaveSetVolumeBG", &M::volumeBackground, F::whole, "1", S::settings, kGroup},
    {"SaveSetVolumeAT", &M::volumeAction, F::whole, "1", S::settings, kGroup},
    {"SaveReducedEffect", &M::reducedEffect, F::whole, "1", S::settings, kGroup},
    {"SaveSkyEffect", &M::skyEffect, F::whole, nullptr, S::never, kGroup},
    {"SaveSensitivity", &M::valueSensitivity, F::whole, "92", S::settings, kGroup},
    {"SaveCountryEnemy", &M::countryEnemy, F::whole, "1", S::settings, kGroup},
    {"SaveCurvedWorld", &M::curvedWorld, F::whole, "1", S::settings, kGroup},
    {"SaveRateGame", &M::clickRate, F::whole, "0", S::settings},
    {"SaveCheckInviteFB", &M::coinMaxInvite, F::whole, "5000", S::settings},
    // Progress and day; a new data version forgets where the track was, not the hero's height.
    {"SaveIndexTypeTerrain", &M::indexTypeTerrain, F::whole, "0", S::progress, kForgotten},
    {"SaveIndexRunTerrain", &M::indexRunTerrain, F::whole, "0", S::progress, kForgotten},
    {"SavePointRunTerrain", &M::pointRunTerrain, F::position, "0", S::progress, kForgotten},
    {"SavePointHeroTerrain", &M::pointHeroTerrain, F::position, "0", S::progress},
    {"SaveCodeRunTerrain", &M::listCodeTerrain, F::text, "", S::progress, kForgotten},
    {"SaveGameGuide", &M::gameGuide, F::text, "YES", S::progress},
    {SavedKeys::kOldDay, {}, F::date, "1;1;2000", S::day},
    {"SaveDataMissions", &M::dataMissionsUse, F::text, "", S::missions},
    {"SaveDataChallenge", &M::dataChallengeUse, F::text, "", S::missions},
    {"SaveDataMissionsOld", &M::dataMissionsOld, F::text, "", S::missions},
    {"SaveDataChallengeOld", &M::dataChallengeOld, F::text, "", S::missions},
    {"SaveBonusWinFirst", SavedKeys::Counters{&M::bonusFirst, &M::bonusWin, &M::totalWin}, F::counters, "0;0;0",
     S::bonuses},
    // Task state, read by TaskData::LoadDataTask: the page and its slots, the scratch cards owed for pages
    // completed away from the main page, the task whose message waits (-1 none), and the two saved progresses.
    {"SaveTaskPage", &TaskData::pageTask, F::whole, "0", S::tasks},
    {"SaveTaskList", &TaskData::listTask, F::slots, "0;0;0;0;0;0;0;0;0;0", S::tasks},
    {"SaveTaskPageReward", &TaskData::newTaskPage, F::whole, "0", S::tasks},
    {"SaveTaskMessage", &TaskData::newTaskDone, F::signedWhole, "-1", S::tasks},
    {"SaveTask95", &TaskData::countVar[95], F::progress, "0", S::tasks},
    {"SaveTask114", &TaskData::countVar[114], F::progress, "0", S::tasks},
    // Plain entries.
    {"ShowDownBoat", &M::showDownBoat, F::plainInteger, "0", S::last},
    {SavedKeys::kVersionCode, {}, F::plainInteger, "0", S::never},
    {SavedKeys::kBootGame, {}, F::plainInteger, "0", S::never},
    {SavedKeys::kAssetVersion, {}, F::plainInteger, "0", S::never},
    {SavedKeys::kTotalUseGame, {}, F::plainInteger, "0", S::never},
    {SavedKeys::kInstallId, {}, F::plainText, nullptr, S::never},
};

// Turns the typed pointer of a row into a plain address, so that callers can name a row by the
// variable it saves. A counters row is known by its first counter alone: &M::bonusFirst finds it
// and saves all three, while &M::bonusWin finds nothing. A row without a variable gives null.
const void* AddressOf(const SavedKeys::Field& field) {
    return std::visit(
        [](const auto& held) -> const void* {
            using Held = std::decay_t<decltype(held)>;
            // if constexpr keeps the branches apart at compile time: std::monostate and Counters
            // do not convert to a pointer, so the last return must not be compiled for them.
            if constexpr (std::is_same_v<Held, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<Held, SavedKeys::Counters>) return held.first;
            else return held;
        },
        field);
}

template <class T>
T& FieldOf(const SavedKeys::Row& row) {
    // std::get throws std::bad_variant_access when the row holds another type or no variable, so T
    // must follow from the row's format.
    return *std::get<T*>(row.field);
}

// A counter as it reads back: a missing or unreadable part counts as 0.
int32_t CounterAt(const SavedKeys::Row& row, const std::vector<std::string>& parts, size_t i) {
    // A text saved with fewer parts still loads: from "3;4" the third counter is 0.
    if (i >= parts.size()) return 0;
    const std::optional<int32_t> value = SaveLoadData::ReadWhole(parts[i]);
    if (!value)
        SaveLoadData::NoteOnce("unreadable " + std::string(row.key),
                               "save store: " + std::string(row.key) + " holds a part that is no whole number; it counts as 0");
    return value.value_or(0);
}

// SaveLoadData::ReadWhole refuses a minus sign, and the waiting-task value is -1 when there is
// none, so this reader takes the sign too. Empty text, a leading space or plus, and a value
// outside 32 bits all give nothing.
std::optional<int32_t> ReadSignedWhole(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // refused only because the end was not reached.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Slots are reduced to done or open: 0, 5, 0 is written as "0;1;0".
std::string SlotsText(const TaskData::Slots& slots) {
    std::vector<std::string> parts;
    for (int32_t slot : slots) parts.push_back(slot != 0 ? "1" : "0");
    return SaveLoadData::JoinList(parts);
}

// The shortest text that reads back as the same float: whole values print without a decimal point.
std::string ProgressText(float value) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
    // zero, so the string is built from the range up to end.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Progress never goes below 0, and a value that is no number would keep its task from ever completing.
std::optional<float> ReadProgress(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // from_chars also accepts "inf" and "nan", so a fully read text can still be no usable number.
    if (!whole || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

}

// The span looks straight into the constant table, so it stays valid for the whole program.
std::span<const SavedKeys::Row> SavedKeys::Rows() {
    return kRows;
}

const SavedKeys::Row* SavedKeys::Find(const void* field) {
    // The null check matters: rows without a variable have a null address, and a null argument
    // would otherwise match the first of them.
    for (const Row& row : kRows)
        if (field && AddressOf(row.field) == field) return &row;
    return nullptr;
}

const SavedKeys::Row* SavedKeys::Find(std::string_view key) {
    for (const Row& row : kRows)
        if (row.key == key) return &row;
    return nullptr;
}

// Finds the row by the variable's address and writes its current value. False means that the
// variable has no row, or that the store did not take the write.
bool SavedKeys::Save(const void* field) {
    const Row* row = Find(field);
    assert(row && "a field without a saved key");
    if (!row) return false;
    // Plain integers have no check copy, and TextOf has no case for them, so they must leave here.
    if (row->format == F::plainInteger) return SavePlainInt(row->key, *std::get<int32_t*>(row->field));
    return SaveLoadData::SaveData(std::string(row->key), TextOf(*row), true);
}

// All texts are gathered before anything is written, so one variable without a row, or one plain
// integer, stops the whole group with the store untouched. Plain integers are refused because the
// group write makes a check copy for every entry.
bool SavedKeys::SaveGroup(std::span<const void* const> fields) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const void* field : fields) {
        const Row* row = Find(field);
        assert(row && row->format != F::plainInteger && "a group of guarded rows with fields");
        if (!row || row->format == F::plainInteger) return false;
        entries.emplace_back(row->key, TextOf(*row));
    }
    return SaveLoadData::SaveDataGroup(entries);
}

// For rows that have no variable, such as the saved day. The text is stored as given and not
// checked against the row's format, so the caller must build it in that form, as FormatDate does
// for a date.
bool SavedKeys::SaveText(std::string_view key, const std::string& text) {
    assert(Find(key) && "a key outside the table");
    return SaveLoadData::SaveData(std::string(key), text, true);
}

bool SavedKeys::SaveSettings() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Row& row : kRows)
        if (row.flags & kSettingsGroup) entries.emplace_back(row.key, TextOf(row));
    return SaveLoadData::SaveDataGroup(entries);
}

// Stored without a check copy, so the key must be read back with LoadPlainInt; LoadText would look
// for a check copy.
bool SavedKeys::SavePlainInt(std::string_view key, int32_t value) {
    assert(Find(key) && "a key outside the table");
    return SaveLoadData::SaveInt(std::string(key), value);
}

void SavedKeys::Load(const void* field) {
    const Row* row = Find(field);
    assert(row && "a field without a saved key");
    if (row) Load(*row);
}

// Loads only suit rows with a variable. The date row of the day step has none, and Apply has no
// case for its format; its text is read with LoadText.
void SavedKeys::LoadStep(Step step) {
    for (const Row& row : kRows)
        if (row.step == step) Load(row);
}

std::string SavedKeys::LoadText(std::string_view key) {
    const Row* row = Find(key);
    assert(row && "a key outside the table");
    // An empty result stands for both a missing value and one whose check copy does not match;
    // either way the fallback is returned. The text itself is not checked against the row's
    // format.
    const std::string text = SaveLoadData::LoadData(std::string(key), true);
    if (!text.empty() || !row) return text;
    const char* fallback = FallbackOf(*row);
    return fallback ? fallback : "";
}

int32_t SavedKeys::LoadPlainInt(std::string_view key) {
    const Row* row = Find(key);
    assert(row && "a key outside the table");
    const char* fallback = row ? FallbackOf(*row) : nullptr;
    // The fallback is kept as text like the others and turned into a number here. No row, no
    // fallback or a text that is not all digits gives 0, so a negative fallback would not work.
    return SaveLoadData::LoadInt(std::string(key), SaveLoadData::ReadWhole(fallback ? fallback : "").value_or(0));
}

// Only the store changes: the variables keep their present values until their rows are loaded
// again.
void SavedKeys::ForgetOldData() {
    for (const Row& row : kRows)
        if (row.flags & kForgottenOnNewData) SaveLoadData::DeleteVar(std::string(row.key));
}

void SavedKeys::Load(const Row& row) {
    if (row.format == F::plainInteger) {
        FieldOf<int32_t>(row) = LoadPlainInt(row.key);
        return;
    }
    // An empty text counts as missing, so a list saved with no items comes back as the row's
    // fallback, not as an empty list.
    const std::string text = SaveLoadData::LoadData(std::string(row.key), true);
    if (!text.empty()) {
        // Apply leaves the variable alone when it returns false, so a refused text falls through
        // to the fallback. With "12a" under SaveCoin, ReadWhole gives nothing, the key is noted
        // once and totalCoin becomes 0 from "0".
        if (Apply(row, text)) return;
        SaveLoadData::NoteOnce("unreadable " + std::string(row.key),
                               "save store: " + std::string(row.key) + " holds a value its format cannot read; read as missing");
    }
    // The result is not looked at, so each fallback in the table must be readable in its row's
    // format.
    if (const char* fallback = FallbackOf(row)) Apply(row, fallback);
}

const char* SavedKeys::FallbackOf(const Row& row) {
    // The flag is read at the time of the call, so allowHoverbike must have its value before the
    // totals are loaded: a missing SaveHeadStart gives 3 with it and 0 without.
    return row.fallbackWithHoverbike && Modules::allowHoverbike ? row.fallbackWithHoverbike : row.fallback;
}

// The counterpart of Apply: a format changed in one must change in the other, or values already
// saved no longer read back.
std::string SavedKeys::TextOf(const Row& row) {
    switch (row.format) {
        case F::whole: return SaveLoadData::FormatWhole(row.key, FieldOf<int32_t>(row));
        // Halves go to the even neighbour: 2.5 is saved as "2" and 3.5 as "4".
        case F::rounded: return SaveLoadData::FormatWhole(row.key, SaveLoadData::RoundToWhole(FieldOf<float>(row)));
        case F::text: return FieldOf<std::string>(row);
        // Items are joined with ";" and not escaped, so an item that contains one would come back
        // as two.
        case F::list: return SaveLoadData::JoinList(FieldOf<Modules::TextList>(row));
        // Thousandths: -0.5 is saved as "-500", and Apply divides by 1000 again.
        case F::position: return SaveLoadData::FormatPosition(row.key, FieldOf<float>(row));
        case F::languageCode: return LanguageCodes::ShortOf(FieldOf<int32_t>(row));
        // Not clamped, unlike the whole format, which would turn -1 into 0.
        case F::signedWhole: return std::to_string(FieldOf<int32_t>(row));
        case F::slots: return SlotsText(FieldOf<TaskData::Slots>(row));
        case F::progress: return ProgressText(FieldOf<float>(row));
        case F::counters: {
            const Counters& counters = std::get<Counters>(row.field);
            // The order first, second, third is the only thing that tells the counters apart in
            // the text; Apply reads them by the same positions.
            return SaveLoadData::JoinList({SaveLoadData::FormatWhole(row.key, *counters.first),
                                           SaveLoadData::FormatWhole(row.key, *counters.second),
                                           SaveLoadData::FormatWhole(row.key, *counters.third)});
        }
        default: break;
    }
    assert(false && "a row without a field to write");
    return "";
}

// Puts a stored or fallback text into the row's variable. False means that the text was unreadable
// and the variable is unchanged, which sends Load to the fallback. Text, list, language, slots and
// counters report true for every text.
bool SavedKeys::Apply(const Row& row, const std::string& text) {
    switch (row.format) {
        case F::whole: {
            const std::optional<int32_t> value = SaveLoadData::ReadWhole(text);
            if (value) FieldOf<int32_t>(row) = *value;
            return value.has_value();
        }
        case F::rounded: {
            const std::optional<int32_t> value = SaveLoadData::ReadWhole(text);
            // A float holds whole numbers exactly only up to 16777216; a saved 16777217 loads as
            // 16777216.
            if (value) FieldOf<float>(row) = static_cast<float>(*value);
            return value.has_value();
        }
        case F::text: FieldOf<std::string>(row) = text; return true;
        case F::list:
            // SplitList gives one empty item for an empty text, so the empty list needs its own
            // case.
            FieldOf<Modules::TextList>(row) = text.empty() ? Modules::TextList{} : SaveLoadData::SplitList(text);
            return true;
        case F::position: {
            const std::optional<float> value = SaveLoadData::ReadPosition(text);
            if (value) FieldOf<float>(row) = *value;
            return value.has_value();
        }
        case F::languageCode: {
            // A code outside the list reads as the first language, taken only when it is supported.
            const int found = LanguageCodes::IndexOfShort(text);
            const int index = found < 0 ? 0 : found;
            // An unsupported language leaves the variable as it was and still counts as read, so
            // Load neither notes it nor applies the fallback.
            if (LanguageCodes::IsSupported(index)) FieldOf<int32_t>(row) = index;
            return true;
        }
        case F::signedWhole: {
            const std::optional<int32_t> value = ReadSignedWhole(text);
            if (value) FieldOf<int32_t>(row) = *value;
            return value.has_value();
        }
        case F::slots: {
            // a missing slot is open, and any number but 0 is done
            const std::vector<std::string> parts = SaveLoadData::SplitList(text);
            TaskData::Slots& slots = FieldOf<TaskData::Slots>(row);
            // The loop runs over the slots, not the parts: every slot is set, a short text leaves
            // the rest open and extra parts are ignored.
            for (size_t i = 0; i < slots.size(); ++i)
                slots[i] = i < parts.size() && Modules::IntParseFast(parts[i]) != 0 ? 1 : 0;
            return true;
        }
        case F::progress: {
            const std::optional<float> value = ReadProgress(text);
            if (value) FieldOf<float>(row) = *value;
            return value.has_value();
        }
        case F::counters: {
            const std::vector<std::string> parts = SaveLoadData::SplitList(text);
            // Each part is read on its own, so one bad part does not lose the others: "3;x;5"
            // gives 3, 0 and 5.
            const Counters& counters = std::get<Counters>(row.field);
            *counters.first = CounterAt(row, parts, 0);
            *counters.second = CounterAt(row, parts, 1);
            *counters.third = CounterAt(row, parts, 2);
            return true;
        }
        default: break;
    }
    assert(false && "a row without a field to read");
    return false;
}
