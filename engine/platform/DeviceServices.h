// Device services: the install id, the device language, the local date and time, opening an address, quitting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class SettingsStore;

// A moment on the device's local clock.
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Whether the six parts name a real moment (month 1 to 12, a day that month has, and so on).
    bool IsValid() const;
    // Seconds of a valid moment since 1970-01-01 00:00 on the same local clock, for comparing moments.
    int64_t ToSeconds() const;
    // The moment that many seconds after 1970-01-01 00:00 on the same clock.
    static LocalDateTime FromSeconds(int64_t seconds);
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// A second copy of the install id, under a key of a settings store, that brings back a lost or damaged id file.
struct InstallIdCopy {
    SettingsStore* store = nullptr;
    std::string key;
};

class DeviceServices {
public:
    using Clock = std::function<LocalDateTime()>;

    // Reads the install id kept in idFile; a missing or damaged file is written again from the copy, and only when
    // both are missing is a new id made. Starts at the same moment agree on one id: the file is only ever created,
    // never replaced. An empty path keeps the id in memory.
    DeviceServices(const std::filesystem::path& idFile, Log* log, InstallIdCopy copy = {});

    // 32 lower-case hex digits of a random 128-bit number, the same on every start of this installation.
    const std::string& DeviceUniqueIdentifier() const { return installId_; }

    // The device language by its English name ("English", "French", ...), or "Unknown".
    std::string SystemLanguage() const;
    // The language of a locale name such as "en_US.UTF-8".
    static std::string LanguageNameOfLocale(std::string_view locale);

    LocalDateTime Now() const;
    // Tests fix the clock; an empty clock returns to the system's.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    static LocalDateTime SystemNow();

    // No browser is started: the address is recorded and logged.
    void OpenURL(const std::string& address);
    const std::vector<std::string>& openedAddresses() const { return opened_; }

    // Asks the program to end (the engine's quit, once the handler is set).
    void Quit();
    void SetQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }
    bool quitAsked() const { return quitAsked_; }

    // The folder a game keeps its data in: $XDG_DATA_HOME or ~/.local/share, plus the game's folder; without
    // either, the working folder, and without that a folder of this user's under the temporary folder, said on
    // the log (on the standard error when there is none). Never throws.
    static std::filesystem::path DefaultDataDirectory(std::string_view gameFolder, Log* log = nullptr);
    static std::string MakeInstallId();

private:
    void LoadOrMakeInstallId(const std::filesystem::path& idFile);
    // The copy's id, or "" when there is none or it is no id.
    std::string KeptCopy() const;
    void KeepCopy();
    void SetIdFileAside(const std::filesystem::path& idFile);
    void Note(const std::string& line) const;

    std::string installId_;
    Clock clock_;
    std::vector<std::string> opened_;
    std::function<void()> quit_;
    bool quitAsked_ = false;
    Log* log_;
    InstallIdCopy copy_;
};

}  // namespace engine
