// The protocol's requests as built from the record: addresses, fields in order, and the "Null" fallbacks of the
// player's identity values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/online/ServerForms.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A device with an id, a save store with or without a country code, and the record at its start values.
struct RequestForms : testing::Test {
    // The record and the save code keep plain pointers to these two members, so TearDown clears
    // the pointers before the fixture is destroyed.
    engine::SettingsStore store;
    engine::DeviceServices device{"", nullptr};
    void SetUp() override {
        // The record is static and keeps its values from one test to the next. It is reset first,
        // and only then given this test's device.
        Modules::ResetAll();
        SaveLoadData::SetStore(&store);
        Modules::deviceServices = &device;
    }
    void TearDown() override {
        Modules::deviceServices = nullptr;
        SaveLoadData::SetStore(nullptr);
    }
};

TEST_F(RequestForms, ScorePostsSendEmptyCountryAndAvatarAsNull) {
    Modules::fbName = "Ann";
    Modules::fbLinkAvatar = "";
    // 1234.5 is sent as "1234", where rounding halves up would give "1235". The other two round to
    // the nearest whole number: 99.6 to "100" and 7.4 to "7".
    Modules::totalScore = 1234.5f;  // halves go to the even neighbour
    Modules::totalScoreWeek = 99.6f;
    Modules::totalScoreDoge = 7.4f;
    const std::string id = device.DeviceUniqueIdentifier();
    // Compared as a whole list, so a field that is missing, added or in another place fails the
    // test, not only a wrong value.
    const Fields week = {
        {"table", "useTarnwick"}, {"idUser", id},      {"name", "Ann"}, {"avatar", "Null"}, {"score", "1234"},
        {"scoreWeek", "100"},     {"country", "Null"}, {"win", "0"},    {"lose", "0"},      {"fail", "0"}};
    const ServerRequest post = ServerForms::WeekScorePost();
    EXPECT_EQ(post.url, Modules::linkPost);
    EXPECT_TRUE(post.post);
    EXPECT_EQ(post.form.fields(), week);
    const ServerRequest doge = ServerForms::DogecoinScorePost();
    EXPECT_EQ(doge.url, Modules::linkPostDCScore);
    // Find gives a null pointer for a field that is not there, so its presence is settled before
    // the value is read.
    ASSERT_NE(doge.form.Find("scoreDoge"), nullptr);
    EXPECT_EQ(*doge.form.Find("scoreDoge"), "7");
    // The two score posts differ in which score they carry, so the weekly score must not slip into
    // this one.
    EXPECT_EQ(doge.form.Find("scoreWeek"), nullptr);
    EXPECT_EQ(*ServerForms::Board(BoardKind::weekCountry).form.Find("country"), "Null");

    // The country is read from the save store each time a request is built, so the next post and
    // the next country board carry it without a reset.
    SaveLoadData::SaveData("CodeCountry", "VN", true);
    Modules::fbLinkAvatar = "http://127.0.0.1/a.jpg";
    EXPECT_EQ(*ServerForms::WeekScorePost().form.Find("country"), "VN");
    EXPECT_EQ(*ServerForms::WeekScorePost().form.Find("avatar"), "http://127.0.0.1/a.jpg");
    EXPECT_EQ(*ServerForms::Board(BoardKind::weekCountry).form.Find("country"), "VN");
}

TEST_F(RequestForms, WithoutADeviceTheUserIsNull) {
    // The fixture has set a device, so it is taken away again for this test alone.
    Modules::deviceServices = nullptr;
    // The text "Null" stands in for a missing id, so the field is still sent with a value rather
    // than left out or empty.
    EXPECT_EQ(ServerForms::UserId(), "Null");
    EXPECT_EQ(*ServerForms::WeeklyRewardQuery().form.Find("myID"), "Null");
}

TEST_F(RequestForms, EveryBoardAsksItsAddressWithItsFields) {
    struct Case {
        BoardKind board;
        const std::string* url;
        Fields fields;
    };
    // The world board and the top three share address and order and differ only in the limit, 15
    // against 3. The four rank boards share an address too and differ in their score range: each
    // maxScore is the minScore of the next board up, and legendary, the highest, sends no
    // maxScore. No country is saved here, so the country board sends "Null".
    const Case cases[] = {
        {BoardKind::weekWorld, &Modules::linkGet, {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreWeek"}}},
        {BoardKind::weekTopThree,
         &Modules::linkGet,
         {{"table", "useTarnwick"}, {"limit", "3"}, {"order", "ScoreWeek"}}},
        {BoardKind::weekCountry,
         &Modules::linkGetCountry,
         {{"table", "useTarnwick"}, {"limit", "15"}, {"country", "Null"}, {"order", "ScoreWeek"}}},
        {BoardKind::dogecoin,
         &Modules::linkGetDCScore,
         {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "ScoreDoge"}}},
        {BoardKind::legendary,
         &Modules::linkGetRank,
         {{"table", "useTarnwick"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "10000000"}}},
        {BoardKind::diamond,
         &Modules::linkGetRank,
         {{"table", "useTarnwick"},
          {"limit", "15"},
          {"order", "Score"},
          {"minScore", "1000000"},
          {"maxScore", "10000000"}}},
        {BoardKind::gold,
         &Modules::linkGetRank,
         {{"table", "useTarnwick"},
          {"limit", "15"},
          {"order", "Score"},
          {"minScore", "500000"},
          {"maxScore", "1000000"}}},
        {BoardKind::silver,
         &Modules::linkGetRank,
         {{"table", "useTarnwick"},
          {"limit", "15"},
          {"order", "Score"},
          {"minScore", "100000"},
          {"maxScore", "500000"}}},
    };
    for (const Case& c : cases) {
        const ServerRequest r = ServerForms::Board(c.board);
        // The number of the board is printed on failure, as these cases have no name of their own.
        EXPECT_EQ(r.url, *c.url) << static_cast<int>(c.board);
        EXPECT_EQ(r.form.fields(), c.fields) << static_cast<int>(c.board);
    }
}

TEST_F(RequestForms, TopperReportSendsOnlyTheValuesItHas) {
    // An empty argument leaves its field out altogether. This keeps the two uses of the report
    // apart: ids alone for the toppers, week and statuses for a claim.
    EXPECT_EQ(ServerForms::TopperReport("", "81,-1,-1", "").form.fields(),
              (Fields{{"table", "WeeklyReward"}, {"idtoper", "81,-1,-1"}}));
    EXPECT_EQ(ServerForms::TopperReport("12", "", "0,1,0").form.fields(),
              (Fields{{"table", "WeeklyReward"}, {"week", "12"}, {"sttoper", "0,1,0"}}));
}

}  // namespace
