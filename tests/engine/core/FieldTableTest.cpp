// Field tables: kind and range checks refuse bad values with messages naming the field and what is accepted.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/FieldTable.h"
#include "tests/engine/core/EngineTestUtil.h"

using engine::FieldRange;
using engine::FieldTable;
using engine::FieldValue;
using engine::GameObject;
using engine::Handle;
using engine::Tracked;
using enginetest::HeadlessEngine;
using enginetest::Recorder;

namespace {

// Exercises one field table that describes a sample struct, working by field name: writes that
// must be refused, writes that must land in the members, a copy, and a check of values assigned
// directly. Set answers with text, empty when the value was taken and otherwise the whole
// complaint, so the tests compare strings. The table is built once and is handed the object to
// work on with each call. Tests that refer to game objects make a HeadlessEngine first, because
// the objects come from it.
enum class Pace { Walk, Run, Sprint };

// Nested in Sample but listed flat: its fields are set as "percent" and "speed", and messages name
// them Sample.percent, not Limits.percent.
struct Limits {
    int percent = 50;
    float speed = 1;
};

// The defaults all lie inside the ranges given in Fields, so a fresh Sample passes its own checks.
struct Sample {
    bool visible = true;
    Limits limits;
    // The table gives this field no range, so the type sets it: 0 to 255, which makes 256 the
    // first whole number refused above.
    uint8_t level = 1;
    std::string title = "start";
    std::vector<std::string> tags;
    glm::vec2 offset{0.0f};
    glm::vec4 tint{1.0f};
    Pace pace = Pace::Walk;
    Handle<GameObject> target;
    std::vector<Handle<GameObject>> extras;

