// The guarded save: a Vigenère-style cipher over the game's alphabet makes the check copy of each value.
#include "game/core/SaveLoadData.h"

#include <cstdlib>

#include "engine/platform/SettingsStore.h"

namespace {

// Builds the table from kAlphabet itself, so both keep the same order. The entries are views into
// that constant and hold no text of their own.
constexpr std::array<std::string_view, SaveLoadData::kAlphabetSize> SplitAlphabet() {
    std::array<std::string_view, SaveLoadData::kAlphabetSize> letters{};
    for (size_t i = 0; i < letters.size(); ++i) letters[i] = SaveLoadData::kAlphabet.substr(i, 1);
    return letters;
}

bool OnlyAlphabet(std::string_view text) {
    return text.find_first_not_of(SaveLoadData::kAlphabet) == std::string_view::npos;
}

std::string CheckKeyOf(const std::string& varName) {
    return varName + "mh";
}

}

const std::array<std::string_view, SaveLoadData::kAlphabetSize> SaveLoadData::banKyTu = SplitAlphabet();

std::string SaveLoadData::BuiltInSaveKey() {
    const char* setting = std::getenv(kSaveKeySetting);
    const std::string_view chosen = setting ? setting : "";
    // An override of another length, or with a character outside the alphabet, is ignored as a
    // whole rather than trimmed.
    if (chosen.size() == kBuiltInSaveKey.size() && OnlyAlphabet(chosen)) return std::string(chosen);
    return std::string(kBuiltInSaveKey);
}

// Check copies made under one key don't vouch for values under another, so this must run before
// the first guarded read or write.
void SaveLoadData::UseDeviceKey(std::string_view deviceId) {
    const std::string_view candidate = deviceId.substr(0, 5);
    // A key with no alphabet character would leave every check copy equal to its value.
    if (candidate.size() < 5 || candidate.find_first_of(kAlphabet) == std::string_view::npos) {
        khoaBiMat = BuiltInSaveKey();
        return;
    }
    khoaBiMat = std::string(candidate);
}

bool SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    if (!store_) return false;
    // Only the value is written here, and a check copy left from an earlier guarded save is not
    // updated. A key should therefore keep to one mode for both saving and loading.
    if (!MaHoa) return store_->SetString(varName, data);
    // Value and check copy in one transaction, so a crash never leaves one without the other.
    engine::SettingsStore::Batch batch;
    // The cipher drops characters outside the alphabet. A value containing one, such as a space,
    // gets a shorter copy that can't decipher back to it, and LoadData then reports it as missing.
    batch.SetString(varName, data).SetString(CheckKeyOf(varName), MaHoaVigenere(data, khoaBiMat));
    return store_->Apply(batch);
}

bool SaveLoadData::SaveDataGroup(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!store_) return false;
    engine::SettingsStore::Batch batch;
    for (const auto& [varName, data] : entries)
        batch.SetString(varName, data).SetString(CheckKeyOf(varName), MaHoaVigenere(data, khoaBiMat));
    return store_->Apply(batch);
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    if (!store_) return "";
    std::string plain = store_->GetString(varName);
    if (!MaHoa) return plain;
    const std::string check = store_->GetString(CheckKeyOf(varName));
    if (plain.empty() || check.empty()) return "";
    // The value itself is never deciphered: the check copy only vouches for it.
    return GiaiMaVigenere(check, khoaBiMat) == plain ? plain : "";
}

bool SaveLoadData::DeleteVar(const std::string& varName) {
    if (!store_) return false;
    engine::SettingsStore::Batch batch;
    // The check copy goes in the same transaction, and deleting works for guarded and plain values
    // alike.
    batch.Delete(varName).Delete(CheckKeyOf(varName));
    return store_->Apply(batch);
}

int32_t SaveLoadData::LoadInt(const std::string& varName, int32_t defaultValue) {
    return store_ ? store_->GetInt(varName, defaultValue) : defaultValue;
}

bool SaveLoadData::SaveInt(const std::string& varName, int32_t value) {
    return store_ && store_->SetInt(varName, value);
}

bool SaveLoadData::SaveIntGroup(const std::vector<std::pair<std::string, int32_t>>& entries) {
    if (!store_) return false;
    engine::SettingsStore::Batch batch;
    for (const auto& [varName, value] : entries) batch.SetInt(varName, value);
    return store_->Apply(batch);
}

int SaveLoadData::IndexOf(char c) {
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Gives one shift for each character of the text. Enciphering and deciphering get the same shifts
// only because text and check copy have equal length.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    const size_t n = chuoi.size();
    const size_t k = khoa.size();
    std::vector<int> positions(n, 0);
    // An empty key shifts nothing.
    if (k == 0) return positions;
    std::string stretched;
    if (k >= n) {
        stretched = khoa.substr(0, n);
    } else {
        // For 12 characters and a key of 5, two whole copies make 10 and the first 2 key
        // characters fill the rest.
        const size_t whole = n / k;
        for (size_t i = 0; i < whole; ++i) stretched += khoa;
        stretched += khoa.substr(0, n - whole * k);
    }
    // Key characters outside the alphabet are dropped; the later ones move forward, the tail stays 0.
    size_t count = 0;
    // With the key "K_O" and a text of three, K gives 7, "_" is skipped and O gives 1, so the
    // shifts are 7, 1, 0.
    for (char c : stretched) {
        const int j = IndexOf(c);
        if (j >= 0) positions[count++] = j;
    }
    return positions;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> positions = ViTriPhanTuKhoa(banro, khoa);
    const int m = static_cast<int>(kAlphabetSize);
    std::string result;
    for (size_t i = 0; i < banro.size(); ++i) {
        const int j = IndexOf(banro[i]);
        // Adds the shift and wraps at 67. With key "KO", "10" becomes "5o": 63 + 7 = 70 wraps to
        // 3, which is "5", and 23 + 1 = 24 is "o".
        if (j >= 0) result += kAlphabet[static_cast<size_t>((positions[i] + j) % m)];
    }
    return result;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> positions = ViTriPhanTuKhoa(banma, khoa);
    const int m = static_cast<int>(kAlphabetSize);
    std::string result;
    for (size_t i = 0; i < banma.size(); ++i) {
        const int j = IndexOf(banma[i]);
        if (j < 0) continue;
        int shifted = j - positions[i];
        // Undoes the wrap of the enciphering: "5" at 3 minus 7 is -4, and adding 67 gives 63,
        // which is "1" again.
        if (shifted < 0) shifted += m;
        result += kAlphabet[static_cast<size_t>(shifted)];
    }
    return result;
}
