// Canvas layout on real screens, image fills, pointer routing, buttons, layout groups, scroll views, sliders.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SwipeArea.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using widgettest::WidgetScene;

namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}

}  // namespace

TEST(CanvasLayout, ReferenceRectsLandWhereTheScreenPutsThem) {
    // both tall phone screens are 9:16: the 480-wide reference fits the width and gains height
    struct Screen {
        glm::vec2 pixels;
        float scale;
    };
    // The scale is the smaller of the two ratios, so the whole reference stays on screen: 1080 /
    // 480 = 2.25 against 1920 / 800 = 2.4. The second screen gives 720 / 480 = 1.5.
    for (const Screen s : {Screen{{1080, 1920}, 2.25f}, Screen{{720, 1280}, 1.5f}}) {
        WidgetScene scene(s.pixels);
        GameObject* topRight = scene.Widget("Coins", {1, 1}, {120, 40}, {-10, -10});
        // With the pivot in its top right corner, the offset of -10 runs from corner to corner:
        // the right edge lies at 470 and the left at 350.
        scene.Rect(topRight)->pivot = {1, 1};
        GameObject* centre = scene.Widget("Play", {0.5f, 0.5f}, {200, 80});
        GameObject* bar = scene.canvas->CreateWidget("Bar");
        scene.Rect(bar)->anchorMin = {0, 0};
        scene.Rect(bar)->anchorMax = {1, 0};
        scene.Rect(bar)->pivot = {0.5f, 0};
        // Where the anchors differ, sizeDelta is added to the span between them: 480 - 20 = 460
        // wide. In y they coincide, so 60 is the height itself.
        scene.Rect(bar)->sizeDelta = {-20, 60};  // 10 in from each side
        // Anchored to the middle of the bar's left edge at {10, 30}, the offset puts the icon's
        // centre at {40, 30}. Half of 40 off each way gives {20, 10}.
        GameObject* inner = scene.Widget("Icon", {0, 0.5f}, {40, 40}, {30, 0}, bar);
        scene.ui.Layout();

        EXPECT_FLOAT_EQ(scene.canvas->scale(), s.scale);
        const float height = s.pixels.y / s.scale;  // 853.33 reference units
        EXPECT_NEAR(scene.canvas->size().x, 480, 1e-3);
        ExpectRect(scene.Rect(topRight)->rect(), 480 - 10 - 120, height - 10 - 40, 120, 40, "top right");
        ExpectRect(scene.Rect(centre)->rect(), 140, height / 2 - 40, 200, 80, "centre");
        ExpectRect(scene.Rect(bar)->rect(), 10, 0, 460, 60, "stretched bar");
        ExpectRect(scene.Rect(inner)->rect(), 10 + 30 - 20, 10, 40, 40, "child of the bar");
        // and in pixels the top-right box keeps its 10-unit margin at the screen's scale
        EXPECT_NEAR(scene.Rect(topRight)->rect().max().x * s.scale, s.pixels.x - 10 * s.scale, 0.05f);
    }
    // a wide screen fits the height instead
    WidgetScene wide({1600, 800});
    // 1600 / 480 is about 3.33 and 800 / 800 is 1, so the smaller ratio leaves the width at its
    // full 1600 units.
    wide.ui.Layout();
    EXPECT_FLOAT_EQ(wide.canvas->scale(), 1.0f);
    EXPECT_FLOAT_EQ(wide.canvas->size().x, 1600);
}

