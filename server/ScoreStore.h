// The one storage interface of the server: players' best scores, likes and the closed weeks' top three.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/WeekSpan.h"

namespace server {

// One score post, already checked and cleaned; the device is known only by its keyed hash.
struct ScorePost {
    std::string deviceHash;
    std::string name;
    std::string avatar;
    std::string country;
    int64_t score = 0;
    // The week post carries the week score, the coin-mode post its own score.
    std::optional<int64_t> scoreWeek;
    std::optional<int64_t> scoreDoge;
};

// Where a store says what went wrong with its database (a full disk, a lost connection): one line each.
using StoreLog = std::function<void(const std::string&)>;

enum class BoardColumn { week, doge, allTime };

struct BoardQuery {
    BoardColumn order = BoardColumn::week;
    int limit = 15;
    std::optional<std::string> country;
    // All-time score bounds: at least minScore, below maxScore.
    std::optional<int64_t> minScore;
    std::optional<int64_t> maxScore;
};

struct BoardRow {
    int64_t id = 0;
    std::string name;
    std::string avatar;
    std::string country;
    int64_t score = 0;
    // 0 unless the player posted in the week asked about.
    int64_t scoreWeek = 0;
    int64_t scoreDoge = 0;
    int64_t likes = 0;
};

// A week that has ended, with its top three by week score (-1 for an empty place) and their claims.
struct ClosedWeek {
    int64_t index = 0;
    int number = 0;
    std::array<int64_t, 3> ids{-1, -1, -1};
    std::array<bool, 3> claimed{false, false, false};
};

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Saves a post made during `week`, never lowering a stored best; closes the weeks before it first, so that
    // their top three are taken before a new week's score replaces an old one. True once the post is on disk.
    virtual bool SavePost(const ScorePost& post, const WeekSpan& week) = 0;
    // Best first by the query's column, then by who reached it first.
    virtual std::vector<BoardRow> ReadBoard(const BoardQuery& query, const WeekSpan& week) = 0;
    // Adds delta (+1 or -1) to a row's likes, never below 0; false when the row is missing or nothing changed.
    virtual bool ChangeLikes(int64_t rowId, int delta) = 0;
    // The last week that ended before `week`, closed now when it was not yet.
    virtual std::optional<ClosedWeek> LastClosedWeek(const WeekSpan& week) = 0;
    // Marks places (true in `places`) of the latest closed week numbered weekNumber as claimed, only from
    // unclaimed to claimed and only where a player holds the place; returns how many places changed.
    virtual int ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) = 0;
    // The row of a device, by its keyed hash.
    virtual std::optional<BoardRow> FindPlayer(const std::string& deviceHash, const WeekSpan& week) = 0;
    // Counts one like sent from a network address at `now` (seconds) and answers how many it sent in its current
    // minute, this one included, among all servers of the store; 0 when the store cannot count.
    virtual int CountLike(const std::string& address, int64_t now) = 0;
    // True when the database answers a trivial read now.
    virtual bool Healthy() = 0;
};

}  // namespace server
