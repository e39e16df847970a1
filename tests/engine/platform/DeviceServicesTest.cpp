// Device services: the install id kept in its own file, the locale's language, the clock and the address log.
#include "engine/platform/DeviceServices.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/platform/WithoutWriteAccess.h"

using engine::DeviceServices;
using engine::LocalDateTime;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The install id files set aside in a folder, by name.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("install-id.unreadable-")) found.push_back(entry.path());
    // A directory iterator gives entries in no fixed order, so sorting makes the result
    // repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// The id file beside a store that keeps the second copy, as the game opens them.
struct IdWithCopy {
    // The store stays open across calls of Start, so the copy it holds outlives damage done to the
    // file between two starts.
    explicit IdWithCopy(const TempFolder& folder) : file(folder / "install-id"), store(folder / "settings.db", nullptr) {}
    // Each call builds new device services on the same file and store and drops them at once,
    // which stands for one launch of the game. The id is returned by value, so it outlives them.
    std::string Start(engine::Log* log = nullptr) {
        return DeviceServices(file, log, {&store, "InstallId"}).DeviceUniqueIdentifier();
    }
    std::filesystem::path file;
    engine::SettingsStore store;
};

}

TEST(DeviceServices, TheInstallIdIsMadeOnceAndKeptInItsFile) {
    TempFolder folder;
    const auto file = folder / "data" / "install-id";
    // The "data" folder does not exist yet, so making the id has to create it too.
    const std::string first = DeviceServices(file, nullptr).DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(DeviceServices(file, nullptr).DeviceUniqueIdentifier(), first);
    // Another file gives another id: the id belongs to the file and is not worked out from the
    // machine.
    EXPECT_NE(DeviceServices(folder / "other-id", nullptr).DeviceUniqueIdentifier(), first);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "install-id.new"));
}

TEST(DeviceServices, AnUnreadableIdFileWithNoCopyIsSetAsideAndANewIdMade) {
    TempFolder folder;
    const auto file = folder / "install-id";
    std::ofstream(file) << "not an id\n";
    engine::Log log(nullptr);
    // No store is passed, so there is no copy to restore from and a new id is the only way on.
    const std::string id = DeviceServices(file, &log).DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    const std::vector<std::filesystem::path> aside = SetAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), "not an id\n");
    EXPECT_TRUE(log.Contains("moved it to " + aside[0].string()));
    EXPECT_TRUE(log.Contains("made a new install id"));
    // A second start finds the same id, which shows that the new one was written and not just
    // returned.
    EXPECT_EQ(DeviceServices(file, nullptr).DeviceUniqueIdentifier(), id);
}

