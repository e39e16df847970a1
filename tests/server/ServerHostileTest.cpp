// Requests the game never sends: each is refused with an empty reply and leaves the store as it was, or its
// values are cleaned so that nothing a client sent can break a reply or reach the store as it came.
#include <gtest/gtest.h>

#include <random>

#include "server/FormRules.h"
#include "tests/server/LocalServer.h"

using namespace server;

namespace {

using servertest::kDay;
using servertest::LocalServer;
using servertest::Reply;
using servertest::Rows;

const std::string kSql = "' OR 1=1; DROP TABLE players; --";

// A store with players on every board and a closed week with a claimed place.
class ServerHostile : public ::testing::Test {
protected:
    void SetUp() override {
        local.Start();
        ASSERT_EQ(local.PostWeek("seed-a", "Ann", 12000000, 900, "VN"), "Done");
        ASSERT_EQ(local.PostWeek("seed-b", "Bob", 600000, 500), "Done");
        ASSERT_EQ(local.PostDoge("seed-c", 200000, 40), "Done");
        local.clock->Advance(7 * kDay);
        ASSERT_EQ(local.PostWeek("seed-b", "Bob", 600000, 10), "Done");
        ASSERT_EQ(local.Claim("23", "0,1,0"), "Done");
        idOfAnn = Rows(local.RewardRecord("seed-a"))[0][3];
    }

    // Everything the protocol can read back.
    std::string Snapshot() const {
        std::string all = local.WorldBoard() + "|" + local.RewardRecord("seed-a") + "|";
        for (const char* code : {"VN", "Null"})
            all += local.Post(ProtocolPaths::kGetCountry,
                              {{"table", "useTarnwick"}, {"limit", "15"}, {"country", code}, {"order", "ScoreWeek"}})
                       .body +
                   "|";
        all += local.Post(ProtocolPaths::kGetDogeScore, {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreDoge"}})
                   .body;
        const httplib::Params tiers[] = {
            {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "10000000"}},
            {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "500000"}, {"maxScore", "1000000"}},
        };
        for (const httplib::Params& tier : tiers) all += "|" + local.Post(ProtocolPaths::kGetRank, tier).body;
        return all;
    }