TEST(CanvasLayout, ACanvasWithItsOwnReferenceSizeFitsThatSizeToTheScreen) {
    // a wide 800 x 480 reference on a 1600 x 1000 screen: the width fits at scale 2, the height gains 20 units
    WidgetScene scene({1600, 1000});
    // Set after the scene has made its canvas but before Layout, which must work with the new
    // size. 1600 / 800 = 2 is smaller than 1000 / 480, about 2.08.
    scene.canvas->referenceSize = {800, 480};
    GameObject* topRight = scene.Widget("Corner", {1, 1}, {100, 50}, {-10, -10});
    scene.Rect(topRight)->pivot = {1, 1};
    GameObject* centre = scene.Widget("Middle", {0.5f, 0.5f}, {200, 80});
    scene.ui.Layout();
    EXPECT_FLOAT_EQ(scene.canvas->scale(), 2.0f);
    EXPECT_NEAR(scene.canvas->size().x, 800, 1e-3);
    EXPECT_NEAR(scene.canvas->size().y, 500, 1e-3);
    ExpectRect(scene.Rect(topRight)->rect(), 800 - 10 - 100, 500 - 10 - 50, 100, 50, "top right");
    ExpectRect(scene.Rect(centre)->rect(), 300, 210, 200, 80, "centre");
    // the same screen with the default tall reference fits its 800 height instead
    WidgetScene tall({1600, 1000});
    // 1000 / 800 = 1.25 is smaller than 1600 / 480, so here the height decides.
    tall.ui.Layout();
    EXPECT_FLOAT_EQ(tall.canvas->scale(), 1.25f);
}

TEST(CanvasLayout, TweensScaleAboutThePivotAndFadeChildren) {
    WidgetScene scene;
    GameObject* panel = scene.Widget("Panel", {0.5f, 0.5f}, {200, 100});
    // A 20 unit square whose centre is 10 in from the panel's bottom left corner touches that
    // corner. It must still do so after scaling, which shows that offset and size shrink together.
    GameObject* child = scene.Widget("Child", {0, 0}, {20, 20}, {10, 10}, panel);
    TweenValues t;
    t.scale = 0.5f;
    t.alpha = 0.4f;
    t.offset = {0, 50, 0};
    scene.Rect(panel)->ApplyTween(t);
    scene.ui.Layout();
    // The offset is not scaled: the centre moves from 400 to 450. The halved size of 100 x 50
    // around {240, 450} starts at {190, 425}.
    ExpectRect(scene.Rect(panel)->rect(), 190, 425, 100, 50, "panel");
    ExpectRect(scene.Rect(child)->rect(), 190, 425, 10, 10, "child scales with it");
    // The tween was applied to the panel only; the child's alpha is the one it inherits.
    EXPECT_FLOAT_EQ(scene.Rect(child)->alpha(), 0.4f);
}

TEST(ImageFill, LinearFillsCutTheRectFromTheirOriginAndRadialFillsSweepTheSquare) {
    // No object or canvas is needed, as the fill functions work on fractions of the rect alone.
    Image image;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        // The expected part as min x, min y, max x, max y, not as a position and a size: a quarter
        // from the right is 0.75 to 1.
        glm::vec4 part;
    };
    // Amounts outside 0 to 1 are clamped: 1.5 gives the full rect, and -1 a part of zero width.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {0.75f, 0, 1, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.6f, {0, 0, 1, 0.6f}},
        {FillMethod::Vertical, FillOrigin::Top, 1.5f, {0, 0, 1, 1}},
        {FillMethod::Horizontal, FillOrigin::Left, -1, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        const glm::vec4 part = image.FilledPart();
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(part[k], c.part[k], 1e-6) << int(c.method) << " " << c.amount;
    }
    // Adds up half the cross product of each three points, so the result must be a plain triangle
    // list. The absolute value makes the winding irrelevant, and i + 2 < size() also holds up for
    // an empty list, where size() - 2 would wrap around.
    auto area = [](const std::vector<glm::vec2>& tri) {
        float a = 0;
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            const glm::vec2 u = tri[i + 1] - tri[i], v = tri[i + 2] - tri[i];
            a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
        }
        return a;
    };
    // One vector serves all calls, so RadialFan must replace its contents. If it appended, the
    // second pass would measure 0.125 + 0.25 instead of 0.25.
    std::vector<glm::vec2> fan;
    for (float amount : {0.125f, 0.25f, 0.3f, 0.5f, 0.875f, 1.0f}) {
        Image::RadialFan(amount, FillOrigin::Top, true, fan);
        // the square's area swept by an angle is not linear in general, but is at every eighth
        if (amount != 0.3f) {
            // At 0.3 the sweep is 108 degrees: a quarter of the square plus a triangle of 0.125 *
            // tan(18), about 0.291 in all and not 0.3. That amount is therefore only checked for
            // staying inside the square.
            EXPECT_NEAR(area(fan), amount, 1e-4) << amount;
        }
        for (const glm::vec2& p : fan) EXPECT_TRUE(p.x >= -1e-5f && p.x <= 1 + 1e-5f && p.y >= -1e-5f && p.y <= 1 + 1e-5f);
    }
    Image::RadialFan(0.25f, FillOrigin::Top, true, fan);
    // a clockwise quarter from the top covers the top-right quadrant
    for (const glm::vec2& p : fan) EXPECT_TRUE(p.x >= 0.5f - 1e-5f && p.y >= 0.5f - 1e-5f);
    // The vector still holds the quarter from the call before, so a zero amount has to clear it
    // and not just return.
    Image::RadialFan(0, FillOrigin::Top, true, fan);
    EXPECT_TRUE(fan.empty());
}

