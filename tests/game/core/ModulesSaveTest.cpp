// The saved side of the global record: a fresh install, every save operation, the formats, and the start-up rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/core/SavedKeys.h"
#include "game/core/TaskData.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/core/ModulesSaveTest.h"

using engine::LocalDateTime;

// Nothing is saved before this load, so each value checked is one the load gives for an absent
// key. Several tests further down lean on these defaults, such as the 5000 invitation coins and
// the unlock list of heroes, so a changed default has to be followed there too.
TEST_F(ModulesSaveTest, AFreshInstallStartsFromTheDefaults) {
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "003");
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::TextList{"003", "018"}));
    EXPECT_EQ(Modules::listHeroTrial, (Modules::TextList{"xxx", "002", "003", "004", "007"}));
    EXPECT_TRUE(Modules::listIDLike.empty());
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::valueSensitivity, 92);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The flag texts are compared with their case, and the two flags are not spelt alike: the
    // guide uses YES and NO, the bonus uses Yes and No.
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    // The save key now comes from the device.
    EXPECT_EQ(SaveLoadData::khoaBiMat, device.DeviceUniqueIdentifier().substr(0, 5));
    // A first start writes only the day, the invitation coins and the data version.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"SaveCheckInviteFB", "SaveCheckInviteFBmh", "SaveOldDay",
                                                      "SaveOldDaymh", "SaveVersionCode"}));
}

TEST_F(ModulesSaveTest, HeadStartsDefaultToThreeWhenTheBuildAllowsIt) {
    // The flag has to be set before the load, because the default is picked during it. With the
    // same empty store and the flag left alone, the count is 0.
    Modules::allowHoverbike = true;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalHeadStart, 3);
}

