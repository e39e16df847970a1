// Every address of the game server against the real server: what is posted reads back in the protocol's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "server/FormRules.h"
#include "server/TerrainPackageFile.h"
#include "server/WeekSpan.h"
#include "tests/server/LocalServer.h"

using namespace server;

namespace {

using servertest::kDay;
using servertest::kWednesdayNoon;
using servertest::LocalServer;
using servertest::Rows;

// GoogleTest builds a new fixture for each test, so every test starts with its own server and an
// empty board. Tests that need other settings, or a restart, make their own LocalServer instead.
class ServerProtocol : public ::testing::Test {
protected:
    void SetUp() override { local.Start(); }
    LocalServer local;
};

TEST_F(ServerProtocol, WeekBoardIsBestFirstWithEveryFieldOfARow) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5000, 300, "VN"), "Done");
    ASSERT_EQ(local.PostWeek("device-b", "Bob", 9000, 900), "Done");
    ASSERT_EQ(local.PostWeek("device-c", "Cid", 7000, 600, "FR"), "Done");
    const auto rows = Rows(local.WorldBoard());
    ASSERT_EQ(rows.size(), 3u);
    // The fields are name, avatar, best score, week score, week number, seconds left in the week,
    // player id, likes and country. From Wednesday noon to Monday 00:00 is four and a half days,
    // 4.5 * 86400 = 388800 seconds. The id is compared with itself because its value is not fixed
    // by the protocol; the check that ids differ follows below.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Bob", "Null", "9000", "900", "23", "388800", rows[0][6], "0", "Null"}));
    EXPECT_EQ(rows[1][0], "Cid");
    EXPECT_EQ(rows[1][8], "FR");
    EXPECT_EQ(rows[2][0], "Ann");
    EXPECT_NE(rows[0][6], rows[1][6]);
    // the week top three asks for three rows
    ASSERT_EQ(local.PostWeek("device-d", "Dee", 100, 50), "Done");
    EXPECT_EQ(Rows(local.WorldBoard("3")).size(), 3u);
    EXPECT_EQ(Rows(local.WorldBoard("15")).size(), 4u);
}

TEST_F(ServerProtocol, APostNeverLowersAStoredBestButRenames) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5000, 300), "Done");
    // Both scores are lower than the stored ones (10 against 5000, 20 against 300), so they must
    // stay, while the new name is taken from the same post.
    ASSERT_EQ(local.PostWeek("device-a", "Anna", 10, 20), "Done");
    const auto rows = Rows(local.WorldBoard());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "Anna");
    EXPECT_EQ(rows[0][2], "5000");
    EXPECT_EQ(rows[0][3], "300");
}

TEST_F(ServerProtocol, BoardsWithNothingToShowAnswerNull) {
    EXPECT_EQ(local.WorldBoard(), "null");
    EXPECT_EQ(local.Post(ProtocolPaths::kGetDogeScore, {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreDoge"}})
                  .body,
              "null");
}

TEST_F(ServerProtocol, BoardsStopAtTheirLimit) {
    // The week scores run from 100 to 119. The best fifteen are 119 down to 105, which gives the
    // first and last row checked below.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(local.PostWeek("device-" + std::to_string(i), "P", 100 + i, 100 + i), "Done");
    const auto rows = Rows(local.WorldBoard());
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front()[3], "119");
    EXPECT_EQ(rows.back()[3], "105");
}

TEST_F(ServerProtocol, CountryBoardHoldsOnlyThatCountry) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 500, 500, "VN"), "Done");
    ASSERT_EQ(local.PostWeek("device-b", "Bob", 900, 900, "FR"), "Done");
    ASSERT_EQ(local.PostWeek("device-c", "Cid", 100, 100), "Done");
    auto country = [&](const std::string& code) {
        return Rows(local.Post(ProtocolPaths::kGetCountry,
                               {{"table", "useTarnwick"}, {"limit", "15"}, {"country", code}, {"order", "ScoreWeek"}})
                        .body);
    };
    ASSERT_EQ(country("VN").size(), 1u);
    EXPECT_EQ(country("VN")[0][0], "Ann");
    // "Null" is a country value like any other here: it lists the players who posted without a
    // country, not the players of all countries.
    ASSERT_EQ(country("Null").size(), 1u);
    EXPECT_EQ(country("Null")[0][0], "Cid");
}

