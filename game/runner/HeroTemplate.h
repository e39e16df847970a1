// A hero template read from content: body, collider child, ray point, tuning and clips, and the object it builds.
#pragma once

#include <map>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {
class ClipLibrary;
class Engine;
class GameObject;
}

class HeroController;

class HeroTemplate {
public:
    std::string name = "Hero";
    std::string layer = "ZRN-Hero";
    float mass = 1.0f;
    bool freezeRotation = true;
    std::string colliderName = "Collider";
    glm::vec3 colliderSize{1.0f};
    glm::vec3 colliderCenter{0.0f, 0.5f, 0.0f};
    std::string pointName = "PointCheckRay";
    glm::vec3 pointPosition{0.0f, 0.5f, 0.0f};
    // Tuning field name to value; only names the hero has are accepted.
    std::map<std::string, float> tuning;

    // On a refused file returns false and sets error to the field at fault and what is accepted.
    bool LoadJson(const std::string& text, std::string& error);
    // The file through the content reader (regular files only, size and nesting capped).
    bool LoadFile(const std::string& path, std::string& error);

    // Builds the hero at the origin: body and controller on the root, the collider and ray point as children,
    // every clip of the library on its player and each clip field filled from the set of the same name.
    engine::GameObject* Build(engine::Engine& engine, const engine::ClipLibrary& clips,
                              engine::GameObject* parent = nullptr) const;
    // Sets the tuning fields on a controller.
    void ApplyTuning(HeroController& hero) const;
    static void FillClips(HeroController& hero, const engine::ClipLibrary& clips);
    static bool IsTuningField(const std::string& field);

private:
    bool LoadDocument(const nlohmann::json& root, std::string& error);
};
