// The saved side of the global record: the start-up load and one save operation per saved field or group.
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "game/core/LanguageCodes.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/core/TaskData.h"
#include "game/core/SavedKeys.h"

namespace {

using Step = SavedKeys::Step;

// Loads the saved part of the record at start-up and writes single fields back during play.
// LoadDataSave alternates SavedKeys load steps with the language choice, the version check and the
// day check, whose places in the sequence matter because they read or change the same store. The
// save operations hand SavedKeys the address of a field, so the names of the keys are kept there
// and not here. Moments for cool-downs are stored separately, as six integers under a common
// prefix. The time comes from the device services, or from the system clock while none are set.
engine::LocalDateTime NowOnDevice() {
    return Modules::deviceServices ? Modules::deviceServices->Now() : engine::DeviceServices::SystemNow();
}

// The six plain-integer keys of a moment, in the order they are written.
std::vector<std::string> MomentKeys(const std::string& firstSave) {
    return {firstSave + "Year", firstSave + "Month", firstSave + "Day",
            firstSave + "Hour", firstSave + "Minute", firstSave + "Second"};
}

// Takes the device's language while autoCheckLang is 1, then sets it to 0 and saves both, so later
// starts use the stored index. If the device names an unsupported language, autoCheckLang stays 1
// and the device is asked again at the next start.
void ChooseLanguage() {
    SavedKeys::Load(&Modules::autoCheckLang);
    bool chosen = false;
    if (Modules::autoCheckLang == 1 && Modules::deviceServices) {
        // The device names its language ("French"); the table maps that name to the language's index.
        const int index = LanguageCodes::IndexOfDeviceName(Modules::deviceServices->SystemLanguage());
        if (LanguageCodes::IsSupported(index)) {
            Modules::indexLanguage = index;
            Modules::autoCheckLang = 0;
            // Only the language keys: the other settings are read in the next step and must not be
            // overwritten with the record's start values before that.
            Modules::SaveCheckLanguage();
            SavedKeys::Save(&Modules::indexLanguage);
            chosen = true;
        }
    }
    if (!chosen) SavedKeys::Load(&Modules::indexLanguage);
    // A stored index may be out of range; it is corrected before it is used as an index into
    // topNoName just below.
    if (Modules::indexLanguage < 0 || Modules::indexLanguage >= LanguageCodes::kCount) Modules::indexLanguage = 0;
    if (Modules::fbName == "Null")
        Modules::fbName = std::string(LanguageCodes::topNoName[static_cast<size_t>(Modules::indexLanguage)]);
}

// Forgets old data once per change of versionCode: the new code is stored here, so the next start
// with the same version returns at the first line.
void PurgeOldTerrainProgress() {
    if (SavedKeys::LoadPlainInt(SavedKeys::kVersionCode) == Modules::versionCode) return;
    SavedKeys::SavePlainInt(SavedKeys::kVersionCode, Modules::versionCode);
    SavedKeys::ForgetOldData();
}

// Compares the stored date with the device's local date. Any difference counts as a new day,
// including a clock set back to an earlier date.
void CheckNewDay() {
    const std::vector<std::string> saved = SaveLoadData::SplitList(SavedKeys::LoadText(SavedKeys::kOldDay));
    const engine::LocalDateTime today = NowOnDevice();
    // A saved day with too few parts, or parts that are no numbers, is simply not today.
    auto part = [&](size_t i) { return i < saved.size() ? SaveLoadData::ReadWhole(saved[i]) : std::nullopt; };
    // An absent or unreadable part is an empty optional, which never equals a number. With nothing
    // usable stored, as on a first start, the day therefore counts as new.
    const bool sameDay = part(0) == today.day && part(1) == today.month && part(2) == today.year;
    Modules::newMissions = !sameDay;
    Modules::newChallenge = !sameDay;
    if (sameDay) return;
    // Written as day, month, year, the same order in which part(0) to part(2) are compared above.
    SavedKeys::SaveText(SavedKeys::kOldDay, SaveLoadData::FormatDate(today.day, today.month, today.year));
    // The invite allowance is renewed once a day and saved at once, because later starts on the
    // same day return before this line.
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

}

// The order is part of the result. ChooseLanguage runs before the settings are loaded, the purge
// before progress is read, and the day check before missions and bonuses, so each step loads what
// the one before it left in the store.
void Modules::LoadDataSave() {
    // The key is set before the first load, so that every value below is read under the same key.
    SaveLoadData::UseDeviceKey(deviceServices ? deviceServices->DeviceUniqueIdentifier() : std::string());
    SavedKeys::LoadStep(Step::totals);
    ChooseLanguage();
    SavedKeys::LoadStep(Step::settings);
    PurgeOldTerrainProgress();
    SavedKeys::LoadStep(Step::progress);
    CheckNewDay();
    SavedKeys::LoadStep(Step::missions);
    SavedKeys::LoadStep(Step::bonuses);
    TaskData::LoadDataTask();
    SavedKeys::LoadStep(Step::last);
}

// These operations write what the field holds at the time of the call, so change the field first
// and save afterwards. A change without its save is lost when the game closes.
void Modules::SaveScore() { SavedKeys::Save(&totalScore); }
void Modules::SaveCoin() { SavedKeys::Save(&totalCoin); }
void Modules::SaveKey() { SavedKeys::Save(&totalKey); }
void Modules::SaveSkis() { SavedKeys::Save(&totalSkis); }
void Modules::SaveHeadStart() { SavedKeys::Save(&totalHeadStart); }
void Modules::SaveScoreBooster() { SavedKeys::Save(&totalScoreBooster); }
void Modules::SaveSpinWheel() { SavedKeys::Save(&totalWheelSpin); }
void Modules::SaveBodyHero() { SavedKeys::Save(&codeHeroUse); }
void Modules::SaveSkisHero() { SavedKeys::Save(&codeSkisUse); }
void Modules::SaveJetpackHero() { SavedKeys::Save(&codeJetpackUse); }
void Modules::SaveBoatHero() { SavedKeys::Save(&codeBoatUse); }
void Modules::SaveLevelRocket() { SavedKeys::Save(&levelUpgradeRocket); }
void Modules::SaveLevelPower() { SavedKeys::Save(&levelUpgradePower); }
void Modules::SaveLevelMagnet() { SavedKeys::Save(&levelUpgradeMagnet); }
void Modules::SaveLevelXPoint() { SavedKeys::Save(&levelUpgradeXPoint); }
void Modules::SaveLevelCable() { SavedKeys::Save(&levelUpgradeCable); }
void Modules::SaveLevelJetBall() { SavedKeys::Save(&levelUpgradeJetBall); }
void Modules::SaveLevelSkis() { SavedKeys::Save(&levelUpgradeSkis); }
void Modules::SaveLevelDouble() { SavedKeys::Save(&levelUpgradeDouble); }
void Modules::SaveListHeroUnlock() { SavedKeys::Save(&listHeroUnlock); }
void Modules::SaveListSkisUnlock() { SavedKeys::Save(&listSkisUnlock); }
void Modules::SaveListJetpackUnlock() { SavedKeys::Save(&listJetpackUnlock); }
void Modules::SaveListBoatUnlock() { SavedKeys::Save(&listBoatUnlock); }
void Modules::SaveListHeroTrial() { SavedKeys::Save(&listHeroTrial); }
void Modules::SaveListSkisTrial() { SavedKeys::Save(&listSkisTrial); }
void Modules::SaveListJetpackTrial() { SavedKeys::Save(&listJetpackTrial); }
void Modules::SaveListBoatTrial() { SavedKeys::Save(&listBoatTrial); }
void Modules::SaveListIDLike() { SavedKeys::Save(&listIDLike); }
void Modules::SaveGameGuide() { SavedKeys::Save(&gameGuide); }
void Modules::SaveDataMissions() { SavedKeys::Save(&dataMissionsUse); }
void Modules::SaveDataChallenge() { SavedKeys::Save(&dataChallengeUse); }
void Modules::SaveDataMissionsOld() { SavedKeys::Save(&dataMissionsOld); }
void Modules::SaveDataChallengeOld() { SavedKeys::Save(&dataChallengeOld); }
void Modules::SaveRateGame() { SavedKeys::Save(&clickRate); }
void Modules::SaveCheckLanguage() { SavedKeys::Save(&autoCheckLang); }
void Modules::SaveCheckInviteFB() { SavedKeys::Save(&coinMaxInvite); }
void Modules::SaveBonusFacebook() { SavedKeys::Save(&bonusFacebook); }
void Modules::SaveIndexTypeTerrain() { SavedKeys::Save(&indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { SavedKeys::Save(&indexRunTerrain); }
void Modules::SavePointRunTerrain() { SavedKeys::Save(&pointRunTerrain); }
void Modules::SavePointHeroTerrain() { SavedKeys::Save(&pointHeroTerrain); }
void Modules::SaveCodeRunTerrain() { SavedKeys::Save(&listCodeTerrain); }
// The three after-run counters under their one key.
void Modules::SaveBonusWinFirst() { SavedKeys::Save(&bonusFirst); }
// One write for the eight settings, in their fixed order.
void Modules::SaveSettingValue() { SavedKeys::SaveSettings(); }

// Stores the current moment under firstSave plus a suffix: a prefix "Gift" gives "GiftYear" to
// "GiftSecond". The prefix must be the one later passed to LoadOldDateTime.
void Modules::SaveNewDateTime(const std::string& firstSave) {
    const engine::LocalDateTime now = NowOnDevice();
    const std::vector<std::string> keys = MomentKeys(firstSave);
    // Paired with the keys by position, so this order has to match MomentKeys; swapping two
    // entries would store, for example, the month as the day.
    const int parts[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::vector<std::pair<std::string, int32_t>> entries;
    for (size_t i = 0; i < keys.size(); ++i) entries.emplace_back(keys[i], parts[i]);
    // The six parts go out as one group instead of six separate saves.
    SaveLoadData::SaveIntGroup(entries);
}

// Returns the moment stored by SaveNewDateTime. If nothing was stored, every part falls back to
// the present, so the caller sees no time elapsed.
engine::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    const engine::LocalDateTime now = NowOnDevice();
    const std::vector<std::string> keys = MomentKeys(firstSave);
    // The fallbacks all come from a single reading of the clock, so they cannot straddle a change
    // of minute or day.
    const engine::LocalDateTime saved{
        SaveLoadData::LoadInt(keys[0], now.year),   SaveLoadData::LoadInt(keys[1], now.month),
        SaveLoadData::LoadInt(keys[2], now.day),    SaveLoadData::LoadInt(keys[3], now.hour),
        SaveLoadData::LoadInt(keys[4], now.minute), SaveLoadData::LoadInt(keys[5], now.second),
    };
    // An edited store could name no real moment; the cool-downs then count from now.
    return saved.IsValid() ? saved : now;
}
