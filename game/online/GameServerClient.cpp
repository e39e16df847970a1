// The protocol's operations: requests built by ServerForms, replies read by the record parsers.
#include "game/online/GameServerClient.h"

#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"
#include "game/core/Modules.h"
#include "game/online/PictureDownload.h"
#include "game/online/ServerCall.h"
#include "game/online/ServerForms.h"
#include "game/online/ServerReplies.h"
#include "game/online/ServerText.h"
#include "game/online/WeekRewardClaim.h"

namespace {

// Each operation builds its request through ServerForms, hands it to ServerCall and reads the
// reply in a handler. The request is built when the operation is called, while sending waits until
// the returned routine is started. Routines handed back run on the caller's component, so a
// handler that needs this client reaches it through a Handle. Posts without a listener, reward
// claims and the store link run on the client itself. Results go to the caller's callback or into
// the shared Modules fields.
engine::Routine Immediately(std::function<void()> call) {
    call();
    co_return;
}

// A missing id shows up as the text kNull, so this compares with that text instead of testing for
// an empty string.
bool HasNoUser() {
    return ServerForms::UserId() == ServerForms::kNull;
}

bool ReportsToppers(BoardKind board) {
    return board == BoardKind::weekWorld || board == BoardKind::weekTopThree;
}

}  // namespace

// The result has three entries whatever the board's length, so an id's position still tells its
// place: rows with ids "a" and "" give "a,-1,-1".
std::string GameServerClient::TopperIds(const Rows& rows) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < 3; ++i) ids.push_back(i < rows.size() && !rows[i].id.empty() ? rows[i].id : "-1");
    return ServerText::Join(ids, ',');
}

// The handler copies onPosted because it runs after this method has returned. In LoadListEnemy the
// immediate true is what lets FetchAfterPost leave its waiting loop when there is no user id.
engine::Routine GameServerClient::PostWeekScore(std::function<void(bool)> onPosted) {
    if (HasNoUser()) return Immediately([onPosted] { onPosted(true); });
    return ServerCall::Call(engine(), ServerForms::WeekScorePost(), ServerCall::Wait::FromRecord(),
                            [onPosted](const std::string& reply) { onPosted(ServerReplies::IsDone(reply)); });
}

engine::Routine GameServerClient::GetBoard(BoardKind board, std::function<void(const Rows&)> onRows) {
    // The caller's component runs the routine, so the client may be gone when the reply comes. The
    // topper report is then skipped, but the rows are still delivered.
    engine::Handle<GameServerClient> self(this);
    return ServerCall::Call(engine(), ServerForms::Board(board), ServerCall::Wait::FromRecord(),
                            [self, board, onRows](const std::string& reply) {
                                const Rows rows = BoardRow::ParseBoard(reply);
                                GameServerClient* client = self.Get();
                                // An empty board sends no report, which would otherwise carry
                                // "-1,-1,-1" as its ids.
                                if (client && ReportsToppers(board) && !rows.empty())
                                    client->PostUpdateTopper("", TopperIds(rows), "");
                                onRows(rows);
                            });
}

engine::Routine GameServerClient::GetWeekReward() {
    // An empty routine lets the caller start the result in a slot like any other, without checking
    // for a user first.
    if (HasNoUser()) return Immediately([] {});
    engine::Handle<GameServerClient> self(this);
    return ServerCall::Call(engine(), ServerForms::WeeklyRewardQuery(), ServerCall::Wait::FromRecord(),
                            [self](const std::string& reply) {
                                const WeekRewardClaim claim = WeekRewardClaim::FromReply(reply);
                                // Place 0 means the reply holds no reward for this device, so no
                                // claim is sent.
                                if (claim.place == 0) return;
                                if (GameServerClient* client = self.Get()) client->ReportClaim(claim);
                            });
}

// The claim runs on the client, so it goes on even if the component that asked for the reward
// ends. The handler copies claim because the reference may no longer be valid when the reply
// arrives.
void GameServerClient::ReportClaim(const WeekRewardClaim& claim) {
    StartRoutine(ServerCall::Call(engine(), ServerForms::TopperReport(claim.week, "", claim.statuses),
                                  ServerCall::Wait::FromRecord(), [claim](const std::string& reply) {
                                      // the server answers "Done" only when this claim turned the place to claimed
                                      if (!ServerReplies::IsDone(reply)) return;
                                      Modules::statusGetReward = claim.statuses;
                                      Modules::typeWeekReward = claim.place;
                                  }));
}

