// The render demo scene: a track of boxes and ramps streaming toward a jointed runner, with fog,
// sky and the curved world; about two thousand meshes in view. Kept as a test scene for the renderer.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
class Material;
class Mesh;
class RenderWorld;
}  // namespace engine

class RenderDemo {
public:
    static constexpr const char* kSceneName = "RenderDemo";
    static constexpr float kSegmentLength = 20.0f;
    static constexpr int kSegments = 10;

    // Fills the tree (and the render world's assets, once) with the demo.
    static void Build(engine::Engine& engine);

private:
    struct Kit;
    static Kit MakeKit(engine::RenderWorld& world);
    // Fills one stretch of track; coins it places are added to `coins` so they can spin.
    static void DressSegment(engine::Engine& engine, const Kit& kit, engine::GameObject* segment, int index,
                             std::vector<engine::GameObject*>& coins);
    static engine::GameObject* BuildFigure(engine::Engine& engine, const Kit& kit);
    static engine::GameObject* Piece(engine::Engine& engine, engine::GameObject* parent, engine::Mesh* mesh,
                                     engine::Material* material, glm::vec3 position, glm::vec3 scale,
                                     glm::vec3 euler = glm::vec3(0.0f));
};
