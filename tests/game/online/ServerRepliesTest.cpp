// Reading the game server's replies: board rows, the weekly reward claim, mission and challenge records, the
// package version and the store link, on well-formed and on hostile text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/core/Modules.h"
#include "game/online/BoardRow.h"
#include "game/online/ChallengeRecord.h"
#include "game/online/MissionRecord.h"
#include "game/online/ServerReplies.h"
#include "game/online/WeekRewardClaim.h"

namespace {

TEST(BoardRows, AnyLineGivesARowWithDefaultsForWhatIsMissingOrUnreadable) {
    struct Case {
        const char* line;
        BoardRow expected;
    };
    // A number counts only if the whole field is digits and fits, so "12a", "-5", "+3", " 7" and
    // "1e3" all fall back to the default. That is -1 for week and secondsLeft and 0 for the scores
    // and likes. Numbers too large are not wrapped: 4294967296 cut to 32 bits would be 0, but week
    // must be -1, while 2147483647 just fits. Fields after the ninth are ignored, and text passes
    // through byte for byte, even if it is not valid UTF-8.
    const Case cases[] = {
        {"Ann;http://a/1.jpg;12000;340;27;3600;81;5;VN",
         {"Ann", "http://a/1.jpg", 12000, 340, 27, 3600, "81", 5, "VN"}},
        {"Ann;Null;5", {"Ann", "Null", 5, 0, -1, -1, "", 0, ""}},
        {"Ann", {"Ann", "", 0, 0, -1, -1, "", 0, ""}},
        {";;;;;;;;", {"", "", 0, 0, -1, -1, "", 0, ""}},
        {"Ann;Null;1;2;3;4;id;6;VN;extra;more", {"Ann", "Null", 1, 2, 3, 4, "id", 6, "VN"}},
        {"Ann;Null;12a;-5;+3; 7;id;1e3;VN", {"Ann", "Null", 0, 0, -1, -1, "id", 0, "VN"}},
        {"Ann;Null;99999999999;2147483648;4294967296;18446744073709551616;id;2147483647;VN",
         {"Ann", "Null", 0, 0, -1, -1, "id", 2147483647, "VN"}},
        {"\x01\xff;\x7f;\xc3\x28;;;;;;", {"\x01\xff", "\x7f", 0, 0, -1, -1, "", 0, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const BoardRow row = BoardRow::Parse(c.line);
        EXPECT_EQ(row.name, c.expected.name);
        EXPECT_EQ(row.avatar, c.expected.avatar);
        EXPECT_EQ(row.scoreAll, c.expected.scoreAll);
        EXPECT_EQ(row.scoreBoard, c.expected.scoreBoard);
        EXPECT_EQ(row.week, c.expected.week);
        EXPECT_EQ(row.secondsLeft, c.expected.secondsLeft);
        EXPECT_EQ(row.id, c.expected.id);
        EXPECT_EQ(row.likes, c.expected.likes);
        EXPECT_EQ(row.country, c.expected.country);
    }
}

TEST(BoardRows, NothingEmptyLinesAndTrailingLineFeeds) {
    EXPECT_TRUE(BoardRow::ParseBoard("null").empty());
    EXPECT_TRUE(BoardRow::ParseBoard("").empty());
    EXPECT_TRUE(BoardRow::ParseBoard("\n\n\n").empty());
    // Blank lines between and after the rows give no rows of their own, although a single empty
    // line parsed by itself would give one full of defaults.
    const auto rows = BoardRow::ParseBoard("A;x;1;9\n\nB;x;1;8\n\n\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[1].scoreBoard, 8);
}

TEST(PackageVersion, OnlyTheLabelledVersionCounts) {
    struct Case {
        const char* reply;
        int32_t version;
    };
    // The label has to match exactly, with its lower-case v and one space. A line feed at the end
    // is accepted, but whatever else follows the digits makes the result 0, as do a sign and a
    // number too large for 32 bits. So 0 stands for every reply without a usable version.
    const Case cases[] = {
        {"version: 7", 7},
        {"7", 0},
        {"version: ", 0},
        {"version: 7\n", 7},
        {"version: abc", 0},
        {"version: -3", 0},
        {"version: 99999999999", 0},
        {"", 0},
        {"null", 0},
        {"Version: 7", 0},
        {"version:7", 0},
        {"version: 12 13", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerReplies::Version(c.reply), c.version) << c.reply;
}

// The stored record before each case, so that what a case leaves alone can be seen.
void StoreRecord(const std::string& week, const std::string& ids, const std::string& statuses, const std::string& me) {
    Modules::lastWeek = week;
    Modules::idGetReward = ids;
    Modules::statusGetReward = statuses;
    Modules::myIDDB = me;
    // Starts at 0 so that a walk which marks a reward as due by itself would be noticed.
    Modules::typeWeekReward = 0;
}

TEST(WeeklyReward, ClaimsOnlyAnUnclaimedPlaceOfThisDevice) {
    struct Case {
        const char* name;
        const char* reply;
        int place;
        const char* statusesSent;
        const char* storedWeek;  // lastWeek after the walk
        const char* storedMe;    // myIDDB after the walk
    };
    // A line needs exactly four fields: week, ids, statuses and the player's own id. Any other
    // count leaves the record as it was. With four fields the week and own id are stored even when
    // nothing is claimed, as in "fewer statuses than ids". A claim sets only its own status:
    // "0,0,1" with the first place becomes "1,0,1". An id of -1 or an empty one never matches,
    // though the list holds the same text. The walk goes on past lines without a claim and stops
    // at the first claim, so week 14 is never stored.
    const Case cases[] = {
        {"second place", "12;5,7,9;0,0,0;7", 2, "0,1,0", "12", "7"},
        {"second place already claimed", "12;5,7,9;0,1,0;7", 0, "", "12", "7"},
        {"first place", "12;7,5,9;0,0,1;7", 1, "1,0,1", "12", "7"},
        {"not among the three", "12;5,7,9;0,0,0;4", 0, "", "12", "4"},
        {"no device id", "12;-1,-1,-1;0,0,0;-1", 0, "", "12", "-1"},
        {"empty ids", "12;,,;0,0,0;", 0, "", "12", ""},
        {"fewer ids than places", "12;5,7;0,0,0;9", 0, "", "12", "9"},
        {"fewer statuses than ids", "12;5,7,9;0;7", 0, "", "12", "7"},
        {"more than three places", "12;1,2,3,7;0,0,0,0;7", 0, "", "12", "7"},
        {"null", "null", 0, "", "old", "me"},
        {"empty", "", 0, "", "old", "me"},
        {"three fields", "12;5,7,9;0,0,0", 0, "", "old", "me"},
        {"five fields", "12;5,7,9;0,0,0;7;x", 0, "", "old", "me"},
        {"short line then a claim", "13;5\n12;5,7,9;0,0,0;7\n", 2, "0,1,0", "12", "7"},
        {"the first claim stops the walk", "12;7,5,9;0,0,0;7\n14;5,7,9;0,0,0;7", 1, "1,0,0", "12", "7"},
        {"no claim then a claim", "11;5,7,9;0,0,0;8\n12;5,7,9;0,0,0;9", 3, "0,0,1", "12", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord("old", "a,b,c", "1,1,1", "me");
        // FromReply gives back the claim but also writes to the static record, which is why both
        // are checked and why the record is filled anew for each case.
        const WeekRewardClaim claim = WeekRewardClaim::FromReply(c.reply);
        EXPECT_EQ(claim.place, c.place);
        EXPECT_EQ(claim.statuses, c.statusesSent);
        EXPECT_EQ(Modules::lastWeek, c.storedWeek);
        EXPECT_EQ(Modules::myIDDB, c.storedMe);
        // Without a claim only the place and the empty statuses are checked, since the week has no
        // use then.
        if (c.place != 0) {
            EXPECT_EQ(claim.week, c.storedWeek);
        }
        // the place is due only once the server accepts the claim
        EXPECT_EQ(Modules::typeWeekReward, 0);
    }
}

TEST(WeeklyReward, AnAcceptedRewardNotYetPaidStaysDue) {
    StoreRecord("11", "5,7,9", "1,0,0", "5");
    Modules::typeWeekReward = 1;
    // The new reply names player 4, who is not among the three. It gives no claim, but it must not
    // clear the place accepted earlier either, or the player would lose a reward still to be paid.
    EXPECT_EQ(WeekRewardClaim::FromReply("12;5,7,9;0,0,0;4").place, 0);
    EXPECT_EQ(Modules::typeWeekReward, 1);
}

TEST(MissionAndChallenge, RecordsOfExactlyTheirFieldCount) {
    // The line feed at the end is not part of the stored text. This matters because the text is
    // later compared with the old missions to spot a repeat.
    const auto mission = MissionRecord::Parse("a;b;3;40;1;500\n");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->text, "a;b;3;40;1;500");
    EXPECT_EQ(mission->itemKind, 3);
    EXPECT_EQ(mission->count, 40);
    EXPECT_EQ(mission->rewardKind, 1);
    EXPECT_EQ(mission->amount, 500);
    // The number of fields alone decides whether there is a record. Numbers that cannot be read
    // become 0 and do not refuse it, and the space after the final 5 is enough to make that one
    // unreadable.
    const auto unreadable = MissionRecord::Parse("a;b;x;-4;99999999999;5 ");
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->itemKind + unreadable->count + unreadable->rewardKind + unreadable->amount, 0);
    for (const char* refused : {"null", "", "a;b;3;40;1", "a;b;3;40;1;500;7", "\n"})
        EXPECT_FALSE(MissionRecord::Parse(refused)) << refused;

    // Five fields, the last of which holds both reward bounds separated by a comma.
    const auto challenge = ChallengeRecord::Parse("a;b;RUNNER;0;100,250");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->word, "RUNNER");
    EXPECT_EQ(challenge->rewardKind, 0);
    EXPECT_EQ(challenge->rewardMin, 100);
    EXPECT_EQ(challenge->rewardMax, 250);
    const auto oneBound = ChallengeRecord::Parse("a;b;GO;2;100");
    ASSERT_TRUE(oneBound);
    EXPECT_EQ(oneBound->rewardMin, 100);
    // A missing upper bound reads as 0, so rewardMax can be smaller than rewardMin. Code that
    // picks an amount between the two has to expect that.
    EXPECT_EQ(oneBound->rewardMax, 0);
    for (const char* refused : {"null", "", "a;b;GO;2", "a;b;GO;2;1,2;x"})
        EXPECT_FALSE(ChallengeRecord::Parse(refused)) << refused;
}

TEST(StoreLink, OnlyOneHttpLineWithinTheCap) {
    struct Case {
        std::string reply;
        const char* taken;  // null: refused
    };
    const Case cases[] = {
        {"https://store.example.org/app", "https://store.example.org/app"},
        {"  http://store.example.org/app \n", "http://store.example.org/app"},
        {"", nullptr},
        {"null", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https://store.example.org/a\nhttps://other.example.org/b", nullptr},
        {"https://store.example.org/a b", nullptr},
        {"https://store.example.org/\x01", nullptr},
        {"https://" + std::string(ServerReplies::kMaxStoreLink, 'a'), nullptr},
    };
    for (const Case& c : cases) {
        const auto link = ServerReplies::StoreLink(c.reply);
        // Ends the test on a mismatch, so the comparison below is reached only when the case has a
        // text to compare with.
        ASSERT_EQ(link.has_value(), c.taken != nullptr) << c.reply;
        if (link) {
            EXPECT_EQ(*link, c.taken);
        }
    }
}

TEST(ServerReplies, RandomTextNeverBreaksAReader) {
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Made of the separators, digits and letters of the real replies, so that many texts come
    // close to the expected shapes, with two bytes that are no printable ASCII added.
    const std::string alphabet = "0123456789;,\n-: version nullDone\x01\xff";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Lengths run from 0 to 79, so the empty text is among them.
        const int length = static_cast<int>(random() % 80);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // Reading a reward reply can change the record, so each round starts from the same values.
        StoreRecord("-1", "-1,-1,-1", "0,0,0", "-1");
        for (const BoardRow& row : BoardRow::ParseBoard(text)) {
            EXPECT_GE(row.scoreAll, 0);
            EXPECT_GE(row.likes, 0);
        }
        const WeekRewardClaim claim = WeekRewardClaim::FromReply(text);
        // The place is 0 for no claim or 1 to 3, whatever the text holds.
        EXPECT_TRUE(claim.place >= 0 && claim.place <= 3);
        // The results of this and the other unchecked readers are dropped on purpose: the test is
        // that they return at all.
        MissionRecord::Parse(text);
        ChallengeRecord::Parse(text);
        EXPECT_GE(ServerReplies::Version(text), 0);
        ServerReplies::FriendScore(text);
        ServerReplies::StoreLink(text);
    }
}

}  // namespace
