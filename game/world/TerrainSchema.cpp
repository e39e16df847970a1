// The component table of the chunk template format: every type and field a template may name.
#include "game/world/TerrainSchema.h"

#include <cmath>
#include <cstdint>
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
#include "game/world/RotateQuads.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TerrainJson.h"
#include "game/world/TrapController.h"

using nlohmann::json;

namespace {

glm::vec2 ReadVec2(const json& v) {
    return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec3 ReadVec3(const json& v) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// One overload per member type; the value has already passed CheckValue for the field's kind.
void Assign(bool& out, const json& v, FieldKind, const NodeLookup&) { out = v.get<bool>(); }
void Assign(int32_t& out, const json& v, FieldKind, const NodeLookup&) { out = v.get<int32_t>(); }
void Assign(float& out, const json& v, FieldKind, const NodeLookup&) { out = v.get<float>(); }
void Assign(std::string& out, const json& v, FieldKind, const NodeLookup&) { out = v.get<std::string>(); }
void Assign(glm::vec2& out, const json& v, FieldKind, const NodeLookup&) { out = ReadVec2(v); }
void Assign(glm::vec3& out, const json& v, FieldKind, const NodeLookup&) { out = ReadVec3(v); }
void Assign(std::vector<std::string>& out, const json& v, FieldKind, const NodeLookup&) {
    out = v.get<std::vector<std::string>>();
}
void Assign(ObjectRef& out, const json& v, FieldKind, const NodeLookup& find) {
    out.Reset(v.is_null() ? nullptr : find(v.get<std::string>()));
}
void Assign(std::vector<ObjectRef>& out, const json& v, FieldKind, const NodeLookup& find) {
    out.clear();
    for (const json& id : v) out.emplace_back(find(id.get<std::string>()));
}
void Assign(TypeItems& out, const json& v, FieldKind, const NodeLookup&) {
    out = static_cast<TypeItems>(TerrainSchema::IndexOf(TerrainSchema::ItemKindNames(), v.get<std::string>()));
}
void Assign(TypeBarrier& out, const json& v, FieldKind, const NodeLookup&) {
    out = static_cast<TypeBarrier>(TerrainSchema::IndexOf(TerrainSchema::BarrierKindNames(), v.get<std::string>()));
}
void Assign(TypeFalling& out, const json& v, FieldKind, const NodeLookup&) {
    out = static_cast<TypeFalling>(TerrainSchema::IndexOf(TerrainSchema::FallingKindNames(), v.get<std::string>()));
}
void Assign(std::vector<PointStartEnd>& out, const json& v, FieldKind, const NodeLookup&) {
    out.clear();
    for (const json& p : v)
        out.emplace_back(ReadVec3(p.at("pointStart")), ReadVec3(p.at("pointEnd")), p.value("speedFollow", false));
}

template <class C, class T>
FieldSchema F(const char* name, FieldKind kind, T C::*member) {
    return {name, kind, [member, kind](engine::Component& c, const json& v, const NodeLookup& find) {
                Assign(static_cast<C&>(c).*member, v, kind, find);
            }};
}

template <class C>
ComponentSchema Def(const char* type, std::vector<FieldSchema> fields) {
    return {type, [](engine::GameObject& o) -> engine::Component* { return o.AddComponent<C>(); },
            std::move(fields)};
}

using K = FieldKind;

static_assert(TerrainSchema::kMaxMagnitude == 10000, "the kind names and messages quote the bound");

std::vector<ComponentSchema> MakeTable() {
    using TI = TerrainInformation;
    using II = ItemInformation;
    using BC = BarrierController;
    using BI = BarrierInformation;
    using BR = BonusRoadDown;
    using OC = OpenChestTemple;
    using TC = TrapController;
    std::vector<ComponentSchema> t;
    t.push_back(Def<TI>("TerrainInformation",
                        {F("codeTerrain", K::text, &TI::codeTerrain), F("lengthTerrain", K::positive, &TI::lengthTerrain),
                         F("listTerrainRan", K::texts, &TI::listTerrainRan), F("percentRan", K::percent, &TI::percentRan),
                         F("supportMenu", K::boolean, &TI::supportMenu),
                         F("isWaterTerrain", K::boolean, &TI::isWaterTerrain),
                         F("fakeFogWater", K::boolean, &TI::fakeFogWater),
                         F("highFogWater", K::number, &TI::highFogWater),
                         F("objectRotate", K::reference, &TI::objectRotate),
                         F("objectTwoSide", K::reference, &TI::objectTwoSide),
                         F("objectWater", K::reference, &TI::objectWater),
                         F("containDisplays", K::reference, &TI::containDisplays),
                         F("containInsteads", K::reference, &TI::containInsteads),
                         F("coinDisplays", K::reference, &TI::coinDisplays),
                         F("coinInsteads", K::reference, &TI::coinInsteads),
                         F("listObjectChilds", K::references, &TI::listObjectChilds),
                         F("handelPerTime", K::integer, &TI::handelPerTime)}));
    t.push_back(Def<II>("ItemInformation",
                        {F("typeItem", K::itemKind, &II::typeItem), F("percentShow", K::percent, &II::percentShow),
                         F("speedMove", K::number, &II::speedMove), F("objectOther", K::references, &II::objectOther),
                         F("objectMore", K::references, &II::objectMore), F("pointFllow", K::reference, &II::pointFllow),
                         F("speedRotate", K::number, &II::speedRotate), F("heightItem", K::boolean, &II::heightItem),
                         F("audioPlay", K::text, &II::audioPlay), F("valueText", K::text, &II::valueText)}));
    t.push_back(Def<BC>("BarrierController",
                        {F("lengthBarrier", K::positive, &BC::lengthBarrier), F("percentShow", K::percent, &BC::percentShow),
                         F("speedMove", K::number, &BC::speedMove), F("objectOther", K::references, &BC::objectOther),
                         F("objectMore", K::references, &BC::objectMore), F("farMoreHide", K::number, &BC::farMoreHide),
                         F("listLights", K::reference, &BC::listLights), F("audioHorn", K::text, &BC::audioHorn),
                         F("percentPlay", K::percent, &BC::percentPlay), F("distancePlay", K::number, &BC::distancePlay),
                         F("listMaterials", K::references, &BC::listMaterials)}));
    t.push_back(Def<BI>("BarrierInformation",
                        {F("supportSkis", K::boolean, &BI::supportSkis), F("typeBarrier", K::barrierKind, &BI::typeBarrier),
                         F("typeFalling", K::fallingKind, &BI::typeFalling), F("isWallLeft", K::boolean, &BI::isWallLeft),
                         F("isWallRight", K::boolean, &BI::isWallRight), F("neverDestroy", K::boolean, &BI::neverDestroy),
                         F("parentBarrier", K::reference, &BI::parentBarrier)}));
    t.push_back(Def<Crossroads>("Crossroads", {F("terrainCrossroads", K::reference, &Crossroads::terrainCrossroads),
                                               F("leftCrossroads", K::boolean, &Crossroads::leftCrossroads)}));
    t.push_back(Def<BR>("BonusRoadDown",
                        {F("parentTran", K::reference, &BR::parentTran), F("timeFall", K::vec2, &BR::timeFall),
                         F("timeDownStart", K::number, &BR::timeDownStart), F("timeDownEnd", K::number, &BR::timeDownEnd),
                         F("timeDownTrap", K::number, &BR::timeDownTrap), F("speedDownStart", K::number, &BR::speedDownStart),
                         F("speedDownEnd", K::number, &BR::speedDownEnd), F("speedDownTrap", K::number, &BR::speedDownTrap),
                         F("percentPlay", K::percent, &BR::percentPlay)}));
    t.push_back(Def<OC>("OpenChestTemple",
                        {F("listItemBonus", K::references, &OC::listItemBonus), F("effectOpen", K::reference, &OC::effectOpen),
                         F("containModelBonus", K::reference, &OC::containModelBonus),
                         F("myAnimator", K::reference, &OC::myAnimator), F("audioOpen", K::text, &OC::audioOpen),
                         F("timeBonus", K::number, &OC::timeBonus)}));
    t.push_back(Def<TC>("TrapController",
                        {F("speedDrop", K::number, &TC::speedDrop), F("speedGrow", K::number, &TC::speedGrow),
                         F("myAni", K::reference, &TC::myAni), F("aniFloat", K::reference, &TC::aniFloat),
                         F("exploNow", K::boolean, &TC::exploNow), F("effectDestroy", K::reference, &TC::effectDestroy),
                         F("effectFloat", K::reference, &TC::effectFloat)}));
    t.push_back(Def<DestroyTrap>("DestroyTrap", {F("effectDestroy", K::reference, &DestroyTrap::effectDestroy),
                                                 F("parentTrap", K::reference, &DestroyTrap::parentTrap)}));
    t.push_back(Def<PlaneController>("PlaneController",
                                     {F("listPlane", K::references, &PlaneController::listPlane),
                                      F("timeCheck", K::positive, &PlaneController::timeCheck),
                                      F("percentShow", K::percent, &PlaneController::percentShow)}));
    t.push_back(Def<PlaneFly>("PlaneFly", {F("listPath", K::paths, &PlaneFly::listPath),
                                           F("audioComming", K::text, &PlaneFly::audioComming),
                                           F("rangeAudioComming", K::number, &PlaneFly::rangeAudioComming),
                                           F("speedStandar", K::number, &PlaneFly::speedStandar)}));
    t.push_back(Def<RotateQuads>("RotateQuads", {F("speedRotate", K::number, &RotateQuads::speedRotate),
                                                 F("scaleEffect", K::boolean, &RotateQuads::scaleEffect),
                                                 F("speedScale", K::number, &RotateQuads::speedScale),
                                                 F("originScale", K::vec3, &RotateQuads::originScale)}));
    return t;
}

bool IsVector(const json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const json& e : v)
        if (!TerrainSchema::IsBoundedNumber(e)) return false;
    return true;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string CheckName(const json& v, const std::vector<std::string>& names, const char* what) {
    if (v.is_string() && TerrainSchema::IndexOf(names, v.get<std::string>()) >= 0) return {};
    return std::string("expected a ") + what + " name, one of: " + JoinNames(names);
}

std::string CheckPath(const json& p) {
    if (!p.is_object()) return "each path is an object {\"pointStart\": [x, y, z], \"pointEnd\": [x, y, z]}";
    for (const auto& [key, value] : p.items()) {
        if (key == "pointStart" || key == "pointEnd") {
            if (!IsVector(value, 3)) return "\"" + key + "\" must be [x, y, z]";
        } else if (key == "speedFollow") {
            if (!value.is_boolean()) return "\"speedFollow\" must be true or false";
        } else {
            return "unknown path field \"" + key + "\"; accepted: pointStart, pointEnd, speedFollow";
        }
    }
    if (!p.contains("pointStart") || !p.contains("pointEnd")) return "a path needs both pointStart and pointEnd";
    return {};
}

}  // namespace

const FieldSchema* ComponentSchema::Field(std::string_view name) const {
    for (const FieldSchema& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const std::vector<ComponentSchema>& TerrainSchema::Components() {
    static const std::vector<ComponentSchema> table = MakeTable();
    return table;
}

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

int TerrainSchema::IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const char* TerrainSchema::KindName(FieldKind kind) {
    switch (kind) {
        case K::boolean: return "true or false";
        case K::integer: return "a whole number";
        case K::number: return "a number from -10000 to 10000";
        case K::positive: return "a number above 0, at most 10000";
        case K::percent: return "a whole number from 0 to 100";
        case K::text: return "a string";
        case K::texts: return "a list of strings";
        case K::vec2: return "[x, y]";
        case K::vec3: return "[x, y, z]";
        case K::reference: return "a node id (string) or null";
        case K::references: return "a list of node ids";
        case K::itemKind: return "a TypeItems name";
        case K::barrierKind: return "a TypeBarrier name";
        case K::fallingKind: return "a TypeFalling name";
        case K::paths: return "a list of paths";
    }
    return "?";
}

bool TerrainSchema::IsBoundedNumber(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= kMaxMagnitude;
}

bool TerrainSchema::IsWholeNumberIn(const json& v, int64_t lo, int64_t hi) {
    if (!v.is_number_integer()) return false;
    // an unsigned value beyond the signed range would wrap into it if read as signed
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return false;
    const int64_t n = v.get<int64_t>();
    return n >= lo && n <= hi;
}

std::string TerrainSchema::CheckValue(FieldKind kind, const json& v) {
    const std::string expected = std::string("expected ") + KindName(kind);
    const std::string got = ", got " + JsonBrief(v);
    switch (kind) {
        case K::boolean:
            return v.is_boolean() ? "" : expected;
        case K::integer:
            return IsWholeNumberIn(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
                       ? ""
                       : expected + got;
        case K::number:
            return IsBoundedNumber(v) ? "" : expected + got;
        case K::positive:
            return IsBoundedNumber(v) && v.get<double>() > 0 ? "" : expected + got;
        case K::percent:
            return IsWholeNumberIn(v, 0, 100) ? "" : expected + got;
        case K::text:
            return v.is_string() ? "" : expected;
        case K::texts:
            if (!v.is_array()) return expected;
            for (const json& e : v)
                if (!e.is_string()) return expected;
            return {};
        case K::vec2:
            return IsVector(v, 2) ? "" : expected + " of numbers from -10000 to 10000";
        case K::vec3:
            return IsVector(v, 3) ? "" : expected + " of numbers from -10000 to 10000";
        case K::reference:
            return v.is_null() || v.is_string() ? "" : expected;
        case K::references:
            if (!v.is_array()) return expected;
            for (const json& e : v)
                if (!e.is_string()) return expected;
            return {};
        case K::itemKind:
            return CheckName(v, ItemKindNames(), "TypeItems");
        case K::barrierKind:
            return CheckName(v, BarrierKindNames(), "TypeBarrier");
        case K::fallingKind:
            return CheckName(v, FallingKindNames(), "TypeFalling");
        case K::paths:
            if (!v.is_array()) return expected;
            for (const json& p : v)
                if (std::string e = CheckPath(p); !e.empty()) return e;
            return {};
    }
    return expected;
}

std::vector<std::string> TerrainSchema::ReferencedIds(FieldKind kind, const json& v) {
    std::vector<std::string> ids;
    if (kind == K::reference && v.is_string()) ids.push_back(v.get<std::string>());
    if (kind == K::references && v.is_array())
        for (const json& e : v)
            if (e.is_string()) ids.push_back(e.get<std::string>());
    return ids;
}
