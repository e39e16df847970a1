// A one-shot effect copy (a splash, a burst): its sound as it appears, then it lives its particles out and is
// destroyed, hiding a part of the scene meanwhile when asked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class DestroyParticle : public engine::ComponentOf<DestroyParticle> {
public:
    static const engine::FieldTable<DestroyParticle>& Fields();

    // A content sound name, or a random one of listSound when empty; "EatCoin" plays with the coin pitch.
    std::string sound;
    std::vector<std::string> listSound;
    // Seconds it lives beyond its particles' duration; below 0 it is never destroyed by itself.
    float timeMore = 0;
    ObjectRef hideObjects;

    void Start() override;
    void OnDestroy() override;
};
