// A chunk's descriptor (code, length, alternatives, water and fog) and its content reset, at once or over frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class TerrainInformation : public engine::ComponentOf<TerrainInformation> {
public:
    static const engine::FieldTable<TerrainInformation>& Fields();

    // Descriptor read by the stream.
    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan;
    int32_t percentRan = 0;
    bool supportMenu = true;
    bool isWaterTerrain = false;
    bool fakeFogWater = false;
    float highFogWater = -2.5f;

    // Content record.
    ObjectRef objectRotate;
    ObjectRef objectTwoSide;
    ObjectRef objectWater;
    ObjectRef containDisplays;
    ObjectRef containInsteads;
    ObjectRef coinDisplays;
    ObjectRef coinInsteads;
    std::vector<ObjectRef> listObjectChilds;
    std::vector<ObjectRef> listDisplays;
    std::vector<ObjectRef> listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays;
    std::vector<glm::vec3> listOriginPointInsteads;
    int32_t runReset = 0;
    int32_t typeReset = 0;
    bool startReset = false;
    int32_t handelPerTime = 2;

    // Gathers the display and instead objects and records their authored local positions; once per instance.
    void GetStart();
    // Puts the content back as authored and lets each piece decide again whether it shows.
    void Restart(bool handleSafe = true);

    void Update() override;
    // The table's references, and the display and instead lists GetStart gathers.
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void ApplyEffectParts();
    void ResetInstead(size_t index);
    void ResetDisplay(size_t index);
    // One step of the staggered restart: one object, or a phase switch.
    void StepReset();
};
