// The saved side of the global record: the start-up load and one save operation per saved field or group.
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "game/core/LanguageCodes.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"

namespace {

// Every guarded value of the record goes through here.
void Save(const std::string& key, const std::string& text) {
    // True asks for the check copy as well. LoadOr reads with the same flag, and a value written
    // without its copy would come back as missing.
    SaveLoadData::SaveData(key, text, true);
}

// The guarded value, or the fallback when it is missing or fails its check.
std::string LoadOr(const std::string& key, const std::string& fallback) {
    // LoadData returns "" both for a key that was never saved and for one whose check copy
    // disagrees, so the two cases end in the same fallback. A value saved as an empty text also
    // counts as missing.
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? fallback : text;
}

// The fallback is text because it goes through the same parse as a saved value: with nothing under
// "SaveSkis", "5" is parsed and gives 5.
int LoadWhole(const std::string& key, const std::string& fallback) {
    return Modules::IntParseFast(LoadOr(key, fallback));
}

// Takes 64 bits so that the rounded score fits as well as the plain int counters.
std::string Whole(int64_t value) {
    return std::to_string(value);
}

// One clock for the new-day check and the saved moments, so both follow the device services when
// these are set and the system clock otherwise.
engine::LocalDateTime NowOnDevice() {
    return Modules::deviceServices ? Modules::deviceServices->Now() : engine::DeviceServices::SystemNow();
}

// The six plain-integer keys of a moment, in the order they are written.
std::vector<std::string> MomentKeys(const std::string& firstSave) {
    // SaveNewDateTime and LoadOldDateTime pair these keys with the parts of a moment by position,
    // so a changed order here must be changed in both. A prefix "Gift" gives "GiftYear" first and
    // "GiftSecond" last.
    return {firstSave + "Year", firstSave + "Month", firstSave + "Day",
            firstSave + "Hour", firstSave + "Minute", firstSave + "Second"};
}

// Each key and format must match the save operation of the same field further down. The fallbacks
// are what a new player starts with, for example 5 in totalSkis and the two skis codes 003 and 018
// unlocked.
void LoadTotals() {
    const std::string score = SaveLoadData::LoadData("SaveScore", true);
    // A missing best score keeps the one the record holds.
    if (!score.empty()) Modules::totalScore = static_cast<float>(Modules::IntParseFast(score));
    Modules::totalCoin = LoadWhole("SaveCoin", "0");
    Modules::totalKey = LoadWhole("SaveKey", "0");
    Modules::totalSkis = LoadWhole("SaveSkis", "5");
    // The fallback depends on allowHoverbike, so that flag must be set before the load. Once a
    // count has been saved, the flag no longer affects it.
    Modules::totalHeadStart = LoadWhole("SaveHeadStart", Modules::allowHoverbike ? "3" : "0");
    Modules::totalScoreBooster = LoadWhole("SaveScoreBooster", "0");
    Modules::totalWheelSpin = LoadWhole("SaveSpinWheel", "0");
    Modules::codeHeroUse = LoadOr("SaveBodyHero", "001");
    Modules::codeSkisUse = LoadOr("SaveSkisHero", "003");
    Modules::codeJetpackUse = LoadOr("SaveJetpackHero", "001");
    Modules::codeBoatUse = LoadOr("SaveBoatHero", "001");
    Modules::levelUpgradeRocket = LoadWhole("SaveLevelRocket", "0");
    Modules::levelUpgradePower = LoadWhole("SaveLevelPower", "0");
    Modules::levelUpgradeMagnet = LoadWhole("SaveLevelMagnet", "0");
    Modules::levelUpgradeXPoint = LoadWhole("SaveLevelXPoint", "0");
    Modules::levelUpgradeCable = LoadWhole("SaveLevelCable", "0");
    Modules::levelUpgradeJetBall = LoadWhole("SaveLevelJetBall", "0");
    Modules::levelUpgradeSkis = LoadWhole("SaveLevelSkis", "0");
    Modules::levelUpgradeDouble = LoadWhole("SaveLevelDouble", "0");
    // JoinList turns an empty list into "", which reads as missing, so a list that was saved empty
    // comes back here as its fallback. The same holds for the other unlock and trial lists.
    Modules::listHeroUnlock = SaveLoadData::SplitList(LoadOr("SaveHeroUnlock", "001"));
    Modules::listSkisUnlock = SaveLoadData::SplitList(LoadOr("SaveSkisUnlock", "003;018"));
    Modules::listJetpackUnlock = SaveLoadData::SplitList(LoadOr("SaveJetpackUnlock", "001"));
    Modules::listBoatUnlock = SaveLoadData::SplitList(LoadOr("SaveBoatUnlock", "001"));
    Modules::listHeroTrial = SaveLoadData::SplitList(LoadOr("SaveHeroTrial", "xxx;002;003;004;007"));
    Modules::listSkisTrial = SaveLoadData::SplitList(LoadOr("SaveSkisTrial", "xxx;007;008;011;015"));
    Modules::listJetpackTrial = SaveLoadData::SplitList(LoadOr("SaveJetpackTrial", "xxx;008"));
    Modules::listBoatTrial = SaveLoadData::SplitList(LoadOr("SaveBoatTrial", "xxx"));
    // This list has no fallback codes and must be able to stay empty. The empty text is caught
    // before SplitList, which keeps empty items and could otherwise add a blank id.
    const std::string liked = SaveLoadData::LoadData("SaveIDLike", true);
    Modules::listIDLike = liked.empty() ? Modules::TextList{} : SaveLoadData::SplitList(liked);
    Modules::bonusFacebook = LoadOr("SaveBonusFacebook", "No");
}

// Settles the language in three steps: the device's own language while autoCheckLang is 1, then
// the saved short code, then index 0 if the record still holds an index outside the table. The
// name placeholder comes last because it depends on the result.
void ChooseLanguage() {
    Modules::autoCheckLang = LoadWhole("SaveCheckLanguage", "1");
    bool chosen = false;
    if (Modules::autoCheckLang == 1 && Modules::deviceServices) {
        // The device names its language ("French"); the table maps that name to the language's index.
        const int index = LanguageCodes::IndexOfDeviceName(Modules::deviceServices->SystemLanguage());
        // With an unsupported device language autoCheckLang stays 1, so the saved choice is used
        // for this run and the device is asked again at the next start.
        if (LanguageCodes::IsSupported(index)) {
            Modules::indexLanguage = index;
            Modules::autoCheckLang = 0;
            // Only the language keys: the other settings are read in the next step and must not be
            // overwritten with the record's start values before that.
            Modules::SaveCheckLanguage();
            // Stored under the same key that SaveSettingValue writes and the fallback branch below
            // reads, so the next start, with autoCheckLang now 0, finds this language.
            Save("SaveSetLanguage", LanguageCodes::ShortOf(index));
            chosen = true;
        }
    }
    if (!chosen) {
        // An unknown short code gives a negative index and is treated as index 0. If the resulting
        // index is not supported, the record keeps the language it already holds.
        const int found = LanguageCodes::IndexOfShort(LoadOr("SaveSetLanguage", "EN"));
        const int index = found < 0 ? 0 : found;
        if (LanguageCodes::IsSupported(index)) Modules::indexLanguage = index;
    }
    // The index is used directly to address topNoName just below, so it has to lie from 0 to
    // kCount - 1 by now.
    if (Modules::indexLanguage < 0 || Modules::indexLanguage >= LanguageCodes::kCount) Modules::indexLanguage = 0;
    // "Null" marks a name that has not been set. Any other name is left alone, whatever the
    // language.
    if (Modules::fbName == "Null")
        Modules::fbName = std::string(LanguageCodes::topNoName[static_cast<size_t>(Modules::indexLanguage)]);
}

// Runs after ChooseLanguage and leaves the language untouched. SaveSettingValue writes its whole
// group from the record, so calling it before this step would replace the player's saved settings
// with start values.
void LoadSettings() {
    Modules::volumeBackground = LoadWhole("SaveSetVolumeBG", "1");
    Modules::volumeAction = LoadWhole("SaveSetVolumeAT", "1");
    Modules::reducedEffect = LoadWhole("SaveReducedEffect", "1");
    Modules::valueSensitivity = LoadWhole("SaveSensitivity", "92");
    Modules::countryEnemy = LoadWhole("SaveCountryEnemy", "1");
    Modules::curvedWorld = LoadWhole("SaveCurvedWorld", "1");
    Modules::clickRate = LoadWhole("SaveRateGame", "0");
    // The same 5000 is set again by CheckNewDay on a new day, so the two numbers belong together.
    Modules::coinMaxInvite = LoadWhole("SaveCheckInviteFB", "5000");
}

// Has to run before LoadProgress, which then finds the deleted keys missing and starts from the
// beginning. A store without a version reads as 0, so a first start with a nonzero versionCode
// also passes through here, with nothing to delete.
void PurgeOldTerrainProgress() {
    if (SaveLoadData::LoadInt("SaveVersionCode", 0) == Modules::versionCode) return;
    // The version is a plain integer without a check copy, so it stays readable even if the save
    // key changes.
    SaveLoadData::SaveInt("SaveVersionCode", Modules::versionCode);
    // The saved scene, chunk, position and codes belong to the old data; the hero's height stays.
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
        SaveLoadData::DeleteVar(key);
}

// Positions are stored as whole thousandths: "1500" becomes 1.5 and "-250" becomes -0.25. The
// terrain codes stay one unsplit text, and "" means there are none.
void LoadProgress() {
    Modules::indexTypeTerrain = LoadWhole("SaveIndexTypeTerrain", "0");
    Modules::indexRunTerrain = LoadWhole("SaveIndexRunTerrain", "0");
    Modules::pointRunTerrain = SaveLoadData::ParsePosition(LoadOr("SavePointRunTerrain", "0"));
    Modules::pointHeroTerrain = SaveLoadData::ParsePosition(LoadOr("SavePointHeroTerrain", "0"));
    Modules::listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);
    Modules::gameGuide = LoadOr("SaveGameGuide", "YES");
}

