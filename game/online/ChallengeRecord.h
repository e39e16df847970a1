// The daily challenge the server hands out: five ";"-separated fields, a word to collect and a reward range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ChallengeRecord {
    std::string text;        // the whole reply, compared with the last completed record
    std::string word;        // field 2: one letter to collect per character, in order
    int32_t rewardKind = 0;  // field 3
    int32_t rewardMin = 0;   // field 4 before the ",": the least amount, included
    int32_t rewardMax = 0;   // field 4 after the ",": the bound, excluded

    // The record of a reply of exactly five fields (a closing line feed aside), numbers that are not plain digits read
    // as 0; nothing for "null", an empty reply or another number of fields.
    static std::optional<ChallengeRecord> Parse(std::string_view reply);
};
