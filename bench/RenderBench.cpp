// The render demo's frame: the draw list alone, and whole frames drawn by the GL renderer on an
// offscreen context (software GL where there is no GPU) at the default portrait size.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "game/showcase/RenderDemo.h"

namespace {

struct DemoEngine {
    std::unique_ptr<engine::Engine> engine;
    engine::RenderWorld* world;
    explicit DemoEngine(glm::vec2 screen) {
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, screen));
        world = &engine->AddSystem<engine::RenderWorld>(*engine);
        engine->RegisterScene(RenderDemo::kSceneName, &RenderDemo::Build);
        engine->LoadScene(RenderDemo::kSceneName);
        engine->StepFrame();
    }
};

void BM_DemoDrawList(benchmark::State& state) {
    DemoEngine demo({540, 960});
    engine::Camera* camera = demo.world->cameras().First();
    engine::DrawList list;
    for (auto _ : state) {
        list.Build(*demo.world, *camera, {540, 960});
        benchmark::DoNotOptimize(list.instances().data());
    }
    state.counters["visible"] = static_cast<double>(list.visibleRenderers());
    state.counters["draws"] = static_cast<double>(list.opaque().size() + list.transparent().size());
}
BENCHMARK(BM_DemoDrawList)->Unit(benchmark::kMicrosecond);

void BM_DemoFrameOffscreenGl(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no offscreen video driver");
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError("no GL context");
    } else {
        // the renderer frees its GL objects on destruction, so it goes before the context
        DemoEngine demo({540, 960});
        auto& renderer = demo.engine->AddSystem<engine::Renderer>(*demo.world);
        std::string error;
        if (!renderer.Init(error)) state.SkipWithError(error.c_str());
        else
            for (auto _ : state) {
                demo.engine->StepFrame();
                glFinish();  // the frame counts once the driver has drawn it
            }
        state.counters["instances"] = renderer.lastCounts().instances;
        state.counters["triangles"] = renderer.lastCounts().triangles;
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_DemoFrameOffscreenGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