engine::Routine GameServerClient::GetMissions(std::function<void(const std::optional<MissionRecord>&)> onRecord) {
    return ServerCall::Call(engine(), ServerForms::Missions(), ServerCall::Wait::FromRecord(),
                            [onRecord](const std::string& reply) {
                                std::optional<MissionRecord> record = MissionRecord::Parse(reply);
                                // The whole text is compared, so a change in the two leading
                                // fields alone already makes a different mission. With newMissions
                                // true, even the completed record passes.
                                if (record && !Modules::newMissions && record->text == Modules::dataMissionsOld)
                                    record.reset();
                                // The callback also runs for a refused record, with an empty
                                // optional, so the caller learns that the request has ended.
                                onRecord(record);
                            });
}

engine::Routine GameServerClient::GetChallenge(std::function<void(const std::optional<ChallengeRecord>&)> onRecord) {
    return ServerCall::Call(engine(), ServerForms::Challenge(), ServerCall::Wait::FromRecord(),
                            [onRecord](const std::string& reply) {
                                std::optional<ChallengeRecord> record = ChallengeRecord::Parse(reply);
                                // Parse strips closing line feeds from the text, so
                                // dataChallengeOld has to be stored without them for a completed
                                // challenge to match.
                                if (record && !Modules::newChallenge && record->text == Modules::dataChallengeOld)
                                    record.reset();
                                onRecord(record);
                            });
}

engine::Routine GameServerClient::GetFBScore(std::string idFace, std::function<void(std::optional<int32_t>)> onScore) {
    return ServerCall::Call(engine(), ServerForms::FriendScore(idFace), ServerCall::Wait::FromRecord(),
                            [onScore](const std::string& reply) { onScore(ServerReplies::FriendScore(reply)); });
}

engine::Routine GameServerClient::CheckVersionAsset(std::function<void(int32_t)> onVersion) {
    return ServerCall::Call(engine(), ServerForms::VersionQuery(), ServerCall::Wait::FromRecord(),
                            [onVersion](const std::string& reply) { onVersion(ServerReplies::Version(reply)); });
}

// Unlike the reply callbacks above, onPicture is not called at all when no picture arrives, so it
// can't serve as a sign that the download has ended.
engine::Routine GameServerClient::LoadImageTop(std::string url,
                                               std::function<void(std::unique_ptr<engine::Texture>)> onPicture) {
    return PictureDownload::Run(engine(), std::move(url), std::move(onPicture));
}

engine::Routine GameServerClient::LoadBoardPicture(std::string url, BoardPictures::Ticket ticket,
                                                   engine::Handle<engine::Image> target) {
    return PictureDownload::Run(engine(), std::move(url), [ticket, target](std::unique_ptr<engine::Texture> picture) {
        // The list must take ownership before the image gets the pointer, since the sprite refers
        // to the texture without owning it. If the image is gone, the picture still stays in the
        // list for At to return.
        engine::Texture* kept = ticket.Deliver(std::move(picture));
        if (!kept) return;
        if (engine::Image* image = target.Get()) image->sprite = kept;
    });
}

void GameServerClient::SendWeekScore() {
    if (!HasNoUser()) SendAndForget(ServerForms::WeekScorePost());
}

void GameServerClient::SendDogecoinScore() {
    if (!HasNoUser()) SendAndForget(ServerForms::DogecoinScorePost());
}

// Likes are sent without the user id check that guards the score posts.
void GameServerClient::PostLike(const std::string& id, const std::string& like) {
    SendAndForget(ServerForms::Like(id, like));
}

void GameServerClient::PostUpdateTopper(const std::string& week, const std::string& idToper,
                                        const std::string& stToper) {
    SendAndForget(ServerForms::TopperReport(week, idToper, stToper));
}

void GameServerClient::GetLinkStore() {
    // no lookup address is configured by default
    if (Modules::linkChange.empty()) return;
    StartRoutine(ServerCall::Call(engine(), ServerForms::StoreLink(), ServerCall::Wait::FromRecord(),
                                  [](const std::string& reply) {
                                      if (auto link = ServerReplies::StoreLink(reply)) Modules::linkStoreNow = *link;
                                  }));
}

// No slot holds these routines, so several posts can be under way at once and a new one doesn't
// replace an earlier one.
void GameServerClient::SendAndForget(ServerRequest request) {
    StartRoutine(
        ServerCall::Call(engine(), std::move(request), ServerCall::Wait::FromRecord(), [](const std::string&) {}));
}
