// One-shot sounds of chunk content by clip name, kept countable so that tests and headless runs can see them.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

class WorldSound {
public:
    WorldSound() = delete;

    // Plays the named clip once at a position; an empty name plays nothing.
    static void PlayOneShot(engine::Engine& engine, const std::string& clip, const glm::vec3& position, float pitch = 1);

    static inline uint64_t playedCount = 0;
    // The last clip asked for (kept as a copy only when it changes, so steady play does not allocate).
    static inline std::string lastClip;
};
