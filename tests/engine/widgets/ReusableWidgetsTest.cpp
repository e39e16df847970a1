// The small shared widgets of dialogs and the HUD, and animator tweens on widget rects.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ButtonStatus.h"
#include "engine/widgets/ColorBGWinLose.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RunEffectPanel.h"
#include "engine/widgets/ScratchSurface.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WarningHoverboard.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using widgettest::WidgetScene;

namespace {

// Finds a controller by name in the project's own content/clips.json, so editing a clip there can
// change the outcome of the tests below. The library is static and loaded on the first call, then
// shared by later ones. A failed load is reported without stopping the test, and is tried again on
// the next call if the library is still empty.
std::shared_ptr<const AnimatorController> ShippedController(const std::string& name) {
    static AnimatorLibrary library;
    if (library.size() == 0) {
        std::string error;
        EXPECT_TRUE(library.LoadFile(std::string(RUNNER_SOURCE_DIR) + "/content/clips.json", error)) << error;
    }
    return library.Find(name);
}

}  // namespace

// Game time stands still throughout, so the state changes can only come from unscaled time. The
// triggers lead from Hidden to Open and back, with half a second of frames for each way.
TEST(WidgetTweens, ADialogOpensAndClosesOnUnscaledTimeWhileTheGameIsPaused) {
    WidgetScene scene;
    GameObject* box = scene.Widget("Box", {0.5f, 0.5f}, {200, 100});
    box->AddComponent<Image>();
    auto* animator = box->AddComponent<Animator>();
    animator->SetController(ShippedController("Dialog"));
    std::vector<std::string> events;
    animator->onEvent = [&](const std::string& e) { events.push_back(e); };
    scene.e->time().timeScale = 0;
    scene.e->StepFrame();
    UiDrawList list;
    scene.ui.Build(list);
    EXPECT_TRUE(list.batches.empty());  // hidden: fully faded
    animator->SetTrigger("TriOpen");
    scene.e->StepFrames(30);
    EXPECT_EQ(animator->currentStateName(), "Open");
    scene.ui.Layout();
    EXPECT_FLOAT_EQ(scene.Rect(box)->alpha(), 1.0f);
    EXPECT_NEAR(scene.Rect(box)->rect().width, 200, 0.01f);
    animator->SetTrigger("TriClose");
    scene.e->StepFrames(30);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    // Compares the whole list, so each event must fire exactly once and in this order, over both
    // the opening and the closing.
    EXPECT_EQ(events, (std::vector<std::string>{"PlayAudioShow", "DeactiveBox"}));
    EXPECT_EQ(scene.e->time().time, 0);
}

// ButtonStatus works on three things at once: the background and text it holds handles to, and the
// Button on its own object. The handles are set before the first Disable, which needs them to find
// what to colour.
TEST(ButtonStatus, EnabledAndDisabledLooksSetTheColoursAndTheButtonsState) {
    WidgetScene scene;
    GameObject* o = scene.Widget("Buy", {0.5f, 0.5f}, {100, 40});
    auto* background = o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    GameObject* label = scene.Widget("Label", {0.5f, 0.5f}, {100, 40}, {0, 0}, o);
    auto* text = label->AddComponent<Text>();
    auto* status = o->AddComponent<ButtonStatus>();
    status->myBackground = Handle<Image>(background);
    status->myText = Handle<Text>(text);
    status->Disable();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(background->color, status->disableColorBackground);
    EXPECT_EQ(text->color, status->disableColorText);
    // the look is the configured colour, not dimmed again by the button's own tint
    EXPECT_EQ(background->tint, glm::vec4(1.0f));
    status->Enable();
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(background->color, status->enableColorBackground);
}