TEST(PointerRouting, ThePressGoesToTheTopmostWidgetAndMissesFallThroughToTheSwipeArea) {
    WidgetScene scene;
    GameObject* swipeObject = scene.canvas->CreateWidget("Swipe");
    // Created first and stretched over the canvas, the swipe area lies under all later siblings
    // and gets only what they let through.
    scene.Rect(swipeObject)->Stretch();
    auto* swipe = swipeObject->AddComponent<SwipeArea>();
    std::vector<std::string> seen;
    swipe->onSwipe = [&](SwipeDirection d) { seen.push_back("swipe" + std::to_string(int(d))); };
    swipe->onTap = [&](glm::vec2) { seen.push_back("tap"); };

    // Under covers 140 to 340 by 300 to 500. Over covers 190 to 290 by 350 to 450, so {160, 400}
    // hits the first but not the second.
    GameObject* under = scene.Widget("Under", {0.5f, 0.5f}, {200, 200});
    under->AddComponent<Image>();
    auto* underButton = under->AddComponent<Button>();
    underButton->onClick = [&] { seen.push_back("under"); };
    GameObject* over = scene.Widget("Over", {0.5f, 0.5f}, {100, 100});
    over->AddComponent<Image>();
    over->AddComponent<Button>()->onClick = [&] { seen.push_back("over"); };
    GameObject* glass = scene.Widget("Glass", {0.5f, 0.5f}, {300, 300});
    glass->AddComponent<Image>()->raycastTarget = false;  // a decoration on top lets the pointer through

    // Press and release go into separate frames, so the router sees both states.
    auto tap = [&](glm::vec2 p) {
        scene.Press(p);
        scene.e->StepFrame();
        scene.Release(p);
        scene.e->StepFrame();
    };
    tap({240, 400});  // both buttons are here: the later sibling lies on top
    tap({160, 400});  // only the lower button
    tap({50, 700});   // no button: the swipe area
    scene.Press({50, 200});
    scene.e->StepFrame();
    scene.Move({50, 260});
    scene.e->StepFrame();
    scene.Release({50, 260});
    scene.e->StepFrame();
    // The number after swipe is the enum value of the direction, here a move up by 60. Renumbering
    // SwipeDirection would break this check.
    EXPECT_EQ(seen, (std::vector<std::string>{"over", "under", "tap", "swipe2"}));

    // a press that slides off its button is no click
    seen.clear();
    scene.Press({240, 400});
    scene.e->StepFrame();
    // At y = 700 the pointer is above both buttons and over the swipe area. The button that took
    // the press keeps the pointer, so the swipe area must not report anything either.
    scene.Release({240, 700});
    scene.e->StepFrame();
    EXPECT_TRUE(seen.empty());
    // a disabled button still blocks the pointer: nothing reaches the swipe area
    underButton->SetInteractable(false);
    tap({160, 400});
    EXPECT_TRUE(seen.empty());
    // The tint goes to the Image on the button's own object, though no target was set.
    EXPECT_EQ(under->GetComponent<Image>()->tint, underButton->disabledTint);
}

