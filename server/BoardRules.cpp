// One row per board address: its order column, its limits, whether it filters by country or by score bounds.
#include "server/BoardRules.h"


#include "server/FormRules.h"
#include "server/ProtocolPaths.h"

namespace server {

namespace {

struct BoardAddress {
    const char* path;
    const char* order;
    BoardColumn column;
    // the week top three asks for 3 rows; every board asks for the game's list length, 15
    bool allowsTopThree;
    bool byCountry;
    bool byBounds;
};

constexpr BoardAddress kBoards[] = {
    {ProtocolPaths::kGetScore, "ScoreWeek", BoardColumn::week, true, false, false},
    {ProtocolPaths::kGetCountry, "ScoreWeek", BoardColumn::week, false, true, false},
    {ProtocolPaths::kGetDogeScore, "ScoreDoge", BoardColumn::doge, false, false, false},
    {ProtocolPaths::kGetRank, "Score", BoardColumn::allTime, false, false, true},
};

// The four rank tiers, as the game asks for them; an empty upper bound is the top tier.
struct Tier {
    const char* minScore;
    const char* maxScore;
};
constexpr Tier kTiers[] = {
    {"10000000", nullptr},
    {"1000000", "10000000"},
    {"500000", "1000000"},
    {"100000", "500000"},
};

bool AcceptBounds(const RequestForm& form, BoardQuery& query) {
    const std::string* min = form.Find("minScore");
    const std::string* max = form.Find("maxScore");
    for (const Tier& tier : kTiers) {
        if (!min || *min != tier.minScore) continue;
        if ((tier.maxScore == nullptr) != (max == nullptr)) continue;
        if (max && *max != tier.maxScore) continue;
        query.minScore = FormRules::ParseScore(*min);
        if (max) query.maxScore = FormRules::ParseScore(*max);
        return true;
    }
    return false;
}

}  // namespace

std::optional<BoardQuery> BoardRules::Accept(const std::string& path, const RequestForm& form) {
    for (const BoardAddress& board : kBoards) {
        if (path != board.path) continue;
        if (!form.unambiguous || !form.Is("table", "useTarnwick") || !form.Is("order", board.order))
            return std::nullopt;
        BoardQuery query;
        query.order = board.column;
        if (form.Is("limit", "15")) query.limit = 15;
        else if (board.allowsTopThree && form.Is("limit", "3")) query.limit = 3;
        else return std::nullopt;
        if (board.byBounds) {
            if (!AcceptBounds(form, query)) return std::nullopt;
        } else if (form.Find("minScore") || form.Find("maxScore")) {
            return std::nullopt;
        }
        if (board.byCountry) {
            const std::string* country = form.Find("country");
            if (!country || !FormRules::IsCountry(*country)) return std::nullopt;
            query.country = *country;
        }
        return query;
    }
    return std::nullopt;
}

}  // namespace server
