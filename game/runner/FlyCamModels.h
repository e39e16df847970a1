// The fly-cams and their traps as models: a flying machine with four turning rotors, a carrier with a hook and a
// big rotor that comes back for the hero, and the land and sea traps they drop; all pooled under the spawner.
#pragma once

namespace engine {
class Engine;
class GameObject;
}

class CallFlyCam;
class TerrainController;

class FlyCamModels {
public:
    FlyCamModels() = delete;

    // Builds the containers, the two fly-cam variants and the trap pools under parent, and a spawner that owns
    // them (its lists filled, the stream it turns into the temple set).
    static CallFlyCam& Build(engine::Engine& engine, engine::GameObject& parent, TerrainController* stream);
};
