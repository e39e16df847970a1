// The demo's assets, light, sky, fog, camera and the pieces it is built from.
#include "game/showcase/RenderDemo.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextureBuilder.h"
#include "game/core/GameLayers.h"
#include "game/showcase/RenderDemoFigure.h"
#include "game/showcase/RenderDemoKit.h"
#include "game/showcase/RenderDemoMotion.h"

using engine::Material;
using engine::MeshBuilder;
using engine::TextureBuilder;

namespace {

// Turns 0xRRGGBB into an opaque colour by dividing each byte by 255: 0xe8412c is 232, 65 and 44,
// so roughly 0.91, 0.25 and 0.17.
glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1.0f};
}

}  // namespace

// Collects the demo's meshes, textures and materials, looking each up under a "Demo/" name before
// making it. A second call therefore reuses the same assets and only sets the same textures and
// properties on them again. The returned Kit holds plain pointers that the world's assets own.
RenderDemo::Kit RenderDemo::MakeKit(engine::RenderWorld& world) {
    engine::Assets& a = world.assets();
    // The maker runs only when the name is not found, so geometry is not rebuilt on a repeated
    // call.
    auto mesh = [&](const char* name, auto make) {
        const std::string full = std::string("Demo/") + name;
        if (engine::Mesh* m = a.FindMesh(full)) return m;
        return a.AddMesh(full, make());
    };
    // Here the maker receives the full name, because the texture builder names the texture itself
    // and later lookups depend on that name.
    auto texture = [&](const char* name, auto make) {
        const std::string full = std::string("Demo/") + name;
        if (engine::Texture* t = a.FindTexture(full)) return t;
        return a.AddTexture(make(full));
    };
    // The colour is applied only on creation. Two calls with one name but different colours would
    // both return the first material, so names must stay distinct.
    auto material = [&](const std::string& name, glm::vec4 color) {
        const std::string full = "Demo/" + name;
        if (Material* m = a.FindMaterial(full)) return m;
        Material* m = a.AddMaterial(full);
        m->SetColor(color);
        return m;
    };

    Kit k{};
    k.box = mesh("Box", [] { return MeshBuilder::Box(); });
    k.ramp = mesh("Ramp", [] { return MeshBuilder::Ramp(); });
    k.cylinder = mesh("Cylinder", [] { return MeshBuilder::Cylinder(12); });
    k.facetCylinder = mesh("FacetCylinder", [] { return MeshBuilder::Cylinder(7, true); });
    k.sphere = mesh("Sphere", [] { return MeshBuilder::Sphere(12, 8); });
    k.facetSphere = mesh("FacetSphere", [] { return MeshBuilder::Sphere(5, 3, true); });
    k.gem = mesh("Gem", [] { return MeshBuilder::Sphere(4, 2, true); });
    k.capsule = mesh("Capsule", [] { return MeshBuilder::Capsule(10, 3); });
    // a coin: a faceted disc standing up, its face toward the runner
    k.coin = mesh("Coin", [] {
        engine::MeshData m;
        const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
        // The scale is multiplied on the right, so it acts first, in the cylinder's own axes: y is
        // thinned to 0.16, then the quarter turn about x stands the disc up. A point (x, y, z)
        // ends at (x, -z, 0.16y), which puts the thin side along z. Swapping the two would flatten
        // the coin's height instead.
        m.Append(MeshBuilder::Cylinder(10, true), glm::scale(upright, glm::vec3(1.0f, 0.16f, 1.0f)));
        return m;
    });

    auto stripes = texture("Hazard", [](const std::string& n) {
        return TextureBuilder::Stripes(n, 64, 6, Rgb(0xe8412c), Rgb(0xf7f4ee), true);
    });
    auto checks = texture("Tiles", [](const std::string& n) {
        return TextureBuilder::Checks(n, 64, 4, Rgb(0xd9d2c3), Rgb(0xc6bda9));
    });
    auto noise = texture("Noise", [](const std::string& n) { return TextureBuilder::Noise(n, 128, 6, 7u); });
    auto gravelNoise = texture("Gravel", [](const std::string& n) {
        return TextureBuilder::Noise(n, 64, 16, 3u, glm::vec4(0.78f, 0.76f, 0.74f, 1.0f), glm::vec4(1.0f), 2);
    });

    k.grass = material("Grass", Rgb(0x7cc45a));
    k.gravel = material("Gravel", Rgb(0xb8a58c));
    k.gravel->SetTexture("_MainTex", gravelNoise);
    // A vector passed through the colour setter: x and y are the texture's tiling, z and w its
    // offset. The gravel repeats 3 times one way and 6 times the other.
    k.gravel->SetColor("_MainTex_ST", {3.0f, 6.0f, 0.0f, 0.0f});
    k.sleeper = material("Sleeper", Rgb(0x7a5336));
    k.rail = material("Rail", Rgb(0x9aa3ad));
    // White here, as for the barrier and the facades, because the hues are already in the texture
    // set on the material.
    k.pavement = material("Pavement", Rgb(0xffffff));
    k.pavement->SetTexture("_MainTex", checks);
    k.pavement->SetColor("_MainTex_ST", {1.0f, 4.0f, 0.0f, 0.0f});
    k.pavementAlt = material("PavementAlt", Rgb(0xe4ddd0));
    k.roof = material("Roof", Rgb(0x5b6275));
    k.trunk = material("Trunk", Rgb(0x8a5a3a));
    k.leaves = material("Leaves", Rgb(0x3fa35b));
    k.bush = material("Bush", Rgb(0x5cbf6a));
    k.lampPost = material("LampPost", Rgb(0x3d4453));
    k.lamp = material("Lamp", Rgb(0xfff1b8));
    k.lamp->SetShader(engine::ShaderKind::Unlit);
    k.fence = material("Fence", Rgb(0xf2f2f2));
    k.barrier = material("Barrier", Rgb(0xffffff));
    k.barrier->SetTexture("_MainTex", stripes);
    k.rampTop = material("Ramp", Rgb(0xffc93c));
    k.trainBody = material("TrainBody", Rgb(0x2f7fd8));
    k.trainLivery = material("TrainLivery", Rgb(0xf7f4ee));
    k.trainRoof = material("TrainRoof", Rgb(0xc9d1da));
    k.coinGold = material("Coin", Rgb(0xffc21a));
    k.coinGold->SetColor("_Emission", {0.35f, 0.22f, 0.0f, 1.0f});
    k.skin = material("Skin", Rgb(0xf2c29b));
    k.shirt = material("Shirt", Rgb(0xff5a4e));
    k.trousers = material("Trousers", Rgb(0x34468f));
    k.shoe = material("Shoe", Rgb(0xffffff));
    k.hair = material("Hair", Rgb(0x3b2a20));
    k.dust = material("Dust", {1.0f, 0.97f, 0.9f, 0.9f});
    k.dust->SetShader(engine::ShaderKind::Particle);
    k.dust->SetBlend(engine::BlendMode::Alpha);
    // The dot texture is made on the spot, since no other material uses it.
    k.dust->SetTexture("_MainTex", texture("SoftDot", [](const std::string& n) { return TextureBuilder::SoftDot(n, 32); }));

    // facades: pastel walls with windows, a material per colour and height so windows keep their size
    const int walls[] = {0xf4a7b9, 0x8fd3c9, 0xffd68a, 0xb9a7e8, 0xa8d8f0, 0xf6b980};
    // The bound must match the six entries in walls, which c indexes.
    for (int c = 0; c < 6; ++c) {
        // The temporary string lasts until the end of the statement, and texture copies the
        // characters into its own string, so c_str() does not outlive its source.
        engine::Texture* windows = texture(("Windows" + std::to_string(c)).c_str(), [&](const std::string& n) {
            // The last argument grows with c, from 11 to 16, so the six textures do not all share
            // one value.
            return TextureBuilder::Windows(n, 64, 2, 2, Rgb(walls[c]), Rgb(0x3a4a66), Rgb(0xffe9a8), 11u + c);
        });
        for (int h = 1; h <= 3; ++h) {
            Material* m = material("Facade" + std::to_string(c) + "_" + std::to_string(h), Rgb(0xffffff));
            m->SetTexture("_MainTex", windows);
            // Vertical tiling grows with the height step, 2, 4 and 6 for h of 1, 2 and 3, so a
            // taller wall shows more rows of windows instead of stretched ones.
            m->SetColor("_MainTex_ST", {2.0f, 2.0f * static_cast<float>(h), 0.0f, 0.0f});
            // Facades are stored colour by colour, three heights each, so colour c at height h
            // sits at index c * 3 + h - 1: colour 2 at height 3 is entry 8 of 18. Code that picks
            // by index depends on this order.
            k.buildings.push_back(m);
        }
    }

    // A sky that is already set is kept. This also stops a second call from adding "Demo/Sky"
    // again, as this material is added without a lookup.
    if (!world.settings().sky) {
        Material* sky = a.AddMaterial("Demo/Sky", engine::ShaderKind::Sky);
        sky->SetColor("_Color", Rgb(0x3f8fe0));
        sky->SetColor("_HorizonColor", Rgb(0xcfe8f7));
        sky->SetColor("_GroundColor", Rgb(0xa9c9a0));
        sky->SetColor("_CloudColor", {1.0f, 1.0f, 1.0f, 0.85f});
        sky->SetTexture("_MainTex", noise);
        sky->SetFloat("_Rotation", 0.0f);
        world.settings().sky.Reset(sky);
    }
    return k;
}

