// The demo's runner: boxes, capsules and spheres hung on joints, and a puff of dust at its heels.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/showcase/RenderDemo.h"
#include "game/showcase/RenderDemoFigure.h"
#include "game/showcase/RenderDemoKit.h"

// Builds the joint tree and hands each joint to the pose component, which turns them every frame.
// `cameraRig` is not set here.
engine::GameObject* RenderDemo::BuildFigure(engine::Engine& engine, const Kit& k) {
    engine::GameObject* root = engine.CreateObject("Runner");
    auto* pose = root->AddComponent<RenderDemoFigure>();
    // A joint is a bare pivot. Limb meshes hang below theirs, so turning it swings the limb from
    // its end and carries along everything parented to it.
    auto joint = [&](const char* name, engine::GameObject* parent, glm::vec3 at) {
        engine::GameObject* j = engine.CreateObject(name, parent);
        j->transform().SetLocalPosition(at);
        return j;
    };
    auto part = [&](engine::GameObject* parent, engine::Mesh* m, engine::Material* mat, glm::vec3 at, glm::vec3 size) {
        return Piece(engine, parent, m, mat, at, size);
    };

    // The height matches the base of the bob in `RenderDemoFigure::Update`, which overwrites y;
    // change both together.
    engine::GameObject* body = joint("Body", root, {0.0f, 1.0f, 0.0f});
    pose->body.Reset(body);
    part(body, k.box, k.trousers, {0, 0, 0}, {0.46f, 0.24f, 0.28f});
    part(body, k.box, k.shirt, {0, 0.4f, 0}, {0.54f, 0.6f, 0.32f});
    part(body, k.sphere, k.skin, {0, 0.95f, 0}, {0.42f, 0.44f, 0.42f});
    part(body, k.sphere, k.hair, {0, 1.04f, -0.04f}, {0.44f, 0.3f, 0.42f});
    part(body, k.box, k.shirt, {0, 0.16f, -0.2f}, {0.36f, 0.4f, 0.12f});  // a backpack in the shirt's colour

    // Negative x is left, as with the lanes, and positive z is forward: the shoes point that way
    // and the backpack sits behind.
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        engine::GameObject* shoulder = joint(left ? "LeftShoulder" : "RightShoulder", body, {side * 0.35f, 0.62f, 0});
        part(shoulder, k.capsule, k.shirt, {0, -0.18f, 0}, {0.15f, 0.2f, 0.15f});
        // Child of the shoulder, so its bend adds to the arm's swing.
        engine::GameObject* elbow = joint(left ? "LeftElbow" : "RightElbow", shoulder, {0, -0.38f, 0});
        part(elbow, k.capsule, k.skin, {0, -0.17f, 0}, {0.12f, 0.18f, 0.12f});

        engine::GameObject* hip = joint(left ? "LeftHip" : "RightHip", body, {side * 0.13f, -0.06f, 0});
        part(hip, k.capsule, k.trousers, {0, -0.22f, 0}, {0.19f, 0.22f, 0.19f});
        // With the legs straight the heights add up to the ground: 1.0 - 0.06 - 0.45 - 0.42 leaves
        // the shoe's centre at 0.07.
        engine::GameObject* knee = joint(left ? "LeftKnee" : "RightKnee", hip, {0, -0.45f, 0});
        part(knee, k.capsule, k.trousers, {0, -0.2f, 0}, {0.16f, 0.2f, 0.16f});
        // There is no ankle joint, so the shoe turns with the shin.
        part(knee, k.box, k.shoe, {0, -0.42f, 0.06f}, {0.17f, 0.1f, 0.3f});

        (left ? pose->leftShoulder : pose->rightShoulder).Reset(shoulder);
        (left ? pose->leftElbow : pose->rightElbow).Reset(elbow);
        (left ? pose->leftHip : pose->rightHip).Reset(hip);
        (left ? pose->leftKnee : pose->rightKnee).Reset(knee);
    }

    // Hung on the root rather than the body, so the dust follows lane changes and jumps but not
    // the bob or the lean.
    engine::GameObject* heels = joint("Dust", root, {0.0f, 0.08f, -0.25f});
    heels->transform().SetLocalEulerAngles({-60.0f, 0.0f, 0.0f});  // up and back
    auto* dust = heels->AddComponent<engine::ParticleSystem>();
    dust->SetMaterial(k.dust);
    dust->settings.looping = true;
    // With a lifetime of 0.7 s, about 21 puffs are alive at once.
    dust->settings.emissionRate = 30.0f;
    dust->settings.lifetime = 0.7f;
    dust->settings.startSpeed = 2.0f;
    dust->settings.startSize = 0.3f;
    // Each puff grows to four times its size while its alpha falls to zero, so it thins out
    // instead of popping away.
    dust->settings.endSize = 1.2f;
    dust->settings.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
    dust->settings.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    dust->settings.gravity = {0.0f, 0.5f, -6.0f};  // drifts back as the runner runs on
    dust->settings.shapeRadius = 0.15f;
    dust->Play();
    return root;
}