// One row per save operation. The row sets and saves a field, the stored text is compared, the
// field is overwritten, and a new load must bring the saved value back. A new save operation needs
// a row here with its key and exact text.
TEST_F(ModulesSaveTest, EverySaveOperationWritesItsKeyAndTheNextStartReadsItBack) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<void()> write;    // set the field and save it
        std::function<void()> clobber;  // what the record holds before the next start
        // A yes or no answer lets rows with fields of different types share one table, and lets
        // the row for SaveBonusWinFirst check three fields that are packed into one key.
        std::function<bool()> restored;
    };
    using M = Modules;
    // The stored text is not always the value that was set. A score of 12345.6 is rounded to 12346
    // and reads back as 12346, and a position of -240.5 is kept in thousandths as -240500. Both
    // position rows use fractions that a float holds exactly, so they can be compared with ==. The
    // zero for SaveSkis shows that a saved zero is kept apart from an absent key, which would give
    // 5.
    const Case cases[] = {
        {"SaveScore", "12346", [] { M::totalScore = 12345.6f; M::SaveScore(); }, [] { M::totalScore = 1; },
         [] { return M::totalScore == 12346.0f; }},
        {"SaveCoin", "250", [] { M::totalCoin = 250; M::SaveCoin(); }, [] { M::totalCoin = 1; }, [] { return M::totalCoin == 250; }},
        {"SaveKey", "7", [] { M::totalKey = 7; M::SaveKey(); }, [] { M::totalKey = 1; }, [] { return M::totalKey == 7; }},
        {"SaveSkis", "0", [] { M::totalSkis = 0; M::SaveSkis(); }, [] { M::totalSkis = 1; }, [] { return M::totalSkis == 0; }},
        {"SaveHeadStart", "4", [] { M::totalHeadStart = 4; M::SaveHeadStart(); }, [] { M::totalHeadStart = 1; },
         [] { return M::totalHeadStart == 4; }},
        {"SaveScoreBooster", "9", [] { M::totalScoreBooster = 9; M::SaveScoreBooster(); }, [] { M::totalScoreBooster = 1; },
         [] { return M::totalScoreBooster == 9; }},
        {"SaveSpinWheel", "3", [] { M::totalWheelSpin = 3; M::SaveSpinWheel(); }, [] { M::totalWheelSpin = 1; },
         [] { return M::totalWheelSpin == 3; }},
        {"SaveBodyHero", "005", [] { M::codeHeroUse = "005"; M::SaveBodyHero(); }, [] { M::codeHeroUse = "x"; },
         [] { return M::codeHeroUse == "005"; }},
        {"SaveSkisHero", "018", [] { M::codeSkisUse = "018"; M::SaveSkisHero(); }, [] { M::codeSkisUse = "x"; },
         [] { return M::codeSkisUse == "018"; }},
        {"SaveJetpackHero", "008", [] { M::codeJetpackUse = "008"; M::SaveJetpackHero(); }, [] { M::codeJetpackUse = "x"; },
         [] { return M::codeJetpackUse == "008"; }},
        {"SaveBoatHero", "002", [] { M::codeBoatUse = "002"; M::SaveBoatHero(); }, [] { M::codeBoatUse = "x"; },
         [] { return M::codeBoatUse == "002"; }},
        {"SaveLevelRocket", "1", [] { M::levelUpgradeRocket = 1; M::SaveLevelRocket(); }, [] { M::levelUpgradeRocket = 0; },
         [] { return M::levelUpgradeRocket == 1; }},
        {"SaveLevelPower", "2", [] { M::levelUpgradePower = 2; M::SaveLevelPower(); }, [] { M::levelUpgradePower = 0; },
         [] { return M::levelUpgradePower == 2; }},
        {"SaveLevelMagnet", "3", [] { M::levelUpgradeMagnet = 3; M::SaveLevelMagnet(); }, [] { M::levelUpgradeMagnet = 0; },
         [] { return M::levelUpgradeMagnet == 3; }},
        {"SaveLevelXPoint", "4", [] { M::levelUpgradeXPoint = 4; M::SaveLevelXPoint(); }, [] { M::levelUpgradeXPoint = 0; },
         [] { return M::levelUpgradeXPoint == 4; }},
        {"SaveLevelCable", "5", [] { M::levelUpgradeCable = 5; M::SaveLevelCable(); }, [] { M::levelUpgradeCable = 0; },
         [] { return M::levelUpgradeCable == 5; }},
        {"SaveLevelJetBall", "6", [] { M::levelUpgradeJetBall = 6; M::SaveLevelJetBall(); }, [] { M::levelUpgradeJetBall = 0; },
         [] { return M::levelUpgradeJetBall == 6; }},
        {"SaveLevelSkis", "7", [] { M::levelUpgradeSkis = 7; M::SaveLevelSkis(); }, [] { M::levelUpgradeSkis = 0; },
         [] { return M::levelUpgradeSkis == 7; }},
        {"SaveLevelDouble", "10", [] { M::levelUpgradeDouble = 10; M::SaveLevelDouble(); }, [] { M::levelUpgradeDouble = 0; },
         [] { return M::levelUpgradeDouble == 10; }},
        {"SaveHeroUnlock", "001;004", [] { M::listHeroUnlock = {"001", "004"}; M::SaveListHeroUnlock(); },
         [] { M::listHeroUnlock = {}; }, [] { return M::listHeroUnlock == M::TextList{"001", "004"}; }},
        {"SaveSkisUnlock", "003;018;006", [] { M::listSkisUnlock = {"003", "018", "006"}; M::SaveListSkisUnlock(); },
         [] { M::listSkisUnlock = {}; }, [] { return M::listSkisUnlock == M::TextList{"003", "018", "006"}; }},
        {"SaveJetpackUnlock", "001;008", [] { M::listJetpackUnlock = {"001", "008"}; M::SaveListJetpackUnlock(); },
         [] { M::listJetpackUnlock = {}; }, [] { return M::listJetpackUnlock == M::TextList{"001", "008"}; }},
        {"SaveBoatUnlock", "001;002", [] { M::listBoatUnlock = {"001", "002"}; M::SaveListBoatUnlock(); },
         [] { M::listBoatUnlock = {}; }, [] { return M::listBoatUnlock == M::TextList{"001", "002"}; }},
        {"SaveHeroTrial", "xxx;007", [] { M::listHeroTrial = {"xxx", "007"}; M::SaveListHeroTrial(); },
         [] { M::listHeroTrial = {}; }, [] { return M::listHeroTrial == M::TextList{"xxx", "007"}; }},
        {"SaveSkisTrial", "xxx", [] { M::listSkisTrial = {"xxx"}; M::SaveListSkisTrial(); }, [] { M::listSkisTrial = {}; },
         [] { return M::listSkisTrial == M::TextList{"xxx"}; }},
        {"SaveJetpackTrial", "xxx", [] { M::listJetpackTrial = {"xxx"}; M::SaveListJetpackTrial(); },
         [] { M::listJetpackTrial = {}; }, [] { return M::listJetpackTrial == M::TextList{"xxx"}; }},
        {"SaveBoatTrial", "xxx;003", [] { M::listBoatTrial = {"xxx", "003"}; M::SaveListBoatTrial(); },
         [] { M::listBoatTrial = {}; }, [] { return M::listBoatTrial == M::TextList{"xxx", "003"}; }},
        {"SaveIDLike", "17;42", [] { M::listIDLike = {"17", "42"}; M::SaveListIDLike(); }, [] { M::listIDLike = {}; },
         [] { return M::listIDLike == M::TextList{"17", "42"}; }},
        {"SaveGameGuide", "NO", [] { M::gameGuide = "NO"; M::SaveGameGuide(); }, [] { M::gameGuide = "x"; },
         [] { return M::gameGuide == "NO"; }},
        {"SaveDataMissions", "3;15;0;500", [] { M::dataMissionsUse = "3;15;0;500"; M::SaveDataMissions(); },
         [] { M::dataMissionsUse = "x"; }, [] { return M::dataMissionsUse == "3;15;0;500"; }},
        {"SaveDataChallenge", "RUN;1;2", [] { M::dataChallengeUse = "RUN;1;2"; M::SaveDataChallenge(); },
         [] { M::dataChallengeUse = "x"; }, [] { return M::dataChallengeUse == "RUN;1;2"; }},
        {"SaveDataMissionsOld", "1;2", [] { M::dataMissionsOld = "1;2"; M::SaveDataMissionsOld(); },
         [] { M::dataMissionsOld = "x"; }, [] { return M::dataMissionsOld == "1;2"; }},
        {"SaveDataChallengeOld", "JUMP", [] { M::dataChallengeOld = "JUMP"; M::SaveDataChallengeOld(); },
         [] { M::dataChallengeOld = "x"; }, [] { return M::dataChallengeOld == "JUMP"; }},
        {"SaveRateGame", "1", [] { M::clickRate = 1; M::SaveRateGame(); }, [] { M::clickRate = 0; }, [] { return M::clickRate == 1; }},
        {"SaveCheckLanguage", "0", [] { M::autoCheckLang = 0; M::SaveCheckLanguage(); }, [] { M::autoCheckLang = 1; },
         [] { return M::autoCheckLang == 0; }},
        {"SaveBonusWinFirst", "1;2;3", [] { M::bonusFirst = 1; M::bonusWin = 2; M::totalWin = 3; M::SaveBonusWinFirst(); },
         [] { M::bonusFirst = M::bonusWin = M::totalWin = 9; },
         [] { return M::bonusFirst == 1 && M::bonusWin == 2 && M::totalWin == 3; }},
        {"SaveBonusFacebook", "Yes", [] { M::bonusFacebook = "Yes"; M::SaveBonusFacebook(); }, [] { M::bonusFacebook = "x"; },
         [] { return M::bonusFacebook == "Yes"; }},
        {"SaveIndexTypeTerrain", "2", [] { M::indexTypeTerrain = 2; M::SaveIndexTypeTerrain(); }, [] { M::indexTypeTerrain = 0; },
         [] { return M::indexTypeTerrain == 2; }},
        {"SaveIndexRunTerrain", "11", [] { M::indexRunTerrain = 11; M::SaveIndexRunTerrain(); }, [] { M::indexRunTerrain = 0; },
         [] { return M::indexRunTerrain == 11; }},
        {"SavePointRunTerrain", "-240500", [] { M::pointRunTerrain = -240.5f; M::SavePointRunTerrain(); },
         [] { M::pointRunTerrain = 0; }, [] { return M::pointRunTerrain == -240.5f; }},
        {"SavePointHeroTerrain", "3250", [] { M::pointHeroTerrain = 3.25f; M::SavePointHeroTerrain(); },
         [] { M::pointHeroTerrain = 0; }, [] { return M::pointHeroTerrain == 3.25f; }},
        {"SaveCodeRunTerrain", "C01;C07;W02", [] { M::listCodeTerrain = "C01;C07;W02"; M::SaveCodeRunTerrain(); },
         [] { M::listCodeTerrain = "x"; }, [] { return M::listCodeTerrain == "C01;C07;W02"; }},
    };
    // The data version is current, so the terrain progress is not purged.
    SaveLoadData::SaveInt("SaveVersionCode", Modules::versionCode);
    // The first load does the work of a first start, such as writing the day and the invitation
    // coins. The loads inside the loop are then plain restarts with the data version already
    // current.
    Modules::LoadDataSave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        EXPECT_EQ(store.GetString(c.key), c.stored);
        EXPECT_TRUE(Guarded(c.key));
        // The record is global and keeps its values between loads. Without this step the field
        // would still hold what the row wrote, and a load that ignored the key would pass. The
        // store itself is not emptied between rows, so later rows load with all earlier values
        // present.
        c.clobber();
        Modules::LoadDataSave();
        EXPECT_TRUE(c.restored());
    }
}

