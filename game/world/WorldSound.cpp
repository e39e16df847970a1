// One-shot sounds of chunk content.
#include "game/world/WorldSound.h"

#include "engine/core/Engine.h"

// Counts each request with a clip name and remembers the clip requested last.
void WorldSound::PlayOneShot(engine::Engine&, const std::string& clip, const glm::vec3&, float) {
    if (clip.empty()) return;
    ++playedCount;
    if (lastClip != clip) lastClip = clip;
}