    LocalServer local;
    std::string idOfAnn;
};

httplib::Params WeekPost(std::initializer_list<std::pair<const std::string, std::string>> changes) {
    httplib::Params form{{"table", "useTarnwick"}, {"idUser", "seed-a"}, {"name", "Ann"}, {"avatar", "Null"},
                         {"score", "99999999"},   {"scoreWeek", "99999"}, {"country", "VN"}};
    for (const auto& [field, value] : changes) {
        form.erase(field);
        if (value != "<none>") form.emplace(field, value);
    }
    return form;
}

TEST_F(ServerHostile, RefusedFormsAnswerNothingAndChangeNothing) {
    struct Case {
        const char* what;
        const char* path;
        httplib::Params form;
    };
    const httplib::Params board{{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreWeek"}};
    auto boardWith = [&](const std::string& field, const std::string& value) {
        httplib::Params form = board;
        form.erase(field);
        form.emplace(field, value);
        return form;
    };
    const std::vector<Case> cases = {
        {"an unknown table", ProtocolPaths::kGetScore, boardWith("table", "players")},
        {"an unknown order", ProtocolPaths::kGetScore, boardWith("order", "Likes")},
        {"the order of another board", ProtocolPaths::kGetScore, boardWith("order", "ScoreDoge")},
        {"a limit the game never asks for", ProtocolPaths::kGetScore, boardWith("limit", "1000000")},
        {"a negative limit", ProtocolPaths::kGetScore, boardWith("limit", "-1")},
        {"SQL as the table", ProtocolPaths::kGetScore, boardWith("table", "useTarnwick" + kSql)},
        {"SQL as the order", ProtocolPaths::kGetScore, boardWith("order", "ScoreWeek" + kSql)},
        {"SQL as the limit", ProtocolPaths::kGetScore, boardWith("limit", "15" + kSql)},
        {"bounds on the world board", ProtocolPaths::kGetScore, boardWith("minScore", "0")},
        {"SQL as the country", ProtocolPaths::kGetCountry, boardWith("country", "VN" + kSql)},
        {"a tier that is not one", ProtocolPaths::kGetRank,
         {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "0"}}},
        {"SQL as a bound", ProtocolPaths::kGetRank,
         {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "10000000" + kSql}}},
        {"a field sent twice", ProtocolPaths::kGetScore,
         {{"table", "useTarnwick"}, {"table", "players"}, {"limit", "15"}, {"order", "ScoreWeek"}}},
        {"a negative score", ProtocolPaths::kPostScore, WeekPost({{"score", "-5"}})},
        {"a score beyond 32 bits", ProtocolPaths::kPostScore, WeekPost({{"score", "2147483648"}})},
        {"a huge week score", ProtocolPaths::kPostScore, WeekPost({{"scoreWeek", "99999999999999999999"}})},
        {"a score with a sign", ProtocolPaths::kPostScore, WeekPost({{"score", "+5"}})},
        {"a score with an exponent", ProtocolPaths::kPostScore, WeekPost({{"score", "1e9"}})},
        {"a score with a space", ProtocolPaths::kPostScore, WeekPost({{"score", " 5"}})},
        {"SQL as the score", ProtocolPaths::kPostScore, WeekPost({{"score", "5" + kSql}})},
        {"no week score", ProtocolPaths::kPostScore, WeekPost({{"scoreWeek", "<none>"}})},
        {"SQL as the user", ProtocolPaths::kPostScore, WeekPost({{"idUser", "seed-a" + kSql}})},
        {"the user Null", ProtocolPaths::kPostScore, WeekPost({{"idUser", "Null"}})},
        {"a user id of 200 bytes", ProtocolPaths::kPostScore, WeekPost({{"idUser", std::string(200, 'a')}})},
        {"a post to another table", ProtocolPaths::kPostScore, WeekPost({{"table", "WeeklyReward"}})},
        {"a like on SQL", ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", "1" + kSql}, {"like", "add"}}},
        {"a like that is neither", ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", "1"}, {"like", "add" + kSql}}},
        {"a like on a missing row", ProtocolPaths::kLike, {{"table", "useTarnwick"}, {"id", "424242"}, {"like", "add"}}},
        {"a status rollback", ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"week", "23"}, {"sttoper", "0,0,0"}}},
        {"a claim repeated", ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"week", "23"}, {"sttoper", "0,1,0"}}},
        {"a status that is not 0 or 1", ProtocolPaths::kPostTop,
         {{"table", "WeeklyReward"}, {"week", "23"}, {"sttoper", "2,-1,1"}}},
        {"four statuses", ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"week", "23"}, {"sttoper", "1,1,1,1"}}},
        {"SQL as the week", ProtocolPaths::kPostTop,
         {{"table", "WeeklyReward"}, {"week", "23" + kSql}, {"sttoper", "1,0,0"}}},
        {"a week of its own", ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"week", "99"}, {"sttoper", "1,0,0"}}},
        {"a topper list of SQL", ProtocolPaths::kPostTop, {{"table", "WeeklyReward"}, {"idtoper", "1,2," + kSql}}},
        {"the reward of SQL", ProtocolPaths::kGetTop, {{"table", "WeeklyReward"}, {"myID", kSql}}},
        {"missions of another table", ProtocolPaths::kGetMissions, {{"table", "ChallengeiRun"}}},
        {"a friend of SQL", ProtocolPaths::kGetFriendScore, {{"table", "FriendScore"}, {"idFace", kSql}}},
    };
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        const Reply reply = local.Post(c.path, c.form);
        EXPECT_EQ(reply.body, "") << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
}

