// The main page's week score post on the real scene against the game's own local server: a run's best arrives on
// the week board, and a run that does not beat it posts nothing new.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/online/GameServer.h"
#include "game/runner/HeroController.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"
#include "game/world/TypeFalling.h"
#include "server/GameServer.h"
#include "server/ServerSettings.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

// Owns the routines a test starts, as a page would.
class Asker : public engine::ComponentOf<Asker> {};

struct ServedGame : gametest::HeadlessGame {
    TempFolder tmp;
    engine::SettingsStore store;
    engine::DeviceServices device{"", nullptr};
    std::unique_ptr<server::GameServer> local;
    MainGameScene::Parts parts;

    ServedGame() : HeadlessGame({540.0f, 960.0f}) {
        SaveLoadData::SetStore(&store);
        Modules::deviceServices = &device;
        Modules::bonusFirst = 1;
        local = std::make_unique<server::GameServer>(
            server::ServerSettings::ForContent(BuildContent().root(), tmp / "server"));
        std::string error;
        EXPECT_TRUE(local->Start("127.0.0.1", 0, error)) << error;
        Modules::SetServerBase("http://127.0.0.1:" + std::to_string(local->port()));
        parts = MainGameScene::Build(*engine, BuildContent(), false, true);
        EXPECT_TRUE(parts.refused.empty()) << parts.refused;
        engine->StepFrame();
    }
    ~ServedGame() {
        Modules::deviceServices = nullptr;
        SaveLoadData::SetStore(nullptr);
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            engine->StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // One run from the menu to its end, declined at the offer; the score it ends with.
    int PlayOneRun(int frames) {
        parts.page->ClickPlayGame();
        EXPECT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }, 300));
        engine->StepFrames(frames);
        const int score = static_cast<int>(SaveLoadData::RoundToWhole(Modules::scorePlayer));
        parts.controller->ColliderWithBarrier(TypeFalling::front);
        EXPECT_TRUE(StepUntil([&] { return parts.saveMe->Offering(); }, 300));
        parts.saveMe->PanelOutsideClick();
        EXPECT_EQ(Modules::statusGame, StatusGame::menu);
        return score;
    }
    // The week board as the server answers it now.
    std::vector<BoardRow> WeekBoard() {
        auto* server = engine->roles().Require<GameServer>();
        auto* asker = engine->CreateObject("Asker")->AddComponent<Asker>();
        bool answered = false;
        std::vector<BoardRow> rows;
        asker->StartRoutine(server->GetBoard(BoardKind::weekWorld, [&](const GameServer::Rows& r) {
            rows = r;
            answered = true;
        }));
        EXPECT_TRUE(StepUntil([&] { return answered; }, 2000));
        engine->Destroy(&asker->gameObject());
        return rows;
    }
};

}  // namespace

TEST(MainPageServer, ARunsBestScoreArrivesOnTheWeekBoard) {
    ServedGame game;
    const int score = game.PlayOneRun(180);
    ASSERT_GT(score, 0);
    // the post is sent and committed in the background: the board is asked again until it shows, within ten
    // real seconds
    std::vector<BoardRow> rows;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((rows = game.WeekBoard()).empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(rows.empty()) << "the week score post never reached the board";
    EXPECT_EQ(rows.front().scoreBoard, score);
    EXPECT_EQ(SaveLoadData::RoundToWhole(Modules::totalScoreWeek), score) << "the week best is the run's";

    // a shorter run is no new week best: the board keeps the first score
    game.engine->StepFrames(30);
    const int shorter = game.PlayOneRun(20);
    ASSERT_LT(shorter, score);
    EXPECT_EQ(SaveLoadData::RoundToWhole(Modules::totalScoreWeek), score) << "no new week best";
    game.engine->StepFrames(60);
    rows = game.WeekBoard();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().scoreBoard, score);
}
