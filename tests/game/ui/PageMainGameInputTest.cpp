// The main page's input reading: sensitivity, swipe thresholds scaled to the screen, double taps and keys.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/core/GameNotices.h"
#include "game/runner/HoverboardRide.h"
#include "game/ui/GameDialogs.h"
#include "tests/support/HeroTrack.h"

using engine::InputEvent;

// Feeds pointer and key events into a headless backend and checks what the main page makes of
// them. An injected event is read on the next stepped frame, which is why the helpers of
// InputTrack inject first and then step. The swipe geometry is tested apart from that through the
// static ReadSwipe, which takes the movement, the screen and both thresholds as arguments. Calls
// to the hoverboard and the dialogs are counted by PageRoles, while moves are read from the hero
// itself.
TEST(PageMainGameInput, SensitivityMovesBothThresholds) {
    struct Case {
        int sensitivity;
        float threshold;
    };
    // The rows fit 60 less a fifth of the sensitivity, brought to a whole number: 92 gives 41.6
    // and so 42, 71 gives 45.8 and so 46.
    for (const Case c : {Case{92, 42}, Case{0, 60}, Case{100, 40}, Case{50, 50}, Case{71, 46}}) {
        HeroTrack track;
        Modules::valueSensitivity = c.sensitivity;
        // The value has to be stored before this, since the thresholds are expected to follow the
        // notice at once, without a frame in between.
        track.engine->events().Publish(SensitivityChanged{});
        EXPECT_FLOAT_EQ(track.page().minSwipeDistX, c.threshold) << c.sensitivity;
        EXPECT_FLOAT_EQ(track.page().minSwipeDistY, c.threshold) << c.sensitivity;
    }
}

// Each axis is scaled by its own side of the 480 x 800 reference. At 1920 x 1080 the 42 becomes 42
// * 1920 / 480 = 168 across and 42 * 1080 / 800 = 56.7 up, so 168 across does nothing while 57 up
// swipes.
TEST(PageMainGameInput, SwipeThresholdsScaleWithTheScreen) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 delta;
        SwipeWay way;
    };
    const Case cases[] = {
        // 480 x 800 reference: 42 pixels exactly does nothing, one more swipes
        {{480, 800}, {42, 0}, SwipeWay::none},
        {{480, 800}, {43, 0}, SwipeWay::right},
        {{480, 800}, {-43, 10}, SwipeWay::left},
        {{480, 800}, {0, 42}, SwipeWay::none},
        {{480, 800}, {0, 43}, SwipeWay::up},
        {{480, 800}, {5, -43}, SwipeWay::down},
        // 1080 x 1920: 94.5 across, 100.8 up
        {{1080, 1920}, {94, 0}, SwipeWay::none},
        {{1080, 1920}, {95, 0}, SwipeWay::right},
        {{1080, 1920}, {0, 100}, SwipeWay::none},
        {{1080, 1920}, {0, 101}, SwipeWay::up},
        // a wide screen: the two thresholds differ the other way round
        {{1920, 1080}, {168, 0}, SwipeWay::none},
        {{1920, 1080}, {169, 0}, SwipeWay::right},
        {{1920, 1080}, {0, 57}, SwipeWay::up},
        // a diagonal counts as vertical
        {{480, 800}, {200, 200}, SwipeWay::up},
        {{480, 800}, {-200, -200}, SwipeWay::down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageMainGame::ReadSwipe(c.delta, c.screen, 42, 42), c.way)
            << c.screen.x << "x" << c.screen.y << " moved " << c.delta.x << "," << c.delta.y;
}

namespace {

// The hoverboard and the dialogs the page reaches from its keys.
struct PageRoles : HoverboardRide, GameDialogs {
    int hoverboards = 0, pauses = 0, settings = 0, boosterOffers = 0;
    bool dialog = false;
    void UseHoverboard() override { ++hoverboards; }
    void RemoveSkisItem(bool, bool) override {}
    void ShowWallSparks(bool) override {}
    bool AnyDialogShowing() const override { return dialog; }
    void PauseGame() override { ++pauses; }
    void OpenSettings() override { ++settings; }
    void BuyScoreBooster() override { ++boosterOffers; }
};

struct InputTrack : HeroTrack {
    PageRoles roles;
    // A short name for the counter inside roles. The reference is bound during construction, so
    // roles has to be declared before it.
    int& hoverboards = roles.hoverboards;
    InputTrack() {
        engine->roles().Provide<HoverboardRide>(roles);
        engine->roles().Provide<GameDialogs>(roles);
        StartRun();
    }
    void Press(glm::vec2 at) {
        backend->Inject(InputEvent::PointerDown(at));
        Step();
    }
    void Release(glm::vec2 at) {
        backend->Inject(InputEvent::PointerUp(at));
        Step();
    }
    void Drag(glm::vec2 to) {
        backend->Inject(InputEvent::PointerMove(to));
        Step();
    }
    // The press and the release get a frame each, so the page sees the key down in one frame and
    // up in the next.
    void Key(engine::Key key) {
        backend->Inject(InputEvent::KeyDown(key));
        Step();
        backend->Inject(InputEvent::KeyUp(key));
        Step();
    }
};

}