TEST_F(ServerProtocol, CoinModeBoardOrdersByItsOwnScore) {
    // The two numbers pull in opposite directions: device-a has the larger first one (9000) but
    // the smaller coin-mode score (10). A board sorted by the wrong column would put it on top.
    ASSERT_EQ(local.PostDoge("device-a", 9000, 10), "Done");
    ASSERT_EQ(local.PostDoge("device-b", 100, 70), "Done");
    ASSERT_EQ(local.PostWeek("device-c", "Cid", 99999, 99999), "Done");
    const auto rows = Rows(
        local.Post(ProtocolPaths::kGetDogeScore, {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreDoge"}}).body);
    // The third player has the highest week score but never posted in coin mode, so only two rows
    // come back.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "device-b");
    EXPECT_EQ(rows[0][3], "70");
    EXPECT_EQ(rows[1][3], "10");
    // a coin-mode post does not put the player on the week board
    EXPECT_EQ(Rows(local.WorldBoard()).size(), 1u);
}

TEST_F(ServerProtocol, TiersTakeTheirLowerBoundAndLeaveTheUpperToTheNext) {
    // The scores sit on and just below the tier borders, up to the largest signed 32-bit number.
    // Each player is named after their score, so the names on a board show directly which scores
    // it took.
    const int64_t scores[] = {99999, 100000, 499999, 500000, 1000000, 9999999, 10000000, 2147483647};
    for (int64_t s : scores) ASSERT_EQ(local.PostWeek("device-" + std::to_string(s), std::to_string(s), s, 1), "Done");
    struct Tier {
        const char* min;
        const char* max;
        std::vector<std::string> expected;
    };
    // A score belongs to a tier when min <= score < max. 500000 is therefore missing from the tier
    // that ends there and appears in the one that starts there, and 99999 is in no tier at all.
    const Tier tiers[] = {
        {"10000000", nullptr, {"2147483647", "10000000"}},
        {"1000000", "10000000", {"9999999", "1000000"}},
        {"500000", "1000000", {"500000"}},
        {"100000", "500000", {"499999", "100000"}},
    };
    for (const Tier& tier : tiers) {
        httplib::Params form{{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", tier.min}};
        // The top tier has no upper bound, and its request leaves the field out instead of sending
        // an empty one.
        if (tier.max) form.emplace("maxScore", tier.max);
        std::vector<std::string> names;
        for (const auto& row : Rows(local.Post(ProtocolPaths::kGetRank, form).body)) names.push_back(row[0]);
        EXPECT_EQ(names, tier.expected) << tier.min;
    }
}

TEST_F(ServerProtocol, LikesCountUpAndDownButNeverBelowZero) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5, 5), "Done");
    const std::string id = Rows(local.WorldBoard())[0][6];
    auto like = [&](const char* how) {
        return local.Post(ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", id}, {"like", how}}).body;
    };
    EXPECT_EQ(like("add"), "Done");
    EXPECT_EQ(like("add"), "Done");
    EXPECT_EQ(Rows(local.WorldBoard())[0][7], "2");
    EXPECT_EQ(like("rem"), "Done");
    EXPECT_EQ(like("rem"), "Done");
    // The count is back at zero after two likes were taken away, so a third removal is refused
    // with an empty body and the count stays at 0.
    EXPECT_EQ(like("rem"), "");
    EXPECT_EQ(Rows(local.WorldBoard())[0][7], "0");
    // No player has the id 999, and a like for an unknown id is refused in the same way.
    EXPECT_EQ(local.Post(ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", "999"}, {"like", "add"}}).body, "");
}

TEST(ServerLikes, OneAddressMayLikeOnlySoOftenAMinute) {
    LocalServer local;
    ServerSettings settings = local.Settings();
    // The limit has to be set before the start, because the server is started with these settings.
    settings.likesPerMinute = 3;
    local.Start(settings);
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 5, 5), "Done");
    const std::string id = Rows(local.WorldBoard())[0][6];
    const httplib::Params add{{"table", "useTarnwick"}, {"id", id}, {"like", "add"}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(local.Post(ProtocolPaths::kLike, add).body, "Done");
    EXPECT_EQ(local.Post(ProtocolPaths::kLike, add).body, "");
    // The fourth like was refused and must not show in the count.
    EXPECT_EQ(Rows(local.WorldBoard())[0][7], "3");
    // Moving the test clock by a minute opens the limit again without any real waiting.
    local.clock->Advance(60);
    EXPECT_EQ(local.Post(ProtocolPaths::kLike, add).body, "Done");
}

TEST_F(ServerProtocol, AtTheWeeksCloseItsTopThreeAreKeptForTheReward) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 100, 100), "Done");
    ASSERT_EQ(local.PostWeek("device-b", "Bob", 900, 900), "Done");
    ASSERT_EQ(local.PostWeek("device-c", "Cid", 500, 500), "Done");
    ASSERT_EQ(local.PostWeek("device-d", "Dee", 700, 700), "Done");
    std::map<std::string, std::string> ids;
    // The ids are collected by name while the week is still open, because the board is empty after
    // the close and the records below list ids only.
    for (const auto& row : Rows(local.WorldBoard())) ids[row[0]] = row[6];
    // before the close the reward record is of the week before, which had nobody
    EXPECT_EQ(local.RewardRecord("device-b"), "22;-1,-1,-1;0,0,0;" + ids["Bob"]);

    // Ten seconds past the end of week 23 lies in week 24, so the next request finds the old week
    // closed.
    local.clock->Set(WeekSpan::At(kWednesdayNoon).end + 10);
    // the new week starts empty, and a post in it leaves the closed week's places alone
    EXPECT_EQ(local.WorldBoard(), "null");
    // Ann was fourth in the closed week with 100. Her 5000 now beats all its scores, so she would
    // show up among the places if they were worked out from current scores.
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 100, 5000), "Done");
    EXPECT_EQ(Rows(local.WorldBoard()).size(), 1u);
    EXPECT_EQ(Rows(local.WorldBoard())[0][4], "24");
    // The places run by week score: Bob with 900, Dee with 700, Cid with 500.
    const std::string places = ids["Bob"] + "," + ids["Dee"] + "," + ids["Cid"];
    // A reward record holds the closed week's number, the ids of its three places, their claim
    // states and the id of the asking player. In the record an empty place is -1, and 0 means not
    // claimed yet.
    EXPECT_EQ(local.RewardRecord("device-d"), "23;" + places + ";0,0,0;" + ids["Dee"]);
    // A device that never posted still gets the record, with -1 as its own id.
    EXPECT_EQ(local.RewardRecord("device-new"), "23;" + places + ";0,0,0;-1");
}

