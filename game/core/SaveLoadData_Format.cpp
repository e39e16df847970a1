// The text forms of saved numbers, positions, lists and dates; whole numbers stay within what their reader takes.
#include "game/core/SaveLoadData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {

// The value within low..high; a value that had to move is said once for its key.
int64_t Clamped(std::string_view key, int64_t value, int64_t low, int64_t high) {
    const int64_t kept = std::clamp(value, low, high);
    if (kept != value)
        SaveLoadData::NoteOnce("clamped " + std::string(key),
                               "save store: " + std::string(key) + " " + std::to_string(value) + " is outside " +
                                   std::to_string(low) + ".." + std::to_string(high) + "; saved as " +
                                   std::to_string(kept));
    return kept;
}

}

void SaveLoadData::NoteOnce(const std::string& topic, const std::string& line) {
    if (!noted_.insert(topic).second) return;
    if (log_) log_->Info(line);
}

int64_t SaveLoadData::RoundToWhole(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; anything at or past it cannot be converted.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    // Halves go to the even neighbour under the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(value));
}

std::string SaveLoadData::FormatWhole(std::string_view key, int64_t value) {
    return std::to_string(Clamped(key, value, 0, kLargestWhole));
}

std::optional<int32_t> SaveLoadData::ReadWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLargestWhole) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::string SaveLoadData::FormatPosition(std::string_view key, float value) {
    // Scaled in 32-bit floats, as the field is kept; the whole number then has no "-0".
    return std::to_string(Clamped(key, RoundToWhole(value * 1000.0f), -kLargestWhole, kLargestWhole));
}

std::optional<float> SaveLoadData::ReadPosition(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits(text);
    if (negative) std::erase(digits, '-');
    const std::optional<int32_t> thousandths = ReadWhole(digits);
    if (!thousandths) return std::nullopt;
    const float value = static_cast<float>(*thousandths) / 1000.0f;
    return negative ? -value : value;
}

std::string SaveLoadData::JoinList(const std::vector<std::string>& items) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += ';';
        joined += items[i];
    }
    return joined;
}

std::vector<std::string> SaveLoadData::SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(';', start);
        items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return items;
        start = end + 1;
    }
}

std::string SaveLoadData::FormatDate(int day, int month, int year) {
    return std::to_string(day) + ";" + std::to_string(month) + ";" + std::to_string(year);
}
