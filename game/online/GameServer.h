// Role: the game server client, with the operations of the server protocol. Operations that hand back a reply are
// routines for the caller to start on its own component (StartRoutine or an engine::RoutineSlot), so that they end
// with it; each sends its request when started and waits by the request wait rule. Posts whose reply nobody reads
// are sent and left to finish on the client's own object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/online/BoardKind.h"
#include "game/online/BoardPictures.h"
#include "game/online/BoardRow.h"
#include "game/online/ChallengeRecord.h"
#include "game/online/MissionRecord.h"

namespace engine {
class Image;
class Texture;
}

class GameServer {
public:
    static constexpr std::string_view kRoleName = "game server";
    virtual ~GameServer() = default;

    using Rows = std::vector<BoardRow>;

    // The week score post; onPosted(true) when the reply is exactly "Done", false otherwise. Without a user id
    // nothing is sent and onPosted(true) comes at once, so that what waits for the post goes ahead.
    [[nodiscard]] virtual engine::Routine PostWeekScore(std::function<void(bool)> onPosted) = 0;
    // A board's rows, best first; none for "null", an empty reply or a failure. After a week world or week top
    // three board with rows, the topper report with the first three row ids is sent too.
    [[nodiscard]] virtual engine::Routine GetBoard(BoardKind board, std::function<void(const Rows&)> onRows) = 0;
    // The weekly reward query and, when the reply gives this device a place, its claim: the place becomes due
    // (typeWeekReward) only when the server answers the claim "Done". Not sent without a user id.
    [[nodiscard]] virtual engine::Routine GetWeekReward() = 0;
    // The day's mission; nothing for "null", an empty reply, a reply not of six fields, or the last completed
    // record (dataMissionsOld) while no new mission is due (newMissions false).
    [[nodiscard]] virtual engine::Routine GetMissions(
        std::function<void(const std::optional<MissionRecord>&)> onRecord) = 0;
    // The day's challenge, refused likewise (five fields, dataChallengeOld, newChallenge).
    [[nodiscard]] virtual engine::Routine GetChallenge(
        std::function<void(const std::optional<ChallengeRecord>&)> onRecord) = 0;
    // A social friend's score; nothing when the reply holds none.
    [[nodiscard]] virtual engine::Routine GetFBScore(std::string idFace,
                                                     std::function<void(std::optional<int32_t>)> onScore) = 0;
    // The terrain package version: 0 when the reply carries none.
    [[nodiscard]] virtual engine::Routine CheckVersionAsset(std::function<void(int32_t)> onVersion) = 0;
    // A picture's lower-left 128 x 128 corner; nothing arrives for "Null", a failure or a picture over the caps.
    [[nodiscard]] virtual engine::Routine LoadImageTop(
        std::string url, std::function<void(std::unique_ptr<engine::Texture>)> onPicture) = 0;
    // As LoadImageTop for one row of a board: kept at the ticket's row and shown on target while both still
    // exist; dropped when the board was rebuilt meanwhile.
    [[nodiscard]] virtual engine::Routine LoadBoardPicture(std::string url, BoardPictures::Ticket ticket,
                                                           engine::Handle<engine::Image> target) = 0;

    // The main page's score posts, sent only with a user id.
    virtual void SendWeekScore() = 0;
    virtual void SendDogecoinScore() = 0;
    // like is "add" or "rem".
    virtual void PostLike(const std::string& id, const std::string& like) = 0;
    // Each value is sent only when it is not empty.
    virtual void PostUpdateTopper(const std::string& week, const std::string& idToper, const std::string& stToper) = 0;
    // Asks linkChange for the store page; a reply of one http(s) line within its cap replaces linkStoreNow.
    virtual void GetLinkStore() = 0;
};
