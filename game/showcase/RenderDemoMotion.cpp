// The demo's motion, on game time so screenshots of a given frame are repeatable.
#include "game/showcase/RenderDemoMotion.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

void RenderDemoMotion::Update() {
    const float dt = engine().time().deltaTime;
    const float span = segmentLength * static_cast<float>(segments.size());
    for (auto& h : segments) {
        engine::GameObject* s = h.Get();
        if (!s) continue;
        glm::vec3 p = s->transform().localPosition();
        p.z -= speed * dt;
        // a segment wholly behind the camera goes to the far end
        if (p.z < -2.0f * segmentLength) {
            p.z += span;
            for (size_t i = 0; i < s->childCount(); ++i)
                if (s->GetChild(i)->CompareTag("Coin")) s->GetChild(i)->SetActive(true);
        }
        s->transform().SetLocalPosition(p);
    }
    const engine::GameObject* hero = runner.Get();
    for (auto& h : coins)
        if (engine::GameObject* c = h.Get()) {
            if (!c->activeSelf()) continue;
            const glm::vec3 at = c->transform().position();
            if (hero && at.z < 0.4f && std::fabs(at.x - hero->transform().position().x) < 1.2f) {
                c->SetActive(false);
                continue;
            }
            glm::vec3 e = c->transform().localEulerAngles();
            c->transform().SetLocalEulerAngles({e.x, e.y + 180.0f * dt, e.z});
        }

    engine::RenderWorld* world = engine::RenderWorld::Find(engine());
    if (!world) return;
    swayTime_ += dt;
    // the road swings slowly left and right, and always falls away ahead
    world->curve().bendX = 1.6f * std::sin(swayTime_ * 0.35f);
    if (engine::Material* sky = world->settings().sky.Get()) sky->SetFloat("_Rotation", sky->GetFloat("_Rotation") + 2.0f * dt);
}
