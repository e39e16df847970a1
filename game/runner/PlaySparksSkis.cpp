// Restarts one side's sparks of the board.
#include "game/runner/PlaySparksSkis.h"

#include "engine/render/ParticleSystem.h"

// An unset side is ignored, and the other side is left as it is.
void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleSystem* sparks = (leftSide ? parLeft : parRight).Get();
    if (!sparks) return;
    // Stopping first makes sparks that are already playing start over.
    sparks->Stop();
    sparks->Play();
}

void PlaySparksSkis::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(parLeft);
    map.Remap(parRight);
}
