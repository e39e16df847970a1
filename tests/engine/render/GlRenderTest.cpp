// The renderer on a real GL context (SDL's offscreen driver, no display needed), in both GLSL dialects:
// shaders build, and what reaches the pixels follows the camera, fog, curved world, layers and overlays.
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderSource.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// Window side in pixels: (32, 32) is the middle, and half the render scale gives a scene of 32 by
// 32.
constexpr int kSize = 64;

// A hidden offscreen window with a GL 3.3 core or a GL ES 3.0 context.
class GlContext {
public:
    explicit GlContext(bool es) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver's compiler keeps memory it never frees; not ours to report
#endif
        // SDL picks its video driver inside SDL_Init, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // The attributes must be set before the window is made, since SDL chooses the window's
        // pixel format by them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("test", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
    }
    // Takes things down in reverse order of making. It also runs when the constructor gave up
    // early, hence the null checks.
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
#if defined(__SANITIZE_ADDRESS__)
        // Pairs with the call at the top of the constructor, which runs even if SDL fails to
        // start. Whatever this thread allocates in between, the test's own memory included, is
        // left out of the leak report.
        __lsan_enable();
#endif
    }
    bool ok() const { return context_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// The parameter picks the context: false for desktop GL 3.3 core, true for GL ES 3.0.
class GlRender : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        gl = std::make_unique<GlContext>(GetParam());
        // Skipping here also skips the test body, so no test meets the pointers that are still
        // null.
        if (!gl->ok()) GTEST_SKIP() << "no GL context: " << SDL_GetError();
        e = std::make_unique<rendertest::RenderEngine>(glm::vec2(kSize, kSize));
        renderer = &(*e)->AddSystem<Renderer>(*e->world);
        std::string error;
        // Init needs a current context, which SDL_GL_CreateContext provided when the fixture made
        // its window.
        ASSERT_TRUE(renderer->Init(error)) << error;
        GameObject* c = (*e)->CreateObject("Camera");
        camera = c->AddComponent<Camera>();
        camera->clearMode = ClearMode::Color;
        // Blue stands for "nothing drawn here" in the checks below.
        camera->backgroundColor = {0, 0, 1, 1};
        box = e->world->assets().AddMesh("Box", MeshBuilder::Box());
        red = e->world->assets().AddMaterial("Red", ShaderKind::Unlit);
        red->SetColor({1, 0, 0, 1});
    }
    MeshRenderer* AddBox(glm::vec3 at, Material* m) {
        GameObject* o = (*e)->CreateObject("Box");
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(glm::vec3(2.0f));
        return o->AddComponent<MeshRenderer>(box, m);
    }
    // x, y in pixels from the bottom-left, as GL counts them
    glm::ivec3 Pixel(int x, int y) {
        // Each call draws a new frame, so it shows every change made since the last one and runs
        // each overlay once more. It does not advance the engine's time.
        renderer->OnRender(*e->engine);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixels(rgba, w, h));
        // The rows read back come top first, so y is flipped. In a 64 by 64 window, (2, 2) is row
        // 61 and starts at byte (61 * 64 + 2) * 4 = 15624.
        const size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Allows each channel to be off by 3, which covers rounding in blending and differences
    // between drivers.
    static void ExpectNear(glm::ivec3 got, glm::ivec3 want, const char* what) {
        const glm::ivec3 d = glm::abs(got - want);
        EXPECT_LE(std::max({d.x, d.y, d.z}), 3) << what << ": " << got.x << "," << got.y << "," << got.z;
    }

    // Members are destroyed in reverse order, so the engine and its renderer go while the context
    // still exists. Declared after the engine, the context would be gone before the renderer could
    // release its GL objects.
    std::unique_ptr<GlContext> gl;
    std::unique_ptr<rendertest::RenderEngine> e;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    Mesh* box = nullptr;
    Material* red = nullptr;
};

