// A follow camera's subject stays in view: solids around the eye or across the line to the subject are left out
// of the draw list, while the subject's own meshes, flat meshes and everything beside the line are drawn.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

struct RevealScene {
    rendertest::RenderEngine e;
    Mesh* box = e.world->assets().AddMesh("Box", MeshBuilder::Box());
    Mesh* plane = e.world->assets().AddMesh("Plane", MeshBuilder::Plane());
    Material* stone = e.world->assets().AddMaterial("Stone");
    Camera* camera = nullptr;
    GameObject* subject = nullptr;

    RevealScene() {
        camera = e->CreateObject("Camera")->AddComponent<Camera>();
        subject = Solid("Hero", {0, 0, 10}, {1, 2, 1});
        camera->revealFocus = true;
        camera->focusPoint = {0, 0, 10};
        camera->focusObject = subject;
    }
    GameObject* Solid(const char* name, glm::vec3 at, glm::vec3 size, GameObject* parent = nullptr) {
        GameObject* o = e->CreateObject(name, parent);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(size);
        o->AddComponent<MeshRenderer>(box, stone);
        return o;
    }
    size_t Drawn() {
        DrawList list;
        list.Build(*e.world, *camera, {540, 960});
        return list.visibleRenderers();
    }
};

}  // namespace

TEST(DrawListReveal, AWallAcrossTheLineToTheSubjectIsLeftOutUntilItHasPassed) {
    RevealScene s;
    GameObject* wall = s.Solid("Wall", {0, 0, 5}, {22, 12, 2});
    EXPECT_EQ(s.Drawn(), 1u) << "only the subject: the wall stands between it and the eye";
    // the subject's own parts are never left out, even where the line runs through them
    s.Solid("Backpack", {0, 0, 9.6f}, {0.8f, 0.8f, 0.3f}, s.subject);
    EXPECT_EQ(s.Drawn(), 2u);
    wall->transform().SetPosition({0, 0, 20});
    EXPECT_EQ(s.Drawn(), 3u) << "beyond the subject the wall is drawn again";
    s.camera->revealFocus = false;
    wall->transform().SetPosition({0, 0, 5});
    EXPECT_EQ(s.Drawn(), 3u) << "a camera without a subject draws what it sees";
}

TEST(DrawListReveal, ASolidAroundTheEyeIsLeftOutButAFlatMeshAndThingsBesideTheLineAreDrawn) {
    RevealScene s;
    s.camera->revealFocus = false;
    s.Solid("Enclosing", {0, 0, 0}, {4, 4, 4});
    s.Solid("Beside", {0, 2.5f, 6}, {1, 1, 1});
    GameObject* ground = s.e->CreateObject("Ground");
    ground->transform().SetPosition({0, -0.01f, 5});
    ground->transform().SetLocalScale({20, 1, 20});
    ground->AddComponent<MeshRenderer>(s.plane, s.stone);
    // the subject, the solid beside the line and the ground; not the box the eye stands in
    EXPECT_EQ(s.Drawn(), 3u);
}