TEST(DeviceServices, ALostOrDamagedIdFileIsWrittenAgainFromTheStoresCopy) {
    struct Case {
        const char* name;
        const char* damage;  // null: the file is deleted
    };
    // Each damage gets past a simpler check. The garbage has the right length of 32 but the wrong
    // characters; the short id has only hex digits, but 31 of them. The empty file still exists,
    // so unlike the deleted one it is moved aside.
    const Case cases[] = {
        {"deleted", nullptr},
        {"32 bytes of garbage", "ZZZZ-this-is-not-an-install-id!!"},
        {"an id cut short", "3f9a0c77e1d24b8a9e0f3c2b1a0d9e8\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        IdWithCopy start(folder);
        // The first start makes the id and puts it in both places, so the damage below leaves the
        // store's copy intact.
        const std::string id = start.Start();
        EXPECT_EQ(start.store.GetString("InstallId"), id);
        if (c.damage) std::ofstream(start.file, std::ios::binary | std::ios::trunc) << c.damage;
        else std::filesystem::remove(start.file);

        engine::Log log(nullptr);
        EXPECT_EQ(start.Start(&log), id);
        // The file holds the id and a newline, while the store's copy has no newline.
        EXPECT_EQ(ReadAll(start.file), id + "\n");
        EXPECT_TRUE(log.Contains("wrote the install id file again"));
        // The moved-aside line is there only when something was moved, and names where it went.
        const std::vector<std::filesystem::path> aside = SetAside(folder.path());
        // Nothing can be moved when the file was deleted, so that case expects no file set aside.
        ASSERT_EQ(aside.size(), c.damage ? 1u : 0u);
        EXPECT_EQ(log.Contains("moved it to"), c.damage != nullptr);
        if (c.damage) {
            EXPECT_EQ(ReadAll(aside[0]), c.damage);
            EXPECT_TRUE(log.Contains(aside[0].string()));
        }
    }
}

TEST(DeviceServices, TwoDamagedIdFilesKeepBothSetAsideCopies) {
    TempFolder folder;
    IdWithCopy start(folder);
    const std::string id = start.Start();
    // Each start writes a good file again before the next damage, so two separate damaged files
    // are set aside. The second must get a name of its own, or it would replace the first.
    for (const char* damage : {"first damage\n", "second damage\n"}) {
        std::ofstream(start.file, std::ios::trunc) << damage;
        EXPECT_EQ(start.Start(), id);
    }
    const std::vector<std::filesystem::path> aside = SetAside(folder.path());
    ASSERT_EQ(aside.size(), 2u);
    // The order of the names need not be the order of the damage, so the contents are sorted
    // before they are compared.
    std::vector<std::string> contents{ReadAll(aside[0]), ReadAll(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage\n", "second damage\n"}));
}

TEST(DeviceServices, AReadableIdFileDecidesAndTheStoresCopyFollowsIt) {
    TempFolder folder;
    IdWithCopy start(folder);
    const std::string id = start.Start();
    // Now the file and the copy disagree. The file wins, and the next start overwrites the copy
    // with its id.
    start.store.SetString("InstallId", "00000000000000000000000000000000");
    EXPECT_EQ(start.Start(), id);
    EXPECT_EQ(start.store.GetString("InstallId"), id);
}

TEST(DeviceServices, ADamagedIdFileThatCannotBeMovedIsLeftAndNotSaidToBeMoved) {
    TempFolder folder;
    const auto file = folder / "install-id";
    std::ofstream(file) << "not an id\n";
    // Made by the class itself, so the copy has the form of a real id and can be accepted in place
    // of the damaged file.
    const std::string kept = DeviceServices::MakeInstallId();
    const bool passed = RunWithoutWriteAccess(folder.path(), {folder.path()}, [&] {
        // This store is given no path, so it does not depend on the folder that cannot be written.
        engine::SettingsStore store;
        store.SetString("InstallId", kept);
        engine::Log log(nullptr);
        const std::string id = DeviceServices(file, &log, {&store, "InstallId"}).DeviceUniqueIdentifier();
        // The copy still supplies the id when the file can be neither moved nor rewritten. The log
        // has to report both failures and must not claim a move that did not happen.
        return id == kept && !log.Contains("moved it") && log.Contains("cannot be moved aside") &&
               log.Contains("cannot write the install id");
    });
    EXPECT_TRUE(passed);
    EXPECT_EQ(ReadAll(file), "not an id\n");
    EXPECT_TRUE(SetAside(folder.path()).empty());
}

TEST(DeviceServices, NamesTheLanguageOfALocale) {
    // The language is the part before "_", "." or "@", in either case: "RU_ru" is Russian and
    // "ja_JP@euro" Japanese. "C" and "POSIX" name no language, and a full word such as "english"
    // is not a code.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"}, {"fr_FR", "French"},     {"de", "German"},          {"pt_BR.utf8", "Portuguese"},
        {"zh_CN.UTF-8", "Chinese"}, {"vi_VN", "Vietnamese"}, {"RU_ru", "Russian"},      {"ja_JP@euro", "Japanese"},
        {"C", "Unknown"},           {"POSIX", "Unknown"},    {"", "Unknown"},           {"english", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(DeviceServices::LanguageNameOfLocale(locale), name) << locale;
}

TEST(DeviceServices, TheLanguageComesFromTheFirstLocaleSettingThatIsSet) {
    DeviceServices device({}, nullptr);
    // A variable that is set but empty counts as not set, so LC_MESSAGES decides here, ahead of
    // LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "Korean");
    // Changed after the device was built, so the environment must be read on each call and not
    // kept from the constructor.
    setenv("LC_ALL", "es_ES", 1);
    EXPECT_EQ(device.SystemLanguage(), "Spanish");
}

TEST(DeviceServices, TestsCanFixTheClock) {
    DeviceServices device({}, nullptr);
    const LocalDateTime fixed{2026, 12, 17, 23, 59, 58};
    device.SetClock([&] { return fixed; });
    EXPECT_EQ(device.Now(), fixed);
    // An empty function takes the fixed clock away; Now must then still give a real moment instead
    // of calling nothing.
    device.SetClock({});
    EXPECT_TRUE(device.Now().IsValid());
}

TEST(DeviceServices, TellsRealMomentsFromImpossibleOnes) {
    // The pairs sit on the edges: 29 February exists in 2024 but not in 2023, April has 30 days,
    // and hour 24 and minute 60 are each one past the last.
    const std::pair<LocalDateTime, bool> cases[] = {
        {{2024, 2, 29, 12, 0, 0}, true},  {{2023, 2, 29, 12, 0, 0}, false}, {{2026, 13, 1, 0, 0, 0}, false},
        {{2026, 0, 1, 0, 0, 0}, false},   {{2026, 4, 31, 0, 0, 0}, false},  {{2026, 1, 1, 24, 0, 0}, false},
        {{2026, 1, 1, 0, 60, 0}, false},  {{2026, 1, 1, 0, 0, -1}, false},  {{-5, 1, 1, 0, 0, 0}, false},
        {{2026, 12, 31, 23, 59, 59}, true},
    };
    for (const auto& [moment, valid] : cases)
        EXPECT_EQ(moment.IsValid(), valid) << moment.year << "-" << moment.month << "-" << moment.day << " "
                                           << moment.hour << ":" << moment.minute << ":" << moment.second;
    // One whole day of 86400 seconds and one second after the start of 1970.
    EXPECT_EQ((LocalDateTime{1970, 1, 2, 0, 0, 1}).ToSeconds(), 86401);
}

TEST(DeviceServices, OpeningAnAddressIsRecordedAndLoggedAndQuitReachesItsHandler) {
    engine::Log log(nullptr);
    DeviceServices device({}, &log);
    device.OpenURL("https://example.org/privacy");
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(log.Contains("https://example.org/privacy"));

    int quits = 0;
    // The count is checked straight after Quit, so the handler has to run inside the call and not
    // on a later frame.
    device.SetQuitHandler([&] { ++quits; });
    device.Quit();
    EXPECT_TRUE(device.quitAsked());
    EXPECT_EQ(quits, 1);
}

TEST(DeviceServices, TheDataFolderFollowsTheUsersDataHome) {
    // Both variables are set, so this shows that the data home goes before the home folder.
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/srv/data/game"));
    // A relative data home is not to be used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/home/player/.local/share/game"));
    // With the data home unset the result is the same as with a relative one: .local/share under
    // the home folder.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DeviceServices::DefaultDataDirectory("game"), std::filesystem::path("/home/player/.local/share/game"));
}

TEST(DeviceServices, WithoutAHomeOrAWorkingFolderTheDataFolderIsUnderTheTemporaryFolderAndSaidSo) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // Taken before the working folder is removed, since asking for it afterwards would throw.
    const std::filesystem::path before = std::filesystem::current_path();
    TempFolder folder;
    const auto gone = folder / "gone";
    std::filesystem::create_directories(gone);
    // The process has to enter the folder before it is deleted; that leaves it with a working
    // folder that no longer exists.
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    std::filesystem::remove(gone);
    engine::Log log(nullptr);
    std::filesystem::path chosen;
    EXPECT_NO_THROW(chosen = DeviceServices::DefaultDataDirectory("game", &log));
    // The log is optional, so the same fallback must also work without one.
    EXPECT_NO_THROW(DeviceServices::DefaultDataDirectory("game"));
    // Goes back before the remaining checks, so that a failure there cannot leave later tests in a
    // deleted folder.
    ASSERT_EQ(::chdir(before.c_str()), 0);
    EXPECT_EQ(chosen.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(chosen.filename().string().starts_with("game-")) << chosen;
    EXPECT_TRUE(log.Contains(chosen.string()));
}