TEST_P(GlRender, EveryShaderBuildsInTheContextsDialect) {
    const GlslDialect d = GetParam() ? GlslDialect::Es300 : GlslDialect::Desktop330;
    struct Pair { std::string_view vs, fs; };
    for (Pair p : {Pair{ShaderSource::MeshVertex(), ShaderSource::MeshFragment(true)},
                   Pair{ShaderSource::MeshVertex(), ShaderSource::MeshFragment(false)},
                   Pair{ShaderSource::UpscaleVertex(), ShaderSource::UpscaleFragment()},
                   Pair{ShaderSource::SkyVertex(), ShaderSource::SkyFragment()},
                   Pair{ShaderSource::ParticleVertex(), ShaderSource::ParticleFragment()}}) {
        GlProgram program;
        std::string error;
        // EXPECT rather than ASSERT, so one failing pair does not hide the results of the others.
        EXPECT_TRUE(program.Build(p.vs, p.fs, d, error)) << error;
    }
}

// Each effect is switched off again before the next is tried, so only one can explain the colour
// found.
TEST_P(GlRender, BoxAheadShowsAndFogLayersAndBendTakeItAway) {
    AddBox({0, 0, 10}, red);
    ExpectNear(Pixel(32, 32), {255, 0, 0}, "the box in the middle");
    ExpectNear(Pixel(2, 2), {0, 0, 255}, "background at the corner");

    FogSettings& fog = e->world->fog();
    fog.enabled = true;
    fog.color = {0, 1, 0, 1};
    fog.start = 1;
    // The box stands at 10, twice as far as the fog's end, so nothing of its red remains.
    fog.end = 5;
    ExpectNear(Pixel(32, 32), {0, 255, 0}, "beyond the fog's end");
    fog.enabled = false;

    camera->cullingMask = ~Layers::Mask(Layers::kDefault);
    ExpectNear(Pixel(32, 32), {0, 0, 255}, "layer outside the camera's mask");
    camera->cullingMask = Layers::kAll;

    e->world->curve().bendY = 200.0f;  // 10 ahead: 20 units up
    ExpectNear(Pixel(32, 32), {0, 0, 255}, "bent out of view");
    // The world's bend stays at 200; only this camera stops applying it.
    camera->curvedWorld = false;
    ExpectNear(Pixel(32, 32), {255, 0, 0}, "a camera that ignores the bend");
}

