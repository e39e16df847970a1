// The pure operations of the global record: number reading, step counts, power-up durations, chaser distance, server links.
#include "game/core/Modules.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Works out values from the global record and keeps its server addresses in step with one base.
// Power-up ranges start from a base range and gain the same bonus at both ends, so they keep their
// width at a higher level. The addresses are driven by one table of key, field and path:
// ServerLink reads it to build a single address, and SetServerBase goes through it to rewrite the
// fields.
FloatPair Extended(FloatPair range, float bonus) {
    return {range.x + bonus, range.y + bonus};
}

}

int Modules::IntParseFast(const std::string& value) {
    // Unsigned arithmetic wraps instead of overflowing, so no text is undefined behaviour.
    uint32_t result = 0;
    for (unsigned char c : value) {
        // Shifts the digits so far one place left and adds the next: "307" goes 3, 30, 307. Other
        // characters count by their distance from '0', so "-5" gives -3 and then -25. Empty text
        // gives 0.
        result = result * 10u + (static_cast<uint32_t>(c) - static_cast<uint32_t>('0'));
    }
    return static_cast<int32_t>(result);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // Divided in 32-bit floats, as the physics clock counts: 3 s at 0.02 s is exactly 150 steps.
    const float steps = std::ceil(static_cast<float>(seconds) / kFixedStep);
    constexpr float kLimit = 2147483648.0f;  // 2^31, the first float beyond int range
    // Converting a float outside the int range is undefined, so both ends are clamped first. -2^31
    // itself fits an int, hence < below and >= here.
    if (steps >= kLimit) return std::numeric_limits<int>::max();
    if (steps < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(steps);
}

FloatPair Modules::GetTimeItemUse(TypeItems codeItem) {
    const float perLevel = timeAddPerLevel;
    // Rides that fly the hero (jetpack, cable ride, jet ball) gain half as much per level.
    const float halfLevel = 0.5f * timeAddPerLevel;
    switch (codeItem) {
        // With 3 seconds per level, level 4 adds 12 and turns 22 to 26 into 34 to 38; a jetpack at
        // level 4 gains 6, from 5 to 10 up to 11 to 16.
        case TypeItems::sneaker: return Extended(timeUsePower, perLevel * static_cast<float>(levelUpgradePower));
        case TypeItems::magnet: return Extended(timeUseMagnet, perLevel * static_cast<float>(levelUpgradeMagnet));
        case TypeItems::jetpack: return Extended(timeUseRocket, halfLevel * static_cast<float>(levelUpgradeRocket));
        case TypeItems::xpoint: return Extended(timeUseXPoint, perLevel * static_cast<float>(levelUpgradeXPoint));
        case TypeItems::hoverbike: return Extended(timeUseCable, halfLevel * static_cast<float>(levelUpgradeCable));
        case TypeItems::jetball: return Extended(timeUseJetBall, halfLevel * static_cast<float>(levelUpgradeJetBall));
        case TypeItems::doubleCoin: return Extended(timeUseDouble, perLevel * static_cast<float>(levelUpgradeDouble));
        // Any other item gets the skis range, so a new timed item needs a case of its own.
        default: return Extended(timeUseSkis, perLevel * static_cast<float>(levelUpgradeSkis));
    }
}

int Modules::GetDistanceEnemy() {
    return distanEnemy;
}

void Modules::SetDistanceEnemy(int value) {
    // A low value is dropped, not raised to 2, so the earlier distance stays.
    if (useBoat && value < 2) return;
    distanEnemy = value;
}

std::span<const Modules::ServerLinkEntry> Modules::ServerLinks() {
    static constexpr ServerLinkEntry kLinks[] = {
        {ServerPath::loadData, &linkLoadData, "/Fernhollow/Skyvaulters/AssetBundles/"},
        {ServerPath::versionData, &linkVersionData, "/Fernhollow/Skyvaulters/AssetBundles/GetVersion.php"},
        {ServerPath::post, &linkPost, "/Fernhollow/Skyvaulters/PostScoreTW.php"},
        {ServerPath::like, &linkLike, "/Fernhollow/Skyvaulters/PostLikeTW.php"},
        {ServerPath::postTop, &linkPostTop, "/Fernhollow/Skyvaulters/PostToperTW.php"},
        {ServerPath::postFBScore, &linkPostFBScore, "/Fernhollow/Skyvaulters/PostFBScoreTW.php"},
        {ServerPath::postDCScore, &linkPostDCScore, "/Fernhollow/Skyvaulters/PostDCScoreTW.php"},
        {ServerPath::get, &linkGet, "/Fernhollow/Skyvaulters/GetScoreTW.php"},
        {ServerPath::getRank, &linkGetRank, "/Fernhollow/Skyvaulters/GetScoreRankTW.php"},
        {ServerPath::getCountry, &linkGetCountry, "/Fernhollow/Skyvaulters/GetScoreCountryTW.php"},
        {ServerPath::getMissions, &linkGetMissions, "/Fernhollow/Skyvaulters/GetMissions.php"},
        {ServerPath::getChallenge, &linkGetChallenge, "/Fernhollow/Skyvaulters/GetChallenge.php"},
        {ServerPath::getTop, &linkGetTop, "/Fernhollow/Skyvaulters/GetToperTW.php"},
        {ServerPath::getFBScore, &linkGetFBScore, "/Fernhollow/Skyvaulters/GetFBScoreTW.php"},
        {ServerPath::getDCScore, &linkGetDCScore, "/Fernhollow/Skyvaulters/GetDCScoreTW.php"},
        {ServerPath::avatarNull, &linkAvatarNull, "/Fernhollow/Skyvaulters/Avatars/"},
        {ServerPath::oldWGL, &linkOldWGL, "/Fernhollow/"},
    };
    return kLinks;
}

std::string Modules::ServerLink(ServerPath key) {
    for (const ServerLinkEntry& entry : ServerLinks()) {
        if (entry.key == key) return serverBase + entry.path;
    }
    // Reached only by a key without a table row.
    return serverBase;
}

void Modules::SetServerBase(std::string base) {
    // A trailing slash would double the one every path starts with.
    while (!base.empty() && base.back() == '/') base.pop_back();
    serverBase = std::move(base);
    for (const ServerLinkEntry& entry : ServerLinks()) *entry.field = serverBase + entry.path;
    // the store page moves with the server, until the server names another
    linkStoreNow = serverBase + kStorePath;
}
