// Reading a challenge record.
#include "game/online/ChallengeRecord.h"

#include "game/online/ServerText.h"

std::optional<ChallengeRecord> ChallengeRecord::Parse(std::string_view reply) {
    // a line feed closing the one line is no part of the last field
    while (!reply.empty() && reply.back() == '\n') reply.remove_suffix(1);
    if (ServerText::IsNothing(reply)) return std::nullopt;
    const std::vector<std::string> f = ServerText::Fields(reply);
    if (f.size() != 5) return std::nullopt;
    ChallengeRecord record;
    record.text = std::string(reply);
    record.word = f[2];
    record.rewardKind = ServerText::Whole(f[3], 0);
    const std::vector<std::string> bounds = ServerText::Fields(f[4], ',');
    record.rewardMin = ServerText::Whole(ServerText::FieldAt(bounds, 0), 0);
    record.rewardMax = ServerText::Whole(ServerText::FieldAt(bounds, 1), 0);
    return record;
}
