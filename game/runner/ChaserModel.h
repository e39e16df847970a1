// Builds the chaser in code: a jointed police officer with its clips and controller, and the police car that
// drives behind it.
#pragma once

namespace engine {
class ClipLibrary;
class Engine;
class GameObject;
}

class EnemyController;
class TerrainController;

class ChaserModel {
public:
    ChaserModel() = delete;

    // The chaser object under parent (or at the root) with its controller, the clips of the library's chaser sets
    // and its two models as children; stream, when given, turns the car's wheels. Hidden until a run places it.
    static EnemyController* Build(engine::Engine& engine, const engine::ClipLibrary& clips,
                                  TerrainController* stream = nullptr, engine::GameObject* parent = nullptr);
};
