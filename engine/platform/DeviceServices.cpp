// Device services on a desktop: the install id in a small file, the locale's language, the local clock.
#include "engine/platform/DeviceServices.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Provides a lasting install id, the system language, the local time, a data folder, and requests
// to open an address or quit. The constructor settles the id once: it is read from the file, or
// made and written there. A failed write is only logged, and the id in memory serves for the rest
// of the run. The log, the clock and the quit handler are each optional and tested before use.
constexpr size_t kIdDigits = 32;

// Exactly 32 lower-case hex digits pass; upper case or a trailing blank does not.
bool IsInstallId(const std::string& text) {
    return text.size() == kIdDigits && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

// Written beside the final name, synced, then renamed over it: a crash leaves the old file or the new one.
bool WriteFileDurably(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    // Truncating clears what an interrupted attempt may have left. Only the owner can read or
    // write the new file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as a failure. The sync must come before the rename, or a crash could
    // leave the final name on incomplete data.
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    std::error_code failed;
    if (written) std::filesystem::rename(temporary, file, failed);
    if (!written || failed) {
        std::filesystem::remove(temporary, failed);
        return false;
    }
    // Syncing the folder makes the rename itself last. The file is already in place, so a failure
    // here does not change the result.
    const int dir = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string FirstLocaleSetting() {
    // The order the C library itself uses for message texts.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

bool LocalDateTime::IsValid() const {
    // Ranges are checked before the casts because chrono's month and day hold only small unsigned
    // values. The calendar test then refuses dates such as 31 April.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

// Counts seconds from the start of 1970, taking the fields as they stand with no time zone
// applied. 1970-01-02 01:00:05 gives 86400 + 3600 + 5 = 90005. The date must be valid.
int64_t LocalDateTime::ToSeconds() const {
    using namespace std::chrono;
    const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day)));
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

DeviceServices::DeviceServices(const std::filesystem::path& idFile, Log* log) : log_(log) {
    LoadOrMakeInstallId(idFile);
}

void DeviceServices::LoadOrMakeInstallId(const std::filesystem::path& idFile) {
    // With no file to use, the id is new in each run and nothing is written.
    if (idFile.empty()) {
        installId_ = MakeInstallId();
        return;
    }
    std::error_code failed;
    if (std::filesystem::exists(idFile, failed)) {
        std::ifstream in(idFile);
        std::string text;
        std::getline(in, text);
        if (IsInstallId(text)) {
            installId_ = text;
            return;
        }
        // Kept, not deleted, in case someone wants to see what was there.
        std::filesystem::path aside = idFile;
        aside += ".unreadable";
        // The move frees the name for the new id and replaces any file set aside earlier.
        std::filesystem::rename(idFile, aside, failed);
        if (log_) log_->Info("device: the install id file is not readable; moved it aside and made a new id");
    }
    installId_ = MakeInstallId();
    // An error here needs no check of its own: without the folder the write below fails and is
    // logged.
    if (idFile.has_parent_path()) std::filesystem::create_directories(idFile.parent_path(), failed);
    if (!WriteFileDurably(idFile, installId_ + "\n") && log_)
        log_->Info("device: cannot write the install id to " + idFile.string() + "; it lasts until the program ends");
}

std::string DeviceServices::MakeInstallId() {
    // Each byte becomes two digits, so 16 bytes make the 32 that IsInstallId asks for.
    std::array<unsigned char, kIdDigits / 2> bytes{};
    size_t filled = 0;
    // getrandom may deliver less than asked, so the loop goes on from where it stopped; an error
    // ends it.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    if (filled < bytes.size()) {
        std::random_device device;
        // The fallback fills the whole array again, including bytes already received.
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xa7 becomes "a7".
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

std::string DeviceServices::SystemLanguage() const {
    return LanguageNameOfLocale(FirstLocaleSetting());
}

std::string DeviceServices::LanguageNameOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"}, {"ru", "Russian"}, {"fr", "French"},   {"de", "German"},
        {"es", "Spanish"}, {"pt", "Portuguese"}, {"ar", "Arabic"}, {"ja", "Japanese"},
        {"ko", "Korean"},  {"zh", "Chinese"}, {"vi", "Vietnamese"},
    };
    // Keeps what stands before the first separator: "pt_BR.UTF-8" gives "pt". With no separator
    // the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower;
    for (unsigned char c : code) lower += static_cast<char>(std::tolower(c));
    // The code must match in full, so "eng" is not taken for "en" and comes out as "Unknown".
    for (const auto& [prefix, name] : kNames)
        if (lower == prefix) return std::string(name);
    return "Unknown";
}

LocalDateTime DeviceServices::Now() const {
    // A clock set in clock_ replaces the system's.
    return clock_ ? clock_() : SystemNow();
}

LocalDateTime DeviceServices::SystemNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // This form fills the caller's own struct instead of a shared one. Its years count from 1900
    // and its months from 0, hence the additions below.
    localtime_r(&now, &parts);
    // A leap second reads as the last ordinary second.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     std::min(parts.tm_sec, 59)};
}

void DeviceServices::OpenURL(const std::string& address) {
    // The address is recorded and logged; no other program is started.
    opened_.push_back(address);
    if (log_) log_->Info("device: open address " + address);
}

void DeviceServices::Quit() {
    // Set before the handler runs, so the handler already sees the request.
    quitAsked_ = true;
    if (log_) log_->Info("device: quit");
    if (quit_) quit_();
}

std::filesystem::path DeviceServices::DefaultDataDirectory(std::string_view gameFolder) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The standard says a relative value is to be ignored.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / gameFolder;
    // Without a usable XDG_DATA_HOME, a home of /home/user gives /home/user/.local/share and the
    // game's folder; with no home either, the working folder is used. Nothing is created here.
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / gameFolder;
    return std::filesystem::current_path() / gameFolder;
}

}  // namespace engine