TEST_F(ModulesSaveTest, TheSettingsAreSavedTogetherAndReadBack) {
    // The language is held as an index but saved as a code: 10 goes out as VN and must come back
    // as 10. The other settings are saved as their plain numbers.
    Modules::indexLanguage = 10;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 2;
    Modules::skyEffect = 1;
    Modules::valueSensitivity = 70;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    // One call writes all eight settings, so any field not set beforehand would be saved with
    // whatever the record holds at that moment. The automatic language choice tested further down
    // has to avoid this call for that reason.
    Modules::SaveSettingValue();
    const std::pair<const char*, const char*> stored[] = {
        {"SaveSetLanguage", "VN"}, {"SaveSetVolumeBG", "0"},  {"SaveSetVolumeAT", "0"},  {"SaveReducedEffect", "2"},
        {"SaveSkyEffect", "1"},    {"SaveSensitivity", "70"}, {"SaveCountryEnemy", "0"}, {"SaveCurvedWorld", "0"},
    };
    for (const auto& [key, text] : stored) {
        EXPECT_EQ(store.GetString(key), text) << key;
        EXPECT_TRUE(Guarded(key)) << key;
    }
    Modules::indexLanguage = 0;
    Modules::volumeBackground = Modules::volumeAction = Modules::countryEnemy = Modules::curvedWorld = 1;
    // The store holds 1 for this key, so moving the field to 0 before the load lets the last check
    // tell the two apart: 1 would mean it was read back, 0 means it was not.
    Modules::skyEffect = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 10);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::valueSensitivity, 70);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    // The sky effect is written but not read back.
    EXPECT_EQ(Modules::skyEffect, 0);
}

