// The HUD helpers: timer-panel slots and their content, the gain effect's copy and the wheel-spin button's look.
#include "game/ui/HudHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PanelShowUseItem.h"
#include "tests/engine/widgets/WidgetFixture.h"

using engine::GameObject;

namespace {

// The run HUD's panel container, the item-button column and the two panel templates.
struct PanelScene {
    widgettest::WidgetScene scene;
    GameObject* container;
    GameObject* buttons;

    PanelScene() {
        // The reset has to come first, because the container, the button column and the templates
        // are stored in Modules right after it.
        Modules::ResetAll();
        container = scene.Widget("ContainMesItems", {0.5f, 0.5f}, {480, 800});
        buttons = scene.Widget("ContainButtonBuy", {0.5f, 0.5f}, {100, 300});
        Modules::containMesItems = container;
        Modules::containButtonBuy = buttons;
        Modules::panelShowEatItemsLeft = Template("PanelLeft");
        Modules::panelShowEatItemsRight = Template("PanelRight");
    }
    // Builds a panel with the three children that the hoverboard test looks up by name: Icon,
    // RunTime and Number.
    GameObject* Template(const std::string& name) {
        GameObject* panel = scene.Widget(name, {0.5f, 0.5f}, {200, 50});
        scene.Widget("Icon", {0.5f, 0.5f}, {40, 40}, {0, 0}, panel)->AddComponent<engine::Image>();
        auto* bar = scene.Widget("RunTime", {0.5f, 0.5f}, {150, 10}, {0, 0}, panel)->AddComponent<engine::Image>();
        // The bar starts partly filled, so the full bar expected in the hoverboard test has to
        // come from setting up the panel and not from the template.
        bar->fillAmount = 0.3f;
        scene.Widget("Number", {0.5f, 0.5f}, {40, 40}, {0, 0}, panel)->AddComponent<engine::Text>();
        return panel;
    }
};

}  // namespace

