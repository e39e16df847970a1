// Reading the mission table and rotating it by the day.
#include "server/MissionTable.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"
#include "server/WeekSpan.h"

namespace server {

namespace {

using nlohmann::json;

// Amounts the game can count and show: item counts within one run, rewards within a player's totals.
constexpr int kMostItems = 1000;
constexpr int kMostReward = 1000000;
// Compared with a byte count, which equals the letter count because words are checked against
// Latin letters.
constexpr size_t kLongestWord = 12;

// Refuses a missing field, a string or a fraction such as 2.0, and leaves `out` unchanged then.
// The range is tested at 64 bits, before narrowing, so a huge number cannot wrap into an allowed
// one.
bool ReadInt(const json& entry, const char* field, int least, int most, int& out) {
    if (!entry.contains(field) || !entry[field].is_number_integer()) return false;
    const int64_t value = entry[field].get<int64_t>();
    if (value < least || value > most) return false;
    out = static_cast<int>(value);
    return true;
}

// The separator depends on the record so far, so the first field must not be empty or its place
// would vanish. Both callers start with a numbered name.
std::string JoinFields(std::initializer_list<std::string> fields) {
    std::string record;
    for (const std::string& field : fields) {
        if (!record.empty()) record += ';';
        record += field;
    }
    return record;
}

// A record's name: its kind's letter and its place in the table, counted from 1.
std::string Numbered(char kind, size_t place) {
    std::string name(1, kind);
    name += std::to_string(place);
    return name;
}

// The remainder keeps the sign of the day, so n is added and taken again: with 5 entries day 7
// gives 2, and day -1 gives -1, then 4. The count must not be zero, which Load ensures, and is
// made signed so a negative day is not turned into a huge unsigned one.
size_t Rotated(int64_t dayIndex, size_t count) {
    const int64_t n = static_cast<int64_t>(count);
    return static_cast<size_t>(((dayIndex % n) + n) % n);
}

}  // namespace

// All or nothing: the first bad entry ends the load with its zero-based index in the error, and no
// partial table is returned.
std::optional<MissionTable> MissionTable::Load(const std::filesystem::path& file, std::string& error) {
    json root;
    if (!engine::ContentFile::ReadJson(file, root, error)) return std::nullopt;
    const std::string name = file.filename().string();
    // Each type is tested before the value is read, since reading a JSON value as the wrong type
    // throws.
    if (!root.is_object() || !root.contains("itemKinds") || !root["itemKinds"].is_array() ||
        !root.contains("letters") || !root["letters"].is_string() || !root.contains("missions") ||
        !root["missions"].is_array() || !root.contains("challenges") || !root["challenges"].is_array()) {
        error = name + ": expected an object with \"itemKinds\", \"letters\", \"missions\" and \"challenges\"";
        return std::nullopt;
    }
    // Only the number of kinds matters here: it bounds "item". With an empty list the range is 0
    // to -1, so every mission is refused.
    const int kinds = static_cast<int>(root["itemKinds"].size());
    const std::string letters = root["letters"].get<std::string>();
    // the letters' pickups are looked up by these characters, and records are saved as guarded text: Latin only
    if (letters.empty() || letters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                               std::string::npos) {
        error = name + ": \"letters\" must be Latin letters, e.g. \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"";
        return std::nullopt;
    }
    MissionTable table;
    for (size_t i = 0; i < root["missions"].size(); ++i) {
        const json& entry = root["missions"][i];
        Mission m;
        if (!entry.is_object() || !ReadInt(entry, "item", 0, kinds - 1, m.item) ||
            !ReadInt(entry, "count", 1, kMostItems, m.count) ||
            !ReadInt(entry, "reward", 0, kRewardKinds - 1, m.reward) ||
            !ReadInt(entry, "amount", 1, kMostReward, m.amount)) {
            error = name + ": missions[" + std::to_string(i) + "]: expected \"item\" (0 to " +
                    std::to_string(kinds - 1) + "), \"count\" (1 to " + std::to_string(kMostItems) +
                    "), \"reward\" (0 to 6) and \"amount\" (1 to " + std::to_string(kMostReward) + ")";
            return std::nullopt;
        }
        table.missions_.push_back(m);
    }
    for (size_t i = 0; i < root["challenges"].size(); ++i) {
        const json& entry = root["challenges"][i];
        Challenge c;
        // The order of the tests matters: the word is read as a string only after it is known to
        // be one. Its letters must come from the file's own "letters", and case counts, so "run"
        // fails against capitals only.
        const bool wordOk = entry.is_object() && entry.contains("word") && entry["word"].is_string() &&
                            !entry["word"].get<std::string>().empty() &&
                            entry["word"].get<std::string>().size() <= kLongestWord &&
                            entry["word"].get<std::string>().find_first_not_of(letters) == std::string::npos;
        if (wordOk) c.word = entry["word"].get<std::string>();
        // "least" must be read before "most", whose lower bound is built from it. As "most" is
        // excluded from the draw, it has to be at least one higher: 5 and 6 pass, 5 and 5 do not.
        // A "least" of 1000000 leaves no room for "most" and is refused.
        if (!wordOk || !ReadInt(entry, "reward", 0, kRewardKinds - 1, c.reward) ||
            !ReadInt(entry, "least", 1, kMostReward, c.least) || !ReadInt(entry, "most", c.least + 1, kMostReward, c.most)) {
            error = name + ": challenges[" + std::to_string(i) + "]: expected a \"word\" of 1 to " +
                    std::to_string(kLongestWord) + " of the letters \"" + letters +
                    "\", \"reward\" (0 to 6) and \"least\" below \"most\" (1 to " + std::to_string(kMostReward) + ")";
            return std::nullopt;
        }
        table.challenges_.push_back(c);
    }
    // An empty list would make the daily rotation divide by zero.
    if (table.missions_.empty() || table.challenges_.empty()) {
        error = name + ": needs at least one mission and one challenge";
        return std::nullopt;
    }
    return table;
}

// The name carries the table position plus one, while the date carries the day itself. With 3
// missions day 7 picks index 1 and is named M2; day 10 picks M2 again under another date.
std::string MissionTable::MissionRecord(int64_t dayIndex) const {
    const size_t at = Rotated(dayIndex, missions_.size());
    const Mission& m = missions_[at];
    return JoinFields({Numbered('M', at + 1), WeekSpan::DayText(dayIndex), std::to_string(m.item),
                       std::to_string(m.count), std::to_string(m.reward), std::to_string(m.amount)});
}

std::string MissionTable::ChallengeRecord(int64_t dayIndex) const {
    // Rotates by its own count, so lists of different lengths pair up differently over time: with
    // 3 missions and 2 challenges, a pair returns after 6 days.
    const size_t at = Rotated(dayIndex, challenges_.size());
    const Challenge& c = challenges_[at];
    return JoinFields({Numbered('C', at + 1), WeekSpan::DayText(dayIndex), c.word, std::to_string(c.reward),
                       std::to_string(c.least) + "," + std::to_string(c.most)});
}

}  // namespace server