TEST_F(ModulesSaveTest, EditingTheCoinsByHandMakesThemReadAsZeroAndKeepsEverythingElse) {
    Modules::LoadDataSave();
    Modules::totalCoin = 900;
    Modules::SaveCoin();
    Modules::totalKey = 12;
    Modules::SaveKey();
    // Writing straight to the store leaves the check copy made for 900 in place. The new text no
    // longer agrees with it, so the load rejects the value and the coins read as 0 rather than
    // 999999 or 900.
    store.SetString("SaveCoin", "999999");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    // A failed check must affect its own key only. The keys were saved in the regular way, so they
    // still read as 12.
    EXPECT_EQ(Modules::totalKey, 12);
}

TEST(SaveFormats, PositionsAreThousandthsWithASignAndNeverMinusZero) {
    // Each entry is a position, the text saved for it and the value that text gives back. -12.3456
    // becomes -12345.6 thousandths, is rounded to -12346 and returns as -12.346. 0.0625 is exactly
    // 62.5 thousandths and goes to the even 62, while 0.1875 is 187.5 and goes to 188. 1e7 would
    // need ten thousand million thousandths, more than a 32-bit integer holds, so it stops at
    // 2147483647.
    const std::tuple<float, const char*, float> cases[] = {
        {-12.3456f, "-12346", -12.346f}, {0.0004f, "0", 0.0f},       {-0.0004f, "0", 0.0f},
        // Exact halves go to the even neighbour.
        {0.0625f, "62", 0.062f},         {0.1875f, "188", 0.188f},  {-0.0625f, "-62", -0.062f},
        {1500.25f, "1500250", 1500.25f}, {0.0f, "0", 0.0f},         {-0.0f, "0", 0.0f},
        // Beyond what the reader takes, a position is kept at the farthest it can read back.
        {1e7f, "2147483647", 2147483.647f}, {-1e7f, "-2147483647", -2147483.647f},
        {INFINITY, "2147483647", 2147483.647f}, {NAN, "0", 0.0f},
    };
    for (const auto& [value, text, readBack] : cases) {
        EXPECT_EQ(SaveLoadData::FormatPosition("SavePointRunTerrain", value), text) << value;
        // ReadPosition returns an optional, so this comparison also fails when the text just
        // produced by the formatter is refused by the reader.
        EXPECT_EQ(SaveLoadData::ReadPosition(text), readBack) << text;
    }
    // Every "-" goes, the sign is kept once.
    EXPECT_EQ(SaveLoadData::ReadPosition("--5000"), -5.0f);
    // Minus zero compares equal to zero, so the loop above cannot see a wrong sign. Only the sign
    // bit shows it.
    EXPECT_FALSE(std::signbit(*SaveLoadData::ReadPosition("0")));
    // Refused texts give an empty result instead of 0, so they cannot be taken for a saved zero.
    // -2147483648 is refused although it fits a 32-bit integer, since its digits without the sign
    // are one more than the largest allowed 2147483647. Spaces, a decimal point and a minus
    // between digits are refused as well.
    for (const char* text : {"", "-", "--", "5-3", "1.5", "99999999999", "-2147483648", " 12", "12 "})
        EXPECT_EQ(SaveLoadData::ReadPosition(text), std::nullopt) << '"' << text << '"';
}

TEST(SaveFormats, WholeNumbersAreSavedOnlyAsIntParseFastReadsThemBack) {
    // Saving forces a number into 0 to 2147483647: -5 becomes 0, and 2147483648 becomes
    // 2147483647. The input is 64 bits wide so that a total past the 32-bit range arrives here
    // unharmed and can be limited instead of wrapping round.
    const std::pair<int64_t, const char*> saved[] = {
        {0, "0"}, {42, "42"}, {2147483647, "2147483647"}, {-5, "0"}, {INT32_MIN, "0"}, {2147483648, "2147483647"},
        {3000000000, "2147483647"}, {INT64_MAX, "2147483647"},
    };
    for (const auto& [value, text] : saved) {
        EXPECT_EQ(SaveLoadData::FormatWhole("SaveCoin", value), text) << value;
        // Parsing the text and printing it again must give the same text, which ties the writer to
        // the parser: whatever FormatWhole produces, IntParseFast reads without loss.
        EXPECT_EQ(std::to_string(Modules::IntParseFast(text)), text) << value;
    }
    // Reading is stricter than saving. 2147483648 is refused here, not lowered to the limit, and a
    // minus sign is refused rather than read as 0. Leading zeros are allowed, and the limit is on
    // the value and not on the length: 24 digits that amount to 1 still read as 1.
    const std::pair<const char*, std::optional<int32_t>> read[] = {
        {"0", 0}, {"0042", 42}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"99999999999", std::nullopt}, {"", std::nullopt}, {"-5", std::nullopt}, {"1.5", std::nullopt},
        {" 7", std::nullopt}, {"7a", std::nullopt}, {"000000000000000000000001", 1},
    };
    for (const auto& [text, value] : read) EXPECT_EQ(SaveLoadData::ReadWhole(text), value) << '"' << text << '"';
}

