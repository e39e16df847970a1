// Rules shared by every piece of chunk content: the status gate, flights, the hero's place, starting objects, sounds.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/WorldRefs.h"

namespace engine {
class Engine;
class GameObject;
}

class ContentRules {
public:
    ContentRules() = delete;

    static bool IsPlaying();
    static bool GuideRuns();
    // The hero rides a jetpack, a cable or a jet ball.
    static bool HeroFlies();
    static glm::vec3 HeroPosition();
    // Whether content standing at z (its near end for barriers) may show in the current status.
    static bool PassesStatusGate(float z, float speedMove, bool anyStatus);
    // Starts a display object at a chunk restart: its barrier, else its item; anything else is only shown.
    static void StartObject(engine::GameObject& object);
    // Shows and starts every object of a list; a plain holder starts its children's items instead.
    static void CallStartObject(const std::vector<ObjectRef>& list);
    // Plays a content-named sound once (a coin sound climbs with the coin streak); an empty name plays nothing.
    static void PlaySound(engine::Engine& engine, const std::string& clipName, bool typeCoin = false);
};
