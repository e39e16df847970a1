// Render components headless: material copies per renderer, list membership, batching and culling, particles.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// Builds small scenes in a headless engine and checks what the render components hand on, without
// drawing anything. Renderers made by the fixture enter the world's list, and DrawList.Build reads
// that world, a camera and a pixel size and yields opaque and transparent batches. A batch names
// its instances by a first index and a count into one array the whole list shares. Each test gets
// a new fixture, so materials, curve settings and list counts start afresh. The fog, curve and
// particle tests check their numbers directly, without a draw list.
class RenderComponents : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and box and red
    // call into e.world.
    rendertest::RenderEngine e;
    Mesh* box = e.world->assets().AddMesh("Box", MeshBuilder::Box());
    Material* red = e.world->assets().AddMaterial("Red");

    // A null material means red, so renderers added without one share mesh and material and can
    // fall into one batch.
    MeshRenderer* AddRenderer(glm::vec3 at, Material* material = nullptr, int layer = Layers::kDefault) {
        GameObject* o = e->CreateObject("Thing");
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        return o->AddComponent<MeshRenderer>(box, material ? material : red);
    }
    // The camera keeps its default pose. The tests count on it standing at the origin and looking
    // along +z, where z = 10 is in view and z = -20 is behind.
    Camera* AddCamera() {
        GameObject* o = e->CreateObject("Camera");
        return o->AddComponent<Camera>();
    }
};