TEST(SaveFormats, WholeNumbersRoundHalvesToEvenAndNeverOverflow) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Converting a double
    // outside the range of int64_t is undefined in C++, which is why 1e300 and -1e300 must end at
    // the limits and a NaN must give 0.
    const std::pair<double, int64_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {99.4, 99}, {1e12, 1000000000000}, {std::nan(""), 0},
        {1e300, INT64_MAX}, {-1e300, INT64_MIN},
    };
    for (const auto& [value, whole] : cases) EXPECT_EQ(SaveLoadData::RoundToWhole(value), whole) << value;
}

TEST(SaveFormats, ListsAndDates) {
    EXPECT_EQ(SaveLoadData::JoinList({}), "");
    EXPECT_EQ(SaveLoadData::JoinList({"001"}), "001");
    EXPECT_EQ(SaveLoadData::JoinList({"xxx", "002", "003"}), "xxx;002;003");
    EXPECT_EQ(SaveLoadData::SplitList("xxx;002;003"), (std::vector<std::string>{"xxx", "002", "003"}));
    // Empty parts are kept, including the one after a closing separator, so this text gives four
    // entries. Dropping them would shift every later entry in a list where the position matters.
    EXPECT_EQ(SaveLoadData::SplitList("a;;b;"), (std::vector<std::string>{"a", "", "b", ""}));
    // The day comes first and nothing is padded with zeros. The new day test further down compares
    // the stored text in just this form.
    EXPECT_EQ(SaveLoadData::FormatDate(17, 12, 2026), "17;12;2026");
    EXPECT_EQ(SaveLoadData::FormatDate(5, 3, 2027), "5;3;2027");
}

// An empty list is saved as an empty text, which the load cannot tell from a list that was never
// saved. The heroes therefore return to 001, while the liked ids stay empty because empty is their
// default.
TEST_F(ModulesSaveTest, AListSavedEmptyReadsAsMissingAndBringsBackItsDefault) {
    SaveLoadData::SaveInt("SaveVersionCode", Modules::versionCode);
    Modules::listHeroUnlock.clear();
    Modules::SaveListHeroUnlock();
    EXPECT_EQ(store.GetString("SaveHeroUnlock"), "");
    Modules::listIDLike.clear();
    Modules::SaveListIDLike();
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::listHeroUnlock, Modules::TextList{"001"});
    EXPECT_TRUE(Modules::listIDLike.empty());
}

TEST_F(ModulesSaveTest, ANewDataVersionForgetsTheTerrainProgressButKeepsTheHeroHeight) {
    // The saved version must equal the current one before the first load. Otherwise that load
    // would already drop the terrain progress, and the check that the same build keeps it would
    // fail.
    SaveLoadData::SaveInt("SaveVersionCode", Modules::versionCode);
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 5;
    Modules::pointRunTerrain = 120.5f;
    Modules::pointHeroTerrain = 3.5f;
    Modules::listCodeTerrain = "C01;C02";
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();

    // The same build keeps everything.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 5);
    EXPECT_EQ(Modules::listCodeTerrain, "C01;C02");

    // Raising the number in the record stands for starting a newer build on the old store. The
    // load finds 1 step of difference enough to purge, then saves the new number, so the next
    // start of that build matches again.
    Modules::versionCode = 2;
    Modules::LoadDataSave();
    EXPECT_EQ(SaveLoadData::LoadInt("SaveVersionCode", 0), 2);
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // The check copy is stored under the same name with mh added. It has to be deleted
        // together with its value, or a stray copy would stay behind in the store.
        EXPECT_FALSE(store.HasKey(std::string(key) + "mh")) << key;
    }
    // The earlier load left the old progress in these fields. Zeros here show that the load sets
    // the fields back to their defaults as well, and does not merely delete the keys.
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(Modules::pointHeroTerrain, 3.5f);
}

// The load compares the day in the store with the one from the clock held in now. The test moves
// that clock from 17 December 2026 to later the same day, then to 5 March 2027.
TEST_F(ModulesSaveTest, ANewDayRefillsTheInvitationCoinsOnceAndTheSameDayChangesNothing) {
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(store.GetString("SaveOldDay"), "17;12;2026");
    EXPECT_TRUE(Guarded("SaveOldDay"));

    // A value other than 5000 is saved first, so that a refill on the same day would show.
    Modules::coinMaxInvite = 600;
    Modules::SaveCheckInviteFB();
    // Only the hour changes, and the saved day has no time in it, so this still counts as the same
    // day and 600 is kept.
    now.hour = 23;
    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 600);

    // One second past midnight is enough for a new day. The parts run year, month, day, hour,
    // minute, second, so this is 5 March.
    now = {2027, 3, 5, 0, 0, 1};
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The refill has to reach the store and not just the record. Otherwise the next start on the
    // same day would read the old 600 again.
    EXPECT_EQ(store.GetString("SaveCheckInviteFB"), "5000");
    EXPECT_EQ(store.GetString("SaveOldDay"), "5;3;2027");
}

