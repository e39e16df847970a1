// Closing weeks once among all servers of one database, the weekly reward record and its claims.
#include <vector>

#include "server/PostgresPool.h"
#include "server/PostgresQueries.h"
#include "server/PostgresStore.h"

namespace server {

namespace {

using namespace postgres;

// The key of the lock that lets one server at a time close weeks.
constexpr int64_t kCloseLock = 0x72756e6e657202;

constexpr const char* kWeeksWithScores =
    "SELECT DISTINCT week_index FROM players WHERE week_index > $1 AND week_index < $2 ORDER BY week_index";
constexpr const char* kTopThree =
    "SELECT id FROM players WHERE week_index = $1 ORDER BY score_week DESC, week_at, id LIMIT 3";
constexpr const char* kInsertClosed =
    "INSERT INTO closed_weeks(week_index, week_number, first, second, third) VALUES($1, $2, $3, $4, $5) "
    "ON CONFLICT(week_index) DO NOTHING";

int64_t LastClosed(pqxx::transaction_base& tx) {
    return tx.exec_prepared1(kLastClosed.name)[0].as<int64_t>();
}

}  // namespace

int64_t postgres::CloseWeeks(pqxx::transaction_base& tx, const WeekSpan& week) {
    if (LastClosed(tx) >= week.index - 1) return week.index - 1;
    // another server may be closing the same weeks: wait for it, then look again with its rows in sight
    tx.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kCloseLock) + ")");
    const int64_t lastClosed = LastClosed(tx);
    if (lastClosed >= week.index - 1) return week.index - 1;
    std::vector<int64_t> weeks;
    for (const pqxx::row& r : tx.exec_params(kWeeksWithScores, lastClosed, week.index - 1))
        weeks.push_back(r[0].as<int64_t>());
    weeks.push_back(week.index - 1);
    for (int64_t index : weeks) {
        std::array<int64_t, 3> ids{-1, -1, -1};
        const pqxx::result top = tx.exec_params(kTopThree, index);
        for (size_t place = 0; place < top.size() && place < ids.size(); ++place)
            ids[place] = top[static_cast<pqxx::result::size_type>(place)][0].as<int64_t>();
        tx.exec_params0(kInsertClosed, index, WeekSpan::OfIndex(index).number, ids[0], ids[1], ids[2]);
    }
    return week.index - 1;
}

ClosedWeek postgres::ReadClosedWeek(const pqxx::row& r) {
    ClosedWeek closed;
    closed.index = r[0].as<int64_t>();
    closed.number = r[1].as<int>();
    for (int place = 0; place < 3; ++place) {
        closed.ids[place] = r[2 + place].as<int64_t>();
        closed.claimed[place] = r[5 + place].as<bool>();
    }
    return closed;
}

std::optional<ClosedWeek> PostgresStore::LastClosedWeek(const WeekSpan& week) {
    std::optional<ClosedWeek> closed;
    pool_->Run([&](pqxx::connection& db) {
        if (WeeksClosedBefore(week)) {
            // closed already: one read, no transaction
            pqxx::nontransaction tx(db);
            const pqxx::result r = tx.exec_prepared(kClosedByIndex.name, week.index - 1);
            if (!r.empty()) closed = ReadClosedWeek(r[0]);
            return true;
        }
        pqxx::work tx(db);
        const int64_t through = CloseWeeks(tx, week);
        const pqxx::result r = tx.exec_prepared(kClosedByIndex.name, week.index - 1);
        if (!r.empty()) closed = ReadClosedWeek(r[0]);
        tx.commit();
        SawClosedThrough(through);
        return true;
    });
    return closed;
}

int PostgresStore::ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) {
    int changed = 0;
    const bool ok = pool_->Run([&](pqxx::connection& db) {
        pqxx::work tx(db);
        const int64_t through = CloseWeeks(tx, week);
        const pqxx::result r = tx.exec_prepared(kClosedByNumber.name, weekNumber);
        if (r.empty()) {
            tx.commit();
            SawClosedThrough(through);
            return true;
        }
        const int64_t index = r[0][0].as<int64_t>();
        int claimed = 0;
        // each update takes the week's row lock: of two servers claiming one place at once, one changes it
        for (int place = 0; place < 3; ++place)
            if (places[place]) claimed += static_cast<int>(tx.exec_prepared0(kClaim[place].name, index).affected_rows());
        tx.commit();
        SawClosedThrough(through);
        changed = claimed;
        return true;
    });
    return ok ? changed : 0;
}

}  // namespace server