TEST(PageMainGameInput, TwoPressesWithinAQuarterSecondUseTheHoverboard) {
    struct Case {
        double gap;
        int hoverboards;
    };
    for (const Case c : {Case{0.25, 1}, Case{0.26, 0}, Case{0.1, 1}}) {
        InputTrack track;
        track.Press({200, 300});
        // the second press comes gap seconds after the first
        track.engine->StepFrame(c.gap - 1.0 / 60.0);
        // The release and the second press arrive together in a last frame of 1/60 s, which
        // completes the gap: 0.25 is 0.2333 plus 0.0167. The limit itself still counts as a double
        // tap, 0.26 no longer does.
        track.backend->Inject(InputEvent::PointerUp({200, 300}));
        track.backend->Inject(InputEvent::PointerDown({200, 300}));
        track.engine->StepFrame(1.0 / 60.0);
        EXPECT_EQ(track.hoverboards, c.hoverboards) << "gap " << c.gap;
    }
}

TEST(PageMainGameInput, APressThatSwipedStartsTheTapCountAgain) {
    InputTrack track;
    track.Press({200, 300});
    track.Drag({300, 300});
    track.Release({300, 300});
    // This press comes three frames, or 0.05 s, after the first one. That is well within the
    // quarter second, so it is the swipe in between that keeps the pair from counting as a double
    // tap.
    track.Press({200, 300});
    EXPECT_EQ(track.hoverboards, 0);
    EXPECT_EQ(track.hero().numberLaneNew, 1);
}

TEST(PageMainGameInput, OnePressGivesAtMostOneSwipe) {
    InputTrack track;
    track.Press({200, 300});
    // At 60 pixels this drag passes the threshold of 42 and uses up the press's one swipe. The two
    // drags after it, 140 more to the right and then 300 up, are long enough to swipe but must do
    // nothing.
    track.Drag({260, 300});
    track.Drag({400, 300});
    track.Drag({400, 600});
    EXPECT_EQ(track.hero().numberLaneNew, 1);
    EXPECT_FALSE(track.hero().mesStartJump);
    EXPECT_EQ(track.page().oldSwipe, "right");
    // The remembered way lasts as long as the press does, and the release empties it.
    track.Release({400, 600});
    EXPECT_EQ(track.page().oldSwipe, "");
}

TEST(PageMainGameInput, SwipesAndKeysReachTheHero) {
    struct Case {
        const char* what;
        engine::Key key;
        glm::vec2 drag;
        int lane;
        bool jump, roll;
    };
    const Case cases[] = {
        {"W", engine::Key::W, {0, 0}, 0, true, false},
        {"Up", engine::Key::Up, {0, 0}, 0, true, false},
        {"S", engine::Key::S, {0, 0}, 0, false, true},
        {"Left", engine::Key::Left, {0, 0}, -1, false, false},
        {"D", engine::Key::D, {0, 0}, 1, false, false},
        {"swipe up", engine::Key::Unknown, {0, 80}, 0, true, false},
        {"swipe down", engine::Key::Unknown, {0, -80}, 0, false, true},
        {"swipe left", engine::Key::Unknown, {-80, 0}, -1, false, false},
    };
    for (const Case& c : cases) {
        InputTrack track;
        // Key::Unknown marks the rows that swipe. Their drags of 80 pixels are well past the
        // threshold of 42 on the default 480 x 800 screen.
        if (c.key != engine::Key::Unknown) {
            track.Key(c.key);
        } else {
            track.Press({240, 400});
            track.Drag(glm::vec2(240, 400) + c.drag);
        }
        EXPECT_EQ(track.hero().numberLaneNew, c.lane) << c.what;
        // The result of the comparison is checked against the table, so the other rows also prove
        // that no jump clip is playing.
        EXPECT_EQ(track.hero().mesAniRunNow == TypeAniRun::jumpNormal, c.jump) << c.what;
        EXPECT_EQ(track.hero().isDown, c.roll) << c.what;
    }
}

TEST(PageMainGameInput, EscapeInTheMenuOpensTheSettingsOnlyWithoutADialog) {
    InputTrack track;
    track.roles.dialog = true;
    // InputTrack has already started a run, so the status is put back to the menu by hand.
    Modules::statusGame = StatusGame::menu;
    track.Key(engine::Key::Escape);
    EXPECT_EQ(track.roles.settings, 0);
    track.roles.dialog = false;
    track.Key(engine::Key::Escape);
    EXPECT_EQ(track.roles.settings, 1);
    EXPECT_EQ(track.roles.pauses, 0);
}

TEST(PageMainGameInput, WhileTimeStandsStillOnlyTheReleaseIsRead) {
    InputTrack track;
    track.Press({200, 300});
    // Time stops only after the press has been read. The drag that follows covers 100 pixels and
    // would change the lane if time were running.
    track.engine->time().timeScale = 0.0f;
    track.Drag({300, 300});
    EXPECT_EQ(track.hero().numberLaneNew, 0);
    track.Release({300, 300});
    EXPECT_FALSE(track.page().firstSwipe);
}

TEST(PageMainGameInput, ASecondFingerIsIgnoredAndALostReleaseDoesNotLockTheSwipes) {
    InputTrack track;
    track.Press({200, 300});
    track.backend->Inject(InputEvent::PointerDown({100, 100}, 2));
    track.Step();
    // The 2 is the pointer's id. This finger moves 300 pixels up, which would be a jump if it were
    // the first one.
    track.backend->Inject(InputEvent::PointerMove({100, 400}, 2));
    track.Step();
    EXPECT_FALSE(track.hero().mesStartJump) << "the second finger's swipe is not read";
    // the first pointer goes down again without a release in between: a fresh press
    track.Press({200, 300});
    // The distance counts from the new press, so lane 1 shows that this press started a swipe of
    // its own.
    track.Drag({300, 300});
    EXPECT_EQ(track.hero().numberLaneNew, 1);
}
