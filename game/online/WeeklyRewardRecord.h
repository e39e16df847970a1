// One line of the weekly reward reply: the week last closed, its three row ids and claim statuses, this device's id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct WeeklyRewardRecord {
    std::string lastWeek;         // field 0
    std::string idGetReward;      // field 1: three row ids joined with ","
    std::string statusGetReward;  // field 2: "0" unclaimed or "1" claimed for each place, joined with ","
    std::string myIDDB;           // field 3

    // The record of a line of exactly four fields; nothing for any other line.
    static std::optional<WeeklyRewardRecord> Parse(std::string_view line);
};
