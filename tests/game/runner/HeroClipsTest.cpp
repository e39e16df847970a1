// The hero's clips: the speed of each kind of clip with the default tuning, the clip chosen for each action in
// each riding state, and the return to the run loop after a one-shot clip, a lost board or a missing clip.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "game/runner/HeroFigure.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// A board of the hoverbike type, for the cable variants.
struct HoverbikeGear : gametest::RecordingGear {
    bool IsHoverbike() const override { return true; }
};

// The recorders and the gear are members, so they live as long as the track they are provided to.
// The three recorders take their roles before StartRun, while the hoverbike stays out of the
// engine until a test calls UseHoverbike.
struct ClipTrack : HeroTrack {
    gametest::RecordingPanels panels;
    gametest::RecordingBonus bonus;
    gametest::RecordingRides rides;
    HoverbikeGear hoverbike;
    ClipTrack() {
        engine->roles().Provide<PowerUpPanels>(panels);
        engine->roles().Provide<BonusLeap>(bonus);
        engine->roles().Provide<RideEffects>(rides);
        StartRun();
    }
    void UseHoverbike() { engine->roles().Provide<HeroGear>(hoverbike); }
    // Needs a clip to be playing, because the state pointer is dereferenced without a check.
    const engine::AnimationState& Playing() { return *hero().aniHero->currentState(); }
    std::string Clip() { return hero().aniHero->currentClip(); }
    // Puts the hero on a ride by its kind and flags alone, as the ride starts leave them.
    void Ride(bool board, bool boat, bool magnet) {
        // Only flags and kinds are written and no clip is started, so Clip() still names the
        // earlier clip until the test acts.
        Modules::useSkis = board;
        Modules::useBoat = boat;
        Modules::useMagnet = magnet;
        const bool riding = board || boat;
        // Board and boat share the same run kinds: a boat with the magnet gives runSkisMagnet,
        // just like a board with it. Only useBoat and useSkis tell the two rides apart afterwards.
        hero().typeAniRun = riding ? (magnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis)
                                   : (magnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal);
        // With both fields equal the hero counts as being in its run loop, not in the middle of a
        // one-shot clip.
        hero().mesAniRunNow = hero().typeAniRun;
    }
};

}  // namespace

