// The HUD, the fly-cam and the main page's input on the game's own scene: the HUD counts the run, a tap on a HUD
// button is no half of a double tap, and a carrier lifts the hero into the temple.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/core/PowerUpPanels.h"
#include "game/runner/CameraController.h"
#include "game/runner/FlyCamController.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/HeroController.h"
#include "game/runner/RunCamera.h"
#include "game/ui/ButtonItemBuy.h"
#include "game/ui/GameDialogs.h"
#include "game/ui/HudController.h"
#include "game/world/TerrainController.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RoleRecorders.h"

namespace {

// The buy-more dialog a booster tap with none left opens.
struct OfferDialogs : GameDialogs {
    // Counts how often the offer is opened; the taps below must bring it to exactly one.
    int boosterOffers = 0;
    bool AnyDialogShowing() const override { return false; }
    void PauseGame() override {}
    void OpenSettings() override {}
    void BuyScoreBooster() override { ++boosterOffers; }
};

// The game's own scene, run without a window at 540 by 960. The base class is constructed first,
// so engine and backend exist by the time the constructor body builds the scene on them. A run
// that never begins is recorded as a failure here, with its own message.
struct Scene : gametest::HeadlessGame {
    MainGameScene::Parts parts;
    Scene() : HeadlessGame({540.0f, 960.0f}) {
        gametest::PlayAtOnce();
        parts = MainGameScene::Build(*engine, BuildContent(), false, false);
        EXPECT_TRUE(gametest::StepUntilPlaying(*engine)) << "the run never began";
    }
    // The text a label shows. An unset reference, or an object without a Text component, reads as
    // an empty string, so a lost label fails the comparison instead of crashing the test.
    std::string Text(const Modules::ObjectRef& ref) const {
        const auto* text = ref ? ref->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    // Steps until the condition holds; the frames it took, or -1 after the limit.
    template <class Condition>
    int Until(Condition done, int limit) {
        // The condition is looked at only after a step, never before the first one, and frames
        // count from 1. A condition met by the first step therefore returns 1, and callers can
        // test for success with a result above 0.
        for (int frame = 1; frame <= limit; ++frame) {
            engine->StepFrame();
            if (done()) return frame;
        }
        return -1;
    }
    // The press and the release each get a frame of their own, so one tap lasts two frames and two
    // taps in a row last four.
    void Tap(glm::vec2 at) {
        backend->Inject(engine::InputEvent::PointerDown(at));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerUp(at));
        engine->StepFrame();
    }
};

}  // namespace

TEST(RunHudScene, TheHudCountsTheRunAndItsRolesAreTheScenesOwn) {
    Scene s;
    ASSERT_NE(s.parts.hud, nullptr);
    EXPECT_TRUE(s.engine->roles().Has<PowerUpPanels>());
    EXPECT_TRUE(s.engine->roles().Has<RunHud>());
    EXPECT_TRUE(s.engine->roles().Has<FlyCamLink>());
    EXPECT_TRUE(s.engine->roles().Has<RunCamera>());
    s.engine->StepFrames(120);
    // The score must have moved first: with a score still at zero, a label nobody updates could
    // match by chance.
    ASSERT_GT(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(s.Text(Modules::textScorePlay), HudController::ScoreText(Modules::scorePlayer));
    EXPECT_EQ(s.Text(Modules::textCoinPlay), std::to_string(Modules::coinPlayer));
    EXPECT_TRUE(s.parts.camera->mesStartFollow);
}

TEST(RunHudScene, ATapOnAHudButtonIsNeitherASwipeNorHalfOfADoubleTap) {
    Scene s;
    gametest::RecordingHoverboard hoverboard;
    OfferDialogs dialogs;
    s.engine->roles().Provide<HoverboardRide>(hoverboard);
    s.engine->roles().Provide<GameDialogs>(dialogs);
    // With no booster in stock the button's tap ends in BuyScoreBooster, which the recorder
    // counts. That makes the tap's arrival at the button visible.
    Modules::totalScoreBooster = 0;
    s.engine->StepFrames(5);
    engine::GameObject* column = Modules::containButtonBuy.Get();
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->childCount(), 0u);
    const auto* canvas = column->parent()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const engine::UiRect r = column->GetChild(0)->GetComponent<engine::RectTransform>()->rect();
    // The rect is in canvas units while pointer events are in screen units, so the centre is
    // multiplied by the canvas scale before it is tapped.
    const glm::vec2 button = r.center() * canvas->scale();
    const glm::vec2 road{270.0f, 500.0f};
    s.Tap(road);
    s.Tap(road);
    EXPECT_EQ(hoverboard.used, 1) << "two quick taps on the road are a double tap";
    // These thirty frames part the double tap above from what follows. Without them the last road
    // tap could pair with a later one and blur what is being tested.
    s.engine->StepFrames(30);
    s.Tap(button);
    s.Tap(road);
    // The count runs on from the first pair, so 1 here means that nothing was added.
    EXPECT_EQ(hoverboard.used, 1) << "the button's tap is not the first half of a double tap";
    EXPECT_EQ(dialogs.boosterOffers, 1) << "the tap went to the booster button, which has none to use";
    // a swipe that starts on a button moves nobody
    const int lane = s.parts.controller->numberLaneNew;
    s.backend->Inject(engine::InputEvent::PointerDown(button));
    s.engine->StepFrame();
    s.backend->Inject(engine::InputEvent::PointerMove(button + glm::vec2(200, 0)));
    s.engine->StepFrame();
    s.backend->Inject(engine::InputEvent::PointerUp(button + glm::vec2(200, 0)));
    s.engine->StepFrame();
    // The pointer went 200 units sideways before its release, yet the target lane is still the one
    // noted before the press.
    EXPECT_EQ(s.parts.controller->numberLaneNew, lane);
}

