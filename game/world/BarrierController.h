// A barrier or train on a chunk: whether it shows, its run towards the hero, horn and lights, and when it is passed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class BarrierController : public engine::ComponentOf<BarrierController> {
public:
    static const engine::FieldTable<BarrierController>& Fields();

    float lengthBarrier = 1;
    int32_t percentShow = 100;
    float speedMove = 0;
    std::vector<ObjectRef> objectOther;
    std::vector<ObjectRef> objectMore;
    float farMoreHide = 0;
    ObjectRef listLights;
    std::string audioHorn;
    int32_t percentPlay = 100;
    float distancePlay = 40;
    bool statusPlay = false;
    bool startNow = false;
    std::vector<ObjectRef> listMaterials;

    void CallStart();
    // After a revival: the barrier stops moving.
    void ResetBarrier();

    void Update() override;

private:
    void ReportPassed() const;
    void DecideHorn(const glm::vec3& position);
    void PaintLivery();
};