    static const FieldTable<Sample>& Fields() {
        // Between includes its ends (100 is taken, 101 refused), while Above leaves its bound out,
        // so a speed of 0 is refused. This table comes first because the initializer of the next
        // one uses it.
        static const FieldTable<Limits> limitFields = FieldTable<Limits>("Limits")
            .Add("percent", &Limits::percent, FieldRange::Between(0, 100))
            .Add("speed", &Limits::speed, FieldRange::Above(0));
        // The order of these calls shows in the results: the unknown-field message lists the names
        // in it, with percent and speed where Include stands. Choice pairs names with enumerators
        // by position, so its list must follow the order of Pace.
        static const FieldTable<Sample> table = FieldTable<Sample>("Sample")
            .Add("visible", &Sample::visible)
            .Include(&Sample::limits, limitFields)
            .Add("level", &Sample::level)
            .Add("title", &Sample::title)
            .Add("tags", &Sample::tags)
            .Add("offset", &Sample::offset, FieldRange::AtLeast(0))
            .Colour("tint", &Sample::tint)
            .Choice("pace", &Sample::pace, {"Walk", "Run", "Sprint"})
            .Add("target", &Sample::target)
            .Add("extras", &Sample::extras);
        return table;
    }
};

struct Refusal {
    const char* field;
    FieldValue value;
    const char* message;
};

TEST(FieldTable, RefusesBadValuesNamingTheFieldAndWhatIsAccepted) {
    HeadlessEngine e;
    // A component is Tracked as well, so it fits into a FieldValue; only the check on what the
    // reference points at can turn it away from a GameObject field.
    Recorder* notAnObject = e->CreateObject("Holder")->AddComponent<Recorder>();
    // Infinity is greater than 0, so a plain comparison with the bound would let it through; the
    // speed case expects it to be refused all the same.
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Refusal> cases = {
        {"percent", int64_t{101}, "Sample.percent: expected a whole number from 0 to 100, got 101"},
        {"percent", 2.5, "Sample.percent: expected a whole number from 0 to 100, got 2.5"},
        {"speed", 0.0, "Sample.speed: expected a number above 0, got 0"},
        {"speed", inf, "Sample.speed: expected a number above 0, got inf"},
        {"level", int64_t{256}, "Sample.level: expected a whole number from 0 to 255, got 256"},
        {"visible", std::string("yes"), "Sample.visible: expected true or false, got \"yes\""},
        {"tags", std::string("one"), "Sample.tags: expected a list of strings, got \"one\""},
        {"offset", glm::vec2(1, -1), "Sample.offset: expected [x, y], each of at least 0, got [1, -1]"},
        {"offset", glm::vec3(1), "Sample.offset: expected [x, y], each of at least 0, got [1, 1, 1]"},
        {"tint", glm::vec4(1, 2, 0, 1), "Sample.tint: expected a colour [r, g, b, a], each from 0 to 1, got [1, 2, 0, 1]"},
        {"pace", std::string("Crawl"), "Sample.pace: expected one of: Walk, Run, Sprint, got \"Crawl\""},
        {"pace", int64_t{1}, "Sample.pace: expected one of: Walk, Run, Sprint, got 1"},
        {"target", static_cast<Tracked*>(notAnObject), "Sample.target: expected a GameObject or none, got a Recorder"},
        {"extras", std::vector<Tracked*>{notAnObject},
         "Sample.extras: expected a list of GameObject references, got a Recorder"},
        {"speeed", 2.0,
         "Sample has no field \"speeed\"; its fields: visible, percent, speed, level, title, tags, offset, tint, pace, "
         "target, extras"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        // Made anew for each case, so a value wrongly accepted in one cannot disturb the next.
        Sample sample;
        const Sample untouched;
        EXPECT_EQ(Sample::Fields().Set(sample, c.field, c.value), c.message);
        // a refused value leaves every field as it was
        Sample::Fields().Visit(sample, [&](const engine::FieldInfo& f, const FieldValue& v) {
            EXPECT_EQ(v, Sample::Fields().Get(untouched, f.name)) << f.name;
        });
    }
}

TEST(FieldTable, AcceptedValuesReachTheMembers) {
    HeadlessEngine e;
    GameObject* a = e->CreateObject("A");
    GameObject* b = e->CreateObject("B");
    Sample s;
    const auto& t = Sample::Fields();
    EXPECT_EQ(t.Set(s, "speed", int64_t{3}), "");  // a whole number is a number
    EXPECT_EQ(t.Set(s, "percent", int64_t{100}), "");
    EXPECT_EQ(t.Set(s, "pace", std::string("Sprint")), "");
    EXPECT_EQ(t.Set(s, "target", static_cast<Tracked*>(a)), "");
    // An empty entry keeps its place in the list: three references go in and three handles come
    // out, with the middle one empty.
    EXPECT_EQ(t.Set(s, "extras", std::vector<Tracked*>{b, nullptr, a}), "");
    EXPECT_EQ(s.limits.speed, 3.0f);
    EXPECT_EQ(s.limits.percent, 100);
    EXPECT_EQ(s.pace, Pace::Sprint);
    EXPECT_EQ(s.target.Get(), a);
    ASSERT_EQ(s.extras.size(), 3u);
    EXPECT_EQ(s.extras[0].Get(), b);
    EXPECT_EQ(s.extras[1].Get(), nullptr);
    // Null is a proper value for a reference field: it is accepted and clears the handle set
    // above.
    EXPECT_EQ(t.Set(s, "target", static_cast<Tracked*>(nullptr)), "");
    EXPECT_FALSE(s.target);
}

TEST(FieldTable, AReferenceToAnUnregisteredItemIsRefusedRatherThanReadAsNone) {
    class Unlisted : public Tracked {};
    Unlisted unlisted;
    // A copy, because the next line changes it and the table behind Fields is shared by all the
    // tests.
    engine::FieldInfo anyTarget = *Sample::Fields().Find("target");
    anyTarget.accepts = nullptr;
    EXPECT_EQ(anyTarget.Check(static_cast<Tracked*>(&unlisted)),
              "expected a GameObject or none, got an Unlisted that is in no registry");
}

TEST(FieldTable, CopyFieldsTakesEveryFieldAndCheckFieldsFindsValuesSetByCode) {
    HeadlessEngine e;
    Sample from;
    // Each member gets a value other than its default; a field that CopyFields skipped would
    // otherwise still compare equal.
    from.visible = false;
    from.limits = {7, 0.5f};
    from.level = 9;
    from.title = "copied";
    from.tags = {"x", "y"};
    from.offset = {3, 4};
    from.tint = {0.5f, 0.25f, 0, 1};
    from.pace = Pace::Run;
    from.target = e->CreateObject("T");
    from.extras = {Handle<GameObject>(e->CreateObject("U"))};
    Sample to;
    Sample::Fields().CopyFields(from, to);
    Sample::Fields().Visit(from, [&](const engine::FieldInfo& f, const FieldValue& v) {
        EXPECT_EQ(Sample::Fields().Get(to, f.name), v) << f.name;
    });
    EXPECT_TRUE(Sample::Fields().CheckFields(to).empty());

    // Assigned straight to the member, past Set, so no check has seen the value until CheckFields
    // runs.
    to.limits.percent = 140;
    // An enum class has int beneath it, so 5 is a legal Pace value that matches no enumerator.
    // With no name to show, the message quotes the number.
    to.pace = static_cast<Pace>(5);
    EXPECT_EQ(Sample::Fields().CheckFields(to),
              (std::vector<std::string>{"Sample.percent: expected a whole number from 0 to 100, got 140",
                                        "Sample.pace: expected one of: Walk, Run, Sprint, got \"5\""}));
}

}  // namespace
