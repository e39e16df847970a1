// One player's row of a leaderboard reply, nine ";"-separated fields, best row first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct BoardRow {
    std::string name;          // field 0
    std::string avatar;        // field 1: the picture address, "Null" for none
    int32_t scoreAll = 0;      // field 2: the all-time score, which chooses the badge
    int32_t scoreBoard = 0;    // field 3: the week score, or the coin-mode score on that board
    int32_t week = -1;         // field 4: the current week number; -1 as the pages' own "not known yet"
    int32_t secondsLeft = -1;  // field 5: seconds left in the week; -1 likewise
    std::string id;            // field 6: the row id, sent back in likes and topper reports
    int32_t likes = 0;         // field 7
    std::string country;       // field 8

    // Reads any line: a missing field, a number that is not plain digits or too large, gives the default above;
    // fields after the ninth are ignored.
    static BoardRow Parse(std::string_view line);
    // Every non-empty line of a reply; none for "null" or an empty reply.
    static std::vector<BoardRow> ParseBoard(std::string_view reply);
};
