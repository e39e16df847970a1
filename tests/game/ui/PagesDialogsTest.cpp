// The page and dialog framework: layouts built from data with every button clicking and calling its handler,
// refused layouts naming the node and the fix, dialogs opening and closing through their animators (also while
// the game's time stands still), the back key going to the dialog on top, and page roots replacing one another.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"
#include "game/core/GameTexts.h"
#include "game/ui/DialogStack.h"
#include "game/ui/GameDialog.h"
#include "game/ui/PageRoots.h"
#include "game/ui/UiLayout.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

// canvas and stack point at components of the Root object made in the constructor, so they are
// valid only as long as the scene.
struct UiScene : gametest::HeadlessGame {
    engine::AnimatorLibrary animators;
    engine::Canvas* canvas = nullptr;
    DialogStack* stack = nullptr;
    int clicks = 0;

    // Texts and clips are loaded before any layout is built, since text keys and animator names
    // are looked up during the build and an unknown one refuses the whole layout. The ASSERT
    // macros cannot be used in a constructor, so a failed load is reported by EXPECT and the test
    // runs on.
    UiScene() {
        ProvideCoreRoles();
        std::string error;
        EXPECT_TRUE(GameTexts::LoadFile(BuildContent().PageTexts(), error)) << error;
        EXPECT_TRUE(animators.LoadFile(BuildContent().Clips().string(), error)) << error;
        engine::UiOverlay::Install(*engine);
        engine::GameObject* root = engine->CreateObject("Root");
        canvas = root->AddComponent<engine::Canvas>();
        stack = root->AddComponent<DialogStack>();
        engine->roles().Provide<GameDialogs>(*stack, stack);
    }
    // "Count" is the one handler a layout may name here. It captures this, so a button built with
    // it must not be clicked after the scene is gone.
    UiLayout::Context Context() {
        return {*engine, *canvas, animators, {{"Count", [this] { ++clicks; }}}};
    }
    // A refused layout comes back as nullptr with the reason in error, while text that is not JSON
    // at all makes parse throw.
    engine::GameObject* Build(const char* text, std::string& error) {
        return UiLayout::BuildJson(Context(), nlohmann::json::parse(text), "test.json", nullptr, error);
    }
    // Taps the middle of the widget. A frame runs first, so the rect is read after recent changes
    // have been laid out. The canvas scale turns the rect's units into the pointer's: with x 100,
    // width 200 and a scale of 2 the tap lands at x 400. Press and release go into separate
    // frames.
    void Tap(engine::GameObject& widget) {
        engine->StepFrame();
        const engine::UiRect r = widget.GetComponent<engine::RectTransform>()->rect();
        const glm::vec2 at = glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height) * canvas->scale();
        backend->Inject(engine::InputEvent::PointerDown(at));
        engine->StepFrame();
        backend->Inject(engine::InputEvent::PointerUp(at));
        engine->StepFrame();
    }
    size_t ClicksHeard() const {
        size_t n = 0;
        for (const auto& p : audio().plays()) n += p.clip == "button" ? 1 : 0;
        return n;
    }
};

// Box starts inactive, so a test has to open it before tapping. Label covers the whole of Ok, so a
// tap in the middle also shows that the label does not keep the press from the button.
constexpr const char* kDialog = R"({"root": {"name": "Box", "stretch": [0,0,0,0], "color": [0,0,0,0.5],
    "animator": "Dialog", "active": false, "children": [
      {"name": "Ok", "anchor": [0.5,0.5], "size": [200,60], "color": [0,1,0,1], "button": "Count",
       "children": [{"name": "Label", "stretch": [0,0,0,0], "text": {"key": "playBonusButton"}}]}]}})";

}  // namespace

TEST(PagesDialogs, AButtonOfALayoutClicksAndCallsItsHandler) {
    UiScene ui;
    std::string error;
    engine::GameObject* box = ui.Build(kDialog, error);
    ASSERT_NE(box, nullptr) << error;
    EXPECT_EQ(box->FindDescendant("Label")->GetComponent<engine::Text>()->text, "COLLECT") << "texts come by key";
    auto* dialog = box->AddComponent<GameDialog>();
    dialog->Open();
    // Thirty frames let the opening animation run out before the tap.
    ui.engine->StepFrames(30);
    ui.Tap(*box->FindDescendant("Ok"));
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(ui.ClicksHeard(), 1u);
}

