// The power-up models the hero wears (shoes, magnet, jetpack, cable, jet ball) and the pickup looks of every item
// kind, built once as hidden templates; their placements per hero body and their coin pulls come from content.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/core/ItemAddHero.h"
#include "game/core/TypeItems.h"
#include "game/runner/MagnetController.h"

namespace engine {
class Engine;
class GameObject;
}

class FigureKit;
class ItemInformation;

class PowerUpModels {
public:
    // A coin pull's tuning as the content gives it.
    struct Pull {
        float radiusMagnet = 10.0f;
        float speedMove = 40.0f;
        float radiusEnd = 1.0f;
    };

    // Reads the placements and pulls; false with a line naming the file, the entry and the field.
    bool LoadFile(const std::filesystem::path& path, std::string& error);

    // Builds the templates under an inactive holder and registers them (Modules::itemShoeLeft and the others);
    // returns the jetpack template, the hero's myJetpack.
    engine::GameObject* Build(engine::Engine& engine);
    // Adds the coin pull of this kind, with its content tuning, to a model.
    void AddPull(engine::GameObject& model, TypeMagnet kind) const;
    // Builds the pickup look of an item kind (a readable low-poly model about one unit across) under parent.
    static void BuildLook(engine::Engine& engine, engine::GameObject& parent, TypeItems kind);
    // Gives every pickup under root (the chunk pool) its readable look in place of the chunk's plain shape, and
    // every coin its double-coin look.
    static void DressPickups(engine::Engine& engine, engine::GameObject& root);

private:
    // A coin of the track takes its double-coin look while double coins run.
    static void DressCoin(const FigureKit& kit, ItemInformation& coin);
    std::map<std::string, std::vector<SetupItemBody>> placements_;
    Pull pulls_[3];
};
