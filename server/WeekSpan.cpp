// Week and day arithmetic on the UTC calendar.
#include "server/WeekSpan.h"

#include <chrono>
#include <cstdio>

namespace server {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
// 1970-01-01 was a Thursday, so the Monday of its week lies three days before.
constexpr int64_t kFirstMondayDay = -3;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::chrono::year_month_day Civil(int64_t dayIndex) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(dayIndex)));
}

// ISO weeks belong to the year of their Thursday; the week number counts that year's Thursdays.
int IsoWeekNumber(int64_t mondayDay) {
    const int64_t thursday = mondayDay + 3;
    const std::chrono::year_month_day date = Civil(thursday);
    const int64_t firstOfYear =
        std::chrono::sys_days(date.year() / std::chrono::January / 1).time_since_epoch().count();
    return static_cast<int>((thursday - firstOfYear) / 7) + 1;
}

}  // namespace

WeekSpan WeekSpan::OfIndex(int64_t index) {
    WeekSpan week;
    week.index = index;
    const int64_t mondayDay = kFirstMondayDay + index * 7;
    week.start = mondayDay * kDay;
    week.end = week.start + kWeek;
    week.secondsLeft = kWeek;
    week.number = IsoWeekNumber(mondayDay);
    return week;
}

WeekSpan WeekSpan::At(int64_t unixSeconds) {
    WeekSpan week = OfIndex(FloorDiv(DayIndex(unixSeconds) - kFirstMondayDay, 7));
    week.secondsLeft = week.end - unixSeconds;
    return week;
}

int64_t WeekSpan::DayIndex(int64_t unixSeconds) {
    return FloorDiv(unixSeconds, kDay);
}

std::string WeekSpan::DayText(int64_t dayIndex) {
    const std::chrono::year_month_day date = Civil(dayIndex);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace server
