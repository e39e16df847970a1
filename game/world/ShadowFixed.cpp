// The fixed shadow: a ray down onto the allowed layer; the shadow sits just above the hit, tilted with the surface.
#include "game/world/ShadowFixed.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Modules.h"
#include "game/world/TerrainSchema.h"

const engine::FieldTable<ShadowFixed>& ShadowFixed::Fields() {
    using S = ShadowFixed;
    static const engine::FieldTable<S> table = engine::FieldTable<S>("ShadowFixed")
        .Add("pointRaycast", &S::pointRaycast)
        .Add("colliderAllow", &S::colliderAllow)
        .Add("fakeShadow", &S::fakeShadow);
    return table;
}

bool ShadowFixed::PagesShown() const {
    const engine::GameObject* menu = Modules::containMainGame.Get();
    const engine::GameObject* scores = Modules::containHighScore.Get();
    const bool shown = (menu && menu->activeInHierarchy()) || (scores && scores->activeInHierarchy());
    // the bonus road's own scene has no ground below the menu's objects, except in the temple
    return shown && !(Modules::statusGame == StatusGame::bonusEffect && !Modules::useTemple);
}

void ShadowFixed::Update() {
    // Returning here leaves an existing shadow as it was, shown or hidden; in this method only a
    // ray that misses hides it.
    if (!PagesShown()) return;
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    const int layer = engine::Layers::NameToLayer(colliderAllow);
    // A negative layer must stop here, since it cannot be used as the shift count of the mask
    // below.
    if (!physics || layer < 0) return;
    const engine::GameObject* from = pointRaycast ? pointRaycast.Get() : &gameObject();
    // The mask has a single bit set, so layer 8 gives 256 and objects on other layers do not stop
    // the ray. Ground more than 50 units below counts as a miss.
    const auto hit = physics->RayCast(from->transform().position(), {0.0f, -1.0f, 0.0f}, 50.0f, 1u << layer,
                                      engine::QueryTriggers::Ignore);
    if (!hit) {
        SetActiveShadow(false);
        return;
    }
    // Made on the first hit rather than at start, and made again if shadow_ has become empty, as
    // after RemoveShadow.
    if (!shadow_ && fakeShadow) shadow_ = engine().Instantiate(*fakeShadow);
    engine::GameObject* shadow = shadow_.Get();
    if (!shadow) return;
    shadow->SetActive(true);
    // The small lift keeps the shadow out of the ground's own plane, where the two surfaces would
    // flicker through each other.
    shadow->transform().SetPosition(hit->point + glm::vec3(0.0f, 0.2f, 0.0f));
    // This quaternion is the shortest turn from straight up to the surface normal; on level ground
    // it is no turn at all. It replaces whatever rotation the copy had.
    shadow->transform().SetRotation(glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(hit->normal)));
}

void ShadowFixed::SetActiveShadow(bool show) {
    if (engine::GameObject* shadow = shadow_.Get()) shadow->SetActive(show);
}

void ShadowFixed::RemoveShadow() {
    if (engine::GameObject* shadow = shadow_.Get()) engine().Destroy(shadow);
    // With the reference cleared, a later Update that hits ground instantiates a fresh copy.
    shadow_ = {};
}
