// Line, field and number reading of server replies.
#include "game/online/ServerText.h"

#include "game/core/SaveLoadData.h"

// Breaks plain-text replies down in stages that parsers chain: lines, then fields, then checked
// numbers. Missing input gives an empty or fallback value instead of an error. Lines and Fields
// return copies, while Trimmed returns a view that is valid only as long as the text it was given.
bool ServerText::IsNothing(std::string_view text) {
    return text.empty() || text == "null";
}

std::vector<std::string> ServerText::Lines(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Only the line feed is a break, so a carriage return before it stays in the line.
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ServerText::Fields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest after the last separator is a field too: "a;" gives two fields and an empty
            // line gives one empty field.
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
}

const std::string& ServerText::FieldAt(const std::vector<std::string>& fields, size_t index) {
    // Static so that the returned reference stays valid after the call; otherwise the result
    // refers into fields.
    static const std::string kNone;
    return index < fields.size() ? fields[index] : kNone;
}

int32_t ServerText::Whole(std::string_view text, int32_t fallback) {
    return SaveLoadData::ReadWhole(text).value_or(fallback);
}

std::string ServerText::Join(const std::vector<std::string>& items, char separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += items[i];
    }
    return joined;
}

std::string_view ServerText::Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}