// Makes one drawn object named after its mesh, so mesh must not be null. Position, rotation and
// scale are relative to parent.
engine::GameObject* RenderDemo::Piece(engine::Engine& engine, engine::GameObject* parent, engine::Mesh* mesh,
                                      engine::Material* material, glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    engine::GameObject* o = engine.CreateObject(mesh->name(), parent);
    o->transform().SetLocal(position, engine::Transform::FromEuler(euler), scale);
    o->AddComponent<engine::MeshRenderer>(mesh, material);
    return o;
}

// Sets up the render world and assets first, then light and camera, and then the track and runner.
// The motion component on the track gets handles to the segments, coins and runner, so those must
// be registered with it as they are made.
void RenderDemo::Build(engine::Engine& engine) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    const Kit kit = MakeKit(*world);

    engine::RenderSettings& s = world->settings();
    s.ambientSky = {0.62f, 0.68f, 0.78f};
    s.ambientGround = {0.42f, 0.40f, 0.36f};
    s.fog.enabled = true;
    s.fog.color = {0.81f, 0.91f, 0.97f, 1.0f};  // the sky's horizon, so the far track melts into it
    s.fog.start = 60.0f;
    // Fog is complete at 185, well before the camera's far clip at 215, so pieces are fully faded
    // before they are cut off.
    s.fog.end = 185.0f;
    s.curve.enabled = true;
    s.curve.bendY = -1.1f;
    s.curve.biasX = 8.0f;
    s.curve.biasY = 6.0f;

    engine::GameObject* sun = engine.CreateObject("Sun");
    sun->transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.95f, 0.86f};
    light->intensity = 0.85f;
    light->cullingMask = GameLayers::LitMask();

    engine::GameObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0.0f, 4.2f, -6.5f});
    cameraObject->transform().SetEulerAngles({16.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 62.0f;
    camera->farClip = 215.0f;

    engine::GameObject* track = engine.CreateObject("Track");
    auto* motion = track->AddComponent<RenderDemoMotion>();
    // The motion component must use the same length as the placement below, or the segments would
    // not line up as it handles them.
    motion->segmentLength = kSegmentLength;
    for (int i = 0; i < kSegments; ++i) {
        engine::GameObject* segment = engine.CreateObject("Segment" + std::to_string(i), track);
        // The first segment starts one length behind the origin, the second at the origin and the
        // rest ahead, so there is track behind the runner from the first frame.
        segment->transform().SetLocalPosition({0.0f, 0.0f, static_cast<float>(i - 1) * kSegmentLength});
        // A fresh list for each segment: DressSegment fills it, and the loop below adds its coins
        // to the motion component once. A list shared between segments would register earlier
        // coins again.
        std::vector<engine::GameObject*> coins;
        DressSegment(engine, kit, segment, i, coins);
        motion->segments.emplace_back(segment);
        for (engine::GameObject* c : coins) motion->coins.emplace_back(c);
    }
    engine::GameObject* runner = BuildFigure(engine, kit);
    // The figure gets the camera object as its rig. GetComponent's result is used without a test,
    // so BuildFigure must return an object that carries a RenderDemoFigure.
    runner->GetComponent<RenderDemoFigure>()->cameraRig.Reset(cameraObject);
    motion->runner.Reset(runner);
}