// Slots are numbered across and then down: 0 and 2 are in the left column at x 8, 1 and 3 in the
// right column at x 322, and the second row lies 56 lower. Three panels without item buttons
// therefore take 0, 1 and 2, the last one at {8, -56}.
TEST(TimerPanels, ANewPanelTakesTheFirstFreeSlotOfItsColumnsAndARunningOneIsRestarted) {
    struct Case {
        const char* what;
        bool itemButtons;
        std::vector<TypeItems> kinds;
        std::vector<int32_t> slots;
        std::vector<glm::vec2> positions;
    };
    const Case cases[] = {
        {"without item buttons", false, {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint}, {0, 1, 2},
         {{8, 0}, {322, 0}, {8, -56}}},
        {"with item buttons only the right column", true, {TypeItems::magnet, TypeItems::sneaker}, {1, 3},
         {{322, 0}, {322, -56}}},
        {"the same power-up again", false, {TypeItems::magnet, TypeItems::magnet}, {0, 0}, {{8, 0}, {8, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScene s;
        // A single child in the button column is enough to count as item buttons, which leaves
        // only slots 1 and 3 for the panels.
        if (c.itemButtons) s.scene.Widget("ButtonItemBuy", {0.5f, 0.5f}, {100, 100}, {0, 0}, s.buttons);
        std::vector<PanelShowUseItem*> made;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            PanelShowUseItem* panel = HudHelpers::SetPanelShowItem(*s.scene.e.engine, c.kinds[i], {});
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->numberSlot, c.slots[i]);
            EXPECT_EQ(panel->codeItemNow, c.kinds[i]);
            EXPECT_EQ(panel->timeUseItem, Modules::GetTimeItemUse(c.kinds[i]));
            EXPECT_EQ(HudHelpers::SlotPosition(panel->numberSlot), c.positions[i]);
            // a new panel starts above its place and drops in
            EXPECT_EQ(s.scene.Rect(&panel->gameObject())->anchoredPosition,
                      c.positions[i] + glm::vec2(0, HudHelpers::kDropHeight));
            // A restarted panel comes back as the same pointer, so only distinct panels are kept.
            // Two magnets give one entry, and the container must then hold one child.
            if (std::find(made.begin(), made.end(), panel) == made.end()) made.push_back(panel);
        }
        EXPECT_EQ(s.container->childCount(), made.size());
    }
}

// The lowest free slot wins whatever the order of the taken ones, so {2, 1} gives 0. Beside item
// buttons the even slots are passed over: with 1 taken the answer is 3 and not 0, and with only 0
// taken it is 1.
TEST(TimerPanels, TheSlotChoiceFillsHolesAndKeepsToTheRightColumnBesideItemButtons) {
    struct Case {
        std::vector<int32_t> taken;
        bool itemButtons;
        int32_t slot;
    };
    const Case cases[] = {
        {{0, 1, 2}, false, 3}, {{2, 1}, false, 0}, {{0, 2}, false, 1},
        {{1}, true, 3},        {{3}, true, 1},     {{0}, true, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(HudHelpers::ChooseSlot(c.taken, c.itemButtons), c.slot);
}

TEST(TimerPanels, AHoverboardPanelShowsItsBoardAndTheBoardsLeftWithAFullBar) {
    PanelScene s;
    engine::Texture board("Board", 1, 1);
    s.scene.e->tree().registry().Add(board);
    Modules::totalSkis = 5;
    PanelShowUseItem* panel = HudHelpers::SetPanelShowItem(*s.scene.e.engine, TypeItems::hoverboard,
                                                               engine::Handle<engine::Texture>(&board));
    ASSERT_NE(panel, nullptr);
    GameObject& made = panel->gameObject();
    EXPECT_EQ(made.FindChild("Icon")->GetComponent<engine::Image>()->sprite.Get(), &board);
    EXPECT_FLOAT_EQ(made.FindChild("RunTime")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    // The number is the stock without the board now in use: 5 owned leaves 4.
    EXPECT_EQ(made.FindChild("Number")->GetComponent<engine::Text>()->text, "4");
    s.scene.e->StepFrame();
    EXPECT_GT(panel->totalTime, 0) << "the panel draws its duration when it starts";
}

TEST(GainEffect, ACopyUnderTheParentShowsThePlusAmountAndIsGoneAfterItsTime) {
    widgettest::WidgetScene scene;
    Modules::ResetAll();
    GameObject* effect = scene.Widget("EffectAddPoint", {0.5f, 0.5f}, {100, 40});
    scene.Widget("TextXPoint", {0.5f, 0.5f}, {100, 40}, {0, 0}, effect)->AddComponent<engine::Text>();
    // The template is hidden, so the active check below shows that the copy was switched on and
    // not merely cloned.
    effect->SetActive(false);
    Modules::panelEffectAddPoint = effect;
    GameObject* parent = scene.Widget("ParentSkis", {0.5f, 0.5f}, {100, 40});

    GameObject* made = HudHelpers::ShowPanelEffectAddPoint(*scene.e.engine, 25, {10, 20, 0}, parent, 0.3f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_TRUE(made->activeInHierarchy());
    // Only x and y of the given point reach the anchored position, which is measured under the new
    // parent.
    EXPECT_EQ(scene.Rect(made)->anchoredPosition, glm::vec2(10, 20));
    EXPECT_EQ(made->FindChild("TextXPoint")->GetComponent<engine::Text>()->text, "+25");
    // The handle turns false once the object is gone, while the raw pointer could no longer be
    // used, so from here on the copy is watched through the handle.
    engine::Handle<GameObject> copy(made);
    // With frames of 0.1 s, two frames make 0.2 s, short of the 0.3 s asked for, and four make 0.4
    // s, past it. The third frame would land right on the limit, where rounding could decide, so
    // nothing is checked there.
    scene.e.backend->SetFrameSeconds(0.1);
    scene.e->StepFrames(2);
    EXPECT_TRUE(copy);
    scene.e->StepFrames(2);
    EXPECT_FALSE(copy);
}

TEST(WheelSpinButton, EnabledOnlyWhileASpinIsOwned) {
    widgettest::WidgetScene scene;
    Modules::ResetAll();
    GameObject* button = scene.Widget("ButWheelSpin", {0.5f, 0.5f}, {100, 40});
    auto* press = button->AddComponent<engine::Button>();
    button->AddComponent<ButtonStatus>();
    // This first call relies on ResetAll having left no spin owned.
    HudHelpers::SetStatusButWheelSpin(*button);
    EXPECT_FALSE(press->interactable());
    Modules::totalWheelSpin = 1;
    // The helper works from the total at the time of the call, so it is called again after the
    // total has changed.
    HudHelpers::SetStatusButWheelSpin(*button);
    EXPECT_TRUE(press->interactable());
}