TEST_P(GlRender, TransparentBlendsOverOpaqueAndOverlaysDrawLast) {
    Material* glass = e->world->assets().AddMaterial("Glass", ShaderKind::Unlit);
    glass->SetColor({1, 1, 1, 0.5f});
    glass->SetBlend(BlendMode::Alpha);
    AddBox({0, 0, 6}, glass);  // added first, nearer: drawn after the opaque box all the same
    AddBox({0, 0, 12}, red);
    // Red is 0.5 * 255 + 0.5 * 255 = 255, while green and blue are 0.5 * 255 + 0 = 127.5. Had the
    // glass been drawn before the red box, it would have blended with the blue background instead.
    ExpectNear(Pixel(32, 32), {255, 128, 128}, "half white over red");

    std::vector<int> order;
    // The number after the callback sets its turn. This one has 5 and runs second, although it is
    // added before the one with 1.
    const int id = renderer->AddOverlay([&](const OverlayContext& c) {
        order.push_back(2);
        EXPECT_EQ(c.screen, glm::ivec2(kSize, kSize));
        // The scissor box holds glClear to an 8 by 8 square. It is switched off again because GL
        // state outlives the callback and would clip later drawing.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 8, 8);
        glClearColor(1, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }, 5);
    renderer->AddOverlay([&](const OverlayContext&) { order.push_back(1); }, 1);
    ExpectNear(Pixel(2, 2), {255, 255, 0}, "the overlay over the scene, bottom-left");
    // Exactly one frame has been drawn since the overlays were added, so each appears once.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    renderer->RemoveOverlay(id);
    ExpectNear(Pixel(2, 2), {0, 0, 255}, "removed overlay");
}

TEST_P(GlRender, ARenderScaleDrawsTheSceneSmallerAndScalesItUpUnderAWindowSizedOverlay) {
    AddBox({0, 0, 10}, red);
    e->world->settings().renderScale = 0.5f;
    int overlayScreen = 0;
    renderer->AddOverlay([&](const OverlayContext& c) {
        overlayScreen = c.screen.x;
        // one window pixel: a scaled overlay could not draw so small a square
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glClearColor(1, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    ExpectNear(Pixel(32, 32), {255, 0, 0}, "the box in the middle, scaled up");
    ExpectNear(Pixel(10, 2), {0, 0, 255}, "background near the corner");
    // The scene shrinks to 32 by 32 while the overlay is still told the window's 64.
    EXPECT_EQ(renderer->sceneSize(), glm::ivec2(kSize / 2, kSize / 2));
    EXPECT_EQ(overlayScreen, kSize);
    ExpectNear(Pixel(0, 0), {255, 255, 0}, "the overlay's one pixel");
    // Drawn into the half-size scene, the overlay's pixel would be scaled up to a 2 by 2 square
    // and this neighbour would be yellow too.
    ExpectNear(Pixel(1, 0), {0, 0, 255}, "and not its neighbour");

    e->world->settings().renderScale = 1.0f;
    ExpectNear(Pixel(32, 32), {255, 0, 0}, "full size again");
    EXPECT_EQ(renderer->sceneSize(), glm::ivec2(kSize, kSize));
}

// Needs no GL context, as the size is plain arithmetic.
TEST(GlSceneTarget, TheSceneSizeFollowsTheScaleWithinItsBounds) {
    struct Case {
        glm::ivec2 window;
        float scale;
        glm::ivec2 scene;
    };
    // The scale is held between 0.25 and 1: 0.01 turns 1280 by 1024 into 320 by 256, and 3.0
    // leaves it whole. Halves round up, so 3 by 1 at 0.5 (1.5 by 0.5) becomes 2 by 1, and a scale
    // that is not a number means full size.
    for (const Case& c : {Case{{1280, 1024}, 1.0f, {1280, 1024}}, Case{{540, 960}, 0.6f, {324, 576}},
                          Case{{540, 960}, 0.5f, {270, 480}}, Case{{1280, 1024}, 0.01f, {320, 256}},
                          Case{{1280, 1024}, 3.0f, {1280, 1024}}, Case{{3, 1}, 0.5f, {2, 1}},
                          Case{{640, 480}, std::numeric_limits<float>::quiet_NaN(), {640, 480}}})
        EXPECT_EQ(GlSceneTarget::SceneSize(c.window, c.scale), c.scene) << c.window.x << "x" << c.window.y << " at " << c.scale;
}

TEST_P(GlRender, ParticlesShowAsCameraFacingQuads) {
    GameObject* o = (*e)->CreateObject("Sparks");
    o->transform().SetPosition({0, 0, 5});
    auto* ps = o->AddComponent<ParticleSystem>();
    Material* m = e->world->assets().AddMaterial("Spark", ShaderKind::Particle);
    m->SetColor({1, 1, 0, 1});
    m->SetBlend(BlendMode::Alpha);
    ps->SetMaterial(m);
    // Without speed or spread the particle stays at the object's own position, straight ahead of
    // the camera.
    ps->settings.startSpeed = 0;
    ps->settings.shapeRadius = 0;
    ps->settings.startSize = 2;
    ps->settings.burst = 1;
    // No time passes between this and the frame below, so the burst has to be out without waiting
    // for an update.
    ps->Play();
    ExpectNear(Pixel(32, 32), {255, 255, 0}, "a particle in the middle");
    // Passing true also removes the particles already alive, so the next frame is bare background.
    ps->Stop(true);
    ExpectNear(Pixel(32, 32), {0, 0, 255}, "cleared");
}

// Runs each GlRender test once per dialect. The names become part of the test names, so a failure
// tells which context it came from.
INSTANTIATE_TEST_SUITE_P(Dialects, GlRender, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Es300" : "Core330"; });

}  // namespace
