// What the server starts from: its command line, its content tables, and the time limit on every request.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "server/AvatarPictures.h"
#include "server/MissionTable.h"
#include "server/ServerOptions.h"
#include "tests/server/LocalServer.h"

using namespace server;

namespace {

// Parse hands back an empty result and fills `error` when it refuses. Each flag in the good list
// carries a different value, so one stored in the wrong field would show.
TEST(ServerOptions, TakesItsFlagsAndRefusesBadOnesWithOneLine) {
    std::string error;
    const auto o = ServerOptions::Parse({"--data", "d", "--port", "0", "--host", "0.0.0.0", "--threads", "8", "--store",
                                         "postgresql://runner@db/runner", "--store-connections", "4",
                                         "--trusted-proxy", "10.0.0.2"},
                                        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->data, "d");
    EXPECT_EQ(o->port, 0);
    EXPECT_EQ(o->host, "0.0.0.0");
    EXPECT_EQ(o->threads, 8);
    EXPECT_EQ(o->store, "postgresql://runner@db/runner");
    EXPECT_EQ(o->storeConnections, 4);
    EXPECT_EQ(o->trustedProxy, "10.0.0.2");
    // Help stands alone: it parses without --data, although an empty list is refused below.
    EXPECT_TRUE(ServerOptions::Parse({"--help"}, error)->help);
    // The numbers sit at the edges: 65536 is one more than a 16-bit port can hold, and 80x starts
    // as a valid number, so reading only the leading digits would wrongly accept it.
    const std::vector<std::vector<std::string>> bad = {
        {},  // the data folder is needed
        {"--data"},
        {"--data", "d", "--port", "65536"},
        {"--data", "d", "--port", "-1"},
        {"--data", "d", "--port", "80x"},
        {"--data", "d", "--threads", "1"},
        {"--data", "d", "--likes-per-minute", "0"},
        {"--data", "d", "--frames", "3"},
        {"--data", "", "--port", "1"},
        {"--data", "d", "--store", "mysql://db/runner"},
        {"--data", "d", "--store", "scores.sqlite"},
        {"--data", "d", "--store-connections", "0"},
    };
    for (const auto& args : bad) {
        // Cleared for each case, so that a message left by the case before cannot pass the check
        // that this one gave a reason.
        error.clear();
        EXPECT_FALSE(ServerOptions::Parse(args, error)) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ServerContent, TablesTheGameCouldNotShowOrPayAreRefusedByPlace) {
    TempFolder tmp;
    // Writes one table file from the two fragments, replacing the last one, and answers the load
    // error, or an empty string when the table loads. The stream is a temporary, so the file is
    // flushed and closed before Load opens it.
    auto missions = [&](const std::string& mission, const std::string& challenge) {
        std::ofstream(tmp / "missions.json") << R"({"itemKinds": ["a", "b"], "letters": "ABC", "missions": [)" << mission
                                             << R"(], "challenges": [)" << challenge << "]}";
        std::string error;
        const bool loaded = MissionTable::Load(tmp / "missions.json", error).has_value();
        return loaded ? std::string() : error;
    };
    // The baseline has to load, or the refusals below would prove nothing. Item 1 is the last
    // index of the two item kinds, and CAB is spelled from the letters ABC alone.
    const std::string goodMission = R"({"item": 1, "count": 5, "reward": 6, "amount": 1})";
    const std::string goodChallenge = R"({"word": "CAB", "reward": 0, "least": 1, "most": 2})";
    EXPECT_EQ(missions(goodMission, goodChallenge), "");
    struct Case {
        std::string mission, challenge, mentions;
    };
    // The bad entries stay close to the good ones: item 2 is one past the last kind, reward 7
    // follows the accepted 6, T is not among the letters, and least 2 with most 2 leaves no gap
    // between the bounds. The amount of -3 comes second in its list, so the message must count to
    // missions[1].
    const Case cases[] = {
        {R"({"item": 2, "count": 5, "reward": 0, "amount": 1})", goodChallenge, "missions[0]"},
        {R"({"item": 0, "count": 5, "reward": 7, "amount": 1})", goodChallenge, "missions[0]"},
        {R"({"item": 0, "count": 0, "reward": 0, "amount": 1})", goodChallenge, "missions[0]"},
        {goodMission + "," + R"({"item": 0, "count": 5, "reward": 0, "amount": -3})", goodChallenge, "missions[1]"},
        {goodMission, R"({"word": "CAT", "reward": 0, "least": 1, "most": 2})", "challenges[0]"},
        {goodMission, R"({"word": "", "reward": 0, "least": 1, "most": 2})", "challenges[0]"},
        {goodMission, R"({"word": "CAB", "reward": 0, "least": 2, "most": 2})", "challenges[0]"},
        {"", goodChallenge, "at least one"},
    };
    for (const Case& c : cases) {
        const std::string error = missions(c.mission, c.challenge);
        // A table accepted by mistake fails here too: its error is empty, and no mention can be
        // found in it.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.mission << " / " << c.challenge << ": " << error;
    }
    std::ofstream(tmp / "hero.json") << R"({"avatars": {"heroes": [{"code": "01", "background": "#000000"}]}})";
    std::string error;
    EXPECT_FALSE(AvatarPictures::Load(tmp / "hero.json", error));
    EXPECT_NE(error.find("heroes[0]"), std::string::npos) << error;
}

TEST(ServerLimits, AConnectionThatSendsNoWholeRequestIsClosed) {
    servertest::LocalServer local;
    ServerSettings settings = local.Settings();
    // Set before Start, which takes the settings; one second keeps the wait for the close short.
    settings.requestSeconds = 1;
    local.Start(settings);
    // A plain socket is used because an HTTP client would finish the request by itself.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(local.server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The last line break only ends the Host line. The blank line that closes the headers never
    // comes, so the server has to go on waiting.
    const std::string partial = "POST /Fernhollow/Skyvaulters/GetScoreTW.php HTTP/1.1\r\nHost: x\r\n";
    ASSERT_EQ(::send(socket, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));
    // a safety bound far beyond the limit, so that a server that never closes fails instead of hanging
    timeval wait{30, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char buffer[512];
    ssize_t got = 0;
    std::string received;
    while ((got = ::recv(socket, buffer, sizeof buffer, 0)) > 0) received.append(buffer, static_cast<size_t>(got));
    // recv gives 0 only when the other side closes in order; running into the receive timeout
    // gives -1.
    EXPECT_EQ(got, 0) << "the connection was closed by the server, not by the safety bound";
    // An error reply before the close is allowed, a successful one is not.
    EXPECT_EQ(received.find("200"), std::string::npos) << received;
    ::close(socket);
}

}  // namespace
