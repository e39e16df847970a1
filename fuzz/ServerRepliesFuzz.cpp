// Fuzz target: every reader of a game server reply, given the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/online/BoardRow.h"
#include "game/online/ChallengeRecord.h"
#include "game/online/MissionRecord.h"
#include "game/online/ServerReplies.h"
#include "game/online/WeeklyRewardRecord.h"

// Runs the row, record and ServerReplies readers one after another on one shared view and drops
// their results, so a fault shows only as a crash or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length travels with the view, so the bytes need no terminating zero.
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const BoardRow& row : BoardRow::ParseBoard(reply)) (void)row.name.size();
    (void)BoardRow::Parse(reply);
    (void)WeeklyRewardRecord::Parse(reply);
    (void)MissionRecord::Parse(reply);
    (void)ChallengeRecord::Parse(reply);
    (void)ServerReplies::Version(reply);
    (void)ServerReplies::FriendScore(reply);
    (void)ServerReplies::StoreLink(reply);
    return 0;
}