// Compares the saved calendar day with today's. Any difference counts as a new day, including a
// clock that was set back, and the time of day plays no part. The fallback "1;1;2000" makes a
// first start a new day too.
void CheckNewDay() {
    const std::vector<std::string> saved = SaveLoadData::SplitList(LoadOr("SaveOldDay", "1;1;2000"));
    const engine::LocalDateTime today = NowOnDevice();
    // A saved day with too few parts is simply not today.
    const bool sameDay = saved.size() >= 3 && Modules::IntParseFast(saved[0]) == today.day &&
                         Modules::IntParseFast(saved[1]) == today.month && Modules::IntParseFast(saved[2]) == today.year;
    Modules::newMissions = !sameDay;
    Modules::newChallenge = !sameDay;
    // Within the same day nothing is written, so a restart keeps the remaining coinMaxInvite that
    // LoadSettings has just read.
    if (sameDay) return;
    Save("SaveOldDay", SaveLoadData::FormatDate(today.day, today.month, today.year));
    // Set in the record and then saved, because LoadSettings has already put the previous day's
    // value in the record.
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

// These texts have no fallback: an empty one means that nothing valid was saved. They are kept
// whole here, without being split or parsed.
void LoadMissionTexts() {
    Modules::dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
    Modules::dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
    Modules::dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
    Modules::dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);
}

