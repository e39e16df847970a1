// Closing weeks and their top three, the weekly reward record and its claims.
#include "server/SqliteStore.h"

#include <vector>

namespace server {

namespace {

// Turns finished weeks into rows of closed_weeks, each with the ids of its top three, and serves
// the reward record and its claims from those rows. CloseWeeks comes first in the writer's jobs
// here and in SavePost, so places are taken before later posts overwrite the week scores.
// LastClosedWeek goes through the writer until closedThrough_ reaches the week it needs, and from
// then on uses a pooled reader. An id of -1 marks a place nobody took.
constexpr const char* kLastClosed = "SELECT coalesce(max(week_index), -1) FROM closed_weeks";
// Both ends are left out: with 5 closed last and 9 as ?2, only weeks 6, 7 and 8 can be found.
// CloseWeeks adds 9 itself.
constexpr const char* kWeeksWithScores =
    "SELECT DISTINCT week_index FROM players WHERE week_index > ?1 AND week_index < ?2 ORDER BY week_index";
constexpr const char* kTopThree =
    "SELECT id FROM players WHERE week_index = ?1 ORDER BY score_week DESC, week_at, id LIMIT 3";
// A week that already has a row keeps its ids and claims.
constexpr const char* kInsertClosed =
    "INSERT OR IGNORE INTO closed_weeks(week_index, week_number, first, second, third) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kClosedByIndex =
    "SELECT week_index, week_number, first, second, third, first_claimed, second_claimed, third_claimed "
    "FROM closed_weeks WHERE week_index = ?1";
constexpr const char* kClosedByNumber =
    "SELECT week_index, week_number, first, second, third, first_claimed, second_claimed, third_claimed "
    "FROM closed_weeks WHERE week_number = ?1 ORDER BY week_index DESC LIMIT 1";
// One statement per place, so that the column name is part of the text and never a value from outside.
constexpr const char* kClaim[3] = {
    "UPDATE closed_weeks SET first_claimed = 1 WHERE week_index = ?1 AND first_claimed = 0 AND first <> -1",
    "UPDATE closed_weeks SET second_claimed = 1 WHERE week_index = ?1 AND second_claimed = 0 AND second <> -1",
    "UPDATE closed_weeks SET third_claimed = 1 WHERE week_index = ?1 AND third_claimed = 0 AND third <> -1",
};

// A week with two players is stored as two ids and -1, and the `<> -1` in kClaim then refuses the
// third place.
bool CloseOne(SqliteConnection& db, int64_t index) {
    std::array<int64_t, 3> ids{-1, -1, -1};
    {
        SqliteStatement top = db.Prepare(kTopThree);
        top.Bind(1, index);
        for (size_t place = 0; place < ids.size() && top.Step(); ++place) ids[place] = top.Int(0);
        // The loop also ends on an error. Going on would store the week with places missing, and
        // later closes would ignore it.
        if (top.failed()) return false;
    }
    SqliteStatement insert = db.Prepare(kInsertClosed);
    insert.Bind(1, index).Bind(2, static_cast<int64_t>(WeekSpan::OfIndex(index).number));
    return insert.Bind(3, ids[0]).Bind(4, ids[1]).Bind(5, ids[2]).Run();
}

}  // namespace

bool SqliteStore::CloseWeeks(SqliteConnection& db, const WeekSpan& week) {
    int64_t lastClosed = -1;
    {
        SqliteStatement last = db.Prepare(kLastClosed);
        if (!last.Step()) return false;
        lastClosed = last.Int(0);
    }
    // In week 0 this compares -1 with -1, so nothing is closed.
    if (lastClosed >= week.index - 1) return true;
    std::vector<int64_t> weeks;
    {
        SqliteStatement scored = db.Prepare(kWeeksWithScores);
        scored.Bind(1, lastClosed).Bind(2, week.index - 1);
        while (scored.Step()) weeks.push_back(scored.Int(0));
        if (scored.failed()) return false;
    }
    // Added even if nobody scored; its row then holds -1 in all three places.
    weeks.push_back(week.index - 1);
    for (int64_t index : weeks)
        if (!CloseOne(db, index)) return false;
    return true;
}

// Ids sit in columns 2 to 4 and claims in 5 to 7, so place 1 reads columns 3 and 6. Both kClosedBy
// queries must keep that order.
std::optional<ClosedWeek> SqliteStore::ReadClosedWeek(SqliteConnection& db, const char* sql, int64_t key) {
    SqliteStatement s = db.Prepare(sql);
    s.Bind(1, key);
    if (!s.Step()) return std::nullopt;
    ClosedWeek closed;
    closed.index = s.Int(0);
    closed.number = static_cast<int>(s.Int(1));
    for (int place = 0; place < 3; ++place) {
        closed.ids[place] = s.Int(2 + place);
        closed.claimed[place] = s.Int(5 + place) != 0;
    }
    return closed;
}

std::optional<ClosedWeek> SqliteStore::LastClosedWeek(const WeekSpan& week) {
    if (closedThrough_.load() >= week.index - 1) {
        ReadLease lease = LeaseReader();
        if (SqliteConnection* db = lease.get()) {
            std::optional<ClosedWeek> closed = ReadClosedWeek(*db, kClosedByIndex, week.index - 1);
            Report(*db);
            return closed;
        }
        return std::nullopt;
    }
    // Shared with the job, which may still run after the wait has timed out and this call has
    // returned.
    auto closed = std::make_shared<std::optional<ClosedWeek>>();
    const bool ok = writer_.Run(
        [closed, week](SqliteConnection& db) {
            if (!CloseWeeks(db, week)) return false;
            *closed = ReadClosedWeek(db, kClosedByIndex, week.index - 1);
            return closed->has_value();
        },
        patience_);
    if (!ok) return std::nullopt;
    // Raised only after the commit, when readers can see the row. The loop never lowers it: if
    // another thread stores 10 while this one tries 9, `known` becomes 10 and the loop ends.
    int64_t known = closedThrough_.load();
    while (week.index - 1 > known && !closedThrough_.compare_exchange_weak(known, week.index - 1)) {
    }
    return *closed;
}

int SqliteStore::ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) {
    auto changed = std::make_shared<int>(0);
    const bool ok = writer_.Run(
        [changed, week, weekNumber, places](SqliteConnection& db) {
            if (!CloseWeeks(db, week)) return false;
            const std::optional<ClosedWeek> closed = ReadClosedWeek(db, kClosedByNumber, weekNumber);
            // An unknown week number claims nothing, yet returns true so that weeks just closed
            // stay closed.
            if (!closed) return true;
            for (int place = 0; place < 3; ++place) {
                if (!places[place]) continue;
                SqliteStatement claim = db.Prepare(kClaim[place]);
                if (!claim.Bind(1, closed->index).Run()) return false;
                *changed += static_cast<int>(db.Changes());
            }
            return true;
        },
        patience_);
    // A failed job's claims are undone, so a partial count is not reported. Claiming the same
    // place again gives 0.
    return ok ? *changed : 0;
}

}  // namespace server