TEST_F(ServerProtocol, AWeekNobodyAskedAboutIsStillClosedWithItsOwnScores) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 100, 100), "Done");
    const std::string id = Rows(local.WorldBoard())[0][6];
    // two weeks later: the week of the post was never closed while it was the last one
    local.clock->Advance(14 * kDay);
    // This post falls in week 25 and replaces Ann's week score of 100 with 1. Week 23 has to be
    // closed before that write, or its result would be lost.
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 100, 1), "Done");
    // The claim of first place for week 23 is accepted only if that week was closed with Ann in
    // it.
    EXPECT_EQ(local.Claim("23", "1,0,0"), "Done");
    // Week 24 is the latest closed week and had no posts, so all its places are empty.
    EXPECT_EQ(local.RewardRecord("device-a"), "24;-1,-1,-1;0,0,0;" + id);
}

TEST_F(ServerProtocol, ToppersAreClaimedOncePerPlaceAndNeverGivenBack) {
    ASSERT_EQ(local.PostWeek("device-a", "Ann", 900, 900), "Done");
    ASSERT_EQ(local.PostWeek("device-b", "Bob", 500, 500), "Done");
    local.clock->Advance(7 * kDay);
    const auto record = Rows(local.RewardRecord("device-b"));
    // Rows splits the record at its semicolons: field 1 holds the places, field 2 the claim
    // states.
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(record[0][2], "0,0,0");
    struct Step {
        const char* week;
        const char* statuses;
        const char* reply;
        const char* after;
    };
    // The steps share one store, so each starts from the states the one before it left, and their
    // order matters. A claim is answered "Done" when it takes at least one open place that has a
    // player. "1,1,1" takes the first place, finds the second already taken, leaves the empty
    // third at 0 and so ends at "1,1,0".
    const Step steps[] = {
        {"23", "0,1,0", "Done", "0,1,0"},
        {"23", "0,1,0", "", "0,1,0"},      // claimed already
        {"23", "0,0,0", "", "0,1,0"},      // a rollback changes nothing
        {"23", "0,0,1", "", "0,1,0"},      // the third place is empty
        {"22", "1,0,0", "", "0,1,0"},      // not the closed week
        {"23", "1,1,1", "Done", "1,1,0"},  // the first place is still open; the others stay as they are
        {"23", "1,0,0", "", "1,1,0"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(local.Claim(step.week, step.statuses), step.reply) << step.week << " " << step.statuses;
        // The states are read back after refused claims too, which shows that a refusal changes
        // nothing.
        EXPECT_EQ(Rows(local.RewardRecord("device-b"))[0][2], step.after) << step.statuses;
    }
    // the client's own view of the top three is answered but not taken
    EXPECT_EQ(local.Post(ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"idtoper", "7,-1,-1"}}).body, "Done");
    EXPECT_EQ(Rows(local.RewardRecord("device-b"))[0][1], record[0][1]);
}