TEST_F(ModulesSaveTest, TheDeviceLanguageIsChosenOnceAndSavesOnlyTheLanguageKeys) {
    // Settings saved earlier must survive the automatic choice.
    SaveLoadData::SaveData("SaveSetVolumeBG", "0", true);
    SaveLoadData::SaveData("SaveSensitivity", "55", true);
    // LC_ALL takes priority over the other locale variables, so it fixes the device language
    // whatever the machine running the test is set to.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::valueSensitivity, 55);
    // SaveSettingValue would have written this key along with the rest. Its absence shows that the
    // automatic choice saves the language alone, and so cannot overwrite the stored volume 0 and
    // sensitivity 55 with values from the record.
    EXPECT_FALSE(store.HasKey("SaveCurvedWorld"));
    // The placeholder name follows the chosen language: it is No name for index 0 and Sans nom for
    // index 2.
    EXPECT_EQ(Modules::fbName, "Sans nom");

    // Once chosen, the device no longer decides.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Index 0 is neither French nor what the saved code gives, so the 2 expected after the load
    // has to come from the stored FR and cannot be left over from the first load.
    Modules::indexLanguage = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 2);
}

TEST_F(ModulesSaveTest, TheSavedLanguageCodeDecidesWhenTheDeviceLanguageIsUnknown) {
    const std::pair<const char*, int> cases[] = {{"KR", 8}, {"EN", 0}, {"XX", 0}};
    for (const auto& [code, index] : cases) {
        SaveLoadData::SaveData("SaveSetLanguage", code, true);
        // Starting from 5, which no case expects, shows that the load sets the index each time.
        // The unknown code XX ends at 0 and does not keep the old index.
        Modules::indexLanguage = 5;
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, index) << code;
        // The flag stays at 1, so the automatic choice is not used up and can still be made at a
        // later start where the device language is known.
        EXPECT_EQ(Modules::autoCheckLang, 1);
    }
}

TEST_F(ModulesSaveTest, MomentsAreSixPlainIntegersReadBackWithTheMissingPartsFromNow) {
    // The name is a prefix: each part of the moment gets its own integer key, such as GetSkisYear,
    // and none of them has a check copy.
    Modules::SaveNewDateTime("GetSkis");
    EXPECT_EQ(store.GetInt("GetSkisYear", 0), 2026);
    EXPECT_EQ(store.GetInt("GetSkisSecond", 0), 5);
    EXPECT_FALSE(store.HasKey("GetSkisYearmh"));
    // Each of the six parts differs from the saved moment, so a part wrongly taken from the clock
    // would be noticed.
    now = {2027, 1, 2, 3, 4, 6};
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), (LocalDateTime{2026, 12, 17, 9, 30, 5}));

    store.DeleteKey("GetSkisDay");
    store.DeleteKey("GetSkisMinute");
    // The missing day and minute come from now, which gives 2 and 4. The other four parts are
    // still the saved ones.
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), (LocalDateTime{2026, 12, 2, 9, 4, 5}));
    // Nothing saved: now.
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), now);
    // A moment that cannot be: now.
    store.SetInt("GetSkisMonth", 13);
    // Missing parts are filled one by one, but a month of 13 spoils the whole moment, so the
    // result is now in full and not a mix of both.
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), now);
}

TEST_F(ModulesSaveTest, TheBoatHintFlagIsAPlainInteger) {
    store.SetInt("ShowDownBoat", 1);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::showDownBoat, 1);
}

