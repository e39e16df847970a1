// The component list of the chunk template format: every type a template may name, with its table.
#include "game/world/TerrainSchema.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/Crossroads.h"
#include "game/world/DestroyTrap.h"
#include "game/world/ItemInformation.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/PlaneController.h"
#include "game/world/PlaneFly.h"
#include "game/world/ChangeLightCar.h"
#include "game/world/ChangeLightFence.h"
#include "game/world/RotateQuads.h"

#include "game/world/TerrainInformation.h"
#include "game/world/TrapController.h"

using nlohmann::json;

namespace {

// Describes which components a chunk template may name and how their fields are checked and set.
// Def pairs a component's own field table with functions that add the component and set a field by
// name, and carries extra fields the table cannot express, such as the flight paths. MakeList
// collects these entries, Components builds the list once, and Find looks a type up in it. The
// number checks and ranges share one magnitude bound, so table fields and hand-checked JSON keep
// to the same limits.
bool IsBoundedVec3(const json& v) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& e : v)
        if (!TerrainSchema::IsBoundedNumber(e)) return false;
    return true;
}

// Checks nothing itself: the value must already have passed IsBoundedVec3, or the element reads
// may throw or go out of range.
glm::vec3 ReadVec3(const json& v) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Returns an empty string for a valid path, otherwise the first problem found. Unknown keys are
// refused, so a misspelt field is reported instead of being silently ignored.
std::string CheckPath(const json& p) {
    if (!p.is_object()) return "each path is an object {\"pointStart\": [x, y, z], \"pointEnd\": [x, y, z]}";
    for (const auto& [key, value] : p.items()) {
        if (key == "pointStart" || key == "pointEnd") {
            if (!IsBoundedVec3(value)) return "\"" + key + "\" must be [x, y, z] of numbers from -10000 to 10000";
        } else if (key == "speedFollow") {
            if (!value.is_boolean()) return "\"speedFollow\" must be true or false";
        } else {
            return "unknown path field \"" + key + "\"; accepted: pointStart, pointEnd, speedFollow";
        }
    }
    // The loop sees only the keys that are there, so missing end points need this separate test;
    // speedFollow may be left out and then reads as false.
    if (!p.contains("pointStart") || !p.contains("pointEnd")) return "a path needs both pointStart and pointEnd";
    return {};
}

// A plane's flight paths: a list of structs, which no engine field kind holds.
TemplateField Paths() {
    return {"listPath",
            [](const json& v) -> std::string {
                if (!v.is_array()) return "expected a list of paths";
                for (const json& p : v)
                    if (std::string e = CheckPath(p); !e.empty()) return e;
                return {};
            },
            [](engine::Component& c, const json& v) {
                // The cast is unchecked and holds only because this field is attached to the
                // PlaneFly entry alone.
                auto& fly = static_cast<PlaneFly&>(c);
                // Clearing first makes the new list replace the paths the component already had.
                fly.listPath.clear();
                for (const json& p : v)
                    fly.listPath.emplace_back(ReadVec3(p.at("pointStart")), ReadVec3(p.at("pointEnd")),
                                              p.value("speedFollow", false));
            }};
}

// Builds the entry for one component type. The functions capture nothing, as the type is fixed by
// the template argument, and the cast in the setter relies on being given a component of that same
// type.
template <class C>
ComponentSchema Def(std::vector<TemplateField> templateFields = {}) {
    // The entry keeps a pointer to this table, so Fields must return an object that outlives the
    // list, as a function's static does.
    const engine::FieldTable<C>& table = C::Fields();
    return {table.owner(), &table, [](engine::GameObject& o) -> engine::Component* { return o.AddComponent<C>(); },
            [](engine::Component& c, std::string_view name, const engine::FieldValue& value) {
                return C::Fields().Set(static_cast<C&>(c), name, value);
            },
            std::move(templateFields)};
}

// The message in CheckPath spells the limit out as text, so changing the constant stops the build
// until that text is changed too.
static_assert(TerrainSchema::kMaxMagnitude == 10000, "the path messages quote the bound");

