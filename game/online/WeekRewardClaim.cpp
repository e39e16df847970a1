// The weekly reward claim walk.
#include "game/online/WeekRewardClaim.h"

#include <algorithm>
#include <vector>

#include "game/core/Modules.h"
#include "game/online/ServerText.h"
#include "game/online/WeeklyRewardRecord.h"

namespace {

// Finds the first reward line that names this device in an unclaimed place and prepares the status
// list to report. Each valid line overwrites the shared record in Modules before it is checked,
// and the check reads that record. After the walk the record therefore holds the line with the
// claim, or else the last valid one.
constexpr size_t kPlaces = 3;

bool IsNoId(const std::string& id) {
    return id.empty() || id == "-1";
}

// The place (1 to 3) the stored record lets this device claim, or 0.
int ClaimablePlace() {
    if (IsNoId(Modules::myIDDB)) return 0;
    const std::vector<std::string> ids = ServerText::Fields(Modules::idGetReward, ',');
    const std::vector<std::string> statuses = ServerText::Fields(Modules::statusGetReward, ',');
    // The shorter list sets the limit: ids "7,9,4" with statuses "0,1" have two places checked.
    const size_t places = std::min({kPlaces, ids.size(), statuses.size()});
    for (size_t i = 0; i < places; ++i) {
        // With myIDDB "9", ids "7,9,4" and statuses "1,0,0", the match is at index 1, which is
        // place 2.
        if (!IsNoId(ids[i]) && ids[i] == Modules::myIDDB && statuses[i] == "0") return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

WeekRewardClaim WeekRewardClaim::FromReply(std::string_view reply) {
    WeekRewardClaim claim;
    if (ServerText::IsNothing(reply)) return claim;
    for (const std::string& line : ServerText::Lines(reply)) {
        const std::optional<WeeklyRewardRecord> record = WeeklyRewardRecord::Parse(line);
        if (!record) continue;
        Modules::lastWeek = record->lastWeek;
        Modules::idGetReward = record->idGetReward;
        Modules::statusGetReward = record->statusGetReward;
        Modules::myIDDB = record->myIDDB;
        claim.place = ClaimablePlace();
        if (claim.place != 0) {
            claim.week = Modules::lastWeek;
            claim.statuses = ClaimedStatuses(Modules::statusGetReward, claim.place);
            return claim;
        }
    }
    return claim;
}

std::string WeekRewardClaim::ClaimedStatuses(const std::string& statuses, int place) {
    std::vector<std::string> parts = ServerText::Fields(statuses, ',');
    // A place of 0 wraps to the largest size_t, which the test below rejects. Place 2 of "1,0,0"
    // gives "1,1,0".
    const size_t index = static_cast<size_t>(place - 1);
    if (place >= 1 && index < parts.size()) parts[index].assign(1, '1');
    return ServerText::Join(parts, ',');
}
