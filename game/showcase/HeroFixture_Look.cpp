// The test track as a window scene: meshes for its pieces, the hero's figure, light, sky and camera.
#include "game/showcase/HeroFixture.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/core/GameLayers.h"
#include "game/runner/HeroController.h"
#include "game/runner/HeroFigure.h"
#include "game/showcase/HeroFixtureDirector.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha. For example 0xffc93c gives 255, 201
// and 60, so about 1.0, 0.79 and 0.24.
glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1.0f};
}

// Borrowed pointers into the render world's assets. The assets pointer must be set before Colour
// is called.
struct Kit {
    engine::Mesh* box = nullptr;
    engine::Assets* assets = nullptr;
    engine::Material* Colour(const std::string& name, int hex) const {
        const std::string full = "HeroFixture/" + name;
        // An existing material wins and hex is then ignored, so one name must stand for one
        // colour.
        if (engine::Material* m = assets->FindMaterial(full)) return m;
        engine::Material* m = assets->AddMaterial(full);
        m->SetColor(Rgb(hex));
        return m;
    }
};

}

// Needs a successful Build first, as it dereferences hero and controller. The director is
// optional, but must already be on the hero if the dashes are to move.
void HeroFixture::BuildLook(engine::Engine& engine) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    Kit kit;
    kit.assets = &world->assets();
    kit.box = kit.assets->FindMesh("HeroFixture/Box");
    if (!kit.box) kit.box = kit.assets->AddMesh("HeroFixture/Box", engine::MeshBuilder::Box());

    const std::pair<const char*, int> colours[] = {
        {"Ground", 0xb8a58c}, {"Roof", 0x5b6275}, {"Water", 0x3a9ad9}, {"CrossroadsMarker", 0xffc93c}};
    // Each name is both the piece to find and the material to make; a track without that piece
    // simply skips the entry.
    for (const auto& [name, hex] : colours)
        if (engine::GameObject* piece = Find(name)) piece->AddComponent<engine::MeshRenderer>(kit.box, kit.Colour(name, hex));

    // dashes on the lane edges, streaming past to show the run
    auto* director = hero->GetComponent<HeroFixtureDirector>();
    engine::GameObject* dashes = engine.CreateObject("LaneDashes");
    engine::Material* dashColour = kit.Colour("Dash", 0xf7f4ee);
    constexpr int kRows = 12;
    for (int row = 0; row < kRows; ++row)
        for (float x : {-7.5f, -2.5f, 2.5f, 7.5f}) {
            engine::GameObject* dash = engine.CreateObject("Dash", dashes);
            // Rows stand 12 apart from z -20 to 112, starting at the depth where the director
            // wraps a dash.
            dash->transform().SetLocalPosition({x, 0.02f, -20.0f + 12.0f * static_cast<float>(row)});
            dash->transform().SetLocalScale({0.35f, 0.05f, 4.0f});
            dash->AddComponent<engine::MeshRenderer>(kit.box, dashColour);
            if (director) director->dashes.emplace_back(dash);
        }
    // Twelve rows of 12 make 144, so a dash that wraps at -20 lands at 124, one spacing beyond the
    // row that started at 112. Changing the row count or spacing without this length would open a
    // gap or overlap rows.
    if (director) director->wrapLength = 12.0f * kRows;

    // the shipped hero's own figure, with its shadow on whatever is below
    HeroFigure::Build(engine, *hero, *controller);

    engine::RenderSettings& s = world->settings();
    s.ambientSky = {0.62f, 0.68f, 0.78f};
    s.ambientGround = {0.42f, 0.40f, 0.36f};
    s.fog.enabled = true;
    // The same colour as the camera background in BuildScene, so distant pieces fade into the
    // backdrop.
    s.fog.color = {0.81f, 0.91f, 0.97f, 1.0f};
    s.fog.start = 50.0f;
    s.fog.end = 130.0f;

    engine::GameObject* sun = engine.CreateObject("Sun");
    sun->transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.9f;
    light->cullingMask = GameLayers::LitMask();
}

std::string HeroFixture::BuildScene(engine::Engine& engine, const ContentPaths& content) {
    auto fixture = std::make_shared<HeroFixture>();
    std::string error;
    if (!fixture->Build(engine, content, error)) {
        engine.log().Info("hero fixture: " + error);
        return error;
    }
    auto* director = fixture->hero->AddComponent<HeroFixtureDirector>();
    // The director shares ownership, which keeps the fixture alive after this function returns;
    // its per-frame methods read the hero and controller through it.
    director->fixture = fixture;
    // Runs after the director is attached, because it looks the director up on the hero to hand
    // over the dashes.
    fixture->BuildLook(engine);

    engine::GameObject* cameraObject = engine.CreateObject("Main Camera");
    // Height 7 and depth -13 match the director's LateUpdate for a hero at x 0 and y 0, so the
    // view does not slide into place at the start.
    cameraObject->transform().SetPosition({0.0f, 7.0f, -13.0f});
    cameraObject->transform().SetEulerAngles({14.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = {0.81f, 0.91f, 0.97f, 1.0f};
    director->camera = cameraObject;
    fixture->StartRun();
    // An empty string reports success; the refusal path above returns the error text.
    return {};
}
