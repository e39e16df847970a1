// Gathering a chunk's content once, and putting it back as authored each time the chunk is laid.
#include "game/world/TerrainInformation.h"

#include "engine/core/GameObject.h"
#include "game/core/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/ContentRules.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainSchema.h"

namespace {

// Keeps a chunk reusable by remembering its content as authored and restoring it each time the
// chunk is laid. GetStart gathers the shown objects and their alternates into two lists, each with
// a parallel list of local positions, and has to run before Restart has anything to restore.
// Restart then resets everything at once or only arms a cursor, which Update advances through
// StepReset a few objects per frame. Both ways go through the same two reset methods, alternates
// first.
void AddChildren(engine::GameObject* holder, std::vector<ObjectRef>& out) {
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i) out.emplace_back(holder->GetChild(i));
}

void AddGrandchildren(engine::GameObject* holder, std::vector<ObjectRef>& out) {
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i) AddChildren(holder->GetChild(i), out);
}

// An empty reference still records a zero position, so that index i means the same object in both
// lists.
void RecordPositions(const std::vector<ObjectRef>& objects, std::vector<glm::vec3>& out) {
    out.clear();
    out.reserve(objects.size());
    for (const ObjectRef& ref : objects) out.push_back(ref ? ref->transform().localPosition() : glm::vec3(0.0f));
}

}  // namespace

// The table is built on the first call and shared by all instances; its ranges bound
// lengthTerrain, percentRan and highFogWater.
const engine::FieldTable<TerrainInformation>& TerrainInformation::Fields() {
    using T = TerrainInformation;
    static const engine::FieldTable<T> table = engine::FieldTable<T>("TerrainInformation")
        .Add("codeTerrain", &T::codeTerrain)
        .Add("lengthTerrain", &T::lengthTerrain, TerrainSchema::Positive())
        .Add("listTerrainRan", &T::listTerrainRan)
        .Add("percentRan", &T::percentRan, TerrainSchema::Percent())
        .Add("supportMenu", &T::supportMenu)
        .Add("isWaterTerrain", &T::isWaterTerrain)
        .Add("fakeFogWater", &T::fakeFogWater)
        .Add("highFogWater", &T::highFogWater, TerrainSchema::Number())
        .Add("objectRotate", &T::objectRotate)
        .Add("objectTwoSide", &T::objectTwoSide)
        .Add("objectWater", &T::objectWater)
        .Add("containDisplays", &T::containDisplays)
        .Add("containInsteads", &T::containInsteads)
        .Add("coinDisplays", &T::coinDisplays)
        .Add("coinInsteads", &T::coinInsteads)
        .Add("listObjectChilds", &T::listObjectChilds)
        .Add("handelPerTime", &T::handelPerTime);
    return table;
}

// Run this while the objects still stand where they were authored: a later call would record moved
// positions as the originals.
void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    AddChildren(containDisplays.Get(), listDisplays);
    AddGrandchildren(coinDisplays.Get(), listDisplays);
    AddChildren(containInsteads.Get(), listInsteads);
    AddGrandchildren(coinInsteads.Get(), listInsteads);
    for (const ObjectRef& ref : listObjectChilds) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        // An object with a barrier or item component is listed as one piece. Any other is treated
        // as a group, so its direct children are listed as well, ahead of the group itself.
        if (!object->GetComponent<BarrierController>() && !object->GetComponent<ItemInformation>())
            AddChildren(object, listDisplays);
        listDisplays.push_back(ref);
    }
    RecordPositions(listDisplays, listOriginPointDisplays);
    RecordPositions(listInsteads, listOriginPointInsteads);
}

void TerrainInformation::ApplyEffectParts() {
    // The quaternion takes w first, so this is the identity and clears any rotation left from the
    // last use.
    if (auto* rotate = objectRotate.Get()) rotate->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // A reducedEffect of 0 shows both parts, 1 hides only the water and 2 hides both.
    if (auto* twoSide = objectTwoSide.Get()) twoSide->SetActive(Modules::reducedEffect != 2);
    if (auto* water = objectWater.Get()) water->SetActive(Modules::reducedEffect < 1);
}

void TerrainInformation::ResetInstead(size_t index) {
    engine::GameObject* object = listInsteads[index].Get();
    if (!object) return;
    object->transform().SetLocalPosition(listOriginPointInsteads[index]);
    object->SetActive(false);
}

// The object is moved and switched on before StartObject runs, so whatever that call decides about
// showing it is not overwritten here.
void TerrainInformation::ResetDisplay(size_t index) {
    engine::GameObject* object = listDisplays[index].Get();
    if (!object) return;
    object->transform().SetLocalPosition(listOriginPointDisplays[index]);
    object->SetActive(true);
    ContentRules::StartObject(*object);
}

// With handleSafe the work is spread over later updates, and calling again in the middle of a
// reset starts it over from the first alternate. Without it a pending staggered reset is
// cancelled, as everything is restored before returning.
void TerrainInformation::Restart(bool handleSafe) {
    ApplyEffectParts();
    if (!handleSafe) {
        startReset = false;
        for (size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
        for (size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
        return;
    }
    runReset = 0;
    typeReset = 0;
    startReset = true;
}

// Switching phase and finishing each cost a step of their own: 3 alternates and 4 displays take 3
// + 1 + 4 + 1 = 9 steps, which is 5 updates at 2 steps each.
void TerrainInformation::StepReset() {
    const size_t at = static_cast<size_t>(runReset);
    if (typeReset == 0) {
        if (at < listInsteads.size()) {
            ResetInstead(at);
            ++runReset;
        } else {
            typeReset = 1;
            runReset = 0;
        }
        return;
    }
    if (at < listDisplays.size()) {
        ResetDisplay(at);
        ++runReset;
    } else {
        startReset = false;
    }
}

// startReset is tested before every step, so the loop stops as soon as the reset finishes; a
// handelPerTime of 0 would leave it pending.
void TerrainInformation::Update() {
    for (int32_t step = 0; startReset && step < handelPerTime; ++step) StepReset();
}

// The gathered lists are not in the field table, so they are remapped by hand; the recorded
// positions are plain values and need nothing.
void TerrainInformation::RemapReferences(const engine::ReferenceMap& map) {
    ComponentOf::RemapReferences(map);
    RemapAll(map, listDisplays);
    RemapAll(map, listInsteads);
}
