// A trap dropped onto the track (floating on water) that closes on the hero or explodes.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/world/WorldRefs.h"

class TrapController : public engine::ComponentOf<TrapController> {
public:
    float speedDrop = 5;
    float speedGrow = 1;
    ObjectRef myAni;
    ObjectRef aniFloat;
    bool exploNow = false;
    ObjectRef effectDestroy;
    ObjectRef effectFloat;
    bool mesDrop = false;

    // The run's trap explosion with its strength; set by the run lifecycle, a no-op until then.
    static inline std::function<void(int strength)> exploTrapBoom;

    void SetTrapDrop(const glm::vec3& position, engine::GameObject* containTrap);
    void SetTrapPlay(engine::GameObject* boneTrap);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Land(engine::GameObject& hitObject, const glm::vec3& point, bool onWater);
};
