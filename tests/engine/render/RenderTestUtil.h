// A headless engine with a render world, for tests of render components without GL.
#pragma once

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace rendertest {

struct RenderEngine {
    std::unique_ptr<engine::Engine> engine;
    engine::RenderWorld* world;
    explicit RenderEngine(glm::vec2 screen = {540.0f, 960.0f}) {
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, screen));
        world = &engine->AddSystem<engine::RenderWorld>(*engine);
    }
    engine::Engine* operator->() { return engine.get(); }
};

}  // namespace rendertest
