// Builds every request of the game server protocol from the global record: the addresses, the fields in the
// order the server reads them, and the player's identity values with their fallbacks.
#pragma once

#include <string>

#include "game/online/BoardKind.h"
#include "game/online/ServerRequest.h"

class ServerForms {
public:
    ServerForms() = delete;

    static constexpr const char* kScoreTable = "useTarnwick";
    static constexpr const char* kNull = "Null";

    // The device's unique identifier, or "Null" when the device has none; with "Null" no score is posted.
    static std::string UserId();
    // The saved country code, or "Null" when it is empty.
    static std::string CountryCode();

    static ServerRequest WeekScorePost();
    static ServerRequest DogecoinScorePost();
    static ServerRequest Board(BoardKind board);
    static ServerRequest Like(const std::string& id, const std::string& like);
    static ServerRequest WeeklyRewardQuery();
    // Each of week, idToper and stToper is sent only when it is not empty.
    static ServerRequest TopperReport(const std::string& week, const std::string& idToper, const std::string& stToper);
    static ServerRequest Missions();
    static ServerRequest Challenge();
    static ServerRequest FriendScore(const std::string& idFace);
    static ServerRequest VersionQuery();
    static ServerRequest StoreLink();

private:
    static ServerRequest ScorePost(const std::string& url, const char* boardField, float boardScore);
    static std::string Whole(float value);
};
