// Animator tweens on widget rects: a dialog's opening and closing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/widgets/Image.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using widgettest::ShippedController;
using widgettest::WidgetScene;

TEST(WidgetTweens, ADialogOpensAndClosesOnUnscaledTimeWhileTheGameIsPaused) {
    WidgetScene scene;
    GameObject* box = scene.Widget("Box", {0.5f, 0.5f}, {200, 100});
    box->AddComponent<Image>();
    auto* animator = box->AddComponent<Animator>();
    animator->SetController(ShippedController("Dialog"));
    std::vector<std::string> events;
    animator->onEvent = [&](const std::string& e) { events.push_back(e); };
    scene.e->time().timeScale = 0;
    // One frame has to run first so that the animator can apply its starting state, whose full
    // fade leaves Build nothing to draw.
    scene.e->StepFrame();
    UiDrawList list;
    scene.ui.Build(list);
    EXPECT_TRUE(list.batches.empty());  // hidden: fully faded
    animator->SetTrigger("TriOpen");
    scene.e->StepFrames(30);
    EXPECT_EQ(animator->currentStateName(), "Open");
    // Layout is run by hand because the checks read the rect directly, without a Build in between.
    scene.ui.Layout();
    EXPECT_FLOAT_EQ(scene.Rect(box)->alpha(), 1.0f);
    EXPECT_NEAR(scene.Rect(box)->rect().width, 200, 0.01f);
    animator->SetTrigger("TriClose");
    scene.e->StepFrames(30);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    // The whole list is compared, so each event must arrive exactly once and in this order across
    // opening and closing.
    EXPECT_EQ(events, (std::vector<std::string>{"PlayAudioShow", "DeactiveBox"}));
    // Game time never moved during the 61 frames, so the animations cannot have been driven by it.
    EXPECT_EQ(scene.e->time().time, 0);
}
