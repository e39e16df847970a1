// The light joins the render world while enabled.
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->lights().Add(*this);
}

void Light::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->lights().Remove(*this);
}

}  // namespace engine
