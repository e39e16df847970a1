// Reading a mission record.
#include "game/online/MissionRecord.h"

#include "game/online/ServerText.h"

std::optional<MissionRecord> MissionRecord::Parse(std::string_view reply) {
    // a line feed closing the one line is no part of the last field
    while (!reply.empty() && reply.back() == '\n') reply.remove_suffix(1);
    if (ServerText::IsNothing(reply)) return std::nullopt;
    const std::vector<std::string> f = ServerText::Fields(reply);
    if (f.size() != 6) return std::nullopt;
    MissionRecord record;
    record.text = std::string(reply);
    record.itemKind = ServerText::Whole(f[2], 0);
    record.count = ServerText::Whole(f[3], 0);
    record.rewardKind = ServerText::Whole(f[4], 0);
    record.amount = ServerText::Whole(f[5], 0);
    return record;
}