// A new component becomes available to templates by being added here; one with fields its table
// cannot hold passes them to Def, as PlaneFly does.
std::vector<ComponentSchema> MakeList() {
    return {Def<TerrainInformation>(), Def<ItemInformation>(), Def<BarrierController>(), Def<BarrierInformation>(),
            Def<Crossroads>(),         Def<BonusRoadDown>(),   Def<OpenChestTemple>(),   Def<TrapController>(),
            Def<DestroyTrap>(),        Def<PlaneController>(), Def<PlaneFly>({Paths()}), Def<RotateQuads>(),
            Def<ChangeLightCar>(),     Def<ChangeLightFence>()};
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

// The pointer refers into this entry's own vector and is null when the name is not one of the
// extra fields, even if the table has it.
const TemplateField* ComponentSchema::TemplateOnly(std::string_view name) const {
    for (const TemplateField& f : templateFields)
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<std::string> ComponentSchema::FieldNames() const {
    std::vector<std::string> names;
    for (const engine::FieldInfo& f : table->fields()) names.push_back(f.name);
    for (const TemplateField& f : templateFields) names.push_back(f.name);
    return names;
}

// The table's own message would leave out the extra fields, so an entry that has them builds a
// message listing both kinds.
std::string ComponentSchema::UnknownField(std::string_view name) const {
    if (templateFields.empty()) return table->UnknownField(name);
    return type + " has no field \"" + std::string(name) + "\"; its fields: " + Join(FieldNames());
}

engine::FieldRange TerrainSchema::Number() {
    return engine::FieldRange::Between(-kMaxMagnitude, kMaxMagnitude);
}

// Above zero and at most 10000; used for lengthTerrain, which the stream halves to find a chunk's
// edge.
engine::FieldRange TerrainSchema::Positive() {
    return engine::FieldRange::Above(0).Intersect(Number());
}

engine::FieldRange TerrainSchema::Percent() {
    return engine::FieldRange::Between(0, 100);
}

// Built on first use and never changed afterwards, so the pointers Find returns stay valid while
// the program runs.
const std::vector<ComponentSchema>& TerrainSchema::Components() {
    static const std::vector<ComponentSchema> list = MakeList();
    return list;
}

// The match is exact, including case, and an unknown type gives null, which the caller has to
// handle.
const ComponentSchema* TerrainSchema::Find(std::string_view type) {
    for (const ComponentSchema& c : Components())
        if (c.type == type) return &c;
    return nullptr;
}

const std::vector<std::string>& TerrainSchema::ItemKindNames() {
    static const std::vector<std::string> names = {
        "coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard", "scoreBooster",
        "headStart", "mysteryBox", "hoverbike", "balloon", "missions", "challenge", "nextGate", "roadBonus",
        "boxBonus", "startTunner", "endTunner", "jetball", "doubleCoin", "boomTNT", "trap", "spinWheel",
        "chestTemple", "waterRamp", "playAudio", "blueArrow", "secretBox", "startBridge", "endBridge", "endBag"};
    return names;
}

const std::vector<std::string>& TerrainSchema::BarrierKindNames() {
    static const std::vector<std::string> names = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
    return names;
}

const std::vector<std::string>& TerrainSchema::FallingKindNames() {
    static const std::vector<std::string> names = {"front", "back", "backScene", "policeCatch"};
    return names;
}

// The type test comes first because reading a value that is not a number as double throws. Both
// ends are included: -10000 passes and 10000.5 does not.
bool TerrainSchema::IsBoundedNumber(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= kMaxMagnitude;
}

// A number written as 5.0 is stored as floating point and refused, even though its value is whole.
// Both bounds are included, so 100 passes for a range of 0 to 100.
bool TerrainSchema::IsWholeNumberIn(const json& v, int64_t lo, int64_t hi) {
    if (!v.is_number_integer()) return false;
    // an unsigned value beyond the signed range would wrap into it if read as signed
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return false;
    const int64_t n = v.get<int64_t>();
    return n >= lo && n <= hi;
}
