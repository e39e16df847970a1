// The PostgreSQL store's statements, by name, and the week close shared by its files.
#pragma once

#include <pqxx/pqxx>

#include "server/ScoreStore.h"

namespace server::postgres {

struct Statement {
    const char* name;
    const char* sql;
};

// Every value is a parameter: no text from a request is ever part of a statement.
inline constexpr Statement kSaveWeekPost{"save_week", R"(
INSERT INTO players(device_hash, name, avatar, country, score, score_week, week_index, week_at)
VALUES($1, $2, $3, $4, $5, $6, $7, $8)
ON CONFLICT(device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, country = excluded.country,
  score = greatest(players.score, excluded.score),
  score_week = CASE WHEN players.week_index = excluded.week_index
                    THEN greatest(players.score_week, excluded.score_week) ELSE excluded.score_week END,
  week_at = CASE WHEN players.week_index <> excluded.week_index OR excluded.score_week > players.score_week
                 THEN excluded.week_at ELSE players.week_at END,
  week_index = excluded.week_index)"};
inline constexpr Statement kSaveDogePost{"save_doge", R"(
INSERT INTO players(device_hash, name, avatar, country, score, score_doge)
VALUES($1, $2, $3, $4, $5, $6)
ON CONFLICT(device_hash) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, country = excluded.country,
  score = greatest(players.score, excluded.score),
  score_doge = greatest(players.score_doge, excluded.score_doge))"};

// Each board is walked in the order of one index (see the schema), so a read costs its limit, not the table.
inline constexpr Statement kWeekBoard{
    "week_board",
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = $1 THEN score_week ELSE 0 END, score_doge, likes\n"
     "FROM players WHERE week_index = $1 ORDER BY score_week DESC, week_at, id LIMIT $2"};
inline constexpr Statement kCountryBoard{
    "country_board",
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = $1 THEN score_week ELSE 0 END, score_doge, likes\n"
     "FROM players WHERE country = $3 AND week_index = $1 ORDER BY score_week DESC, week_at, id LIMIT $2"};
inline constexpr Statement kDogeBoard{
    "doge_board",
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = $1 THEN score_week ELSE 0 END, score_doge, likes\n"
     "FROM players WHERE score_doge > 0 ORDER BY score_doge DESC, id LIMIT $2"};
inline constexpr Statement kScoreBoard{
    "score_board",
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = $1 THEN score_week ELSE 0 END, score_doge, likes\n"
     "FROM players WHERE score >= $3 AND score < $4 ORDER BY score DESC, id LIMIT $2"};
inline constexpr Statement kFindPlayer{
    "find_player",
    "SELECT id, name, avatar, country, score, CASE WHEN week_index = $1 THEN score_week ELSE 0 END, score_doge, likes\n"
     "FROM players WHERE device_hash = $2"};

inline constexpr Statement kAddLike{"add_like",
                                    "UPDATE players SET likes = likes + 1 WHERE id = $1 AND likes < 2147483647"};
inline constexpr Statement kRemoveLike{"remove_like", "UPDATE players SET likes = likes - 1 WHERE id = $1 AND likes > 0"};

// The likes of one address in its minute, counted in one statement so that every server's likes add up.
inline constexpr Statement kCountLike{"count_like", R"(
INSERT INTO like_windows(address, window_start, likes) VALUES($1, $2, 1)
ON CONFLICT(address) DO UPDATE SET
  window_start = CASE WHEN excluded.window_start - like_windows.window_start >= 60
                        OR excluded.window_start < like_windows.window_start
                      THEN excluded.window_start ELSE like_windows.window_start END,
  likes = CASE WHEN excluded.window_start - like_windows.window_start >= 60
                 OR excluded.window_start < like_windows.window_start
               THEN 1 ELSE least(like_windows.likes + 1, 2147483647) END
RETURNING likes)"};
inline constexpr Statement kForgetLikeWindows{"forget_like_windows",
                                              "DELETE FROM like_windows WHERE window_start < $1 - 60"};

inline constexpr Statement kLastClosed{"last_closed", "SELECT coalesce(max(week_index), -1) FROM closed_weeks"};
inline constexpr Statement kClosedByIndex{
    "closed_by_index",
    "SELECT week_index, week_number, first, second, third, first_claimed, second_claimed, third_claimed "
    "FROM closed_weeks WHERE week_index = $1"};
inline constexpr Statement kClosedByNumber{
    "closed_by_number",
    "SELECT week_index, week_number, first, second, third, first_claimed, second_claimed, third_claimed "
    "FROM closed_weeks WHERE week_number = $1 ORDER BY week_index DESC LIMIT 1"};
// One statement per place, so that the column is part of the text and never a value from outside.
inline constexpr Statement kClaim[3] = {
    {"claim_first",
     "UPDATE closed_weeks SET first_claimed = true WHERE week_index = $1 AND NOT first_claimed AND first <> -1"},
    {"claim_second",
     "UPDATE closed_weeks SET second_claimed = true WHERE week_index = $1 AND NOT second_claimed AND second <> -1"},
    {"claim_third",
     "UPDATE closed_weeks SET third_claimed = true WHERE week_index = $1 AND NOT third_claimed AND third <> -1"},
};

// Prepares every statement above on a new connection.
void PrepareAll(pqxx::connection& db);

// Closes every week before `week` that has no closed row yet, in the caller's transaction; one server at a time
// closes (a lock of the transaction), and a week's row is written once (its key). Returns the latest closed index.
int64_t CloseWeeks(pqxx::transaction_base& tx, const WeekSpan& week);

ClosedWeek ReadClosedWeek(const pqxx::row& row);

}  // namespace server::postgres
