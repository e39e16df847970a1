// The boot screen: the resolution rule, the title card, the first-launch notice with its permissions, and the
// loading scene's launch counter; the animated loading word.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"
#include "game/world/LoadDataGame.h"
#include "game/world/PageBoot.h"
#include "game/world/TextLoading.h"
#include "tests/game/world/BootTestGame.h"

namespace {

using boottest::Launch;

// The size changes only when both sides are over 720, so {1280, 720} stays whole although one side
// is far above the limit. In the odd case 721 / 2 = 360.5 becomes 360 and 1001 / 2 = 500.5 becomes
// 500.
TEST(PageBoot, HalvesAScreenOnlyWhenBothSidesExceed720) {
    struct Case {
        glm::ivec2 screen, expected;
    };
    const Case cases[] = {
        {{1080, 1920}, {540, 960}}, {{720, 1280}, {720, 1280}}, {{1280, 720}, {1280, 720}},
        {{721, 1001}, {360, 500}},  // halves round to the even neighbour
        {{540, 960}, {540, 960}},
    };
    for (const Case& c : cases) EXPECT_EQ(PageBoot::ResolutionFor(c.screen), c.expected) << c.screen.x << "x" << c.screen.y;
}

TEST(PageBoot, ABigScreenIsSetToHalfItsSizeAtBoot) {
    // The store is declared before the launch so that it is destroyed after it: SaveLoadData holds
    // a plain pointer to it until ~Launch clears that pointer.
    engine::SettingsStore store;
    Launch launch(store, {1080, 1920});
    launch.RecordScene("LoadData");
    PageBoot::BuildScreen(launch.engine(), false);
    launch.engine().StepFrame();
    EXPECT_EQ(launch.engine().backend().ScreenSize(), glm::vec2(540, 960));
}

// Boots once: the title card for two seconds, then the notice (first launch) or the loading scene.
struct BootRun {
    Launch& launch;
    // Found once, right after the screen is built. It belongs to the boot scene, so Shown and
    // PressNext may be used only until LoadData has loaded.
    engine::GameObject* root = nullptr;

    // LoadData is registered before the screen is built, so a later load is only noted in
    // scenesLoaded. The false keeps the notice waiting for a real tap; true would have next
    // pressed by itself.
    explicit BootRun(Launch& l) : launch(l) {
        launch.RecordScene("LoadData");
        PageBoot::BuildScreen(launch.engine(), false);
        root = launch.engine().tree().Find(PageBoot::kSceneName);
    }
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden
    // too. The name must exist, because the result of the search is used unchecked.
    bool Shown(const char* name) { return root->FindDescendant(name)->activeInHierarchy(); }
    // A tap on the "next" button where the canvas laid it out (the screen is the 480 x 800 reference one).
    void PressNext() {
        const engine::UiRect rect = root->FindDescendant("ButNext")->GetComponent<engine::RectTransform>()->rect();
        const glm::vec2 centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // A tap needs press and release in different frames. The release is only queued here, so
        // the caller has to step at least one more frame before the button's effect can be
        // checked.
        launch.game.backend->Inject(engine::InputEvent::PointerDown(centre));
        launch.engine().StepFrame();
        launch.game.backend->Inject(engine::InputEvent::PointerUp(centre));
    }
};

TEST(PageBoot, FirstLaunchShowsTheNoticeAfterTheTitleCardAndAllGrantedPassesItForGood) {
    engine::SettingsStore store;
    {
        // The first launch lives in its own block because ~Launch sets the store pointer to null.
        // If it ended after the second launch was built, it would take the store away from that
        // one.
        Launch launch(store);
        BootRun boot(launch);
        // At 60 frames a second this is one second, the middle of the two-second title card. The
        // 75 frames below bring the total to 135, or 2.25 s, just past its end.
        launch.engine().StepFrames(60);
        EXPECT_TRUE(boot.Shown("ContentSplash"));
        EXPECT_FALSE(boot.Shown("ContentShow"));
        launch.engine().StepFrames(75);
        EXPECT_FALSE(boot.Shown("ContentSplash"));
        ASSERT_TRUE(boot.Shown("ContentShow"));
        EXPECT_FALSE(launch.Loaded("LoadData"));
        EXPECT_EQ(boot.root->FindDescendant("TextButNext")->GetComponent<engine::Text>()->text, "NEXT");

        boot.PressNext();
        launch.engine().StepFrames(2);
        EXPECT_EQ(launch.permissions->asked(),
                  (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                            "android.permission.ACCESS_FINE_LOCATION",
                                            "android.permission.READ_PHONE_STATE"}));
        EXPECT_TRUE(launch.Loaded("LoadData"));
        // 1 marks the notice as passed for good. It is the only thing the second launch has to go
        // by, since Launch makes a new permissions object each time and only the store is kept.
        EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kBootGame), 1);
    }
    // the next launch goes from the title card straight to loading
    Launch again(store);
    BootRun boot(again);
    again.engine().StepFrames(135);
    EXPECT_TRUE(again.Loaded("LoadData"));
    EXPECT_TRUE(again.permissions->asked().empty());
}

