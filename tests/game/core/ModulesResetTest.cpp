// The record's resets: with every field changed, a group's reset brings back its own fields' initial values only.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/Modules.h"
#include "game/world/TerrainSet.h"

namespace {

// Every public field as the program started: copied while statics are set up, after the record's own.
struct FieldsAtStart {
#define COPY_FIELD(type, name, ...) std::remove_cvref_t<decltype(Modules::name)> name = Modules::name;
#define COPY_GROUP(group, fields) fields(COPY_FIELD)
    MODULES_GROUPS(COPY_GROUP)
#undef COPY_GROUP
#undef COPY_FIELD
};
const FieldsAtStart atStart;
const int distanceAtStart = Modules::GetDistanceEnemy();

// Something live for a changed handle to name.
struct Target : engine::Tracked {};

engine::Handle<Target> LiveHandle() {
    static engine::Registry registry;
    static Target target;
    if (!target.IsRegistered()) registry.Add(target);
    return engine::Handle<Target>(&target);
}

void Change(int32_t& value) { value += 7; }
void Change(float& value) { value += 0.5f; }
void Change(bool& value) { value = !value; }
void Change(std::string& value) { value += "~"; }
void Change(StatusGame& value) { value = value == StatusGame::over ? StatusGame::play : StatusGame::over; }
void Change(FloatPair& value) { value.x += 1; }
void Change(Colour& value) { value.r -= 0.5f; }
template <class T>
void Change(std::vector<T>& list) {
    list.emplace_back();
}
// The loaded terrain package: any set serves, the record only keeps it.
void Change(Modules::TerrainPackageRef& package) { package = std::make_shared<const TerrainSet>(); }
template <class T>
void Change(engine::Handle<T>& handle) {
    // Only the ids are copied and compared, never resolved, so a target of another type serves.
    handle = std::bit_cast<engine::Handle<T>>(LiveHandle());
}

template <class T>
bool Same(const engine::Handle<T>& a, const engine::Handle<T>& b) {
    return a.RawRegistry() == b.RawRegistry() && a.RawIndex() == b.RawIndex() && a.RawGeneration() == b.RawGeneration();
}
bool Same(const ListMissionsClass& a, const ListMissionsClass& b) { return Same(a.icon, b.icon) && Same(a.model, b.model); }
bool Same(const ListChallengeClass& a, const ListChallengeClass& b) { return a.value == b.value && Same(a.model, b.model); }
bool Same(const IconHoverBuy& a, const IconHoverBuy& b) { return a.code == b.code && Same(a.icon, b.icon); }
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const T& y) { return Same(x, y); });
}

void ChangeEveryField() {
#define CHANGE_FIELD(type, name, ...) Change(Modules::name);
#define CHANGE_GROUP(group, fields) fields(CHANGE_FIELD)
    MODULES_GROUPS(CHANGE_GROUP)
#undef CHANGE_GROUP
#undef CHANGE_FIELD
    Modules::SetDistanceEnemy(distanceAtStart + 1);
}

// The names of a group's fields that differ from the start, one function per group.
#define NOTE_IF_CHANGED(type, name, ...) \
    if (!Same(Modules::name, atStart.name)) names.push_back(#name);
#define CHANGED_IN_GROUP(group, fields)           \
    std::vector<std::string> ChangedIn##group() { \
        std::vector<std::string> names;           \
        fields(NOTE_IF_CHANGED)                   \
        return names;                             \
    }
MODULES_GROUPS(CHANGED_IN_GROUP)
#undef CHANGED_IN_GROUP
#undef NOTE_IF_CHANGED

// One group of the record: its reset, its field count and its changed fields.
struct Group {
    const char* name;
    void (*reset)();
    size_t fieldCount;
    std::vector<std::string> (*changed)();
};

const std::vector<Group>& Groups() {
#define COUNT_FIELD(type, name, ...) +1
#define GROUP_ROW(group, fields) Group{#group, &Modules::Reset##group, 0 fields(COUNT_FIELD), &ChangedIn##group},
    static const std::vector<Group> groups = {MODULES_GROUPS(GROUP_ROW)};
#undef GROUP_ROW
#undef COUNT_FIELD
    return groups;
}

bool DistanceAtStart() {
    return Modules::GetDistanceEnemy() == distanceAtStart;
}

}

TEST(ModulesReset, ChangingAFieldIsSeenInEveryGroup) {
    // Otherwise a reset that does nothing would pass for one that works.
    ChangeEveryField();
    for (const Group& group : Groups()) EXPECT_EQ(group.changed().size(), group.fieldCount) << group.name;
    EXPECT_FALSE(DistanceAtStart());
}

TEST(ModulesReset, ResetAllBringsBackEveryFieldAsTheProgramStarted) {
    ChangeEveryField();
    Modules::ResetAll();
    for (const Group& group : Groups()) EXPECT_EQ(group.changed(), std::vector<std::string>{}) << group.name;
    EXPECT_TRUE(DistanceAtStart());
}

TEST(ModulesReset, EachGroupResetsItsOwnFieldsAndLeavesTheOthers) {
    for (const Group& group : Groups()) {
        SCOPED_TRACE(group.name);
        Modules::ResetAll();
        ChangeEveryField();
        group.reset();
        EXPECT_EQ(group.changed(), std::vector<std::string>{});
        for (const Group& other : Groups()) {
            if (&other == &group) continue;
            EXPECT_EQ(other.changed().size(), other.fieldCount) << other.name;
        }
        // The private chaser distance belongs to the chaser group.
        EXPECT_EQ(DistanceAtStart(), group.reset == &Modules::ResetChaser);
    }
    Modules::ResetAll();
}
