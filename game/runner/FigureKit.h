// Builds low-poly figures in code: coloured blocks, jointed limbs and the swings that pose them.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Assets;
class Engine;
class GameObject;
class Material;
class Mesh;
}

class FigureKit {
public:
    // Materials are named prefix + "/" + name and shared by every figure built with the same prefix.
    FigureKit(engine::Engine& engine, std::string prefix);

    engine::Material* Colour(const char* name, int hex) const;
    // A box of this size centred at centre in the parent's space.
    engine::GameObject* Block(engine::GameObject* parent, const char* name, engine::Material* material,
                              glm::vec3 centre, glm::vec3 size) const;
    // A cylinder standing along y, of this size, centred at centre.
    engine::GameObject* Cylinder(engine::GameObject* parent, const char* name, engine::Material* material,
                                 glm::vec3 centre, glm::vec3 size) const;
    // A sphere of this size (its diameters) centred at centre.
    engine::GameObject* Sphere(engine::GameObject* parent, const char* name, engine::Material* material,
                               glm::vec3 centre, glm::vec3 size) const;
    // A joint with its limb hanging below it, so that a swing turns the limb about the joint.
    engine::GameObject* Limb(engine::GameObject* parent, const char* name, engine::Material* material,
                             glm::vec3 joint, glm::vec3 size) const;

    // Turns a joint forward or back by degrees about x, and out to the side by spread about z.
    static void Swing(const engine::Handle<engine::GameObject>& joint, float degrees, float spread = 0.0f);

private:
    engine::Engine& engine_;
    engine::Assets& assets_;
    std::string prefix_;
    engine::Mesh* box_;
    engine::Mesh* cylinder_;
    engine::Mesh* sphere_;
};
