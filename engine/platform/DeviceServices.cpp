// Device services on a desktop: the install id in a small file, the locale's language, the local clock.
#include "engine/platform/DeviceServices.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileAside.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

namespace {

constexpr size_t kIdDigits = 32;

// Upper-case digits are refused, matching what MakeInstallId writes. The unsigned char parameter
// matters: std::isdigit is undefined for negative values.
bool IsInstallId(const std::string& text) {
    return text.size() == kIdDigits && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

enum class IdFile { missing, valid, damaged };

// What the id file holds; text receives its first line. Only a file that is not there is missing: one that cannot
// be opened for another reason is damaged, and one that appears while this looks is read, not taken for damaged.
IdFile ReadIdFile(const std::filesystem::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? IdFile::missing : IdFile::damaged;
    // Room for the 32 digits, the newline and one byte more, so a first line that is too long
    // shows up as 33 or 34 characters and fails the check instead of being cut to a valid id.
    char start[kIdDigits + 2];
    const ssize_t got = ::read(fd, start, sizeof start);
    ::close(fd);
    // A failed read gives an empty text, which ends up as damaged.
    text.assign(start, got > 0 ? static_cast<size_t>(got) : 0);
    // Without a newline, find returns npos; the min turns that into an erase at the end, which
    // removes nothing, where npos itself would throw.
    text.erase(std::min(text.find('\n'), text.size()));
    return IsInstallId(text) ? IdFile::valid : IdFile::damaged;
}

// A short write counts as a failure and is not continued; the content here is one line of 33
// bytes. The sync comes before the file gets its final name, so that name does not appear ahead of
// its data.
bool WriteAllSynced(int fd, const std::string& content) {
    return ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) && ::fsync(fd) == 0;
}

// A new name is an entry of its folder, so the folder needs its own sync for the name to outlast a
// power loss. This is best effort: a failure here does not undo the created file.
void SyncFolderOf(const std::filesystem::path& file) {
    const int dir = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Taken means the name already existed, which the caller settles by reading that file; failed
// covers every other reason.
enum class Placed { created, taken, failed };

// Where hard links are not to be had: created in place, exclusively; a write that fails takes its file away again.
Placed CreateExclusive(const std::filesystem::path& file, const std::string& content) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? Placed::taken : Placed::failed;
    const bool written = WriteAllSynced(fd, content);
    ::close(fd);
    // Removing the partial file matters because a later start would find it and take it for a
    // damaged id.
    if (!written) ::unlink(file.c_str());
    return written ? Placed::created : Placed::failed;
}

// Creates file with content unless it exists already. The content is written and synced under a name of this
// process's own, then linked into place: another start sees no file or the whole of it, and no file is replaced.
Placed CreateFileOnce(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::path temporary = file;
    // The process number separates starts that run together; the random tail keeps a file left by
    // an earlier process with the same number from blocking the exclusive open below.
    temporary += ".new-" + std::to_string(::getpid()) + "-" + DeviceServices::MakeInstallId().substr(0, 8);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Placed::failed;
    const bool written = WriteAllSynced(fd, content);
    ::close(fd);
    Placed placed = Placed::failed;
    // link fails with EEXIST when the name exists, where a rename would replace the file. The
    // branches below read errno from this call, so no other call may come between them. The
    // temporary name is removed whatever the outcome; after a successful link the content lives on
    // under the final name.
    if (written && ::link(temporary.c_str(), file.c_str()) == 0) placed = Placed::created;
    else if (written && errno == EEXIST) placed = Placed::taken;
    else if (written && (errno == EPERM || errno == ENOTSUP)) placed = CreateExclusive(file, content);
    ::unlink(temporary.c_str());
    if (placed == Placed::created) SyncFolderOf(file);
    return placed;
}

std::string FirstLocaleSetting() {
    // The order the C library itself uses for message texts.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as not set, so the next one is tried.
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

bool LocalDateTime::IsValid() const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    // The ranges are checked before the chrono types are built, because those store month and day
    // in a small unsigned type and a large value would not survive the conversion. What is left
    // for ok() is the length of the month: 2023-02-29 fails, 2024-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

// Every day counts as 86400 seconds, with no time zone or clock change taken into account:
// 1970-01-02 00:00:01 gives 86401. The parts must pass IsValid first.
int64_t LocalDateTime::ToSeconds() const {
    using namespace std::chrono;
    const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day)));
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t seconds) {
    using namespace std::chrono;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division rounds toward zero, so moments before 1970 leave a negative rest. For -1 the days
    // are 0 and the rest -1; this makes them -1 and 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const year_month_day date{sys_days(std::chrono::days(days))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

DeviceServices::DeviceServices(const std::filesystem::path& idFile, Log* log, InstallIdCopy copy)
    : log_(log), copy_(std::move(copy)) {
    LoadOrMakeInstallId(idFile);
}

// Settles the id in order of trust: a valid file, then the copy in the settings store, then a new
// random id. A new file is created without replacing one, so when another start gets there first
// its id is adopted here. The copy is brought in line at the end, after the id is final.
void DeviceServices::LoadOrMakeInstallId(const std::filesystem::path& idFile) {
    // With no file to keep, the settings store is neither asked nor written.
    if (idFile.empty()) {
        installId_ = MakeInstallId();
        return;
    }
    std::string text;
    const IdFile found = ReadIdFile(idFile, text);
    if (found == IdFile::valid) {
        installId_ = text;
        // The file wins over a copy that differs.
        KeepCopy();
        return;
    }
    // Has to happen before the file is created again, since creation does not replace an existing
    // name. If the move fails, the damaged file stays, creation reports taken, the second read is
    // not valid, and the note about not being able to write is logged.
    if (found == IdFile::damaged) SetIdFileAside(idFile);
    const std::string kept = KeptCopy();
    installId_ = kept.empty() ? MakeInstallId() : kept;
    std::error_code ignored;
    // An error is ignored here because creating the file then fails too and is reported below.
    if (idFile.has_parent_path()) std::filesystem::create_directories(idFile.parent_path(), ignored);
    const Placed placed = CreateFileOnce(idFile, installId_ + "\n");
    if (placed == Placed::taken && ReadIdFile(idFile, text) == IdFile::valid) {
        // Another start wrote its id first: both use that one.
        installId_ = text;
    } else if (placed != Placed::created) {
        Note("device: cannot write the install id to " + idFile.string() +
             (copy_.store ? "; the settings store keeps it" : "; it lasts until the program ends"));
    } else if (!kept.empty()) {
        Note("device: wrote the install id file again from the settings store");
    } else if (found == IdFile::damaged) {
        Note("device: made a new install id; values saved under the old one read as missing");
    }
    KeepCopy();
}

std::string DeviceServices::KeptCopy() const {
    if (!copy_.store) return "";
    std::string text = copy_.store->GetString(copy_.key);
    // The stored text passes the same check as the file, so a damaged copy leads to a new id
    // instead of being written into the file.
    return IsInstallId(text) ? text : "";
}

void DeviceServices::KeepCopy() {
    // Compares first, so an ordinary start with a matching copy does not touch the store.
    if (copy_.store && copy_.store->GetString(copy_.key) != installId_) copy_.store->SetString(copy_.key, installId_);
}

void DeviceServices::SetIdFileAside(const std::filesystem::path& idFile) {
    // Kept, not deleted, in case someone wants to see what was there.
    const std::filesystem::path aside = FileAside::Move(idFile, "unreadable");
    if (aside.empty())
        Note("device: the install id file " + idFile.string() + " is not readable and cannot be moved aside");
    else
        Note("device: the install id file is not readable; moved it to " + aside.string());
}

void DeviceServices::Note(const std::string& line) const {
    if (log_) log_->Info(line);
}

std::string DeviceServices::MakeInstallId() {
    std::array<unsigned char, kIdDigits / 2> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may return fewer bytes than asked for, hence the loop and the offset.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    // After an error every byte is drawn again from the other source, including those already
    // filled.
    if (filled < bytes.size()) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 becomes "a7", so 16 bytes give the 32 digits that
        // IsInstallId expects.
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
    // Cuts at the first separator: "pt_BR.UTF-8" leaves "pt", which gives Portuguese. A name
    // without separators is taken whole, so "C" becomes "c", matches no entry and gives "Unknown",
    // as does an empty name.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower;
    for (unsigned char c : code) lower += static_cast<char>(std::tolower(c));
    for (const auto& [prefix, name] : kNames)
        if (lower == prefix) return std::string(name);
    return "Unknown";
}

LocalDateTime DeviceServices::Now() const {
    return clock_ ? clock_() : SystemNow();
}

LocalDateTime DeviceServices::SystemNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // localtime_r fills the caller's own struct instead of a shared static one. It counts years
    // from 1900 and months from 0, hence the additions below.
    localtime_r(&now, &parts);
    // A leap second reads as the last ordinary second.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     std::min(parts.tm_sec, 59)};
}

void DeviceServices::OpenURL(const std::string& address) {
    opened_.push_back(address);
    if (log_) log_->Info("device: open address " + address);
}

void DeviceServices::Quit() {
    // Set before the handler runs, so code called from it already sees the request. With no
    // handler, the flag is the lasting sign of it.
    quitAsked_ = true;
    if (log_) log_->Info("device: quit");
    if (quit_) quit_();
}

std::filesystem::path DeviceServices::DefaultDataDirectory(std::string_view gameFolder, Log* log) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The standard says a relative value is to be ignored.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / gameFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / gameFolder;
    // The error-code forms of the calls are used from here on, because the plain ones throw when a
    // folder is gone.
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    if (!failed) return here / gameFolder;
    // No home and no working folder (it was deleted): a folder of this user's under the temporary folder.
    std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
    if (failed) temporary = "/tmp";
    // The user number keeps accounts that share one temporary folder in folders of different
    // names.
    const std::filesystem::path folder = temporary / (std::string(gameFolder) + "-" + std::to_string(::getuid()));
    const std::string line = "device: no home folder and no working folder; the data folder is " + folder.string();
    if (log)
        log->Info(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
    return folder;
}

}  // namespace engine