TEST_F(ServerProtocol, MissionsAndChallengesChangeEachDay) {
    auto mission = [&] { return local.Post(ProtocolPaths::kGetMissions, {{"table", "MissionsiRun"}}).body; };
    auto challenge = [&] { return local.Post(ProtocolPaths::kGetChallenge, {{"table", "ChallengeiRun"}}).body; };
    const std::string today = mission(), todaysChallenge = challenge();
    ASSERT_EQ(Rows(today)[0].size(), 6u) << today;
    ASSERT_EQ(Rows(todaysChallenge)[0].size(), 5u) << todaysChallenge;
    EXPECT_EQ(Rows(today)[0][1], "2024-06-05");
    // The clock stands at noon, so an hour later it is still the same day and the same mission is
    // due.
    local.clock->Advance(3600);
    EXPECT_EQ(mission(), today);
    local.clock->Advance(kDay);
    EXPECT_NE(mission(), today);
    EXPECT_NE(challenge(), todaysChallenge);
    EXPECT_EQ(Rows(mission())[0][1], "2024-06-06");
}

TEST_F(ServerProtocol, FriendsAreFoundByTheIdTheyPostWith) {
    ASSERT_EQ(local.PostWeek("friend-1", "Fay", 4321, 1), "Done");
    // The friend's id is the device id they posted with. The answer carries the best score of
    // 4321, not the week score of 1.
    auto friendScore = [&](const char* id) {
        return local.Post(ProtocolPaths::kGetFriendScore, {{"table", "FriendScore"}, {"idFace", id}}).body;
    };
    EXPECT_EQ(friendScore("friend-1"), "Fay;4321");
    EXPECT_EQ(friendScore("stranger"), "null");
}

// Binary mode keeps every byte, as package and reply are compared exactly. A file that cannot be
// opened gives an empty string, so a caller that needs the content has to check for that.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ServerProtocol, HandsOutTheBuiltPackageItsVersionAndTheHeroesAvatars) {
    const std::string package = ReadFile(std::filesystem::path(RUNNER_BINARY_DIR) / "content/terrain/terrainsdata.json");
    ASSERT_FALSE(package.empty()) << "the build makes the terrain package";
    const auto version = local.Get(ProtocolPaths::kVersion);
    EXPECT_EQ(version.body.rfind("version: ", 0), 0u) << version.body;
    // "version: " is nine characters long, so the rest of the reply is the number, which has to
    // stand in the package as well.
    EXPECT_NE(package.find("\"version\": " + version.body.substr(9)), std::string::npos);
    // Both platform folders lead to the same package, byte for byte.
    for (const char* platform : {"Android/", "StandaloneWindows/"})
        EXPECT_EQ(local.Get(std::string(ProtocolPaths::kPackages) + platform + "terrainsdata").body, package);
    for (const char* code : {"001", "002", "007"}) {
        const auto picture = local.Get(std::string(ProtocolPaths::kAvatars) + code + ".jpg");
        EXPECT_EQ(picture.status, 200);
        EXPECT_EQ(picture.body.substr(0, 3), "\xff\xd8\xff") << code << " is a JPEG";
    }
    EXPECT_EQ(local.Get(std::string(ProtocolPaths::kAvatars) + "999.jpg").status, 404);
}

TEST(ServerStore, DeviceIdsAreKeptOnlyAsKeyedHashesAndTheKeyLastsAcrossStarts) {
    LocalServer local;
    local.Start();
    ASSERT_EQ(local.PostWeek("my-install-id-1234", "Ann", 50, 50), "Done");
    const std::string id = Rows(local.WorldBoard())[0][6];
    // The server is stopped first so that the files are read after it has finished with them.
    local.Stop();
    for (const char* file : {"scores.sqlite", "scores.sqlite-wal"}) {
        EXPECT_EQ(ReadFile(local.data() / file).find("my-install-id-1234"), std::string::npos) << file;
    }
    local.Start();
    ASSERT_EQ(local.PostWeek("my-install-id-1234", "Ann", 60, 60), "Done");
    const auto rows = Rows(local.WorldBoard());
    // The hash depends on the key. A new key after the restart would turn the same device into a
    // second player, so one row with the old id shows that the key was kept.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][6], id);
    local.Stop();
    // a damaged key is not replaced: the stored players would all be lost with it
    std::ofstream(local.data() / "device-key") << "not a key";
    // This server uses the same data folder and must refuse to start, naming the key file in its
    // error.
    GameServer damaged(local.Settings());
    std::string error;
    EXPECT_FALSE(damaged.Start("127.0.0.1", 0, error));
    EXPECT_NE(error.find("device-key"), std::string::npos) << error;
}

