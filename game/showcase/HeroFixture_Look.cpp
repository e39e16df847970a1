// The test track as a window scene: meshes for its pieces, the hero's figure, light, sky and camera.
#include "game/showcase/HeroFixture.h"

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/ContentLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixtureDirector.h"
#include "game/showcase/HeroFixtureFigure.h"

namespace {

glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1.0f};
}

struct Kit {
    engine::Mesh* box = nullptr;
    engine::Assets* assets = nullptr;
    engine::Material* Colour(const std::string& name, int hex) const {
        const std::string full = "HeroFixture/" + name;
        if (engine::Material* m = assets->FindMaterial(full)) return m;
        engine::Material* m = assets->AddMaterial(full);
        m->SetColor(Rgb(hex));
        return m;
    }
};

engine::GameObject* Part(engine::Engine& engine, const Kit& kit, engine::GameObject* parent, const char* name,
                         engine::Material* material, glm::vec3 position, glm::vec3 size) {
    engine::GameObject* joint = engine.CreateObject(name, parent);
    joint->transform().SetLocalPosition(position);
    // the mesh hangs below its joint so that a swing turns it about the joint
    engine::GameObject* mesh = engine.CreateObject(std::string(name) + "Mesh", joint);
    mesh->transform().SetLocalPosition({0.0f, -size.y * 0.5f, 0.0f});
    mesh->transform().SetLocalScale(size);
    mesh->AddComponent<engine::MeshRenderer>(kit.box, material);
    return joint;
}

}

std::string HeroFixture::FindSourceDir() {
    // the source tree is the folder that holds the test track
    const std::filesystem::path track = engine::ContentLocator::Find("tests/fixtures/track");
    return track.empty() ? "." : track.parent_path().parent_path().parent_path().string();
}

void HeroFixture::BuildLook(engine::Engine& engine) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    Kit kit;
    kit.assets = &world->assets();
    kit.box = kit.assets->FindMesh("HeroFixture/Box");
    if (!kit.box) kit.box = kit.assets->AddMesh("HeroFixture/Box", engine::MeshBuilder::Box());

    const std::pair<const char*, int> colours[] = {
        {"Ground", 0xb8a58c}, {"Roof", 0x5b6275}, {"Water", 0x3a9ad9}, {"CrossroadsMarker", 0xffc93c}};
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
            dash->transform().SetLocalPosition({x, 0.02f, -20.0f + 12.0f * static_cast<float>(row)});
            dash->transform().SetLocalScale({0.35f, 0.05f, 4.0f});
            dash->AddComponent<engine::MeshRenderer>(kit.box, dashColour);
            if (director) director->dashes.emplace_back(dash);
        }
    if (director) director->wrapLength = 12.0f * kRows;

    // the figure: hips and shoulders are joints, each limb hangs from its joint
    engine::GameObject* body = engine.CreateObject("Figure", hero);
    body->transform().SetLocalPosition({0.0f, 1.3f, 0.0f});
    engine::Material* skin = kit.Colour("Skin", 0xf2c29b);
    engine::Material* shirt = kit.Colour("Shirt", 0xff5a4e);
    engine::Material* trousers = kit.Colour("Trousers", 0x34468f);
    engine::Material* hair = kit.Colour("Hair", 0x3b2a20);
    Part(engine, kit, body, "Torso", shirt, {0.0f, 1.15f, 0.0f}, {1.0f, 1.15f, 0.6f});
    Part(engine, kit, body, "Head", skin, {0.0f, 1.75f, 0.0f}, {0.6f, 0.6f, 0.6f});
    // hair over the crown and the back of the head: the camera sees the runner from behind
    Part(engine, kit, body, "Hair", hair, {0.0f, 1.8f, -0.12f}, {0.66f, 0.45f, 0.42f});
    auto* figure = hero->AddComponent<HeroFixtureFigure>();
    figure->hero = controller;
    figure->body = body;
    figure->leftHip = Part(engine, kit, body, "LeftHip", trousers, {-0.27f, 0.0f, 0.0f}, {0.4f, 1.3f, 0.45f});
    figure->rightHip = Part(engine, kit, body, "RightHip", trousers, {0.27f, 0.0f, 0.0f}, {0.4f, 1.3f, 0.45f});
    figure->leftShoulder = Part(engine, kit, body, "LeftShoulder", skin, {-0.65f, 1.1f, 0.0f}, {0.28f, 1.0f, 0.28f});
    figure->rightShoulder = Part(engine, kit, body, "RightShoulder", skin, {0.65f, 1.1f, 0.0f}, {0.28f, 1.0f, 0.28f});

    // a shadow on the ground shows how high the hero is
    engine::GameObject* shadow = engine.CreateObject("HeroShadow");
    shadow->transform().SetLocalScale({1.4f, 0.02f, 1.4f});
    shadow->AddComponent<engine::MeshRenderer>(kit.box, kit.Colour("Shadow", 0x8a7a66));
    if (director) director->shadow = shadow;

    engine::RenderSettings& s = world->settings();
    s.ambientSky = {0.62f, 0.68f, 0.78f};
    s.ambientGround = {0.42f, 0.40f, 0.36f};
    s.fog.enabled = true;
    s.fog.color = {0.81f, 0.91f, 0.97f, 1.0f};
    s.fog.start = 50.0f;
    s.fog.end = 130.0f;

    engine::GameObject* sun = engine.CreateObject("Sun");
    sun->transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.9f;
}

void HeroFixture::BuildScene(engine::Engine& engine) {
    auto fixture = std::make_shared<HeroFixture>();
    std::string error;
    if (!fixture->Build(engine, FindSourceDir(), error)) {
        engine.log().Info("hero fixture: " + error);
        return;
    }
    auto* director = fixture->hero->AddComponent<HeroFixtureDirector>();
    director->fixture = fixture;
    fixture->BuildLook(engine);

    engine::GameObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0.0f, 7.0f, -13.0f});
    cameraObject->transform().SetEulerAngles({14.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = {0.81f, 0.91f, 0.97f, 1.0f};
    director->camera = cameraObject;
    fixture->StartRun();
}
