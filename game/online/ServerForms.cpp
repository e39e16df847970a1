// The protocol's requests, field by field.
#include "game/online/ServerForms.h"

#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"

// Turns the record's current values into requests that are ready to send, without sending
// anything. Score posts share one builder, and ranking boards share one method that picks address,
// order and bounds by kind. The record is read at the moment of the call, so a request built
// earlier does not follow later changes to it.
std::string ServerForms::UserId() {
    return Modules::deviceServices ? Modules::deviceServices->DeviceUniqueIdentifier() : std::string(kNull);
}

std::string ServerForms::CountryCode() {
    const std::string code = SaveLoadData::LoadData("CodeCountry", true);
    return code.empty() ? std::string(kNull) : code;
}

std::string ServerForms::Whole(float value) {
    // Rounded before formatting, since std::to_string on the float itself would write 12 as
    // "12.000000".
    return std::to_string(SaveLoadData::RoundToWhole(value));
}

// Builds the post that both score boards share: the total score goes along each time, and
// boardField adds the one score that differs. The win, lose and fail counts are sent as constant
// zeros.
ServerRequest ServerForms::ScorePost(const std::string& url, const char* boardField, float boardScore) {
    ServerRequest r{url, {}, true};
    r.form.Add("table", kScoreTable)
        .Add("idUser", UserId())
        .Add("name", Modules::fbName)
        .Add("avatar", Modules::fbLinkAvatar.empty() ? std::string(kNull) : Modules::fbLinkAvatar)
        .Add("score", Whole(Modules::totalScore))
        .Add(boardField, Whole(boardScore))
        .Add("country", CountryCode())
        .Add("win", "0")
        .Add("lose", "0")
        .Add("fail", "0");
    return r;
}

ServerRequest ServerForms::WeekScorePost() {
    return ScorePost(Modules::linkPost, "scoreWeek", Modules::totalScoreWeek);
}

ServerRequest ServerForms::DogecoinScorePost() {
    return ScorePost(Modules::linkPostDCScore, "scoreDoge", Modules::totalScoreDoge);
}

namespace {

// The score bounds of a rank tier; an empty upper bound is not sent.
struct TierBounds {
    const char* minScore;
    const char* maxScore;
};

// Neighbouring tiers share their edge: 1000000 is the upper bound of gold and the lower bound of
// diamond. A kind without its own case gets 100000 to 500000, so a new tier needs a case here.
TierBounds BoundsOf(BoardKind board) {
    switch (board) {
        case BoardKind::legendary: return {"10000000", ""};
        case BoardKind::diamond: return {"1000000", "10000000"};
        case BoardKind::gold: return {"500000", "1000000"};
        default: return {"100000", "500000"};
    }
}

}  // namespace

ServerRequest ServerForms::Board(BoardKind board) {
    const std::string limit = std::to_string(Modules::maxListRank);
    // post keeps its default of true, so board queries go out as posts with their fields in the
    // form.
    ServerRequest r;
    r.form.Add("table", kScoreTable);
    switch (board) {
        case BoardKind::weekWorld:
        case BoardKind::weekTopThree:
            r.url = Modules::linkGet;
            // The two world boards differ only here: with maxListRank at 50, one asks for "3" rows
            // and the other for "50".
            r.form.Add("limit", board == BoardKind::weekTopThree ? "3" : limit).Add("order", "ScoreWeek");
            return r;
        case BoardKind::weekCountry:
            r.url = Modules::linkGetCountry;
            r.form.Add("limit", limit).Add("country", CountryCode()).Add("order", "ScoreWeek");
            return r;
        case BoardKind::dogecoin:
            r.url = Modules::linkGetDCScore;
            r.form.Add("limit", limit).Add("order", "ScoreDoge");
            return r;
        // The tier boards leave the switch here and are finished below; the kinds handled above
        // have already returned.
        default: break;
    }
    const TierBounds bounds = BoundsOf(board);
    r.url = Modules::linkGetRank;
    r.form.Add("limit", limit).Add("order", "Score").Add("minScore", bounds.minScore);
    // Tests the first character for the terminator, which is how an empty bound shows. Legendary
    // therefore sends minScore 10000000 and no maxScore.
    if (*bounds.maxScore) r.form.Add("maxScore", bounds.maxScore);
    return r;
}

ServerRequest ServerForms::Like(const std::string& id, const std::string& like) {
    ServerRequest r{Modules::linkLike, {}, true};
    r.form.Add("table", kScoreTable).Add("id", id).Add("like", like);
    return r;
}

ServerRequest ServerForms::WeeklyRewardQuery() {
    ServerRequest r{Modules::linkGetTop, {}, true};
    // UserId may be "Null" here and the query is built all the same, so a caller that needs a real
    // identity must check it first.
    r.form.Add("table", "WeeklyReward").Add("myID", UserId());
    return r;
}

ServerRequest ServerForms::TopperReport(const std::string& week, const std::string& idToper,
                                        const std::string& stToper) {
    ServerRequest r{Modules::linkPostTop, {}, true};
    // The table is added unconditionally, so a report with three empty arguments still carries
    // this one field.
    r.form.Add("table", "WeeklyReward");
    if (!week.empty()) r.form.Add("week", week);
    if (!idToper.empty()) r.form.Add("idtoper", idToper);
    if (!stToper.empty()) r.form.Add("sttoper", stToper);
    return r;
}

ServerRequest ServerForms::Missions() {
    ServerRequest r{Modules::linkGetMissions, {}, true};
    r.form.Add("table", "MissionsiRun");
    return r;
}

ServerRequest ServerForms::Challenge() {
    ServerRequest r{Modules::linkGetChallenge, {}, true};
    r.form.Add("table", "ChallengeiRun");
    return r;
}

ServerRequest ServerForms::FriendScore(const std::string& idFace) {
    ServerRequest r{Modules::linkGetFBScore, {}, true};
    r.form.Add("table", "FriendScore").Add("idFace", idFace);
    return r;
}

ServerRequest ServerForms::VersionQuery() {
    // With post false, ServerCall::Send takes its GET branch and does not look at the form.
    return ServerRequest{Modules::linkVersionData, {}, false};
}

ServerRequest ServerForms::StoreLink() {
    ServerRequest r{Modules::linkChange, {}, true};
    // linkStoreGame travels as a form value; the address the request goes to is linkChange.
    r.form.Add("index", Modules::linkStoreGame);
    return r;
}