TEST(ServerWeeks, IsoWeekNumbersAndTimeLeft) {
    struct Case {
        const char* when;
        int64_t unixSeconds;
        int number;
        int64_t secondsLeft;
    };
    // The cases cover the edges: Monday 00:00 has a full week left and not zero, and the last
    // second of Sunday has 1. Early January can belong to week 53 of the year before, and late
    // December to week 1 of the next. The time -1 is one second before 1970, so it has one second
    // more left than time 0 and needs rounding down, not towards zero.
    const Case cases[] = {
        {"Monday 2024-06-03 00:00", 1717372800, 23, 7 * kDay},
        {"Sunday 2024-06-09 23:59:59", 1717977599, 23, 1},
        {"Sunday 2021-01-03, still in 2020's week 53", 1609675200, 53, 12 * 3600},
        {"Monday 2021-01-04", 1609718400, 1, 7 * kDay},
        {"Monday 2024-12-30, week 1 of 2025", 1735516800, 1, 7 * kDay},
        {"Thursday 1970-01-01", 0, 1, 4 * kDay},
        {"Wednesday 1969-12-31", -1, 1, 4 * kDay + 1},
    };
    for (const Case& c : cases) {
        const WeekSpan week = WeekSpan::At(c.unixSeconds);
        EXPECT_EQ(week.number, c.number) << c.when;
        EXPECT_EQ(week.secondsLeft, c.secondsLeft) << c.when;
    }
    // Unlike the week number, which starts again each year, the index goes up by one from week to
    // week.
    EXPECT_EQ(WeekSpan::At(1717588800).index + 1, WeekSpan::At(1717588800 + 7 * kDay).index);
}

}  // namespace

// A package published into the data folder is handed out from the next start when its version is not below the
// built one's; a lower one or one that does not read leaves the built package in place.
TEST(ServerPackage, APublishedPackageOfTheSameOrAHigherVersionIsHandedOutFromTheNextStart) {
    const std::filesystem::path built = std::filesystem::path(RUNNER_BINARY_DIR) / "content/terrain/terrainsdata.json";
    const std::string builtText = ReadFile(built);
    std::string error;
    // The version is read from the built package itself, so the cases below hold whatever version
    // the build gives it.
    const std::optional<TerrainPackageFile> builtPackage = TerrainPackageFile::Load(built, error);
    ASSERT_TRUE(builtPackage) << error;
    const int builtVersion = builtPackage->version();
    auto withVersion = [&](int version) {
        std::string text = builtText;
        const std::string from = "\"version\": " + std::to_string(builtVersion);
        // The search goes on one character after each match. Without that step it would find its
        // own replacement again and never end when the new version equals the old one.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), "\"version\": " + std::to_string(version));
        return text;
    };
    struct Case {
        std::string published;
        int served;
    };
    // The published versions are higher, equal and lower, with the lower one held at 0 at least,
    // and the last text is cut off and cannot be read as JSON.
    const Case cases[] = {
        {withVersion(builtVersion + 5), builtVersion + 5},
        {withVersion(builtVersion), builtVersion},
        {withVersion(std::max(builtVersion - 1, 0)), builtVersion},
        {"{\"format\": \"terrain-pack", builtVersion},
    };
    for (const Case& c : cases) {
        // Each case gets its own server and data folder, so that no published file is left over
        // for the next one.
        LocalServer local;
        std::filesystem::create_directories(local.data());
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the server starts and looks for it.
        std::ofstream(local.data() / TerrainPackageFile::kPublishedFile) << c.published;
        local.Start();
        EXPECT_EQ(local.Get(ProtocolPaths::kVersion).body, "version: " + std::to_string(c.served));
        const std::string served = local.Get(std::string(ProtocolPaths::kPackages) + "Android/terrainsdata").body;
        // The text is compared as well as the version, so a server that reports one package and
        // hands out the other does not pass.
        EXPECT_EQ(served, c.served == builtVersion ? builtText : c.published);
    }
}
