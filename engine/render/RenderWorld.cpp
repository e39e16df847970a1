// The render world system.
#include "engine/render/RenderWorld.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Sets up the shared render state: the asset store is built on the engine tree's registry, Find
// looks the system up by its type, and the main light is the front entry of the light list.
RenderWorld::RenderWorld(Engine& engine) : assets_(std::make_unique<Assets>(engine.tree().registry())) {}

RenderWorld::~RenderWorld() = default;

RenderWorld* RenderWorld::Find(Engine& engine) { return engine.GetSystem<RenderWorld>(); }

Light* RenderWorld::mainLight() { return lights_.First(); }

}  // namespace engine
