// Which sound a move plays in each riding state.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/support/HeroTrack.h"
#include "tests/support/RoleRecorders.h"

namespace {

// Checks which clip a move sends to the sound player on foot, in sneakers, on the boat and on a
// board. SoundTrack extends the test track with recorders that it registers as engine roles, so
// played clips end up in a list that the test can read. Each case builds a new track, hands out
// named clips, starts the run, sets the riding state, empties the list and makes one move. The
// first clip recorded after that is compared by name.
struct SoundTrack : HeroTrack {
    gametest::RecordingSounds recorder;
    gametest::RecordingGear gear;
    gametest::RecordingRides rides;
    gametest::RecordingPanels panels;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    SoundTrack() {
        engine->roles().Provide<SoundPlayer>(recorder);
        engine->roles().Provide<HeroGear>(gear);
        engine->roles().Provide<RideEffects>(rides);
        engine->roles().Provide<PowerUpPanels>(panels);
    }
    Modules::ClipRef Clip(const char* name) {
        // The track owns the clip and the returned reference points to it. Holding it by
        // unique_ptr keeps its address the same when the vector grows.
        clips.push_back(std::make_unique<engine::AudioClip>(name, 8000, 1, std::vector<int16_t>(8)));
        engine->tree().registry().Add(*clips.back());
        return clips.back().get();
    }
};

}

TEST(HeroSound, EachMovePlaysTheSoundOfItsRidingState) {
    struct Case {
        const char* what;
        void (*state)();
        void (*move)(HeroController&);
        const char* expected;
    };
    const Case cases[] = {
        {"lane on foot", [] {}, [](HeroController& h) { h.MoveLeft(true); }, "swipeMove"},
        {"lane on the boat", [] { Modules::useBoat = true; }, [](HeroController& h) { h.MoveLeft(true); }, "boatSwipe"},
        {"jump on foot", [] {}, [](HeroController& h) { h.MoveUp(true); }, "swipeUp"},
        {"jump in sneakers", [] { Modules::usePower = true; }, [](HeroController& h) { h.MoveUp(true); }, "sneakerJump"},
        {"jump on the boat", [] { Modules::useBoat = true; }, [](HeroController& h) { h.MoveUp(true); }, "boatJump"},
        {"jump on a board with its own sound", [] { Modules::useSkis = true; },
         [](HeroController& h) { h.MoveUp(true); }, "skisUp"},
        {"roll on foot", [] {}, [](HeroController& h) { h.MoveDown(true); }, "swipeDown"},
        {"roll on the boat", [] { Modules::useBoat = true; }, [](HeroController& h) { h.MoveDown(true); }, "boatSpeedUp"},
    };
    for (const Case& c : cases) {
        SoundTrack track;
        Modules::audioSwipeMove = track.Clip("swipeMove");
        Modules::audioBoatSwipeMove = track.Clip("boatSwipe");
        Modules::audioSwipeUp = track.Clip("swipeUp");
        Modules::audioSneakerJump = track.Clip("sneakerJump");
        Modules::audioBoatJump = track.Clip("boatJump");
        // No row expects this clip. In the board case it shows up a wrong choice, since the gear's
        // own skisUp has to play instead.
        Modules::audioSkisJumpStart = track.Clip("skisJumpStart");
        Modules::audioSwipeDown = track.Clip("swipeDown");
        Modules::audioBoatSpeedUp = track.Clip("boatSpeedUp");
        track.gear.skisUp = track.Clip("skisUp");
        track.StartRun();
        c.state();
        // Drops whatever the start of the run recorded, so that front() is the first sound of the
        // move.
        track.recorder.played.clear();
        c.move(track.hero());
        ASSERT_FALSE(track.recorder.played.empty()) << c.what;
        ASSERT_NE(track.recorder.played.front(), nullptr) << c.what;
        EXPECT_EQ(track.recorder.played.front()->name(), c.expected) << c.what;
    }
}
