// The text forms of saved numbers, positions, lists and dates.
#include "game/core/SaveLoadData.h"

#include <cmath>
#include <limits>

#include "game/core/Modules.h"

int64_t SaveLoadData::RoundToWhole(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; anything at or past it cannot be converted.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    // Halves go to the even neighbour under the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(value));
}

std::string SaveLoadData::FormatPosition(float value) {
    // Scaled in 32-bit floats, as the field is kept; the whole number then has no "-0".
    return std::to_string(RoundToWhole(value * 1000.0f));
}

float SaveLoadData::ParsePosition(const std::string& text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits = text;
    if (negative) std::erase(digits, '-');
    const float value = static_cast<float>(Modules::IntParseFast(digits)) / 1000.0f;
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
