// A blinking pair of lights (a light bar, a warning lamp): every timeBlink seconds the two meshes swap materials.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"
#include "game/world/WorldRefs.h"

class ChangeLightCar : public engine::ComponentOf<ChangeLightCar> {
public:
    static const engine::FieldTable<ChangeLightCar>& Fields();

    float timeBlink = 2;
    // Each starts with its own material (red on one, blue on the other) and takes the other's at each blink.
    ObjectRef meshA;
    ObjectRef meshB;

    // Its fields are set after it is added: it starts blinking at Start, and again each time it is shown.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangeLight();

private:
    engine::NotCopied<bool> started_;
};