TEST(ButtonStates, PressHoldAndReleaseFollowThePointerOnUnscaledTime) {
    WidgetScene scene;
    GameObject* object = scene.Widget("Spin", {0.5f, 0.5f}, {100, 100});
    auto* image = object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    int presses = 0, releases = 0;
    float held = 0;
    button->onPress = [&] { ++presses; };
    button->onHold = [&](float s) { held = s; };
    button->onRelease = [&] { ++releases; };
    scene.e->time().timeScale = 0;  // a paused game still takes holds
    scene.Press({240, 400});
    // 30 frames of 1/60 s make the hold of 0.5 s expected below. On scaled time it would stay at
    // 0.
    scene.e->StepFrames(30);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint, button->pressedTint);
    EXPECT_NEAR(held, 0.5f, 1e-3);
    scene.Release({240, 400});
    scene.e->StepFrame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(image->tint, button->normalTint);
    // hiding a held button releases it
    scene.Press({240, 400});
    scene.e->StepFrame();
    // The release must come from within this call: no frame is stepped before the count is
    // checked.
    object->SetActive(false);
    EXPECT_EQ(releases, 2);
}

TEST(LayoutGroups, ColumnsStackPreferredHeightsAndFitTheirContent) {
    WidgetScene scene;
    GameObject* list = scene.Widget("List", {0.5f, 1}, {300, 10});
    // With anchor and pivot at the top, the list hangs from the canvas's upper edge, and its
    // bottom moves when fitContent replaces the height of 10.
    scene.Rect(list)->pivot = {0.5f, 1};
    auto* group = list->AddComponent<LayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    group->fitContent = true;
    std::vector<GameObject*> rows;
    for (float h : {80.0f, 160.0f, 80.0f}) {
        rows.push_back(scene.canvas->CreateWidget("Row", list));
        // Only the height is given. The width comes from the group, which stretches rows across:
        // 300 less 10 padding on each side is 280.
        scene.Rect(rows.back())->preferredSize.y = h;
    }
    scene.ui.Layout();
    ExpectRect(scene.Rect(list)->rect(), 90, 800 - 338, 300, 338, "list fits 5 + 80 + 4 + 160 + 4 + 80 + 5");
    ExpectRect(scene.Rect(rows[0])->rect(), 100, 800 - 85, 280, 80, "first row");
    // The row's bottom lies 5 + 80 + 4 + 160 + 4 + 80 = 333 below the top; the last 5 of padding
    // brings the list to 338.
    ExpectRect(scene.Rect(rows[2])->rect(), 100, 800 - 333, 280, 80, "last row");
    // a row that grows pushes the rest down on the next layout
    scene.Rect(rows[0])->preferredSize.y = 120;
    // An inactive row takes neither height nor spacing: 5 + 120 + 4 + 80 = 209.
    rows[1]->SetActive(false);
    scene.ui.Layout();
    ExpectRect(scene.Rect(rows[2])->rect(), 100, 800 - 209, 280, 80, "after the change");

    GameObject* row = scene.Widget("Row", {0, 0}, {10, 50}, {0, 0});
    auto* across = row->AddComponent<LayoutGroup>();
    across->axis = LayoutAxis::Horizontal;
    across->spacing = 10;
    // The children keep the height of 20 from their sizeDelta. Stretching would make them 50 tall
    // and leave crossAlign nothing to do.
    across->stretchCross = false;
    across->crossAlign = 0;
    scene.Rect(row)->pivot = {0, 0};
    GameObject* a = scene.canvas->CreateWidget("A", row);
    scene.Rect(a)->sizeDelta = {30, 20};
    GameObject* b = scene.canvas->CreateWidget("B", row);
    scene.Rect(b)->sizeDelta = {40, 20};
    scene.ui.Layout();
    // B starts after A and one gap: 30 + 10 = 40. In a row 50 tall, a child of 20 at the top has
    // its bottom at 30. The row's own width of 10 doesn't limit its children.
    ExpectRect(scene.Rect(b)->rect(), 40, 30, 40, 20, "second of a row, top-aligned");
}

