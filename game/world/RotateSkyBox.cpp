// The sky's slow turn with the game clock.
#include "game/world/RotateSkyBox.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"

// The angle comes from total game time, not from a sum over frames, so frames skipped while
// reducedEffect is above 1 leave no lag afterwards.
void RotateSkyBox::Update() {
    if (Modules::reducedEffect > 1) return;
    rotation = static_cast<float>(engine().time().time) * speed;
    engine::RenderWorld* render = engine::RenderWorld::Find(engine());
    if (engine::Material* sky = render ? render->settings().sky.Get() : nullptr) sky->SetFloat("_Rotation", rotation);
}
