// The ISO week (Monday 00:00 UTC to the next Monday) a moment falls in, and the day it falls on.
#pragma once

#include <cstdint>
#include <string>

namespace server {

struct WeekSpan {
    // Weeks counted from the one that began on Monday 1969-12-29; one number per week for the store.
    int64_t index = 0;
    // The ISO week number, 1 to 53, as the boards show it.
    int number = 1;
    int64_t start = 0;
    int64_t end = 0;
    int64_t secondsLeft = 0;

    static WeekSpan At(int64_t unixSeconds);
    // The week that begins `index` weeks after the first counted one.
    static WeekSpan OfIndex(int64_t index);
    // Days since 1970-01-01 (UTC), rounded down.
    static int64_t DayIndex(int64_t unixSeconds);
    // A day as "YYYY-MM-DD".
    static std::string DayText(int64_t dayIndex);
};

}  // namespace server
