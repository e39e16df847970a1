// A pooled effect: plays its own and its children's particles with its sound, and may hide a part of the scene
// while it plays.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class PlayParticle : public engine::ComponentOf<PlayParticle> {
public:
    static const engine::FieldTable<PlayParticle>& Fields();

    // A content sound name; a coin sound climbs with the coin streak when played as a coin.
    std::string audioPlay;
    // Told "TriHide" when the effect plays and "TriShow" timeParticle seconds later.
    ObjectRef hideObjects;
    float timeParticle = 3;

    void Play(bool isCoins = false, bool playAudio = true);
    // Whether any of its particles still fly.
    bool IsPlay() const;
};