TEST(HeroClips, EachKindOfClipPlaysAtItsSpeedWithTheDefaults) {
    struct Case {
        const char* what;
        void (*act)(ClipTrack&);
        const char* clipPrefix;
        float speed;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case. Whatever an act needs has to come in through the track.
    const Case cases[] = {
        {"run", [](ClipTrack& t) { t.hero().ReStart(0); }, "RunNormal", 1.5f},
        {"jetpack run", [](ClipTrack& t) { t.hero().SetAniAddRocket(); }, "RunRocket", 0.75f},
        {"jump", [](ClipTrack& t) { t.hero().MoveUp(true); }, "JumpNormal", 3.75f},
        {"board jump",
         [](ClipTrack& t) {
             t.Ride(true, false, false);
             t.hero().MoveUp(true);
         },
         "JumpSkis", 4.5f},
        {"lane change", [](ClipTrack& t) { t.hero().MoveLeft(true); }, "LeftNormal", 1.8f},
        {"hoverbike lane change",
         [](ClipTrack& t) {
             t.UseHoverbike();
             t.Ride(true, false, false);
             t.hero().MoveRight(true);
         },
         "RightCable", 2.7f},
        {"roll", [](ClipTrack& t) { t.hero().MoveDown(true); }, "DownNormal", 3.0f},
    };
    for (const Case& c : cases) {
        // Each case needs its own track. The board jump leaves Modules::useSkis set, yet the lane
        // change after it expects a clip on foot, so the ride must start afresh with every row.
        ClipTrack track;
        c.act(track);
        // Searching from position 0 gives 0 only when the clip begins with the prefix. A prefix is
        // enough because one action may have several clips to choose from.
        EXPECT_EQ(track.Clip().rfind(c.clipPrefix, 0), 0u) << c.what << " played " << track.Clip();
        EXPECT_FLOAT_EQ(track.Playing().speed, c.speed) << c.what;
    }
}

TEST(HeroClips, EveryActionChoosesTheClipOfItsRide) {
    struct Case {
        bool board, boat, magnet, hoverbike, power;
        // The clip sets a jump, a lane change to the left and a roll choose from.
        const char *jump, *left, *roll;
    };
    // Rows differ by as little as one flag, to show what each flag decides. The sneakers change
    // only the jump column: on foot JumpNormal becomes JumpPower, while LeftNormal and DownNormal
    // stay. A boat has jump sets of its own but takes its lane changes and rolls from the cable
    // sets.
    const Case cases[] = {
        {false, false, false, false, false, "JumpNormal", "LeftNormal", "DownNormal"},
        {false, false, true, false, false, "JumpMagnet", "LeftMagnet", "DownMagnet"},
        {false, false, false, false, true, "JumpPower", "LeftNormal", "DownNormal"},
        {true, false, false, false, false, "JumpSkis", "LeftSkis", "DownSkis"},
        {true, false, true, false, false, "JumpSkisMagnet", "LeftSkisMagnet", "DownSkisMagnet"},
        {true, false, false, false, true, "JumpSkisPower", "LeftSkis", "DownSkis"},
        {true, false, false, true, false, "JumpCable", "LeftCable", "DownCable"},
        // a hoverbike with the magnet and no sneakers jumps with a cable-magnet clip
        {true, false, true, true, false, "JumpCableMagnet", "LeftCableMagnet", "DownCableMagnet"},
        {false, true, false, false, false, "JumpBoat", "LeftCable", "DownCable"},
        {false, true, true, false, true, "JumpBoatMagnetPower", "LeftCableMagnet", "DownCableMagnet"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.jump) + " / " + c.left + " / " + c.roll;
        // Has to run before the action, since the clip is chosen when the move begins and a flag
        // set later would not change it.
        auto prepared = [&](ClipTrack& track) {
            if (c.hoverbike) track.UseHoverbike();
            track.Ride(c.board, c.boat, c.magnet);
            Modules::usePower = c.power;
        };
        // For the set "JumpSkis", the clip "JumpSkisGrab" passes because the character at index 8
        // is the capital G, while "JumpSkis2" would fail on its digit. The size comparison comes
        // first, so an exact match never looks at a character past its end.
        auto startsWith = [](const std::string& clip, const char* set) {
            // a set's alternatives share its name as their start ("JumpSkis", "JumpSkisGrab")
            return clip.rfind(set, 0) == 0 &&
                   (clip.size() == std::string(set).size() || std::isupper(clip[std::string(set).size()]));
        };
        {
            // Jump, lane change and roll each get a new track, so none of them starts while
            // another is still under way.
            ClipTrack track;
            prepared(track);
            track.hero().MoveUp(true);
            EXPECT_TRUE(startsWith(track.Clip(), c.jump)) << label << ": jumped with " << track.Clip();
        }
        {
            ClipTrack track;
            prepared(track);
            track.hero().MoveLeft(true);
            EXPECT_TRUE(startsWith(track.Clip(), c.left)) << label << ": moved with " << track.Clip();
        }
        {
            ClipTrack track;
            prepared(track);
            track.hero().MoveDown(true);
            EXPECT_TRUE(startsWith(track.Clip(), c.roll)) << label << ": rolled with " << track.Clip();
        }
    }
}

TEST(HeroClips, APowerJumpOnFootLoopsUntilTheLanding) {
    ClipTrack track;
    Modules::usePower = true;
    track.hero().MoveUp(true);
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::jumpPower);
    // A looping clip has no end of its own that could bring the run back, so the return has to
    // come from the landing, which FinishJump waits for.
    EXPECT_EQ(track.Playing().wrapMode, engine::WrapMode::Loop);
    track.FinishJump();
    EXPECT_EQ(track.Clip().rfind("RunSneaker", 0), 0u) << track.Clip();
}

TEST(HeroClips, TheMagnetTakenMidJumpLoopsItsRunClipAtOnce) {
    ClipTrack track;
    track.hero().MoveUp(true);
    track.Step(10);
    // The flag alone starts no clip; the call after it changes the kind and plays the loop. Unlike
    // the loss of a magnet or board in the air, this cuts the jump clip short.
    Modules::useMagnet = true;
    track.hero().SetAniAddMagnet();
    EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runMagnet);
    EXPECT_EQ(track.Clip(), "RunMagnet");
    EXPECT_EQ(track.Playing().wrapMode, engine::WrapMode::Loop);
}

