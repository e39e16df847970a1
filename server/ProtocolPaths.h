// The addresses the game asks the server at, each under the server base.
#pragma once

namespace server {

struct ProtocolPaths {
    static constexpr const char* kPostScore = "/Fernhollow/Skyvaulters/PostScoreTW.php";
    static constexpr const char* kPostDogeScore = "/Fernhollow/Skyvaulters/PostDCScoreTW.php";
    static constexpr const char* kGetScore = "/Fernhollow/Skyvaulters/GetScoreTW.php";
    static constexpr const char* kGetCountry = "/Fernhollow/Skyvaulters/GetScoreCountryTW.php";
    static constexpr const char* kGetDogeScore = "/Fernhollow/Skyvaulters/GetDCScoreTW.php";
    static constexpr const char* kGetRank = "/Fernhollow/Skyvaulters/GetScoreRankTW.php";
    static constexpr const char* kLike = "/Fernhollow/Skyvaulters/PostLikeTW.php";
    static constexpr const char* kGetTop = "/Fernhollow/Skyvaulters/GetToperTW.php";
    static constexpr const char* kPostTop = "/Fernhollow/Skyvaulters/PostToperTW.php";
    static constexpr const char* kGetMissions = "/Fernhollow/Skyvaulters/GetMissions.php";
    static constexpr const char* kGetChallenge = "/Fernhollow/Skyvaulters/GetChallenge.php";
    static constexpr const char* kGetFriendScore = "/Fernhollow/Skyvaulters/GetFBScoreTW.php";
    static constexpr const char* kVersion = "/Fernhollow/Skyvaulters/AssetBundles/GetVersion.php";
    // Folders: the package and the avatars are asked for by name under them.
    static constexpr const char* kPackages = "/Fernhollow/Skyvaulters/AssetBundles/";
    static constexpr const char* kAvatars = "/Fernhollow/Skyvaulters/Avatars/";
    // Operations pages, for load balancers and monitoring: not part of the game's protocol.
    static constexpr const char* kHealth = "/healthz";
    static constexpr const char* kMetrics = "/metrics";
};

}  // namespace server
