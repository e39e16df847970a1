// A trap dropped onto the track (floating on water) that closes on the hero or explodes.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

namespace engine {
class Engine;
}

class TrapController : public engine::ComponentOf<TrapController> {
public:
    static const engine::FieldTable<TrapController>& Fields();

    float speedDrop = 5;
    float speedGrow = 1;
    ObjectRef myAni;
    ObjectRef aniFloat;
    bool exploNow = false;
    ObjectRef effectDestroy;
    ObjectRef effectFloat;
    bool mesDrop = false;

    // The run's trap explosion: the run lifecycle takes a strength of 10 to 29 coins.
    static void ExplodeInRun(engine::Engine& engine);

    void SetTrapDrop(const glm::vec3& position, engine::GameObject* containTrap);
    void SetTrapPlay(engine::GameObject* boneTrap);

    void Update() override;

private:
    void Land(engine::GameObject& hitObject, const glm::vec3& point, bool onWater);
};
