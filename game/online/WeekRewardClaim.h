// Which weekly reward place, if any, this device may claim from the weekly reward reply.
#pragma once

#include <string>
#include <string_view>

struct WeekRewardClaim {
    int place = 0;         // 1 to 3, or 0 when there is nothing to claim
    std::string week;      // the closed week the claim is for
    std::string statuses;  // the claim statuses with the claimed place set to "1", to report to the server

    // Walks the reply's lines: each line of four fields is stored in the record (lastWeek, idGetReward,
    // statusGetReward, myIDDB); other lines leave the record as it was. The walk stops at the first line with a
    // place whose id is myIDDB and whose status is "0"; a place whose id or myIDDB is "-1" or empty, or that either
    // list lacks, is never claimed. typeWeekReward is left alone: it is set only when the server accepts a claim,
    // and a reward accepted earlier and not yet paid stays due.
    static WeekRewardClaim FromReply(std::string_view reply);
    // The statuses of the record with place (1 to 3) set to "1"; the record itself is not changed.
    static std::string ClaimedStatuses(const std::string& statuses, int place);
};
