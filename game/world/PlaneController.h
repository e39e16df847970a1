// Sends an ambient plane over the menu now and then.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class PlaneController : public engine::ComponentOf<PlaneController> {
public:
    static const engine::FieldTable<PlaneController>& Fields();

    std::vector<ObjectRef> listPlane;
    float timeCheck = 10;
    int32_t percentShow = 100;

    void CallPlaneStart();
    void RemoveCallPlane();
    void RemoveAllPlane();

private:
    void CallPlane();
};
