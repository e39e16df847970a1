// The game server client: the GameServer role over the engine's HTTP client, with the protocol's requests, reply
// readings and failure handling.
#pragma once

#include "engine/core/Component.h"
#include "game/online/GameServer.h"
#include "game/online/ServerRequest.h"

struct WeekRewardClaim;

class GameServerClient : public engine::ComponentOf<GameServerClient>, public GameServer {
public:
    // The store-link lookup runs once the client starts with its scene.
    void Start() override { GetLinkStore(); }

    engine::Routine PostWeekScore(std::function<void(bool)> onPosted) override;
    engine::Routine GetBoard(BoardKind board, std::function<void(const Rows&)> onRows) override;
    engine::Routine GetWeekReward() override;
    engine::Routine GetMissions(std::function<void(const std::optional<MissionRecord>&)> onRecord) override;
    engine::Routine GetChallenge(std::function<void(const std::optional<ChallengeRecord>&)> onRecord) override;
    engine::Routine GetFBScore(std::string idFace, std::function<void(std::optional<int32_t>)> onScore) override;
    engine::Routine CheckVersionAsset(std::function<void(int32_t)> onVersion) override;
    engine::Routine LoadImageTop(std::string url,
                                 std::function<void(std::unique_ptr<engine::Texture>)> onPicture) override;
    engine::Routine LoadBoardPicture(std::string url, BoardPictures::Ticket ticket,
                                     engine::Handle<engine::Image> target) override;

    void SendWeekScore() override;
    void SendDogecoinScore() override;
    void PostLike(const std::string& id, const std::string& like) override;
    void PostUpdateTopper(const std::string& week, const std::string& idToper, const std::string& stToper) override;
    void GetLinkStore() override;

    // The row ids of a board's first three rows joined with ",", "-1" for a place without a row or id.
    static std::string TopperIds(const Rows& rows);

private:
    // Sends a request whose reply nobody reads; it runs on this object until it ends.
    void SendAndForget(ServerRequest request);
    // Reports the claimed place; the place is due only once the server answers "Done".
    void ReportClaim(const WeekRewardClaim& claim);
};