TEST(HeroClips, LosingTheMagnetOrTheBoardInTheAirChangesTheKindButPlaysNothingUntilTheLanding) {
    for (const bool board : {false, true}) {
        ClipTrack track;
        // Both rounds start with the magnet. With the board the kind goes from runSkisMagnet to
        // runMagnet, and without it from runMagnet to runNormal.
        track.Ride(board, false, true);
        track.hero().MoveUp(true);
        track.Step(5);
        // The exact name is kept, not just its set, so that a restart with another clip of the
        // same set would also be noticed.
        const std::string jumpClip = track.Clip();
        if (board) {
            Modules::useSkis = false;
            track.hero().SetAniRemoveSkis();
            EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runMagnet);
        } else {
            Modules::useMagnet = false;
            track.hero().SetAniRemoveMagnet();
            EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runNormal);
        }
        EXPECT_EQ(track.Clip(), jumpClip) << "the jump clip plays on";
        track.FinishJump();
        track.Step(2);
        EXPECT_EQ(track.Clip(), board ? "RunMagnet" : "RunNormal");
    }
}

TEST(HeroClips, ABoardLostWhileSteppingOntoItFallsThroughToTheRun) {
    ClipTrack track;
    // The state is set by hand: the hero is stepping onto a board while its run kind is already
    // the one on foot, as if the board had gone meanwhile.
    track.hero().mesAniRunNow = TypeAniRun::callSkis;
    track.hero().typeAniRun = TypeAniRun::runNormal;
    // A move buffered during the step up. It must survive the return to the run, which starts it
    // within the same call.
    track.hero().addMoreMove = MoreMove::left;
    track.hero().SetReturnRunBasic(true);
    // not frozen in the step up: the run returns and the buffered move runs from it
    EXPECT_EQ(track.hero().mesAniRunNow, TypeAniRun::moveNormalLeft);
    EXPECT_EQ(track.Clip(), "LeftNormal");
    EXPECT_TRUE(track.hero().mesStartMove);
}

// With no clip to play, the jump must leave both the clip and the kind alone. A kind that changed
// by itself would claim a jump that is not being shown.
TEST(HeroClips, AnEmptyClipListIsAMissingClip) {
    ClipTrack track;
    track.hero().aniJumpNormal.clear();
    const std::string before = track.Clip();
    const TypeAniRun kind = track.hero().mesAniRunNow;
    track.hero().MoveUp(true);
    EXPECT_EQ(track.Clip(), before);
    EXPECT_EQ(track.hero().mesAniRunNow, kind) << "the kinds stay as they were";
}

TEST(HeroClips, FlightEndsAndTheirFallClipsLeaveTheRideToComeBack) {
    struct Case {
        TypeAniRun kind;
        const char* fall;
    };
    for (const Case c : {Case{TypeAniRun::runRocket, "FallRocket"}, Case{TypeAniRun::runCableMagnet, "FallCable"},
                         Case{TypeAniRun::runJetBall, "FallJetBall"}, Case{TypeAniRun::runJumper, "FallJumper"}}) {
        ClipTrack track;
        Modules::useSkis = true;
        // The flight kind overwrites the run kind, so the board is remembered only by useSkis.
        // That flag is what the expected runSkis rests on, and the kind changes while the fall
        // clip is still playing.
        track.hero().typeAniRun = c.kind;
        track.hero().SetAniRemoveJumperRocketCable();
        EXPECT_EQ(track.Clip(), c.fall);
        EXPECT_EQ(track.hero().typeAniRun, TypeAniRun::runSkis) << "the board comes back after the flight";
    }
}

TEST(HeroClips, AMenuClipReportsHowLongItTakes) {
    ClipTrack track;
    // The result depends on the speed: 1.5 at speed 2 is the time a three-second clip takes. A
    // missing clip and a speed of zero both report 0, so a caller waiting for that time does not
    // wait at all.
    EXPECT_FLOAT_EQ(track.hero().CallAniMenu("IdleMenu", 2.0f), 1.5f);
    EXPECT_EQ(track.hero().CallAniMenu("NoSuchClip", 1.0f), 0.0f);
    EXPECT_EQ(track.hero().CallAniMenu("IdleMenu", 0.0f), 0.0f);
}

TEST(HeroClips, TheSneakerRunRingsItsStepsAtItsEvents) {
    ClipTrack track;
    gametest::RecordingSounds sounds;
    track.engine->roles().Provide<SoundPlayer>(sounds);
    // the figure brings the receiver of the clips' events
    HeroFigure::Build(*track.engine, *track.fixture.hero, track.hero());
    Modules::usePower = true;
    track.hero().SetReturnRunBasic(true);
    ASSERT_EQ(track.Clip(), "RunSneaker");
    track.Step(60);
    // 1.5 cycles a second, two steps a cycle
    EXPECT_GE(sounds.played.size(), 2u);
    // Sixty frames are one second, so three steps are expected. The bounds allow one fewer or one
    // more, depending on where in the cycle the second begins and ends.
    EXPECT_LE(sounds.played.size(), 4u);
}
