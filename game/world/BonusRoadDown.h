// A bonus-road platform that dips under the hero, rises, then falls away: the trapdoor of the bonus road.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class BonusRoadDown : public engine::ComponentOf<BonusRoadDown> {
public:
    static const engine::FieldTable<BonusRoadDown>& Fields();

    ObjectRef parentTran;
    glm::vec2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16;
    float speedDownEnd = 8;
    float speedDownTrap = 70;
    bool statusRun = false;
    float runStart = 0;
    float runEnd = 0;
    float runTrap = 0;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;
    int32_t percentPlay = 100;

    // True while the platform is falling away.
    bool GetStatusTrap() const { return startRunTrap; }
    // The hero's body has touched the platform.
    void HeroTouched();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void StartTrap();
    void MoveParent(float dy);

    glm::vec3 originPoint_{0.0f};
    bool hasOrigin_ = false;
};
