// The game's small shared widgets of dialogs, pages and the HUD.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/GameLayers.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/ChangeImageClick.h"
#include "game/ui/ColorBGWinLose.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/RunEffectPanel.h"
#include "game/ui/SetValueDD.h"
#include "game/ui/WarningHoverboard.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using widgettest::ShippedController;
using widgettest::WidgetScene;

// Both looks change the colours held by the Image and the Text, and the Button has a tint of its
// own besides. Disable has to leave that tint at 1: a grey of 0.5 under a tint of 0.5 would come
// out as 0.25.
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

TEST(TimedWidgets, WarningsHideAfterTheirTimeAndEffectPanelsEndThemselves) {
    WidgetScene scene;
    // Frames of 0.1 s make 20 frames 2 s. After the second batch 4 s have passed since the first
    // warning but only 2 s since the second, so the box is still up. Eleven more frames make 3.1
    // s, just past the limit.
    scene.e.backend->SetFrameSeconds(0.1);
    GameObject* warning = scene.Widget("Warning", {0.5f, 0.5f}, {100, 40});
    GameObject* number = scene.Widget("Number", {0.5f, 0.5f}, {40, 40}, {0, 0}, warning);
    auto* w = warning->AddComponent<WarningHoverboard>();
    w->textNumber = Handle<Text>(number->AddComponent<Text>());
    w->ShowWarning(7);
    EXPECT_EQ(number->GetComponent<Text>()->text, "7");
    scene.e->StepFrames(20);
    w->ShowWarning(6);  // a second warning restarts the three seconds
    scene.e->StepFrames(20);
    EXPECT_TRUE(warning->activeSelf());
    scene.e->StepFrames(11);
    EXPECT_FALSE(warning->activeSelf());

    GameObject* panel = scene.Widget("Effect", {0.5f, 0.5f}, {100, 40});
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(ShippedController("Dialog"));
    panel->AddComponent<RunEffectPanel>();
    // The panel destroys itself, so its raw pointer must not be used after that; the handle turns
    // false instead. It still holds after 11 frames and is empty after 13.
    Handle<GameObject> handle(panel);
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
    // The materials are plain locals, so they are added to the registry before handles to them are
    // made.
    scene.e->tree().registry().Add(background);
    scene.e->tree().registry().Add(glow);
    auto* c = scene.Widget("Result", {0.5f, 0.5f}, {10, 10})->AddComponent<ColorBGWinLose>();
    c->matBackground = Handle<Material>(&background);
    c->matGlow = Handle<Material>(&glow);
    c->SetColor(true);
    EXPECT_EQ(background.GetColor("_Color"), c->winBackground);
    EXPECT_EQ(glow.GetColor("_Color"), c->winGlow);
    // The second call has to overwrite both colours, so that no win colour lingers.
    c->SetColor(false);
    EXPECT_EQ(background.GetColor("_Color"), c->loseBackground);
    EXPECT_EQ(glow.GetColor("_Color"), c->loseGlow);
}