TEST_F(ModulesSaveTest, TheTaskStateIsReadBackAtStartUp) {
    // A null text means that the key is not saved at all, which differs from saving an empty text.
    // Slots left out of expectedSlots are zero.
    struct Case {
        const char* what;
        const char* page;
        const char* slots;
        const char* saved95;
        int expectedPage;
        std::array<int, 10> expectedSlots;
        float expected95;
    };
    // The page is limited to the last one, so 99 gives 15. A short slot list fills the front and
    // leaves the rest at 0, so 1;1 gives two ones and eight zeros. Text that is no number gives 0
    // for the counter.
    const Case cases[] = {
        {"nothing saved", nullptr, nullptr, nullptr, 0, {}, 0},
        {"a page with two slots done", "3", "1;0;0;1;0;0;0;0;0;0", "4", 3, {1, 0, 0, 1}, 4},
        {"a page beyond the last one is the last one", "99", "0;0;0;0;0;0;0;0;0;0", "2.5", 15, {}, 2.5f},
        {"too few slots and no number", "2", "1;1", "many", 2, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        // These leftovers are values that no case expects as a whole. The load has to overwrite
        // them even when nothing is saved, or state from before the load would leak into the new
        // start.
        TaskData::pageTask = 7;
        TaskData::listTask.fill(1);
        TaskData::countVar.fill(9);
        // The store lives through all the cases, so the keys of the previous case must go before a
        // null can mean not saved.
        for (const char* key : {"SaveTaskPage", "SaveTaskList", "SaveTask95"}) SaveLoadData::DeleteVar(key);
        if (c.page) SaveLoadData::SaveData("SaveTaskPage", c.page, true);
        if (c.slots) SaveLoadData::SaveData("SaveTaskList", c.slots, true);
        if (c.saved95) SaveLoadData::SaveData("SaveTask95", c.saved95, true);
        Modules::LoadDataSave();
        EXPECT_EQ(TaskData::pageTask, c.expectedPage) << c.what;
        EXPECT_EQ(TaskData::listTask, c.expectedSlots) << c.what;
        EXPECT_FLOAT_EQ(TaskData::countVar[95], c.expected95) << c.what;
        // This counter is not saved by any case, so it must fall from 9 to 0 every time.
        EXPECT_FLOAT_EQ(TaskData::countVar[114], 0.0f) << c.what;
    }
}

namespace {

// No whole number the start-up load reads is outside what the save store keeps, and no position is unreadable.
void ExpectReadableRecord() {
    // Going through the table that describes the saved keys means a new row with one of these
    // formats is covered without a change here. The asserts leave only this function on failure,
    // not the test that calls it.
    for (const SavedKeys::Row& row : SavedKeys::Rows()) {
        SCOPED_TRACE(std::string(row.key));
        // The format tells which pointer type the row holds. A row whose format and field type
        // disagree makes std::get throw.
        switch (row.format) {
            case SavedKeys::Format::whole: ASSERT_GE(*std::get<int32_t*>(row.field), 0); break;
            case SavedKeys::Format::rounded: ASSERT_GE(*std::get<float*>(row.field), 0.0f); break;
            // The farthest position, 2147483.647, has no exact float. Floats of that size are 0.25
            // apart, and the nearest one is 2147483.75, hence this limit. A NaN fails the
            // comparison too.
            case SavedKeys::Format::position: ASSERT_LE(std::fabs(*std::get<float*>(row.field)), 2147483.75f); break;
            case SavedKeys::Format::counters: {
                const SavedKeys::Counters& counters = std::get<SavedKeys::Counters>(row.field);
                // If the smallest of the three is not negative, none of them is.
                ASSERT_GE(std::min({*counters.first, *counters.second, *counters.third}), 0);
                break;
            }
            default: break;
        }
    }
    // the task state stays within what the task system holds
    ASSERT_GE(TaskData::pageTask, 0);
    ASSERT_LE(TaskData::pageTask, TaskData::maxPage);
    for (int32_t slot : TaskData::listTask) ASSERT_TRUE(slot == 0 || slot == 1);
    ASSERT_GE(TaskData::newTaskDone, -1);
    ASSERT_LT(TaskData::newTaskDone, TaskData::kTaskCount);
    // Infinity would pass the test against zero, so finiteness is checked separately.
    for (int task : {95, 114}) ASSERT_TRUE(std::isfinite(TaskData::countVar[task]) && TaskData::countVar[task] >= 0);
    ASSERT_GE(Modules::indexLanguage, 0);
    // Valid indexes run from 0 to 10, the last being the one saved as VN.
    ASSERT_LT(Modules::indexLanguage, 11);
    ASSERT_TRUE(Modules::LoadOldDateTime("GetSkis").IsValid());
}

}

TEST_F(ModulesSaveTest, AnyContentOfTheStoreLoadsWithoutHarm) {
    // Every key of the table and a moment, with their check copies; values from the alphabet verify and reach
    // the readers of every format.
    std::vector<std::string> keys;
    for (const SavedKeys::Row& row : SavedKeys::Rows()) keys.emplace_back(row.key);
    for (const char* part : {"Year", "Month", "Day", "Hour", "Minute", "Second"}) keys.push_back(std::string("GetSkis") + part);
    // Each run tries different content. The seed is printed with any failure, and putting that
    // number here in place of the random one repeats the run.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Gives a number from 0 to n - 1, so it can index n entries directly. n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Digits, signs and separators more often than the rest, so that near-numbers are tried too.
    const std::string_view nearNumbers = "0123456789;-9";
    const std::string key = SaveLoadData::khoaBiMat;
    for (int round = 0; round < 200; ++round) {
        engine::SettingsStore fuzzed;
        SaveLoadData::SetStore(&fuzzed);
        // Each round has to write its guarded values under the same key, not under whatever key
        // the load of the previous round left.
        SaveLoadData::khoaBiMat = key;
        for (const std::string& name : keys) {
            std::string text;
            // One text in three may have up to 39 characters, the others up to 11. Empty texts and
            // numbers far too long for 32 bits both turn up this way.
            const int length = pick(3) == 0 ? pick(40) : pick(12);
            // Kind 0 builds near-numbers, kind 1 uses the save alphabet, which must have at least
            // 67 entries for this index, and kind 2 takes any byte, zero included.
            const int kind = pick(3);
            for (int i = 0; i < length; ++i) {
                if (kind == 0) text += nearNumbers[static_cast<size_t>(pick(static_cast<int>(nearNumbers.size())))];
                else if (kind == 1) text += SaveLoadData::kAlphabet[static_cast<size_t>(pick(67))];
                else text += static_cast<char>(pick(256));
            }
            // A key is left out, saved properly with its check copy, written without one, stored
            // as a plain integer that may be negative, or given a check copy with no value. Only
            // the proper save gets odd text past the check and into the readers of the guarded
            // formats.
            switch (pick(5)) {
                case 0: break;
                case 1: SaveLoadData::SaveData(name, text, true); break;
                case 2: fuzzed.SetString(name, text); break;
                case 3: fuzzed.SetInt(name, static_cast<int32_t>(random())); break;
                default: fuzzed.SetString(name + "mh", text); break;
            }
        }
        // With so few versions, a stored number can match or differ, so loads with and without the
        // purge are both tried.
        Modules::versionCode = pick(3);
        Modules::fbName = "Null";
        Modules::LoadDataSave();
        ExpectReadableRecord();
    }
    // The last round's store has been destroyed by now, so the pointer must return to the
    // fixture's store before anything uses it again. A failed assert in ExpectReadableRecord does
    // not skip this line.
    SaveLoadData::SetStore(&store);
}

TEST(ModulesSaveDataDir, AFirstStartLeavesAStoreThatTheSecondStartReadsBack) {
    // The C locale names no language, so the device language plays no part in this test.
    setenv("LC_ALL", "C", 1);
    TempFolder folder;
    // Opening the directory also sets Modules::deviceServices, and closing it sets the pointer
    // back to null. Loads and saves therefore belong between the two calls.
    ASSERT_NE(SaveLoadData::OpenDataDirectory(folder.path(), nullptr), nullptr);
    ASSERT_NE(Modules::deviceServices, nullptr);
    Modules::LoadDataSave();
    const std::string saveKey = SaveLoadData::khoaBiMat;
    Modules::totalCoin = 321;
    Modules::SaveCoin();
    SaveLoadData::CloseDataDirectory();
    EXPECT_EQ(Modules::deviceServices, nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(folder / "install-id"));

    {
        // The file is opened on its own here, after the directory was closed, to see what really
        // reached the disk. The block ends this second store before the directory is opened again.
        engine::SettingsStore written(folder / "settings.db", nullptr);
        for (const char* key : {"SaveOldDay", "SaveCheckInviteFB", "SaveCoin"}) {
            EXPECT_TRUE(written.HasKey(key)) << key;
            EXPECT_TRUE(written.HasKey(std::string(key) + "mh")) << key;
        }
        // The fallback of -1 keeps a missing version apart from a saved one.
        EXPECT_EQ(written.GetInt("SaveVersionCode", -1), Modules::versionCode);
    }

    // The record outlives the closing of the directory, so the coins are cleared to make sure that
    // 321 comes from the file.
    Modules::totalCoin = 0;
    SaveLoadData::OpenDataDirectory(folder.path(), nullptr);
    Modules::LoadDataSave();
    EXPECT_EQ(SaveLoadData::khoaBiMat, saveKey);
    EXPECT_EQ(Modules::totalCoin, 321);
    SaveLoadData::CloseDataDirectory();
}

TEST(ModulesSaveDataDir, ALostOrDamagedIdFileKeepsEverySavedValue) {
    setenv("LC_ALL", "C", 1);
    // A null damage means that the file is deleted. Otherwise its content is replaced by the given
    // text.
    const std::pair<const char*, const char*> damages[] = {{"deleted", nullptr}, {"32 bytes of garbage", "ZZZZ-this-is-not-an-install-id!!"}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        TempFolder folder;
        SaveLoadData::OpenDataDirectory(folder.path(), nullptr);
        Modules::LoadDataSave();
        const std::string saveKey = SaveLoadData::khoaBiMat;
        Modules::totalCoin = 321;
        Modules::SaveCoin();
        Modules::listHeroUnlock = {"001", "004"};
        Modules::SaveListHeroUnlock();
        SaveLoadData::CloseDataDirectory();
        // The temporary stream closes at the end of this statement, so the damaged file is
        // complete on disk before the directory is opened again.
        if (damage) std::ofstream(folder / "install-id", std::ios::binary | std::ios::trunc) << damage;
        else std::filesystem::remove(folder / "install-id");

        // The coins and the unlocked heroes are still in the record after closing. Without this
        // reset they would pass the checks below even if nothing could be read back.
        Modules::ResetAll();
        engine::Log log(nullptr);
        SaveLoadData::OpenDataDirectory(folder.path(), &log);
        Modules::LoadDataSave();
        // The same key has to come back although the id file is gone or unreadable, since the
        // values below were guarded under it.
        EXPECT_EQ(SaveLoadData::khoaBiMat, saveKey);
        EXPECT_EQ(Modules::totalCoin, 321);
        EXPECT_EQ(Modules::listHeroUnlock, (Modules::TextList{"001", "004"}));
        // The message about moving the file is expected only when there was a damaged file to
        // move. A deleted one must not produce it.
        EXPECT_EQ(log.Contains("moved it to"), damage != nullptr);
        // Closing comes before the log and the folder go out of scope at the end of the round, as
        // both were handed to the open directory.
        SaveLoadData::CloseDataDirectory();
    }
}
