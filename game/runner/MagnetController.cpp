// The coin pulls: the magnet draws coins to its model, the power sneakers and the hoverboard draw the coins the hero
// passes over in its lane; the strongest running pull wins.
#include "game/runner/MagnetController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Modules.h"
#include "game/runner/MoveToMagnet.h"
#include "game/world/ItemInformation.h"

bool MagnetController::Outranked() const {
    switch (typeMagnet) {
        case TypeMagnet::hoverboard: return Modules::useMagnet || Modules::usePower;
        case TypeMagnet::sneaker: return Modules::useMagnet;
        case TypeMagnet::magnet: break;
    }
    return false;
}

void MagnetController::FixedUpdate() {
    const float now = static_cast<float>(engine().time().time);
    if (oldTime >= 0.0f && now - oldTime < 0.1f) return;
    oldTime = now;
    if (Outranked()) return;
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    engine::GameObject* hero = Modules::mainCharacter.Get();
    if (!physics || !hero) return;
    const glm::vec3 heroAt = hero->transform().position();
    for (engine::Collider* collider : physics->OverlapSphere(transform().position(), radiusMagnet)) {
        engine::GameObject& coin = collider->gameObject();
        const ItemInformation* item = coin.GetComponent<ItemInformation>();
        if (!item || item->typeItem != TypeItems::coin || coin.GetComponent<MoveToMagnet>()) continue;
        // a coin row is a coin item too; only the coins themselves fly
        if (const engine::GameObject* look = coin.GetChild(0); look && !look->activeSelf()) continue;
        if (typeMagnet == TypeMagnet::magnet) {
            SetupCoins(coin, gameObject());
            continue;
        }
        const glm::vec3 at = coin.transform().position();
        // in the hero's lane, below it, and already passed: coins ahead are left for the hero to touch
        if (std::fabs(heroAt.x - at.x) <= 0.5f && heroAt.y > at.y && heroAt.z > at.z) SetupCoins(coin, *hero);
    }
}

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) {
    auto* pull = coinSet.AddComponent<MoveToMagnet>();
    pull->myMagnet = &objectFollow;
    pull->speedMove = speedMove;
    pull->radiusEnd = radiusEnd;
    pull->typeMagnet = typeMagnet;
}