TEST(ChangeImageClick, ATabShowsItsFrontLitAndTurningThenRestsUnlitAndStill) {
    WidgetScene scene;
    Texture front("Front", 1, 1), resting("Resting", 1, 1);
    scene.e->tree().registry().Add(front);
    scene.e->tree().registry().Add(resting);
    GameObject* tab = scene.Widget("Tab", {0.5f, 0.5f}, {80, 80});
    auto* image = tab->AddComponent<Image>();
    // Preview is made before the others and so is the tab's first child, the one whose layer
    // changes together with everything below it. Making Label first would change which child that
    // is.
    GameObject* preview = scene.Widget("Preview", {0.5f, 0.5f}, {60, 60}, {0, 0}, tab);
    GameObject* previewPart = scene.Widget("Part", {0.5f, 0.5f}, {20, 20}, {0, 0}, preview);
    GameObject* label = scene.Widget("Label", {0.5f, 0.5f}, {60, 20}, {0, 0}, tab);
    GameObject* model = scene.Widget("Model", {0.5f, 0.5f}, {60, 60}, {0, 0}, tab);
    auto* click = tab->AddComponent<ChangeImageClick>();
    click->codeObject = "hero_2";
    click->spriteFrontButton = Handle<Texture>(&front);
    click->colorFontButton = {1, 0.9f, 0.2f, 1};
    click->spriteOriginButton = Handle<Texture>(&resting);
    click->colorOriginButton = {0.5f, 0.5f, 0.5f, 1};
    std::vector<std::string> messages;
    // Both callbacks only write down what they are given, so content and order can be compared at
    // the end.
    click->sendMessage = [&](const std::string& operation, const std::string& code) {
        messages.push_back(operation + " " + code);
    };
    std::vector<std::pair<GameObject*, bool>> turns;
    click->turnModel = [&](GameObject& o, bool turning) { turns.emplace_back(&o, turning); };

    // The resting look is set first, so the click afterwards has a sprite, a colour and a layer to
    // change back.
    click->CloseImageFront();
    EXPECT_EQ(image->sprite.Get(), &resting);
    EXPECT_EQ(image->color, click->colorOriginButton);
    EXPECT_EQ(preview->layer(), GameLayers::kNight);
    EXPECT_EQ(previewPart->layer(), GameLayers::kNight) << "the whole preview rests unlit";
    EXPECT_EQ(label->layer(), Layers::kDefault) << "only the first child changes layer";

    click->ButtonClick("SelectHero");
    EXPECT_EQ(messages, (std::vector<std::string>{"SelectHero hero_2"}));
    EXPECT_EQ(image->sprite.Get(), &front);
    EXPECT_EQ(image->color, click->colorFontButton);
    EXPECT_EQ(previewPart->layer(), Layers::kDefault);
    // The list is not cleared between the two calls, so it must hold one stop and then one start,
    // both for Model, and nothing else.
    EXPECT_EQ(turns, (std::vector<std::pair<GameObject*, bool>>{{model, false}, {model, true}}));
}

// Without the second argument the value is a deduction, so 25 is written -25. Passing false makes
// it a gain, with the plus written out.
TEST(SetValueDD, ADeductionOrAGainWithItsSign) {
    WidgetScene scene;
    GameObject* label = scene.Widget("Deduction", {0.5f, 0.5f}, {100, 40});
    auto* value = label->AddComponent<SetValueDD>();
    value->textValue = Handle<Text>(label->AddComponent<Text>());
    value->SetValue(25);
    EXPECT_EQ(label->GetComponent<Text>()->text, "-25");
    value->SetValue(200, false);
    EXPECT_EQ(label->GetComponent<Text>()->text, "+200");
}

TEST(EffectUpScore, CountsUpOverTenStepsWhileTheLabelSwellsYellowAndShrinksBack) {
    WidgetScene scene;
    GameObject* label = scene.Widget("Total", {0.5f, 0.5f}, {200, 40});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    text->color = {1, 1, 1, 1};
    auto* effect = label->AddComponent<EffectUpScore>();
    effect->myText = Handle<Text>(text);
    // Size 20 and white are set before the effect begins, and it has to come back to them in its
    // last step.
    scene.e->StepFrame();
    effect->StartEffect(25);
    // steps of 2.5: halves go to the even neighbour
    const char* counts[] = {"2", "5", "8", "10", "12", "15", "18", "20", "22"};
    // The size grows by 1 a step from 20 to 25 and then shrinks by 1 a step; the tenth step,
    // checked after the loop, brings it back to 20.
    const float sizes[] = {21, 22, 23, 24, 25, 24, 23, 22, 21};
    for (size_t step = 0; step < 9; ++step) {
        // FixedUpdate is called by hand, so each pass is exactly one step. Step 3 stands at 7.5
        // and shows 8, step 5 at 12.5 and shows 12.
        effect->FixedUpdate();
        EXPECT_EQ(text->text, counts[step]) << "step " << step + 1;
        EXPECT_FLOAT_EQ(text->fontSize, sizes[step]) << "step " << step + 1;
        // step counts from 0, so 4 is the fifth step. The colour is compared by distance, which
        // leaves room for float error from blending.
        if (step == 4) {
            EXPECT_LT(glm::length(text->color - effect->colorEffect), 1e-5f) << "fully yellow at the top of the swell";
        }
    }
    effect->FixedUpdate();
    EXPECT_EQ(text->text, "25");
    EXPECT_FLOAT_EQ(text->fontSize, 20);
    EXPECT_EQ(text->color, glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(effect->mesEffect);
    // An eleventh step must change nothing, or the count would run on to 27.5.
    effect->FixedUpdate();
    EXPECT_EQ(text->text, "25") << "the count has ended";
}