TEST(PageBoot, PermissionsAlreadyHeldAreNotAskedAndNextGoesStraightToLoading) {
    engine::SettingsStore store;
    Launch launch(store);
    // Granted before the screen is built. Holding every permission does not skip the notice, which
    // hangs on the saved kBootGame value, so the tap below is still needed.
    for (const char* name : PageBoot::kPermissions) launch.permissions->Grant(name);
    BootRun boot(launch);
    launch.engine().StepFrames(135);
    boot.PressNext();
    launch.engine().StepFrame();
    EXPECT_TRUE(launch.permissions->asked().empty());
    EXPECT_TRUE(launch.Loaded("LoadData"));
    EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kBootGame), 1);
}

TEST(PageBoot, ARefusedPermissionStillLoadsButBringsTheNoticeBackNextLaunch) {
    engine::SettingsStore store;
    {
        Launch launch(store);
        launch.permissions->Grant("android.permission.READ_EXTERNAL_STORAGE");
        launch.permissions->Refuse("android.permission.READ_PHONE_STATE");
        BootRun boot(launch);
        launch.engine().StepFrames(135);
        boot.PressNext();
        launch.engine().StepFrames(2);
        // only what is not held yet is asked; the boot screen is gone with its scene
        EXPECT_EQ(launch.permissions->asked(), (std::vector<std::string>{"android.permission.ACCESS_FINE_LOCATION",
                                                                          "android.permission.READ_PHONE_STATE"}));
        EXPECT_TRUE(launch.Loaded("LoadData"));
        // One refusal out of the two questions is enough to keep this at 0, although loading goes
        // ahead. That 0 is why the second launch shows the notice again.
        EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kBootGame), 0);
    }
    Launch again(store);
    BootRun boot(again);
    again.engine().StepFrames(135);
    EXPECT_TRUE(boot.Shown("ContentShow"));
    EXPECT_FALSE(again.Loaded("LoadData"));
}

TEST(PageBoot, WithNobodyToReadTheNoticeNextIsPressedForThePlayer) {
    engine::SettingsStore store;
    Launch launch(store);
    launch.RecordScene("LoadData");
    // BootRun always passes false, so the screen is built directly here. 140 frames are about 2.33
    // s: the two-second card and a little time for the press that comes by itself.
    PageBoot::BuildScreen(launch.engine(), true);
    launch.engine().StepFrames(140);
    EXPECT_TRUE(launch.Loaded("LoadData"));
    EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kBootGame), 1);
}

TEST(LoadDataGame, CountsLaunchesUpTo1000AndStartsTheCooldownsOnTheFirst) {
    struct Case {
        int saved, expected;
    };
    // The expected value is the saved one plus 1, held at 1000: 999 gives 1000, and 1000 stays
    // 1000.
    const Case cases[] = {{0, 1}, {1, 2}, {998, 999}, {999, 1000}, {1000, 1000}};
    for (const Case& c : cases) {
        // Each case needs an empty store. With a shared one the cool-down keys written by the
        // first case would still be there and break the check for the later ones.
        engine::SettingsStore store;
        Launch launch(store);
        // For 0 nothing is written, so the key is missing as on a first launch, rather than
        // present with a zero.
        if (c.saved > 0) SavedKeys::SavePlainInt(SavedKeys::kTotalUseGame, c.saved);
        // No frame is stepped before the checks, so the counting has to be finished by the time
        // AddComponent returns.
        launch.engine().CreateObject("LoadDataGame")->AddComponent<LoadDataGame>();
        EXPECT_EQ(Modules::totalUseGame, c.expected) << c.saved;
        EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kTotalUseGame), c.expected) << c.saved;
        // the first launch stores the moment the free hoverboard and key cool-downs count from
        EXPECT_EQ(store.HasKey("GetSkisYear") && store.HasKey("GetKeyYear"), c.saved == 0) << c.saved;
    }
}

TEST(TextLoading, OneDotAQuarterSecondInThenOneMoreEachSecondBackToNoneAfterThree) {
    gametest::HeadlessGame game;
    engine::GameObject* object = game.engine->CreateObject("Wait");
    auto* text = object->AddComponent<engine::Text>();
    auto* loading = object->AddComponent<TextLoading>();
    loading->textLoading.Reset(text);
    loading->CallStart();
    // frames of 0.05 s, a little past each moment the text should have just changed
    auto advanceTo = [&](double t) {
        while (game.engine->time().time < t - 1e-6) game.engine->StepFrame(0.05);
    };
    const char* const expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    // Four frames of 0.05 s, still short of the first change at 0.25 s. The small tolerance in
    // advanceTo matters here: a sum that rounds to just under 0.2 would otherwise cost a fifth
    // frame and land on the change itself.
    advanceTo(0.2);
    EXPECT_EQ(text->text, "");
    for (int i = 0; i < 5; ++i) {
        // Each text is read just after it appears and again just before the next one is due. For i
        // = 3 that is 3.3 s and 4.2 s, both "Loading", between the changes at 3.25 s and 4.25 s.
        advanceTo(0.3 + i);
        EXPECT_EQ(text->text, expected[i]) << i;
        advanceTo(1.2 + i);
        EXPECT_EQ(text->text, expected[i]) << i;
    }
}

}  // namespace
