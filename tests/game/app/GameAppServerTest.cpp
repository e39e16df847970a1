// Which game server the program talks to: one of its own on a loopback port by default, the one --server
// names, or none with --offline; the record's addresses, the store page included, follow the choice.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "game/app/GameApp.h"
#include "game/core/Modules.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

LaunchOptions Options(const TempFolder& tmp, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--data-dir", (tmp / "data").string(), "--content",
                                     std::string(RUNNER_SOURCE_DIR) + "/content"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    std::optional<LaunchOptions> options = LaunchOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(LaunchOptions{});
}

TEST(GameAppServer, ByDefaultTheGameStartsItsOwnServerAndAsksIt) {
    Modules::ResetAll();
    TempFolder tmp;
    GameApp app(Options(tmp, {}));
    ASSERT_NE(Modules::serverBase, Modules::kDefaultServerBase);
    ASSERT_EQ(Modules::serverBase.rfind("http://127.0.0.1:", 0), 0u) << Modules::serverBase;
    EXPECT_EQ(Modules::linkStoreNow, Modules::serverBase + "/store");
    httplib::Client client(Modules::serverBase);
    const std::string path = Modules::linkGetMissions.substr(Modules::serverBase.size());
    const auto reply = client.Post(path.c_str(), httplib::Params{{"table", "MissionsiRun"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::count(reply->body.begin(), reply->body.end(), ';'), 5) << reply->body;
    // the store lives in the game's data folder
    EXPECT_TRUE(std::filesystem::exists(tmp / "data" / "server" / "scores.sqlite"));
}

TEST(GameAppServer, NamedServerOrOfflineStartsNone) {
    struct Case {
        std::vector<std::string> flags;
        std::string base;
    };
    const Case cases[] = {
        {{"--server", "https://game.example.org"}, "https://game.example.org"},
        {{"--offline"}, Modules::kDefaultServerBase},
    };
    for (const Case& c : cases) {
        Modules::ResetAll();
        TempFolder tmp;
        GameApp app(Options(tmp, c.flags));
        EXPECT_EQ(Modules::serverBase, c.base) << c.flags[0];
        EXPECT_EQ(Modules::linkStoreNow, c.base + "/store") << c.flags[0];
        EXPECT_FALSE(std::filesystem::exists(tmp / "data" / "server")) << c.flags[0];
    }
}

}  // namespace
