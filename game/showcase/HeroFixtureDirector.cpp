// The test track's window direction: the scripted moves, the lane dashes and the following camera.
#include "game/showcase/HeroFixtureDirector.h"

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/showcase/HeroFixture.h"

void HeroFixtureDirector::Update() {
    const engine::Input& input = engine().input();
    if (!input.pointerEvents().empty())
        playerTookOver_ = true;
    for (engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down, engine::Key::A,
                            engine::Key::D, engine::Key::W, engine::Key::S})
        if (input.GetKeyDown(key)) playerTookOver_ = true;
    if (!playerTookOver_) Autopilot();

    // the track stands still; the dashes stream past at run speed and wrap round
    const float dz = runSpeed * engine().time().deltaTime;
    for (const auto& handle : dashes) {
        engine::GameObject* dash = handle.Get();
        if (!dash) continue;
        glm::vec3 p = dash->transform().localPosition();
        p.z -= dz;
        if (p.z < -20.0f) p.z += wrapLength;
        dash->transform().SetLocalPosition(p);
    }
}

void HeroFixtureDirector::Autopilot() {
    if (!fixture || engine().time().time < nextMoveAt_) return;
    HeroController& hero = *fixture->controller;
    // left, jump, right, right, roll, left, jump: every move once in a loop of about six seconds
    static constexpr int kMoves[] = {0, 2, 1, 1, 3, 0, 2};
    switch (kMoves[nextMove_]) {
        case 0: hero.MoveLeft(true); break;
        case 1: hero.MoveRight(true); break;
        case 2: hero.MoveUp(true); break;
        default: hero.MoveDown(true); break;
    }
    nextMove_ = (nextMove_ + 1) % static_cast<int>(std::size(kMoves));
    nextMoveAt_ = engine().time().time + 0.85;
}

void HeroFixtureDirector::LateUpdate() {
    engine::GameObject* cam = camera.Get();
    if (!fixture || !cam) return;
    const glm::vec3 hero = fixture->hero->transform().position();
    glm::vec3 p = cam->transform().position();
    const float follow = engine::Clamp01(6.0f * engine().time().deltaTime);
    p.x = engine::Lerp(p.x, hero.x * 0.85f, follow);
    p.y = engine::Lerp(p.y, 7.0f + hero.y * 0.45f, follow);
    p.z = -13.0f;
    cam->transform().SetPosition(p);
}
