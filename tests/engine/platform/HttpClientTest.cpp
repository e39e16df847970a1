// The HTTP client against a loopback server: form posts, failures that end with an empty reply, caps, addresses
// it refuses, and requests awaited by routines while frames go on.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/HttpClient.h"
#include "tests/engine/core/EngineTestUtil.h"
#include "tests/support/LoopbackServer.h"

namespace {

using enginetest::HeadlessEngine;
using nettest::LoopbackServer;
using nettest::StepUntil;

// The engine is declared first because members are built in that order and the client is a
// reference to a system added to it. The reference is good only while the fixture lives.
struct ClientFixture {
    HeadlessEngine e;
    engine::HttpClient& client;
    explicit ClientFixture(engine::HttpClientConfig config = {}) : client(e->AddSystem<engine::HttpClient>(config)) {}
    // Steps frames until the request is done. False means it did not finish, so callers assert on
    // the result before they look at the reply.
    bool Finish(const engine::HttpRequestHandle& request) {
        return StepUntil(*e.engine, [&] { return request->done(); });
    }
};

TEST(HttpClient, FormPostArrivesEncodedInOrderAndTheReplyComesBack) {
    LoopbackServer server;
    server.Reply("/post", "Done");
    ClientFixture f;
    engine::HttpForm form;
    // The "&", "=" and "?" would split or change the form if sent as they are, "Hà Nội" needs more
    // than ASCII, and the empty value must still arrive as a field.
    form.Add("table", "useTarnwick").Add("name", "A & B = C?").Add("city", "Hà Nội").Add("empty", "");
    auto request = f.client.Post(server.Url("/post"), form);
    ASSERT_TRUE(f.Finish(request));
    EXPECT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "Done");
    EXPECT_EQ(request->progress(), 1.0f);
    const auto received = server.ReceivedAt("/post");
    // Exactly one request: the client must not send a post twice.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // A list of pairs and not a map, so the comparison also checks the order of the fields.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"table", "useTarnwick"}, {"name", "A & B = C?"}, {"city", "Hà Nội"}, {"empty", ""}};
    EXPECT_EQ(received[0].fields, expected);
}

