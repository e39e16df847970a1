// Reading a weekly reward line.
#include "game/online/WeeklyRewardRecord.h"

#include "game/online/ServerText.h"

// Splits a line at semicolons and accepts it by field count alone; empty fields count, and
// contents are not checked.
std::optional<WeeklyRewardRecord> WeeklyRewardRecord::Parse(std::string_view line) {
    const std::vector<std::string> f = ServerText::Fields(line);
    if (f.size() != 4) return std::nullopt;
    return WeeklyRewardRecord{f[0], f[1], f[2], f[3]};
}
