// The light joins the render world while enabled.
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Describes a light's editable fields, with a lower bound of zero on colour and intensity, and
// keeps the light in its engine's render world between enable and disable, doing nothing when no
// world is found.
const FieldTable<Light>& Light::Fields() {
    static const FieldTable<Light> table = FieldTable<Light>("Light")
        .Add("color", &Light::color, FieldRange::AtLeast(0))
        .Add("intensity", &Light::intensity, FieldRange::AtLeast(0))
        .Add("cullingMask", &Light::cullingMask);
    return table;
}

void Light::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->lights().Add(*this);
}

void Light::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->lights().Remove(*this);
}

}  // namespace engine