// Reads the three counters in the order SaveBonusWinFirst joins them: "2;5;9" gives bonusFirst 2,
// bonusWin 5 and totalWin 9, while "2;5" leaves totalWin at 0.
void LoadBonusCounters() {
    const std::vector<std::string> parts = SaveLoadData::SplitList(LoadOr("SaveBonusWinFirst", "0;0;0"));
    // A record with fewer than three parts counts the missing ones as 0.
    auto part = [&](size_t i) { return i < parts.size() ? Modules::IntParseFast(parts[i]) : 0; };
    Modules::bonusFirst = part(0);
    Modules::bonusWin = part(1);
    Modules::totalWin = part(2);
}

}

// The store and the device services must be set before this call; without a store every value
// takes its fallback. It overwrites the record's saved fields, so a later call would drop changes
// that were not saved yet.
void Modules::LoadDataSave() {
    // The key comes first because every guarded read below deciphers its check copy with it. Under
    // a different key the copies no longer match and the player's values would read as missing.
    // Without device services the empty id selects the built-in key.
    SaveLoadData::UseDeviceKey(deviceServices ? deviceServices->DeviceUniqueIdentifier() : std::string());
    LoadTotals();
    ChooseLanguage();
    LoadSettings();
    PurgeOldTerrainProgress();
    LoadProgress();
    CheckNewDay();
    LoadMissionTexts();
    LoadBonusCounters();
    // An optional hook. It runs once the new-day flags, the mission texts and the bonus counters
    // are in the record, so it can rely on them; showDownBoat is read only afterwards.
    if (loadTaskState) loadTaskState();
    showDownBoat = SaveLoadData::LoadInt("ShowDownBoat", 0);
}

