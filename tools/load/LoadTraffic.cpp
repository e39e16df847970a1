// The request mix: about a third posts, a third board reads, the rest likes, daily records and the weekly reward.
#include "tools/load/LoadTraffic.h"

namespace load {

namespace {

constexpr const char* kBase = "/Fernhollow/Skyvaulters/";
const std::string kPostScore = std::string(kBase) + "PostScoreTW.php";
const std::string kPostDoge = std::string(kBase) + "PostDCScoreTW.php";
const std::string kGetScore = std::string(kBase) + "GetScoreTW.php";
const std::string kGetCountry = std::string(kBase) + "GetScoreCountryTW.php";
const std::string kGetDoge = std::string(kBase) + "GetDCScoreTW.php";
const std::string kGetRank = std::string(kBase) + "GetScoreRankTW.php";
const std::string kLike = std::string(kBase) + "PostLikeTW.php";
const std::string kGetTop = std::string(kBase) + "GetToperTW.php";
const std::string kMissions = std::string(kBase) + "GetMissions.php";
const std::string kChallenge = std::string(kBase) + "GetChallenge.php";

const char* const kCountries[] = {"VN", "FR", "US", "BR", "Null"};

std::string Device(int player) {
    return "load-device-" + std::to_string(player);
}

httplib::Params ScoreForm(int player, int64_t score, const char* boardField, int64_t boardScore) {
    return {{"table", "useTarnwick"}, {"idUser", Device(player)}, {"name", "Player " + std::to_string(player)},
            {"avatar", "Null"},      {"score", std::to_string(score)}, {boardField, std::to_string(boardScore)},
            {"country", kCountries[player % 5]}, {"win", "0"}, {"lose", "0"}, {"fail", "0"}};
}

}  // namespace

Request LoadTraffic::Post(int player, int64_t score) {
    return {"post", kPostScore.c_str(), ScoreForm(player, score, "scoreWeek", score), player};
}

std::string LoadTraffic::AddressOf(int player) {
    // the benchmarking range (RFC 2544): written in a header only, never connected to
    return "198.18." + std::to_string(player / 256 % 256) + "." + std::to_string(player % 256);
}

Request LoadTraffic::Next() {
    const int roll = Draw(100);
    const int player = Draw(players_);
    Request request = Pick(player, roll);
    request.player = player;
    return request;
}

Request LoadTraffic::Pick(int player, int roll) {
    const int64_t score = Draw(2000000);
    if (roll < 25) return Post(player, score);
    if (roll < 30) return {"post", kPostDoge.c_str(), ScoreForm(player, score, "scoreDoge", score / 10)};
    if (roll < 50)
        return {"board", kGetScore.c_str(), {{"table", "useTarnwick"}, {"limit", Draw(4) ? "15" : "3"}, {"order", "ScoreWeek"}}};
    if (roll < 60)
        return {"board", kGetCountry.c_str(),
                {{"table", "useTarnwick"}, {"limit", "15"}, {"country", kCountries[Draw(5)]}, {"order", "ScoreWeek"}}};
    if (roll < 65) return {"board", kGetDoge.c_str(), {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreDoge"}}};
    if (roll < 70)
        return {"board", kGetRank.c_str(),
                {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "1000000"},
                 {"maxScore", "10000000"}}};
    if (roll < 80)
        return {"like", kLike.c_str(),
                {{"table", "useTarnwick"}, {"id", std::to_string(1 + player)}, {"like", Draw(3) ? "add" : "rem"}}};
    if (roll < 88) return {"mission", kMissions.c_str(), {{"table", "MissionsiRun"}}};
    if (roll < 95) return {"mission", kChallenge.c_str(), {{"table", "ChallengeiRun"}}};
    return {"reward", kGetTop.c_str(), {{"table", "WeeklyReward"}, {"myID", Device(player)}}};
}

}  // namespace load