TEST(HttpClient, EveryFailureEndsWithAnErrorAndAnEmptyReply) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // Every reply has a body, so an empty text shows that the client dropped it. The redirect
    // counts as a failure and is not followed. The last case has a good status and fails only
    // because 5000 bytes exceed the cap of 4096.
    const Case cases[] = {
        {"not found", 404, "null"},
        {"server error", 500, "Done"},
        {"redirect", 302, "moved"},
        {"reply over the cap", 200, std::string(5000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.Reply("/r", c.body, c.status);
        engine::HttpClientConfig config;
        config.maxReplyBytes = 4096;
        ClientFixture f(config);
        auto request = f.client.Get(server.Url("/r"));
        ASSERT_TRUE(f.Finish(request));
        EXPECT_TRUE(request->failed());
        EXPECT_TRUE(request->text().empty());
        EXPECT_TRUE(request->bytes().empty());
    }
}

TEST(HttpClient, TransportErrorEndsWithAnEmptyReply) {
    int closedPort = 0;
    {
        // The server lives only for this block. Its port was free to use a moment ago and has no
        // listener once the block ends, so the connection is refused.
        LoopbackServer gone;
        closedPort = gone.port();
    }
    ClientFixture f;
    auto request = f.client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    ASSERT_TRUE(f.Finish(request));
    EXPECT_TRUE(request->failed());
    // No reply line ever came, so there is no status to report.
    EXPECT_EQ(request->status(), 0);
    EXPECT_TRUE(request->text().empty());
}

TEST(HttpClient, ARequestPastItsTimeoutEndsEmptyWhileFramesGoOn) {
    LoopbackServer server;
    server.ReplyWhenReleased("/slow", "late");
    engine::HttpClientConfig config;
    // Long enough for the five frames below to pass first, yet short for a test. The server is
    // never released, so only this limit can end the request.
    config.timeoutSeconds = 0.3;
    ClientFixture f(config);
    auto request = f.client.Get(server.Url("/slow"));
    // frames run while the server holds its reply: the client never waits on the network
    f.e->StepFrames(5);
    EXPECT_FALSE(request->done());
    ASSERT_TRUE(f.Finish(request));
    EXPECT_TRUE(request->failed());
    EXPECT_TRUE(request->text().empty());
}

TEST(HttpClient, AddressesItRefusesAndAllows) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Any host may be reached over https, but plain http only on the machine itself: 127.x.x.x,
    // localhost and [::1]. Private networks do not count as local. "127.0.0.1.example.org" only
    // begins like a loopback address and is a name elsewhere, so comparing the start of the host
    // is not enough.
    const Case cases[] = {
        {"https://game.example.org/a", true},
        {"http://127.0.0.1:8765/a", true},
        {"http://127.9.8.7/a", true},
        {"http://localhost:8765/a", true},
        {"http://[::1]:8765/a", true},
        {"http://game.example.org/a", false},
        {"http://10.0.0.1/a", false},
        {"http://192.168.1.20/a", false},
        {"http://127.0.0.1.example.org/a", false},
        {"http://[::2]/a", false},
        {"ftp://127.0.0.1/a", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1:8765/a", false},
        {"not an address", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::HttpClient::IsAllowedAddress(c.url, why), c.allowed) << c.url;
        // The reason is filled in exactly when the address is refused.
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
}

TEST(HttpClient, ARefusedAddressEndsAtOnceWithoutATransfer) {
    ClientFixture f;
    // No frame is stepped after this, so the refusal has to be complete when Get returns.
    auto request = f.client.Get("ftp://127.0.0.1:1/file");
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(f.client.runningCount(), 0u);
}

TEST(HttpClient, ARequestNobodyHoldsIsCancelled) {
    LoopbackServer server;
    server.ReplyWhenReleased("/slow", "late");
    ClientFixture f;
    auto request = f.client.Get(server.Url("/slow"));
    f.e->StepFrame();
    ASSERT_EQ(f.client.runningCount(), 1u);
    // Drops the test's only handle. The server still holds its reply, so the transfer can only
    // leave the count by being cancelled on the next frame.
    request.reset();
    f.e->StepFrame();
    EXPECT_EQ(f.client.runningCount(), 0u);
}

TEST(HttpClient, ProgressFollowsTheReplyAsItArrives) {
    LoopbackServer server;
    const std::string body(200000, 'p');
    server.ReplyInTwoHalves("/package", body);
    ClientFixture f;
    auto request = f.client.Get(server.Url("/package"));
    EXPECT_EQ(request->progress(), 0.0f);
    // The server holds back the second half, so progress can reach 0.5 but not 1 until the release
    // below.
    ASSERT_TRUE(StepUntil(*f.e.engine, [&] { return request->progress() >= 0.5f; }));
    EXPECT_LT(request->progress(), 1.0f);
    EXPECT_FALSE(request->done());
    server.Release();
    ASSERT_TRUE(f.Finish(request));
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->bytes().size(), body.size());
}

// The handle is taken by value, so the routine's own frame keeps the request alive while it waits;
// a request nobody holds is cancelled. The two references must outlive the wait.
engine::Routine AwaitReply(engine::HttpRequestHandle request, std::string& reply, bool& resumed) {
    co_await engine::WaitFor(request);
    resumed = true;
    reply = request->text();
}

TEST(HttpClient, ARoutineWaitsForItsRequest) {
    LoopbackServer server;
    server.ReplyWhenReleased("/board", "row;1");
    ClientFixture f;
    auto* owner = f.e->CreateObject("Owner")->AddComponent<enginetest::Recorder>();
    std::string reply;
    bool resumed = false;
    // The handle goes straight into the routine and the test keeps none.
    owner->StartRoutine(AwaitReply(f.client.Get(server.Url("/board")), reply, resumed));
    // The reply is still held back, so frames pass without waking the routine.
    f.e->StepFrames(3);
    EXPECT_FALSE(resumed);
    server.Release();
    ASSERT_TRUE(StepUntil(*f.e.engine, [&] { return resumed; }));
    EXPECT_EQ(reply, "row;1");
}

}  // namespace
