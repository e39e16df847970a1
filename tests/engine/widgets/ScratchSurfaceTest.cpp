// The scratch-off surface: strokes erase a continuous band, the erased fraction, restoring the cover.
#include <gtest/gtest.h>

#include "engine/widgets/ScratchSurface.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using widgettest::WidgetScene;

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
    EXPECT_GT(band, 0.15f);
    EXPECT_LT(band, 0.4f);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), band);
    // scratching everywhere clears it all, and the same place twice counts once
    for (float y = 355; y <= 445; y += 10)
        for (float x = 145; x <= 335; x += 10) surface->EraseAt({x, y});
    EXPECT_FLOAT_EQ(surface->erasedFraction(), 1.0f);
    EXPECT_FALSE(surface->EraseAt({240, 400}));
    surface->Restore();
    EXPECT_EQ(surface->erasedFraction(), 0);
    UiDrawList list;
    scene.ui.Build(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].kind, UiBatchKind::Sprite);
}