TEST_F(RenderComponents, PerRendererMaterialLeavesTheSharedOneAndOtherRenderersAlone) {
    MeshRenderer* a = AddRenderer({0, 0, 5});
    MeshRenderer* b = AddRenderer({1, 0, 5});
    // Colour and _Glow are set before the first material(0) call, so the copy has something to
    // carry over.
    red->SetColor(glm::vec4(1, 0, 0, 1));
    red->SetFloat("_Glow", 0.5f);

    // material(0) replaces the slot's material with a copy on the first call, while
    // sharedMaterial(0) only reads the slot. That is why b is checked through sharedMaterial:
    // material(0) would give b a copy too.
    Material* own = a->material(0);
    ASSERT_NE(own, red);
    EXPECT_EQ(a->material(0), own) << "the copy is made once";
    EXPECT_EQ(own->GetFloat("_Glow"), 0.5f);
    own->SetColor(glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(red->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->sharedMaterial(0), red);

    // a livery in slot 1: a copied material in a slot that did not exist yet
    Material* livery = e.world->assets().AddMaterialCopy(*red, "Livery");
    livery->SetColor("_Color", glm::vec4(0, 1, 0, 1));
    // AddRenderer filled slot 0 only, so setting slot 1 grows the count from 1 to 2.
    a->SetSharedMaterial(livery, 1);
    EXPECT_EQ(a->materialCount(), 2u);
    EXPECT_EQ(a->sharedMaterial(1)->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(red->color(), glm::vec4(1, 0, 0, 1));

    // a clone gets its own copy of the per-renderer material, not the original's
    GameObject* copy = e->Instantiate(a->gameObject());
    auto* ca = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(ca->sharedMaterial(0), nullptr);
    // The clone is read through sharedMaterial, because material(0) could make a copy itself and
    // hide a slot still shared with the original. The livery in slot 1 was set as shared, so the
    // clone keeps the same pointer.
    EXPECT_NE(ca->sharedMaterial(0), own);
    EXPECT_EQ(ca->sharedMaterial(0)->color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(ca->sharedMaterial(1), livery);

    // putting a shared material back drops the copy; a handle to it reads empty
    Handle<Material> ownHandle(own);
    // After this call own must not be dereferenced; only the handle can still tell that the copy
    // is gone.
    a->SetSharedMaterial(red, 0);
    EXPECT_FALSE(ownHandle.IsValid());
    EXPECT_EQ(a->sharedMaterial(0), red);
}

TEST_F(RenderComponents, RenderersJoinWhileEnabledAndLeaveWhenDisabledOrDestroyed) {
    MeshRenderer* a = AddRenderer({0, 0, 5});
    MeshRenderer* b = AddRenderer({0, 0, 6});
    EXPECT_EQ(e.world->renderers().size(), 2u);
    a->SetEnabled(false);
    EXPECT_EQ(e.world->renderers().size(), 1u);
    a->SetEnabled(true);
    a->SetEnabled(false);
    // The count runs 1, 2, 1, 2 through the toggles. Joining without leaving first would show up
    // here as a larger number.
    a->SetEnabled(true);
    EXPECT_EQ(e.world->renderers().size(), 2u) << "no double entry after toggling";
    b->gameObject().SetActive(false);
    EXPECT_EQ(e.world->renderers().size(), 1u);
    e->Destroy(&a->gameObject());
    // Destruction is checked only after a frame step. The other renderer's object is still
    // inactive, so the list must now be empty.
    e->StepFrame();
    EXPECT_EQ(e.world->renderers().size(), 0u);
}

TEST_F(RenderComponents, DrawListBatchesSharedMaterialsCullsByLayerAndViewAndSortsTransparentFarToNear) {
    Camera* cam = AddCamera();
    constexpr int kHidden = 3;
    cam->cullingMask = Layers::kAll & ~Layers::Mask(kHidden);
    // Five renderers with the same mesh and material at z = 10 to 14 make one batch of five.
    for (int i = 0; i < 5; ++i) AddRenderer({0, 0, 10.0f + static_cast<float>(i)});
    AddRenderer({0, 0, 12}, nullptr, kHidden);  // masked out
    AddRenderer({0, 0, -20});                            // behind the camera
    // Calling material(0) gives this renderer its own copy, and a different material splits the
    // batch even though the mesh is the same.
    AddRenderer({0, 0, 14})->material(0)->SetColor(glm::vec4(0, 1, 0, 1));  // its own batch
    Material* glass = e.world->assets().AddMaterial("Glass");
    glass->SetBlend(BlendMode::Alpha);
    AddRenderer({0, 0, 8}, glass);
    AddRenderer({0, 0, 30}, glass);
    Material* other = e.world->assets().AddMaterial("Other");
    other->SetBlend(BlendMode::Alpha);
    AddRenderer({0, 0, 20}, other);

    DrawList list;
    list.Build(*e.world, *cam, {540, 960});
    // Visible are 5 red, 1 green and 3 transparent, 9 in all. Only the one behind the camera
    // counts as culled; the one on the masked layer appears in neither number.
    EXPECT_EQ(list.visibleRenderers(), 9u);
    EXPECT_EQ(list.culledRenderers(), 1u);
    ASSERT_EQ(list.opaque().size(), 2u);
    // The test leaves the order of the two opaque batches open and finds the red one by its
    // material; 1 - shared is then the other index.
    size_t shared = list.opaque()[0].material == red ? 0 : 1;
    EXPECT_EQ(list.opaque()[shared].instanceCount, 5u);
    EXPECT_EQ(list.opaque()[1 - shared].instanceCount, 1u);
    // From far to near the order is glass at 30, other at 20, glass at 8. The two glass renderers
    // can't merge without breaking that order, so there are three batches for two materials.
    ASSERT_EQ(list.transparent().size(), 3u);
    EXPECT_EQ(list.transparent()[0].material, glass);
    EXPECT_EQ(list.transparent()[1].material, other);
    EXPECT_EQ(list.transparent()[2].material, glass);
    // glm matrices are stored by column, so model[3] is the translation and its z the depth: 30
    // for the first batch, 8 for the last.
    float z0 = list.instances()[list.transparent()[0].firstInstance].model[3].z;
    float z2 = list.instances()[list.transparent()[2].firstInstance].model[3].z;
    EXPECT_GT(z0, z2);
}

TEST_F(RenderComponents, OpaqueDrawsStartWithWhatReachesNearestSoItHidesWhatItCovers) {
    Camera* cam = AddCamera();
    // a long road piece whose centre lies far ahead but which starts under the camera, and a small box nearer
    // by its centre: the road is drawn first, and within a batch the nearer instance first
    Material* road = e.world->assets().AddMaterial("Road");
    MeshRenderer* longRoad = AddRenderer({0, -2, 40}, road);
    // With a box of side 1, a scale of 80 around z = 40 spans 0 to 80. Sorting by centre would put
    // the road after both boxes.
    longRoad->transform().SetLocalScale({8, 1, 80});
    AddRenderer({0, 0, 25});
    // Added after the one at 25, so plain insertion order would fail the check on the first
    // instance.
    AddRenderer({0, 0, 15});
    DrawList list;
    list.Build(*e.world, *cam, {540, 960});
    ASSERT_EQ(list.opaque().size(), 2u);
    EXPECT_EQ(list.opaque()[0].material, road);
    const DrawBatch& boxes = list.opaque()[1];
    ASSERT_EQ(boxes.instanceCount, 2u);
    EXPECT_FLOAT_EQ(list.instances()[boxes.firstInstance].model[3].z, 15.0f);
}

TEST_F(RenderComponents, LightReachesOnlyTheLayersOfItsMask) {
    GameObject* sun = e->CreateObject("Sun");
    constexpr int kUnlit = 4;
    sun->AddComponent<Light>()->cullingMask = Layers::kAll & ~Layers::Mask(kUnlit);
    Camera* cam = AddCamera();
    AddRenderer({0, 0, 10});
    Material* dim = e.world->assets().AddMaterial("Dim");
    // A second material keeps the two renderers in separate batches of one instance, so the loop
    // below can tell by material which should be lit.
    AddRenderer({0, 0, 11}, dim, kUnlit);
    DrawList list;
    list.Build(*e.world, *cam, {540, 960});
    ASSERT_EQ(list.opaque().size(), 2u);
    for (const DrawBatch& b : list.opaque())
        EXPECT_EQ(list.instances()[b.firstInstance].params.x, b.material == dim ? 0.0f : 1.0f);
}

TEST_F(RenderComponents, CurvedWorldBendMovesFarThingsIntoAndOutOfView) {
    Camera* cam = AddCamera();
    AddRenderer({0, 0, 150});
    e.world->curve().bendX = 0.0f;
    DrawList list;
    list.Build(*e.world, *cam, {540, 960});
    EXPECT_EQ(list.visibleRenderers(), 1u);
    // 150 ahead with bias 0 and bend 10: 225 units aside, far out of a 60 degree view
    e.world->curve().bendX = 10.0f;
    // The shift is bend times distance squared over 1000: 10 * 150 * 150 / 1000 = 225. A 60 degree
    // view reaches at most 150 * tan(30), about 87 units, to a side.
    list.Build(*e.world, *cam, {540, 960});
    EXPECT_EQ(list.visibleRenderers(), 0u);
    // The world's bend stays at 10; only this camera stops applying it, so culling must ask the
    // camera as well as the curve.
    cam->curvedWorld = false;
    list.Build(*e.world, *cam, {540, 960});
    EXPECT_EQ(list.visibleRenderers(), 1u);
}

TEST_F(RenderComponents, CameraViewportRectAndScreenPointsRoundTrip) {
    Camera* cam = AddCamera();
    cam->transform().SetPosition({1, 2, -3});
    cam->transform().SetEulerAngles({10, 20, 0});
    cam->viewport = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
    const glm::vec2 screen{540, 960};
    EXPECT_EQ(cam->PixelRect(screen), glm::ivec4(270, 0, 270, 960));
    EXPECT_FLOAT_EQ(cam->Aspect(screen), 270.0f / 960.0f);
    cam->viewport = {0.8f, 0.0f, 0.5f, 1.0f};  // sticks out: cut at the screen's edge
    // The left edge is 0.8 * 540 = 432. Half the screen would be 270 wide and end at 702, so 540 -
    // 432 = 108 remains.
    EXPECT_EQ(cam->PixelRect(screen), glm::ivec4(432, 0, 108, 960));
    cam->viewport = {0.5f, 0.0f, 0.5f, 1.0f};

    // straight ahead lands in the middle of the rect, in front of the camera
    const glm::vec3 ahead = cam->transform().position() + cam->transform().forward() * 10.0f;
    // The right half starts at 270 and is 270 wide, so its middle is 270 + 135 = 405. The z of the
    // result is the distance ahead of the camera.
    const glm::vec3 p = cam->WorldToScreenPoint(ahead, screen);
    EXPECT_NEAR(p.x, 405.0f, 0.01f);
    EXPECT_NEAR(p.y, 480.0f, 0.01f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    // right and up in the world are right and up on the screen
    const glm::vec3 q = cam->WorldToScreenPoint(ahead + cam->transform().right() + cam->transform().up(), screen);
    EXPECT_GT(q.x, p.x);
    EXPECT_GT(q.y, p.y);
    const Ray ray = cam->ScreenPointToRay({q.x, q.y}, screen);
    // Measured from the ray's own origin, so the check doesn't depend on where along the line the
    // ray starts. A dot product of 1 also needs ray.direction to be of unit length.
    const glm::vec3 toQ = glm::normalize(ahead + cam->transform().right() + cam->transform().up() - ray.origin);
    EXPECT_NEAR(glm::dot(ray.direction, toQ), 1.0f, 1e-4f);
}

TEST(RenderSettingsTest, FogAndCurveFollowTheirFormulas) {
    FogSettings fog;
    fog.enabled = true;
    fog.start = 10;
    fog.end = 30;
    struct Case { float distance, visibility; };
    // Visibility falls linearly from start to end and is clamped outside: at 20 it is (30 - 20) /
    // (30 - 10) = 0.5.
    for (Case c : {Case{0, 1}, Case{10, 1}, Case{20, 0.5f}, Case{30, 0}, Case{99, 0}})
        EXPECT_FLOAT_EQ(fog.Visibility(c.distance), c.visibility) << c.distance;
    fog.end = fog.start;  // no band: a hard edge, never a division by zero
    EXPECT_EQ(fog.Visibility(9.9f), 1.0f);
    EXPECT_EQ(fog.Visibility(10.1f), 0.0f);

    CurveSettings curve;
    curve.bendX = 1;
    curve.bendY = -2;
    curve.biasY = 50;
    // The second argument is the camera position, so the point is 100 ahead. In x the bias is 0: 1
    // * 100 * 100 / 1000 = 10. In y the bias of 50 comes off the distance first: -2 * 50 * 50 /
    // 1000 = -5.
    glm::vec3 off = curve.Offset({0, 0, 110}, {0, 0, 10});
    EXPECT_NEAR(off.x, 10.0f, 1e-4f);
    EXPECT_NEAR(off.y, -2.0f * 50 * 50 / 1000.0f, 1e-4f);
    EXPECT_EQ(curve.Offset({0, 0, 5}, {0, 0, 10}), glm::vec3(0.0f)) << "behind the camera stays put";
}

TEST_F(RenderComponents, ParticlesEmitPlayStopAndFinishOnTheirOwn) {
    GameObject* o = e->CreateObject("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->settings.burst = 10;
    ps->settings.emissionRate = 60;
    ps->settings.duration = 0.5f;
    ps->settings.lifetime = 0.25f;
    // Without spread each particle lives exactly 0.25 s, which makes the counts below predictable.
    ps->settings.lifetimeSpread = 0;
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    // Play emits the burst at once, before any time has been simulated.
    EXPECT_EQ(ps->particleCount(), 10u);
    ps->Simulate(0.1f);
    // 0.1 s at 60 per second adds 6 to the burst of 10, and none is old enough to die yet.
    EXPECT_EQ(ps->particleCount(), 16u);
    ps->Simulate(0.5f);  // emission ends at 0.5 s; what was emitted lives on a little
    EXPECT_FALSE(ps->IsEmitting());
    // The clock is now at 0.9 s. A particle emitted at the 0.5 s limit is dead by 0.75 s, so none
    // can be left.
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying()) << "a one-shot stops once its last particle died";

    ps->settings.maxParticles = 5;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 5u) << "never beyond the cap";
    // Passing true also removes the living particles, where the end of emission above lets them
    // live out their time.
    ps->Stop(true);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->particleCount(), 0u);
}

}  // namespace
