// A tape of a run's input: what is written reads back exactly, the engine plays frames from it and quits at its
// end, and a file that is not a whole tape is refused with one line.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/InputTape.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::InputEvent;
using engine::Key;

// What a component sees of each frame: its length and its pointer and key events.
struct FrameSeen {
    double seconds;
    size_t events;
    bool left;
};

std::vector<FrameSeen> StepAndSee(engine::Engine& e, int frames) {
    std::vector<FrameSeen> seen;
    for (int i = 0; i < frames && !e.quitRequested(); ++i) {
        e.StepFrame();
        // The step that finds the tape at its end plays no recorded frame, so it is left out: a
        // tape of three frames yields three entries even when ten are asked for.
        if (e.tapeEnded()) break;
        seen.push_back({e.time().unscaledDeltaTime, e.input().pointerEvents().size(), e.input().GetKeyDown(Key::Left)});
    }
    return seen;
}

}  // namespace

TEST(InputTape, ARecordedRunReplaysItsFramesAndEventsAndEndsWithTheTape) {
    TempFolder tmp;
    const auto file = tmp / "run.tape";
    std::vector<FrameSeen> recorded;
    {
        auto backend = std::make_unique<engine::HeadlessBackend>(1.0 / 50.0);
        // Taken before the backend is moved into the engine, which owns it from then on; the
        // reference is good as long as that engine lives.
        engine::HeadlessBackend& input = *backend;
        engine::Engine e(std::move(backend));
        engine::InputTapeWriter writer;
        std::string error;
        // The second header has a space in its name, and a space, a semicolon, a percent sign and
        // a line break in its value, characters that could break a line-based format if written as
        // they are.
        ASSERT_TRUE(writer.Open(file, {{"seed", "7"}, {"odd name", "a value with spaces;%\n"}}, error)) << error;
        // The engine is given a pointer, so the writer has to stay alive while frames are stepped.
        e.RecordInput(&writer);
        input.Inject(InputEvent::PointerDown({10.25f, 20.5f}));
        e.QueueInput(InputEvent::KeyDown(Key::Left));  // a bot's key, recorded like the player's
        recorded = StepAndSee(e, 1);
        // Injected between two steps, so it belongs to the second frame; nothing is injected for
        // the third, which puts a frame without new input on the tape too.
        input.Inject(InputEvent::PointerUp({11.0f, 1e-7f}, 2));
        auto more = StepAndSee(e, 2);
        recorded.insert(recorded.end(), more.begin(), more.end());
        // Closed before the file is read back below; a failure while finishing the file is
        // reported here.
        ASSERT_TRUE(writer.Close(error)) << error;
    }
    std::string error;
    auto tape = engine::InputTape::Read(file, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->Value("seed"), "7");
    EXPECT_EQ(tape->Value("odd name"), "a value with spaces;%\n");
    EXPECT_EQ(tape->frameCount(), 3u);

    // the replay's own backend runs at another pace and its input is ignored
    auto backend = std::make_unique<engine::HeadlessBackend>(1.0 / 30.0);
    backend->Inject(InputEvent::KeyDown(Key::Right));
    engine::Engine e(std::move(backend));
    e.ReplayInput(&*tape);
    // More frames than the tape holds, so the replay must stop by itself.
    const std::vector<FrameSeen> replayed = StepAndSee(e, 10);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        // The length comes from the tape, 1/50 s, and not from the replay's backend, which would
        // give 1/30 s.
        EXPECT_DOUBLE_EQ(replayed[i].seconds, recorded[i].seconds) << "frame " << i;
        EXPECT_EQ(replayed[i].events, recorded[i].events) << "frame " << i;
        EXPECT_EQ(replayed[i].left, recorded[i].left) << "frame " << i;
    }
    EXPECT_TRUE(recorded[0].left);
    EXPECT_FALSE(e.input().GetKeyDown(Key::Right));
    EXPECT_TRUE(e.tapeEnded());
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(e.time().frameCount, 3u);
}

TEST(InputTape, RefusesWhatIsNotAWholeTape) {
    // Each text has one thing wrong. 0x1p-6 is hexadecimal notation for 2 to the power -6, or
    // 0.015625, a length that is accepted, so the lines using it fail for another reason. In the
    // case with a count of 2, only the five numbers of a single event follow.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "an empty file is no tape"},
        {"some other file\n", "line 1: not a tape"},
        {"runner-tape 1\nf 1 0x1p-6 0\n", "line 2: frame 0 was expected"},
        {"runner-tape 1\nf 0 nan 0\n", "line 2: a frame length"},
        {"runner-tape 1\nf 0 99 0\n", "line 2: a frame length"},
        {"runner-tape 1\nf 0 0x1p-6 2 0 0 1 1 0\n", "line 2: the frame's event count"},
        {"runner-tape 1\nf 0 0x1p-6 1 9 0 1 1 0\n", "line 2: event 1 is not an input event"},
        {"runner-tape 1\nf 0 0x1p-6 1 0 200 1 1 0\n", "line 2: event 1 is not an input event"},
        {"runner-tape 1\nf 0 0x1p-6 1 0 0 inf 1 0\n", "line 2: event 1 is not an input event"},
        {"runner-tape 1\nf 0 0x1p-6 99999999999999999999 0\n", "line 2: the frame's event count"},
        {"runner-tape 1\nh a %4\n", "line 2: a broken %XX escape"},
        {"runner-tape 1\nh a %zz\n", "line 2: a broken %XX escape"},
        {"runner-tape 1\nf 0 0x1p-6 0\nh a b\n", "line 3: a header line after the frames"},
        {"runner-tape 1\nx\n", "line 2: a frame line is"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::InputTape::Parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the expected text; it may go on with more detail.
        EXPECT_EQ(error.rfind(c.why, 0), 0u) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(engine::InputTape::Read("/nonexistent/run.tape", error));
    EXPECT_NE(error.find("cannot read the tape"), std::string::npos);
}
