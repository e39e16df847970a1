// The save store: values in the settings store, each guarded value beside an enciphered check copy.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DeviceServices;
class Log;
class SettingsStore;
}

// Static only, like the global record. A guarded value counts only while its check copy deciphers to it.
class SaveLoadData {
public:
    SaveLoadData() = delete;

    // The cipher alphabet in the game's own order. Saved check copies depend on it: never change it.
    // The cipher reads texts byte by byte, so each byte of a non-Latin character is one character outside it.
    static constexpr std::string_view kAlphabet = "QO45ghpK.;sv2fi,uANP8bc0oxDrR/UdZnGEtXLJMHaCFwWT-BY9lmVyqkIj37z1eS6";
    static constexpr size_t kAlphabetSize = 67;
    static_assert(kAlphabet.size() == kAlphabetSize);
    // The same alphabet as one-character strings; a character's index is its position.
    static const std::array<std::string_view, kAlphabetSize> banKyTu;

    // The save key used before the device's own is known; a setting of the build, overridable by the
    // environment variable below (six alphabet characters, otherwise ignored).
    static constexpr std::string_view kBuiltInSaveKey = "Ln7;Qe";
    static constexpr const char* kSaveKeySetting = "RUNNER_SAVE_KEY";
    static std::string BuiltInSaveKey();

    // The cipher key of every check copy.
    static inline std::string khoaBiMat = BuiltInSaveKey();
    // The save key becomes the first five characters of the device id; an id too short for that, or one with
    // no alphabet character in them, keeps the built-in key.
    static void UseDeviceKey(std::string_view deviceId);

    // The store every operation works on; null until the program sets it, and then every read is missing.
    static void SetStore(engine::SettingsStore* store) { store_ = store; }
    static engine::SettingsStore* Store() { return store_; }
    // Where the save store says what it had to change or could not read; null says nothing.
    static void SetLog(engine::Log* log) {
        log_ = log;
        noted_.clear();
    }
    // One line for each topic (such as a key and what happened to it), the first time only on the log.
    static void NoteOnce(const std::string& topic, const std::string& line);

    // Stores data under varName (and its check copy under varName + "mh" when MaHoa), durably.
    static bool SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    // Several guarded values in one write: all of them land, or none.
    static bool SaveDataGroup(const std::vector<std::pair<std::string, std::string>>& entries);
    // "" when missing; when MaHoa, also "" when the check copy does not decipher to the value.
    static std::string LoadData(const std::string& varName, bool MaHoa);
    // Removes varName and its check copy.
    static bool DeleteVar(const std::string& varName);

    // Plain integers, without check copies.
    static int32_t LoadInt(const std::string& varName, int32_t defaultValue);
    static bool SaveInt(const std::string& varName, int32_t value);
    // Several plain integers in one write.
    static bool SaveIntGroup(const std::vector<std::pair<std::string, int32_t>>& entries);

    // Value formats inside guarded texts (SaveLoadData_Format.cpp).
    // The largest whole number Modules::IntParseFast reads back as written.
    static constexpr int64_t kLargestWhole = 2147483647;
    // A float rounded to a whole number, halves to even; beyond the 64-bit range it is clamped, NaN is 0.
    static int64_t RoundToWhole(double value);
    // A whole number in 0..kLargestWhole; a value outside is clamped, and said once for the key it is saved under.
    static std::string FormatWhole(std::string_view key, int64_t value);
    // Decimal digits only, within 0..kLargestWhole; anything else is no whole number of the save store.
    static std::optional<int32_t> ReadWhole(std::string_view text);
    // Thousandths with a leading "-" when negative, at most kLargestWhole of them either way (clamped and said
    // once for the key); a value that rounds to zero is "0", never "-0".
    static std::string FormatPosition(std::string_view key, float value);
    // A text starting with "-" loses every "-" and is negative; the digits left are thousandths as ReadWhole reads them.
    static std::optional<float> ReadPosition(std::string_view text);
    // Items joined with ";", none after the last; an empty list gives "".
    static std::string JoinList(const std::vector<std::string>& items);
    // Split at every ";", empty items kept.
    static std::vector<std::string> SplitList(const std::string& text);
    // "d;m;yyyy" without leading zeros.
    static std::string FormatDate(int day, int month, int year);

    // Opens the store and the device services in dataDir (empty: the user's data home plus the game's
    // folder), hands them and the log to the save store and to Modules, and keeps them until CloseDataDirectory
    // or the end of the program (SaveLoadData_Open.cpp). The install id is also kept in the store, so that a lost
    // or damaged id file comes back with the same id.
    static engine::DeviceServices* OpenDataDirectory(const std::filesystem::path& dataDir, engine::Log* log);
    static void CloseDataDirectory();
    // Never fails: without a home or a working folder it is a folder under the temporary folder, said on the log.
    static std::filesystem::path DefaultDataDirectory(engine::Log* log = nullptr);
    static constexpr const char* kGameFolder = "runner";
    static constexpr const char* kStoreFile = "settings.db";
    static constexpr const char* kInstallIdFile = "install-id";

private:
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
    static int IndexOf(char c);

    static inline engine::SettingsStore* store_ = nullptr;
    static inline engine::Log* log_ = nullptr;
    static inline std::set<std::string> noted_;
};