TEST_F(ServerHostile, OversizedRequestsAndPathsOutOfTheFoldersAreRefused) {
    const std::string before = Snapshot();
    httplib::Client client("127.0.0.1", local.server->port());
    // 10 MB of form: answered with a refusal or the connection is closed, never read into the store
    std::string huge = "table=useTarnwick&idUser=seed-a&score=99999999&scoreWeek=99999&name=";
    huge.append(10u << 20, 'A');
    const Reply big = LocalServer::Answer(client.Post(ProtocolPaths::kPostScore, huge, "application/x-www-form-urlencoded"));
    EXPECT_TRUE(!big.answered || big.status == 413) << big.status;
    EXPECT_EQ(big.body, "");
    const Reply longUrl = local.Get(std::string(ProtocolPaths::kAvatars) + std::string(4000, 'a'));
    EXPECT_EQ(longUrl.status, 414);
    const std::string packages = ProtocolPaths::kPackages, avatars = ProtocolPaths::kAvatars;
    const std::vector<std::string> paths = {
        packages + "../../../../etc/passwd",
        packages + "Android/../../../data/device-key",
        packages + "%2e%2e/%2e%2e/Avatars/001.jpg",
        packages + "Android/terrainsdata/..",
        packages + "/etc/passwd",
        avatars + "../AssetBundles/Android/terrainsdata",
        avatars + "..%2f..%2fdevice-key",
        avatars + "001.jpg%00.png",
        avatars + "001.jpg/",
    };
    for (const std::string& path : paths) {
        const Reply reply = local.Get(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_EQ(reply.body, "") << path;
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerHostile, NamesAndAddressesAreCleanedBeforeTheyAreKept) {
    struct Case {
        std::string name, avatar;
        std::string storedName, storedAvatar;
    };
    const std::vector<Case> cases = {
        {"Ann;Null;999;999\nEve", "Null", "AnnNull999999Eve", "Null"},
        {"Tab\tand\rreturn\x7f", "https://pics.example.org/a.png", "Tabandreturn", "https://pics.example.org/a.png"},
        {"\xe2\x80\xa8Line\xc3", "javascript:alert(1)", "Line", "Null"},
        {kSql, "http://x.example.org/;\n1.png", "' OR 1=1 DROP TABLE players --", "http://x.example.org/1.png"},
        {std::string(100, 'n'), "http://" + std::string(1000, 'p'), std::string(FormRules::kNameChars, 'n'),
         "http://" + std::string(FormRules::kAvatarBytes - 7, 'p')},
        {";;;", "ftp://x", "Null", "Null"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(local.Post(ProtocolPaths::kPostScore,
                             WeekPost({{"idUser", "cleaned"}, {"name", c.name}, {"avatar", c.avatar}, {"score", "7"},
                                       {"scoreWeek", "7"}, {"country", "Null" + kSql}}))
                      .body,
                  "Done");
        bool found = false;
        for (const auto& row : Rows(local.WorldBoard())) {
            ASSERT_EQ(row.size(), 9u) << c.name;
            if (row[2] != "7") continue;
            found = true;
            EXPECT_EQ(row[0], c.storedName);
            EXPECT_EQ(row[1], c.storedAvatar);
            EXPECT_EQ(row[8], "Null");
        }
        EXPECT_TRUE(found) << c.name;
    }
    // the other players are as they were
    EXPECT_EQ(Rows(local.RewardRecord("seed-a"))[0][3], idOfAnn);
}

// Whether text is whole UTF-8 with nothing that could split a reply into fields or lines; counts its characters.
bool IsOneSafeField(const std::string& text, size_t& chars) {
    chars = 0;
    for (size_t at = 0; at < text.size(); ++chars) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length == 0 || at + length > text.size()) return false;
        uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        if (code == ';' || code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029) return false;
        at += length;
    }
    return true;
}

TEST(ServerCleaning, AnyBytesComeOutAsOneSafeFieldWithinTheCaps) {
    std::mt19937 random(7);
    // mostly bytes that matter: separators, controls, lead and continuation bytes, and plain letters
    const std::string interesting = ";\n\r\t\x01\x7f\xc2\x85\xe2\x80\xa8\xf0\x9f\x98\x80\xed\xa0\x80\xc0\xaf" "Az h:/";
    for (int round = 0; round < 3000; ++round) {
        std::string text = round % 2 ? "https://" : "";
        const size_t length = random() % (round % 10 == 0 ? 1200 : 40);
        for (size_t i = 0; i < length; ++i)
            text += random() % 3 ? interesting[random() % interesting.size()] : static_cast<char>(random() % 256);
        size_t chars = 0;
        const std::string name = FormRules::CleanName(text);
        ASSERT_TRUE(IsOneSafeField(name, chars)) << name;
        EXPECT_LE(chars, FormRules::kNameChars);
        const std::string avatar = FormRules::CleanAvatar(text);
        ASSERT_TRUE(IsOneSafeField(avatar, chars)) << avatar;
        EXPECT_LE(avatar.size(), FormRules::kAvatarBytes);
        EXPECT_TRUE(avatar == "Null" || avatar.rfind("http://", 0) == 0 || avatar.rfind("https://", 0) == 0) << avatar;
    }
}

}  // namespace
