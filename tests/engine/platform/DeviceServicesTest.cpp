// Device services: the install id kept in its own file, the locale's language, the clock and the address log.
#include "engine/platform/DeviceServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

using engine::DeviceServices;
using engine::LocalDateTime;

// Checks DeviceServices by building objects straight over a temporary id file or an empty path.
// The id tests build a new object for each read, so a matching id can only have come back through
// the file. The language and data folder tests steer the answers through environment variables,
// which each sets before asking. The clock and quit tests hand in lambdas, and the address test
// reads back both the object's own list and the log.
TEST(DeviceServices, TheInstallIdIsMadeOnceAndKeptInItsFile) {
    TempFolder folder;
    // The data folder does not exist yet, so making the id has to create it as well.
    const auto file = folder / "data" / "install-id";
    const std::string first = DeviceServices(file, nullptr).DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(DeviceServices(file, nullptr).DeviceUniqueIdentifier(), first);
    EXPECT_NE(DeviceServices(folder / "other-id", nullptr).DeviceUniqueIdentifier(), first);
    // No half-way file under the .new name may stay beside the finished id.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "install-id.new"));
}

TEST(DeviceServices, AnUnreadableIdFileIsSetAsideAndANewIdMade) {
    TempFolder folder;
    const auto file = folder / "install-id";
    // The text is not 32 hexadecimal digits, so it cannot be taken as an id.
    std::ofstream(file) << "not an id\n";
    engine::Log log(nullptr);
    const std::string id = DeviceServices(file, &log).DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(std::filesystem::exists(folder / "install-id.unreadable"));
    EXPECT_EQ(log.lines().size(), 1u);
    // A second object reads the same id, which shows that the new one was written under the
    // original name after the old file moved away.
    EXPECT_EQ(DeviceServices(file, nullptr).DeviceUniqueIdentifier(), id);
}

TEST(DeviceServices, NamesTheLanguageOfALocale) {
    // The language code counts in either case and ends at a country, encoding or modifier, so
    // RU_ru gives Russian. A full word such as english is no code and gives Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"}, {"fr_FR", "French"},     {"de", "German"},          {"pt_BR.utf8", "Portuguese"},
        {"zh_CN.UTF-8", "Chinese"}, {"vi_VN", "Vietnamese"}, {"RU_ru", "Russian"},      {"ja_JP@euro", "Japanese"},
        {"C", "Unknown"},           {"POSIX", "Unknown"},    {"", "Unknown"},           {"english", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(DeviceServices::LanguageNameOfLocale(locale), name) << locale;
}

TEST(DeviceServices, TheLanguageComesFromTheFirstLocaleSettingThatIsSet) {
    DeviceServices device({}, nullptr);
    // An empty LC_ALL counts as unset, so the Korean LC_MESSAGES answers ahead of LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "Korean");
    // The same object now answers Spanish, so the language is not kept from the first call.
    setenv("LC_ALL", "es_ES", 1);
    EXPECT_EQ(device.SystemLanguage(), "Spanish");
}

TEST(DeviceServices, TestsCanFixTheClock) {
    DeviceServices device({}, nullptr);
    const LocalDateTime fixed{2026, 12, 17, 23, 59, 58};
    device.SetClock([&] { return fixed; });
    EXPECT_EQ(device.Now(), fixed);
    // An empty function brings back the real clock, whose reading changes, so only its validity
    // can be checked.
    device.SetClock({});
    EXPECT_TRUE(device.Now().IsValid());
}

TEST(DeviceServices, TellsRealMomentsFromImpossibleOnes) {
    // 2024 is a leap year and 2023 is not, so the same 29 February is valid once and invalid once.
    const std::pair<LocalDateTime, bool> cases[] = {
        {{2024, 2, 29, 12, 0, 0}, true},  {{2023, 2, 29, 12, 0, 0}, false}, {{2026, 13, 1, 0, 0, 0}, false},
        {{2026, 0, 1, 0, 0, 0}, false},   {{2026, 4, 31, 0, 0, 0}, false},  {{2026, 1, 1, 24, 0, 0}, false},
        {{2026, 1, 1, 0, 60, 0}, false},  {{2026, 1, 1, 0, 0, -1}, false},  {{-5, 1, 1, 0, 0, 0}, false},
        {{2026, 12, 31, 23, 59, 59}, true},
    };
    for (const auto& [moment, valid] : cases)
        EXPECT_EQ(moment.IsValid(), valid) << moment.year << "-" << moment.month << "-" << moment.day << " "
                                           << moment.hour << ":" << moment.minute << ":" << moment.second;
    // One whole day of 86400 seconds plus one second gives 86401, counted from the start of 1970.
    EXPECT_EQ((LocalDateTime{1970, 1, 2, 0, 0, 1}).ToSeconds(), 86401);
}

TEST(DeviceServices, OpeningAnAddressIsRecordedAndLoggedAndQuitReachesItsHandler) {
    engine::Log log(nullptr);
    DeviceServices device({}, &log);
    device.OpenURL("https://example.org/privacy");
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(log.Contains("https://example.org/privacy"));

    int quits = 0;
    device.SetQuitHandler([&] { ++quits; });
    device.Quit();
    EXPECT_TRUE(device.quitAsked());
    EXPECT_EQ(quits, 1);
}

TEST(DeviceServices, TheDataFolderFollowsTheUsersDataHome) {
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/srv/data/game"));
    // A relative data home is not to be used.
    setenv("XDG_DATA_HOME", "relative", 1);
    // With the relative path refused, the folder is built from HOME, just as when the variable is
    // not set at all.
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/home/player/.local/share/game"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/home/player/.local/share/game"));
}