// Uses frames of 0.1 s so that times can be counted in frames. The warning is only hidden and can
// be shown again, while the effect panel is destroyed.
TEST(TimedWidgets, WarningsHideAfterTheirTimeAndEffectPanelsEndThemselves) {
    WidgetScene scene;
    scene.e.backend->SetFrameSeconds(0.1);
    GameObject* warning = scene.Widget("Warning", {0.5f, 0.5f}, {100, 40});
    GameObject* number = scene.Widget("Number", {0.5f, 0.5f}, {40, 40}, {0, 0}, warning);
    auto* w = warning->AddComponent<WarningHoverboard>();
    w->textNumber = Handle<Text>(number->AddComponent<Text>());
    w->ShowWarning(7);
    EXPECT_EQ(number->GetComponent<Text>()->text, "7");
    scene.e->StepFrames(20);
    w->ShowWarning(6);  // a second warning restarts the three seconds
    // Now 4 s have passed since the first warning but only 2 s since the second, so a timer that
    // was not restarted would have hidden it already. The 11 frames that follow reach 3.1 s, one
    // frame beyond the limit to allow for rounding.
    scene.e->StepFrames(20);
    EXPECT_TRUE(warning->activeSelf());
    scene.e->StepFrames(11);
    EXPECT_FALSE(warning->activeSelf());

    GameObject* panel = scene.Widget("Effect", {0.5f, 0.5f}, {100, 40});
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(ShippedController("Dialog"));
    panel->AddComponent<RunEffectPanel>();
    // The handle turns false once the object is gone, which the raw pointer cannot show. Neither
    // panel nor animator may be used after that.
    Handle<GameObject> handle(panel);
    // Nothing here sets a trigger, so the panel has to start the opening by itself in its first
    // frame.
    scene.e->StepFrame();
    EXPECT_EQ(animator->currentStateName(), "Opening");
    scene.e->StepFrames(10);
    EXPECT_TRUE(handle);
    scene.e->StepFrames(2);  // 1.1 s after it started
    EXPECT_FALSE(handle);
}

TEST(ColorBGWinLose, BothMaterialsTakeTheWinOrTheLoseColours) {
    WidgetScene scene;
    Material background, glow;
    // The materials are locals that the scene did not create, so they are entered in its registry
    // by hand before handles are made to them.
    scene.e->tree().registry().Add(background);
    scene.e->tree().registry().Add(glow);
    auto* c = scene.Widget("Result", {0.5f, 0.5f}, {10, 10})->AddComponent<ColorBGWinLose>();
    c->matBackground = Handle<Material>(&background);
    c->matGlow = Handle<Material>(&glow);
    c->SetColor(true);
    EXPECT_EQ(background.GetColor("_Color"), c->winBackground);
    EXPECT_EQ(glow.GetColor("_Color"), c->winGlow);
    // Runs on materials that already hold the win colours, so the lose colours have to replace
    // them.
    c->SetColor(false);
    EXPECT_EQ(background.GetColor("_Color"), c->loseBackground);
    EXPECT_EQ(glow.GetColor("_Color"), c->loseGlow);
}

// The card covers x 140 to 340 and y 350 to 450, so 20 by 10 cells are 10 units square, with
// centres at 145, 155 and so on. The stroke goes through pointer events, the full clearing through
// direct EraseAt calls.
TEST(ScratchSurface, DragsEraseTheCoverAlongTheWholeStrokeAndRestoreCoversItAgain) {
    WidgetScene scene;
    GameObject* card = scene.Widget("Card", {0.5f, 0.5f}, {200, 100});
    auto* surface = card->AddComponent<ScratchSurface>();
    surface->cellsX = 20;
    surface->cellsY = 10;
    surface->brushRadius = 12;
    std::vector<float> reports;
    surface->onProgress = [&](float f) { reports.push_back(f); };
    EXPECT_EQ(surface->erasedFraction(), 0);
    // one fast stroke across the middle: two events only, yet a continuous band is erased
    scene.Press({145, 400});
    scene.e->StepFrame();
    scene.Move({335, 400});
    scene.e->StepFrame();
    scene.Release({335, 400});
    scene.e->StepFrame();
    const float band = surface->erasedFraction();
    // A brush of radius 12 leaves a band 24 high on a card of 100, about a fifth of it. Two
    // separate dabs at the ends would cover only about 5 percent, so the lower limit fails if the
    // path between them is not filled in.
    EXPECT_GT(band, 0.15f);
    EXPECT_LT(band, 0.4f);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), band);
    // scratching everywhere clears it all, and the same place twice counts once
    for (float y = 355; y <= 445; y += 10)
        for (float x = 145; x <= 335; x += 10) surface->EraseAt({x, y});
    EXPECT_FLOAT_EQ(surface->erasedFraction(), 1.0f);
    // EraseAt returns whether it removed anything new, and here the cover is already gone.
    EXPECT_FALSE(surface->EraseAt({240, 400}));
    surface->Restore();
    EXPECT_EQ(surface->erasedFraction(), 0);
    UiDrawList list;
    scene.ui.Build(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].kind, UiBatchKind::Sprite);
}
