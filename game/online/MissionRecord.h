// The daily mission the server hands out: six ";"-separated fields, the first two only part of the whole text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct MissionRecord {
    std::string text;        // the whole reply, compared with the last completed record
    int32_t itemKind = 0;    // field 2: index into the mission item kinds
    int32_t count = 0;       // field 3: items to collect
    int32_t rewardKind = 0;  // field 4
    int32_t amount = 0;      // field 5

    // The record of a reply of exactly six fields (a closing line feed aside), numbers that are not plain digits read
    // as 0; nothing for "null", an empty reply or another number of fields.
    static std::optional<MissionRecord> Parse(std::string_view reply);
};
