// The loading screen: builds the chunk pool (from the shipped templates or the terrain package) one instance per
// physics step under a progress bar and its line, then hands over to the game scene.
#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/WorldRefs.h"

namespace engine {
class Engine;
class Image;
class Text;
}

struct TerrainSet;
class CreatePoolTerrains;

class LoadController : public engine::ComponentOf<LoadController> {
public:
    static constexpr const char* kSceneName = "LoadData";
    // Seconds between the full bar and the game scene, while the closing panel covers the screen.
    static constexpr float kHandOverSeconds = 1.2f;

    std::string nameSceneLoad = "MainGame";
    ObjectRef poolTerrains;
    ObjectRef poolOthers;
    engine::Handle<engine::Image> imgProgress;
    glm::vec4 colorStart{0.96f, 0.55f, 0.18f, 1};
    glm::vec4 colorEnd{0.35f, 0.85f, 0.35f, 1};
    ObjectRef effectPanel;
    engine::Handle<engine::Text> typeStateLoad;

    // Registers the pools and starts loading a second later.
    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    // The progress line: "Downloading (p%)" while the package is fetched, else "Installing (p%)", p the fill in
    // whole percent (0 to 100); with the offline note when the package could not be had.
    static std::string ProgressLine(int indexLoad, float fill, bool offline, int language);

    // The loading scene: set-up (saved values, launch counter, resources), the persistent pool with the shipped
    // templates taken, the game server client when online, and this screen, started. Returns why the shipped
    // terrain was refused, or nothing.
    static std::string BuildScreen(engine::Engine& engine, std::shared_ptr<const TerrainSet> shipped, bool online);

    void Update() override;

private:
    CreatePoolTerrains* Pool() const;
    // Seconds the closing panel has been shown; below 0 while it is not.
    float closing_ = -1;
};