TEST(PagesDialogs, ARefusedLayoutNamesTheNodeAndTheFixAndBuildsNothing) {
    struct Case {
        const char* layout;
        const char* names;
    };
    const Case cases[] = {
        {R"({"root": {"name": "A", "children": [{"name": "B", "button": "Nope"}]}})", "A > B: button handler \"Nope\""},
        {R"({"root": {"name": "A", "animator": "Wobble"}})", "animator \"Wobble\""},
        {R"({"root": {"name": "A", "text": {"key": "noSuchText"}}})", "text key \"noSuchText\""},
        {R"({"root": {"name": "A", "size": [1]}})", "\"size\" must be a list of 2 numbers"},
        {R"({"root": {"children": []}})", "each node needs a text \"name\""},
        {R"({"node": {}})", "a \"root\" node"},
    };
    for (const Case& c : cases) {
        UiScene ui;
        std::string error;
        // In the first case A is valid and only its child B is refused, so an equal count also
        // shows that A does not stay behind.
        const size_t before = ui.canvas->gameObject().childCount();
        EXPECT_EQ(ui.Build(c.layout, error), nullptr) << c.layout;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        // rfind from position 0 can match only at the start, which makes this a starts-with check.
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << error;
        EXPECT_EQ(ui.canvas->gameObject().childCount(), before) << "nothing half-built for " << c.layout;
    }
}

TEST(PagesDialogs, ADialogOpensAndHidesAtTheEndOfItsClosingEvenWhileTimeStandsStill) {
    UiScene ui;
    std::string error;
    engine::GameObject* box = ui.Build(kDialog, error);
    ASSERT_NE(box, nullptr) << error;
    auto* dialog = box->AddComponent<GameDialog>();
    ui.engine->time().timeScale = 0.0f;
    dialog->Open();
    EXPECT_TRUE(ui.stack->AnyDialogShowing());
    ui.engine->StepFrames(30);
    EXPECT_NEAR(box->GetComponent<engine::RectTransform>()->alpha(), 1.0f, 1e-3f) << "opened on the unscaled clock";
    dialog->Close();
    // Close takes the dialog out of the stack's answer at once, though its object stays active
    // until the animation has ended.
    EXPECT_FALSE(ui.stack->AnyDialogShowing());
    EXPECT_TRUE(box->activeSelf()) << "the closing animation plays first";
    ui.engine->StepFrames(30);
    EXPECT_FALSE(box->activeSelf());
}

TEST(PagesDialogs, TheBackKeyGoesToTheDialogOnTop) {
    UiScene ui;
    std::string error;
    engine::GameObject* lower = ui.Build(kDialog, error);
    engine::GameObject* upper = ui.Build(kDialog, error);
    ASSERT_TRUE(lower && upper) << error;
    auto* first = lower->AddComponent<GameDialog>();
    auto* second = upper->AddComponent<GameDialog>();
    int backs = 0;
    // The handler closes the dialog itself, which leaves first on top for the second press.
    second->onBack = [&] {
        ++backs;
        second->Close();
    };
    first->Open();
    second->Open();
    ui.backend->Inject(engine::InputEvent::KeyDown(engine::Key::Escape));
    ui.engine->StepFrame();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(first->shown());
    EXPECT_TRUE(ui.stack->AnyDialogShowing());
    // The key is released so that the next KeyDown counts as a new press.
    ui.backend->Inject(engine::InputEvent::KeyUp(engine::Key::Escape));
    ui.engine->StepFrame();
    ui.backend->Inject(engine::InputEvent::KeyDown(engine::Key::Escape));
    ui.engine->StepFrame();
    EXPECT_FALSE(first->shown()) << "without a back route of its own a dialog closes";
    EXPECT_FALSE(ui.stack->AnyDialogShowing());
}

TEST(PagesDialogs, OnePageRootIsShownAtATime) {
    gametest::HeadlessGame game;
    engine::GameObject* main = game.engine->CreateObject("Main");
    engine::GameObject* shop = game.engine->CreateObject("Shop");
    engine::GameObject* heroes = game.engine->CreateObject("Heroes");
    Modules::containMainGame = main;
    Modules::containShopItem = shop;
    Modules::containHeroConstruct = heroes;
    PageRoots::ShowOnly(shop);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(heroes->activeSelf());
    // Showing main again has to switch a root back on that the earlier call switched off.
    PageRoots::ShowOnly(main);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
}