TEST(ScrollViews, ContentSpringsBackFromTheEndsCoastsAndTakesPositionsFromCode) {
    WidgetScene scene;
    GameObject* view = scene.Widget("Scroll", {0.5f, 0.5f}, {200, 300});
    view->AddComponent<Mask>();
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = scene.canvas->CreateWidget("Content", view);
    RectTransform* c = scene.Rect(content);
    // Anchored along the view's top edge with the pivot at the top, the content has an
    // anchoredPosition.y of 0 at the top end. 900 of content in a view of 300 leaves 600 to
    // travel.
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {0, 900};
    scroll->content = Handle<RectTransform>(c);
    // a button in the list still lets the list scroll
    GameObject* item = scene.Widget("Item", {0.5f, 1}, {180, 80}, {0, -50}, content);
    item->AddComponent<Image>();
    int clicks = 0;
    item->AddComponent<Button>()->onClick = [&] { ++clicks; };
    scene.ui.Layout();

    // Normalized y counts the other way from the anchored position: 1 is the top at 0, and 0 is
    // the bottom at 600.
    scroll->SetNormalizedPosition({0, 0});  // the bottom end
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 600);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 0);

    // dragged down past the top end it follows less than the pointer, then springs back
    scene.Press({240, 400});
    scene.e->StepFrame();
    // The pointer goes down by 100 in ten steps. Past the end the content must move, but by less
    // than those 100.
    for (float y = 390; y >= 300; y -= 10) {
        scene.Move({240, y});
        scene.e->StepFrame();
    }
    EXPECT_LT(c->anchoredPosition.y, 0);
    EXPECT_GT(c->anchoredPosition.y, -100);
    scene.Release({240, 300});
    scene.e->StepFrames(60);
    EXPECT_NEAR(c->anchoredPosition.y, 0, 0.05f);
    EXPECT_EQ(clicks, 0);

    // a fling up coasts on after the release and slows to a stop
    scene.Press({240, 300});
    scene.e->StepFrame();
    // Five frames of 20 units each give the content the speed it coasts with. Stepping after each
    // move matters, since speed needs time between positions.
    for (float y = 320; y <= 400; y += 20) {
        scene.Move({240, y});
        scene.e->StepFrame();
    }
    scene.Release({240, 400});
    scene.e->StepFrame();
    // Taken one frame after the release, so the distance gained from here on is due to coasting
    // and not to the drag.
    const float released = c->anchoredPosition.y;
    scene.e->StepFrames(10);
    EXPECT_GT(c->anchoredPosition.y, released + 5);
    scene.e->StepFrames(300);
    // Exactly zero is required, so the slowing must end in a full stop and not just shrink the
    // speed further each frame.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    EXPECT_LE(c->anchoredPosition.y, 600.01f);

    // frozen (no elasticity, no deceleration): held inside the ends, stops at once
    scroll->elasticity = 0;
    scroll->decelerationRate = 0;
    // 100 beyond the bottom end. Without a spring there is nothing to ease it back, so the
    // position must be cut to 600 by the next frame.
    scroll->SetContentPosition({0, 700});
    scene.e->StepFrame();
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 600);
}

