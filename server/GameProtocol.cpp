// Score posts, boards, likes, the daily records, friends' scores and the files under the server's folders.
#include "server/GameProtocol.h"

#include "server/BoardRules.h"
#include "server/FormRules.h"
#include "server/ProtocolPaths.h"

namespace server {

namespace {

// Maps each request address to a reply. Post looks the path up in kPostAddresses and calls the
// member function found there, while Get answers the version, package and avatar addresses from
// objects this class holds. Score posts, boards and likes check the form before they touch the
// store, and answer a refused form with an empty reply. Device ids are hashed with key_ on the way
// to the store, both when saving and when looking up a friend. All times come from clock_, so one
// clock decides week, day and like counting.
std::string Field(const RequestForm& form, const char* name, const char* fallback) {
    const std::string* value = form.Find(name);
    return value ? *value : fallback;
}

// One board row: name;avatar;all-time score;board score;week;seconds left;row id;likes;country.
void AppendRow(std::string& out, const BoardRow& row, int64_t boardScore, const WeekSpan& week) {
    // The line break goes before every row but the first, so the reply has no trailing one. The
    // fields can be joined with ';' because ReadPost cleans name, avatar and country of that
    // character before they are stored.
    if (!out.empty()) out += '\n';
    out += row.name + ';' + row.avatar + ';' + std::to_string(row.score) + ';' + std::to_string(boardScore) + ';' +
           std::to_string(week.number) + ';' + std::to_string(week.secondsLeft) + ';' + std::to_string(row.id) + ';' +
           std::to_string(row.likes) + ';' + row.country;
}

// rfind with position 0 can match only at the start, so the rest of the text is not searched.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

// The four board addresses share one handler, which passes the path on to BoardRules to tell them
// apart. A new address needs a row here, or Post answers it with NotFound.
const GameProtocol::PostAddress GameProtocol::kPostAddresses[] = {
    {ProtocolPaths::kPostScore, &GameProtocol::PostWeekScore},
    {ProtocolPaths::kPostDogeScore, &GameProtocol::PostDogeScore},
    {ProtocolPaths::kGetScore, &GameProtocol::Board},
    {ProtocolPaths::kGetCountry, &GameProtocol::Board},
    {ProtocolPaths::kGetDogeScore, &GameProtocol::Board},
    {ProtocolPaths::kGetRank, &GameProtocol::Board},
    {ProtocolPaths::kLike, &GameProtocol::Like},
    {ProtocolPaths::kGetTop, &GameProtocol::WeeklyReward},
    {ProtocolPaths::kPostTop, &GameProtocol::ReportToppers},
    {ProtocolPaths::kGetMissions, &GameProtocol::Mission},
    {ProtocolPaths::kGetChallenge, &GameProtocol::Challenge},
    {ProtocolPaths::kGetFriendScore, &GameProtocol::FriendScore},
};

// A missing clock is replaced by a plain ServerClock, so clock_ is set from here on. There is no
// such fallback for the store, which the handlers use without a test, so the caller must supply
// one.
GameProtocol::GameProtocol(Parts parts)
    : store_(std::move(parts.store)),
      key_(parts.key),
      missions_(std::move(parts.missions)),
      avatars_(std::move(parts.avatars)),
      package_(std::move(parts.package)),
      clock_(parts.clock ? std::move(parts.clock) : std::make_shared<ServerClock>()),
      likesPerMinute_(parts.likesPerMinute) {}

ProtocolReply GameProtocol::Post(const std::string& path, const RequestForm& form, const std::string& remote) {
    for (const PostAddress& address : kPostAddresses) {
        if (path != address.path) continue;
        // An ambiguous form to a known address gets an empty reply; an unknown address gets
        // NotFound whatever its form holds.
        if (!form.unambiguous) return ProtocolReply::Empty();
        return (this->*address.handler)(path, form, remote);
    }
    return ProtocolReply::NotFound();
}

ProtocolReply GameProtocol::Get(const std::string& path) const {
    if (path == ProtocolPaths::kVersion)
        return ProtocolReply::Text(package_ ? "version: " + std::to_string(package_->version()) : "");
    // the names under each folder are looked up in a fixed set: no path reaches the file system
    if (StartsWith(path, ProtocolPaths::kPackages)) {
        // What follows the prefix is the name to check. A name that does not match falls through
        // to the NotFound at the end, as does any name when there is no package.
        const std::string name = path.substr(std::string(ProtocolPaths::kPackages).size());
        if (package_ && TerrainPackageFile::IsPackagePath(name))
            return ProtocolReply::File(package_->bytes(), "application/octet-stream");
    } else if (StartsWith(path, ProtocolPaths::kAvatars)) {
        // The remainder keeps its extension, as in "001.jpg", because Load stores the pictures
        // under that full name.
        if (const std::string* picture = avatars_.Find(path.substr(std::string(ProtocolPaths::kAvatars).size())))
            return ProtocolReply::File(*picture, "image/jpeg");
    }
    return ProtocolReply::NotFound();
}

// boardScoreField has two uses: it names the form field to read and decides which score of the
// post is filled. The other score keeps its default.
std::optional<ScorePost> GameProtocol::ReadPost(const RequestForm& form, const char* boardScoreField) const {
    const std::string* user = form.Find("idUser");
    const std::string* score = form.Find("score");
    const std::string* boardScore = form.Find(boardScoreField);
    // Table, id and both scores are required, and a bad one refuses the whole post. Name, avatar
    // and country are optional: a missing or unusable value is replaced and the post still counts.
    if (!form.Is("table", "useTarnwick") || !user || !FormRules::IsDeviceId(*user) || !score || !boardScore)
        return std::nullopt;
    const std::optional<int64_t> all = FormRules::ParseScore(*score);
    const std::optional<int64_t> board = FormRules::ParseScore(*boardScore);
    if (!all || !board) return std::nullopt;
    ScorePost post;
    // The raw id is not copied into the post; only its keyed hash goes on to the store.
    post.deviceHash = key_.Hash(*user);
    post.name = FormRules::CleanName(Field(form, "name", "Null"));
    post.avatar = FormRules::CleanAvatar(Field(form, "avatar", "Null"));
    post.country = FormRules::CleanCountry(Field(form, "country", "Null"));
    post.score = *all;
    // Wrapped in a std::string so that the characters are compared and not the two pointers.
    if (std::string(boardScoreField) == "scoreDoge") post.scoreDoge = *board;
    else post.scoreWeek = *board;
    return post;
}

ProtocolReply GameProtocol::PostWeekScore(const std::string&, const RequestForm& form, const std::string&) {
    const std::optional<ScorePost> post = ReadPost(form, "scoreWeek");
    // The save is tried only for an accepted post. A refused post and a failed save give the same
    // empty reply.
    if (!post || !store_->SavePost(*post, Week())) return ProtocolReply::Empty();
    return ProtocolReply::Text("Done");
}

ProtocolReply GameProtocol::PostDogeScore(const std::string&, const RequestForm& form, const std::string&) {
    const std::optional<ScorePost> post = ReadPost(form, "scoreDoge");
    if (!post || !store_->SavePost(*post, Week())) return ProtocolReply::Empty();
    return ProtocolReply::Text("Done");
}

ProtocolReply GameProtocol::Board(const std::string& path, const RequestForm& form, const std::string&) {
    const std::optional<BoardQuery> query = BoardRules::Accept(path, form);
    if (!query) return ProtocolReply::Empty();
    // Taken once, so the query and every row agree on week number and seconds left even if the
    // week turns during the request.
    const WeekSpan week = Week();
    std::string text;
    // The doge board shows the doge score; the other boards, the all-time one included, show the
    // week score here, since each row carries the all-time score in its third field anyway.
    for (const BoardRow& row : store_->ReadBoard(*query, week))
        AppendRow(text, row, query->order == BoardColumn::doge ? row.scoreDoge : row.scoreWeek, week);
    // An accepted query without rows answers the word "null", which sets it apart from the empty
    // reply to a refused one.
    return ProtocolReply::Text(text.empty() ? "null" : text);
}

ProtocolReply GameProtocol::Like(const std::string&, const RequestForm& form, const std::string& remote) {
    const std::string* id = form.Find("id");
    const std::optional<int64_t> row = id ? FormRules::ParseRowId(*id) : std::nullopt;
    const bool add = form.Is("like", "add");
    // Checked before CountLike, so a malformed request does not use up the sender's allowance.
    if (!form.Is("table", "useTarnwick") || !row || (!add && !form.Is("like", "rem"))) return ProtocolReply::Empty();
    const int sent = store_->CountLike(remote, clock_->Now());
    // The limit itself still passes: with the default of 30, a count of 30 is accepted and 31
    // refused. A count below 1 is refused as well.
    if (sent < 1 || sent > likesPerMinute_) return ProtocolReply::Empty();
    // "add" changes the row by 1 and "rem" by -1; when the store reports no change, the reply is
    // empty.
    return store_->ChangeLikes(*row, add ? 1 : -1) ? ProtocolReply::Text("Done") : ProtocolReply::Empty();
}

ProtocolReply GameProtocol::Mission(const std::string&, const RequestForm& form, const std::string&) {
    if (!form.Is("table", "MissionsiRun")) return ProtocolReply::Empty();
    // The record follows from the server's day index alone, so the request cannot choose a day.
    return ProtocolReply::Text(missions_.MissionRecord(WeekSpan::DayIndex(clock_->Now())));
}

ProtocolReply GameProtocol::Challenge(const std::string&, const RequestForm& form, const std::string&) {
    // Works like Mission but expects its own table name, so a form meant for one is refused by the
    // other.
    if (!form.Is("table", "ChallengeiRun")) return ProtocolReply::Empty();
    return ProtocolReply::Text(missions_.ChallengeRecord(WeekSpan::DayIndex(clock_->Now())));
}

ProtocolReply GameProtocol::FriendScore(const std::string&, const RequestForm& form, const std::string&) {
    // without a social network a friend is known by the id they post with; the reply is name;score
    const std::string* friendId = form.Find("idFace");
    // The id must pass the same check as in ReadPost, as an id refused there cannot have been
    // stored by a post.
    if (!form.Is("table", "FriendScore") || !friendId || !FormRules::IsDeviceId(*friendId))
        return ProtocolReply::Empty();
    // Hashed with the same key as in ReadPost, so the result matches the stored hash of that
    // player.
    const std::optional<BoardRow> row = store_->FindPlayer(key_.Hash(*friendId), Week());
    // A well-formed id without a row answers "null", while a refused form answers nothing.
    if (!row) return ProtocolReply::Text("null");
    // This is the all-time score, not that of the week.
    return ProtocolReply::Text(row->name + ";" + std::to_string(row->score));
}

}  // namespace server