// The score is a float in the record but a whole number in the store, with halves rounded to even:
// 1234.5 is saved as "1234".
void Modules::SaveScore() { Save("SaveScore", Whole(SaveLoadData::RoundToWhole(totalScore))); }
void Modules::SaveCoin() { Save("SaveCoin", Whole(totalCoin)); }
void Modules::SaveKey() { Save("SaveKey", Whole(totalKey)); }
void Modules::SaveSkis() { Save("SaveSkis", Whole(totalSkis)); }
void Modules::SaveHeadStart() { Save("SaveHeadStart", Whole(totalHeadStart)); }
void Modules::SaveScoreBooster() { Save("SaveScoreBooster", Whole(totalScoreBooster)); }
// The key and the field have different names here; LoadTotals reads this same key back into
// totalWheelSpin.
void Modules::SaveSpinWheel() { Save("SaveSpinWheel", Whole(totalWheelSpin)); }
void Modules::SaveBodyHero() { Save("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { Save("SaveSkisHero", codeSkisUse); }
void Modules::SaveJetpackHero() { Save("SaveJetpackHero", codeJetpackUse); }
void Modules::SaveBoatHero() { Save("SaveBoatHero", codeBoatUse); }
void Modules::SaveLevelRocket() { Save("SaveLevelRocket", Whole(levelUpgradeRocket)); }
void Modules::SaveLevelPower() { Save("SaveLevelPower", Whole(levelUpgradePower)); }
void Modules::SaveLevelMagnet() { Save("SaveLevelMagnet", Whole(levelUpgradeMagnet)); }
void Modules::SaveLevelXPoint() { Save("SaveLevelXPoint", Whole(levelUpgradeXPoint)); }
void Modules::SaveLevelCable() { Save("SaveLevelCable", Whole(levelUpgradeCable)); }
void Modules::SaveLevelJetBall() { Save("SaveLevelJetBall", Whole(levelUpgradeJetBall)); }
void Modules::SaveLevelSkis() { Save("SaveLevelSkis", Whole(levelUpgradeSkis)); }
void Modules::SaveLevelDouble() { Save("SaveLevelDouble", Whole(levelUpgradeDouble)); }
// Items are joined with ";", so a code must not contain that character or it would be split in two
// at the next load.
void Modules::SaveListHeroUnlock() { Save("SaveHeroUnlock", SaveLoadData::JoinList(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { Save("SaveSkisUnlock", SaveLoadData::JoinList(listSkisUnlock)); }
void Modules::SaveListJetpackUnlock() { Save("SaveJetpackUnlock", SaveLoadData::JoinList(listJetpackUnlock)); }
void Modules::SaveListBoatUnlock() { Save("SaveBoatUnlock", SaveLoadData::JoinList(listBoatUnlock)); }
void Modules::SaveListHeroTrial() { Save("SaveHeroTrial", SaveLoadData::JoinList(listHeroTrial)); }
void Modules::SaveListSkisTrial() { Save("SaveSkisTrial", SaveLoadData::JoinList(listSkisTrial)); }
void Modules::SaveListJetpackTrial() { Save("SaveJetpackTrial", SaveLoadData::JoinList(listJetpackTrial)); }
void Modules::SaveListBoatTrial() { Save("SaveBoatTrial", SaveLoadData::JoinList(listBoatTrial)); }
void Modules::SaveListIDLike() { Save("SaveIDLike", SaveLoadData::JoinList(listIDLike)); }
void Modules::SaveGameGuide() { Save("SaveGameGuide", gameGuide); }
void Modules::SaveDataMissions() { Save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { Save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save("SaveDataChallengeOld", dataChallengeOld); }
void Modules::SaveRateGame() { Save("SaveRateGame", Whole(clickRate)); }
// ChooseLanguage calls this during the load, when most settings are still unread, so it must go on
// writing this one key only.
void Modules::SaveCheckLanguage() { Save("SaveCheckLanguage", Whole(autoCheckLang)); }
void Modules::SaveCheckInviteFB() { Save("SaveCheckInviteFB", Whole(coinMaxInvite)); }
void Modules::SaveBonusFacebook() { Save("SaveBonusFacebook", bonusFacebook); }
void Modules::SaveIndexTypeTerrain() { Save("SaveIndexTypeTerrain", Whole(indexTypeTerrain)); }
void Modules::SaveIndexRunTerrain() { Save("SaveIndexRunTerrain", Whole(indexRunTerrain)); }
// Keeps three decimals: 12.345 is stored as "12345", and LoadProgress divides it by 1000 again.
void Modules::SavePointRunTerrain() { Save("SavePointRunTerrain", SaveLoadData::FormatPosition(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { Save("SavePointHeroTerrain", SaveLoadData::FormatPosition(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", listCodeTerrain); }

void Modules::SaveBonusWinFirst() {
    // Three counters share one guarded text, so they are always saved together. LoadBonusCounters
    // tells them apart by position alone.
    Save("SaveBonusWinFirst", SaveLoadData::JoinList({Whole(bonusFirst), Whole(bonusWin), Whole(totalWin)}));
}

void Modules::SaveSettingValue() {
    // One write for the eight settings, in their fixed order.
    SaveLoadData::SaveDataGroup({
        {"SaveSetLanguage", LanguageCodes::ShortOf(indexLanguage)},
        {"SaveSetVolumeBG", Whole(volumeBackground)},
        {"SaveSetVolumeAT", Whole(volumeAction)},
        {"SaveReducedEffect", Whole(reducedEffect)},
        {"SaveSkyEffect", Whole(skyEffect)},
        {"SaveSensitivity", Whole(valueSensitivity)},
        {"SaveCountryEnemy", Whole(countryEnemy)},
        {"SaveCurvedWorld", Whole(curvedWorld)},
    });
}

void Modules::SaveNewDateTime(const std::string& firstSave) {
    // The clock is read once, so all six parts belong to the same second even if a minute or a day
    // ends during the save.
    const engine::LocalDateTime now = NowOnDevice();
    const std::vector<std::string> keys = MomentKeys(firstSave);
    const int parts[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::vector<std::pair<std::string, int32_t>> entries;
    for (size_t i = 0; i < keys.size(); ++i) entries.emplace_back(keys[i], parts[i]);
    // Written as one group, so a moment can't end up with a new day beside an old hour.
    SaveLoadData::SaveIntGroup(entries);
}

// Each missing part is filled from the present moment, so a moment that was never saved reads as
// now and no time seems to have passed since. The prefix must be the one given to SaveNewDateTime.
engine::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    const engine::LocalDateTime now = NowOnDevice();
    const std::vector<std::string> keys = MomentKeys(firstSave);
    const engine::LocalDateTime saved{
        SaveLoadData::LoadInt(keys[0], now.year),   SaveLoadData::LoadInt(keys[1], now.month),
        SaveLoadData::LoadInt(keys[2], now.day),    SaveLoadData::LoadInt(keys[3], now.hour),
        SaveLoadData::LoadInt(keys[4], now.minute), SaveLoadData::LoadInt(keys[5], now.second),
    };
    // An edited store could name no real moment; the cool-downs then count from now.
    return saved.IsValid() ? saved : now;
}