TEST(Sliders, TheValueFollowsThePointerAndMovesTheFill) {
    WidgetScene scene;
    GameObject* object = scene.Widget("Sensitivity", {0.5f, 0.5f}, {200, 20});
    object->AddComponent<Image>();
    auto* slider = object->AddComponent<Slider>();
    GameObject* fill = scene.canvas->CreateWidget("Fill", object);
    fill->AddComponent<Image>();
    slider->fillRect = Handle<RectTransform>(scene.Rect(fill));
    // Starts outside the slider's range, so a callback that didn't run can't pass for a reported
    // value.
    float reported = -1;
    slider->onValueChanged = [&](float v) { reported = v; };
    scene.Press({190, 400});
    scene.e->StepFrame();
    // The slider spans 140 to 340, so the pointer at 190 gives (190 - 140) / 200 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
    scene.Move({290, 400});
    scene.e->StepFrame();
    // The pointer is now 60 past the slider's edge. The drag stays with the slider that took the
    // press, and the value is clamped to 1.
    scene.Move({400, 400});  // beyond the end
    scene.e->StepFrame();
    EXPECT_FLOAT_EQ(reported, 1.0f);
    slider->SetValue(0.5f);
    scene.ui.Layout();
    // The fill was given no anchors or size; the slider sets them from the value. Half of 200 is
    // 100, from the left edge at 140.
    ExpectRect(scene.Rect(fill)->rect(), 140, 390, 100, 20, "fill to the middle");
    slider->wholeNumbers = true;
    // The upper limit is raised before the value is set, since at a limit of 1 the 2.5 would be
    // clamped. A tie such as 2.5 becomes 2, not the 3 that std::round would give.
    slider->maxValue = 10;
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
}

TEST(WidgetClones, HandlesPointIntoTheCopyNotTheOriginal) {
    WidgetScene scene;
    GameObject* row = scene.Widget("Row", {0.5f, 0.5f}, {200, 100});
    GameObject* label = scene.canvas->CreateWidget("Label", row);
    auto* labelImage = label->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    // This handle and the three below point from the row into its own child. Those are the
    // references a clone has to redirect, or the copy would drive the original's label.
    button->target = Handle<Graphic>(labelImage);
    auto* slider = row->AddComponent<Slider>();
    slider->fillRect = Handle<RectTransform>(scene.Rect(label));
    slider->handleRect = Handle<RectTransform>(scene.Rect(label));
    auto* scroll = row->AddComponent<ScrollView>();
    scroll->content = Handle<RectTransform>(scene.Rect(label));

    GameObject* copy = scene.e->Instantiate(*row, row->parent());
    GameObject* copyLabel = copy->FindChild("Label");
    ASSERT_NE(copyLabel, nullptr);
    auto* copyRect = copyLabel->GetComponent<RectTransform>();
    // Compares addresses, so a handle still pointing at the original fails even though both labels
    // look the same.
    EXPECT_EQ(copy->GetComponent<Button>()->target.Get(), copyLabel->GetComponent<Image>());
    EXPECT_EQ(copy->GetComponent<Slider>()->fillRect.Get(), copyRect);
    EXPECT_EQ(copy->GetComponent<Slider>()->handleRect.Get(), copyRect);
    EXPECT_EQ(copy->GetComponent<ScrollView>()->content.Get(), copyRect);
}

TEST(Masks, ClipDrawingAndThePointer) {
    WidgetScene scene;
    GameObject* window = scene.Widget("Window", {0.5f, 0.5f}, {100, 100});
    // Hiding the graphic must not switch off the clipping: the window's image is not drawn, yet
    // its rect still bounds the child.
    window->AddComponent<Mask>()->showMaskGraphic = false;
    window->AddComponent<Image>();
    GameObject* big = scene.Widget("Big", {0.5f, 0.5f}, {300, 300}, {0, 0}, window);
    big->AddComponent<Image>();
    int clicks = 0;
    big->AddComponent<Button>()->onClick = [&] { ++clicks; };
    UiDrawList list;
    scene.ui.Build(list);
    ASSERT_EQ(list.batches.size(), 1u);  // the mask's own graphic is hidden
    EXPECT_TRUE(list.batches[0].clipped);
    // The clip is the window's rect, 100 x 100 around {240, 400}, and not the 300 x 300 of the
    // image drawn in it.
    ExpectRect(list.batches[0].clip, 190, 350, 100, 100, "scissor");
    scene.Press({100, 400});  // inside the big image but outside the window
    scene.e->StepFrame();
    scene.Release({100, 400});
    scene.e->StepFrame();
    // The image spans 90 to 390, so {100, 400} would hit its button if the mask clipped only the
    // drawing.
    EXPECT_EQ(clicks, 0);
}