TEST(RunHudScene, ACarrierLiftsTheHeroIntoTheTemple) {
    Scene s;
    s.engine->StepFrames(10);
    ASSERT_GE(Modules::listFlyCam.size(), 2u);
    engine::GameObject* carrierObject = Modules::listFlyCam[1].Get();
    auto* carrier = carrierObject->GetComponent<FlyCamController>();
    // The test relies on the second carrier being one that picks up the hero; another kind would
    // never start the ride.
    ASSERT_TRUE(carrier->catchPlayer);
    carrierObject->SetActive(true);
    carrier->StartFlyCam(3, 3);
    // it has had its passes and is leaving: at the end of the leave it turns back for the hero
    carrier->stateFlyCam = StateFlyCam::goOut;
    glm::vec3 at = carrier->transform().position();
    // Only z changes. It is put 0.05 from the distance at which the carrier turns back, so the
    // leave ends almost at once instead of using up the frame limit.
    carrier->transform().SetPosition({at.x, at.y, carrier->distanceFlyBack + 0.05f});
    ASSERT_GT(s.Until([] { return Modules::statusGame == StatusGame::flyScene; }, 300), 0);
    EXPECT_TRUE(Modules::useTemple);
    EXPECT_NE(carrierObject->parent(), Modules::containFlyCam.Get()) << "the hero hangs from the carrier";
    const auto& temple = s.parts.stream->listIndexScenesTemple;
    ASSERT_FALSE(temple.empty());
    // The temple counts as reached once the scene the stream is on now is one of the temple's own
    // scenes.
    auto inTemple = [&] {
        return std::find(temple.begin(), temple.end(), s.parts.stream->indexScenesNow) != temple.end();
    };
    float highest = 0.0f;
    const int rose = s.Until(
        [&] {
            // The height is sampled before the temple check, so the frame that ends the wait is
            // included in the maximum.
            highest = std::max(highest, s.parts.hero->transform().position().y);
            return inTemple();
        },
        900);
    ASSERT_GT(rose, 0) << "the temple is laid when the ride reaches its height";
    // The hero climbs in whole frame steps, so the peak may differ from flyHeight by up to half a
    // unit.
    EXPECT_NEAR(highest, s.parts.controller->flyHeight, 0.5f);
    EXPECT_FLOAT_EQ(s.parts.hero->transform().position().x, 0.0f);
    ASSERT_GT(s.Until([] { return Modules::statusGame == StatusGame::play; }, 900), 0)
        << "the hero lands in the temple and runs on";
    EXPECT_LT(s.parts.hero->transform().position().y, 5.0f);
    // This is the same container the carrier was found outside of during the ride, so its return
    // shows that the ride was undone.
    EXPECT_EQ(carrierObject->parent(), Modules::containFlyCam.Get()) << "the carrier let go";
}
