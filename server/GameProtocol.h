// The answer to every address of the game's protocol, apart from how requests arrive (GameServer does that).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/AvatarPictures.h"
#include "server/DeviceKey.h"
#include "server/MissionTable.h"
#include "server/ProtocolReply.h"
#include "server/RequestForm.h"
#include "server/ScoreStore.h"
#include "server/ServerClock.h"
#include "server/TerrainPackageFile.h"

namespace server {

class GameProtocol {
public:
    struct Parts {
        std::unique_ptr<ScoreStore> store;
        DeviceKey key;
        MissionTable missions;
        AvatarPictures avatars;
        // None when the package was not built: the version reply is empty and the package is not found.
        std::optional<TerrainPackageFile> package;
        std::shared_ptr<ServerClock> clock;
        int likesPerMinute = 30;
    };

    explicit GameProtocol(Parts parts);

    // A form post to `path` from the network address `remote`.
    ProtocolReply Post(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply Get(const std::string& path) const;

private:
    using PostHandler = ProtocolReply (GameProtocol::*)(const std::string& path, const RequestForm& form,
                                                         const std::string& remote);
    struct PostAddress {
        const char* path;
        PostHandler handler;
    };
    static const PostAddress kPostAddresses[];

    ProtocolReply PostWeekScore(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply PostDogeScore(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply Board(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply Like(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply WeeklyReward(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply ReportToppers(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply Mission(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply Challenge(const std::string& path, const RequestForm& form, const std::string& remote);
    ProtocolReply FriendScore(const std::string& path, const RequestForm& form, const std::string& remote);

    // Both score posts: the checked and cleaned post, or nothing when a value is refused.
    std::optional<ScorePost> ReadPost(const RequestForm& form, const char* boardScoreField) const;
    WeekSpan Week() const { return WeekSpan::At(clock_->Now()); }

    std::unique_ptr<ScoreStore> store_;
    DeviceKey key_;
    MissionTable missions_;
    AvatarPictures avatars_;
    std::optional<TerrainPackageFile> package_;
    std::shared_ptr<ServerClock> clock_;
    int likesPerMinute_;
};

}  // namespace server
