// The bot's look ahead and its choice of move, pressed as keys through the same input path as a player's, so that a
// recorded bot run replays without the bot.
#include "game/bot/AutoPlayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameLayers.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"

namespace {

// Rays start this far behind the hero, so a barrier already level with it is still seen.
constexpr float kBehind = 1.5f;
// Foot and head heights: a low barrier stops the first only, a high bar the second only.
constexpr float kLowRay = 0.5f;
constexpr float kHighRay = 2.5f;
// Two hits closer than this along the track are one obstacle filling the lane.
constexpr float kSameObstacle = 3.0f;

}  // namespace

AutoPlayer::LaneView AutoPlayer::LookDown(float laneX, float feetY) const {
    LaneView view;
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    if (!physics) return view;
    const unsigned mask = engine::Layers::Mask(GameLayers::kBarrier);
    for (auto [height, out] : {std::pair{kLowRay, &view.low}, std::pair{kHighRay, &view.high}}) {
        const glm::vec3 origin(laneX, feetY + height, -kBehind);
        if (auto hit = physics->RayCast(origin, {0.0f, 0.0f, 1.0f}, 200.0f, mask, engine::QueryTriggers::Ignore))
            *out = hit->distance - kBehind;
    }
    return view;
}

float AutoPlayer::RunSpeed() const {
    const TerrainController* s = stream.Get();
    const float perUnit = s ? s->numEditSpeed : 20.0f;
    return std::max(1.0f, perUnit * Modules::speedGameNow * Modules::speedAddMoreUse);
}

int AutoPlayer::PickSide(HeroController& h, float feetY, float room) const {
    const int lanes = h.GetTotalLaneNow();
    int best = 0;
    float bestRoom = room;
    for (int side : {-1, 1}) {
        const int lane = h.numberLaneNew + side;
        // a lane beyond the outer one in this direction is only the side wall
        if (!HeroController::LaneBoundAllows(lanes, lane, side < 0)) continue;
        const float r = LookDown(static_cast<float>(lane) * h.moveLeftRight, feetY).Nearest();
        // a barrier right beside the hero would be run into sideways
        if (r > -kBehind + 0.5f && r > bestRoom) {
            best = side;
            bestRoom = r;
        }
    }
    return best;
}

void AutoPlayer::Update() {
    HeroController* h = hero.Get();
    if (!h || Modules::statusGame != StatusGame::play || engine().time().time < nextMoveAt_) return;
    const float feetY = h->transform().position().y;
    const float speed = RunSpeed();
    const float look = speed * lookSeconds;
    const LaneView view = LookDown(static_cast<float>(h->numberLaneNew) * h->moveLeftRight, feetY);
    if (view.Nearest() > look || view.Nearest() < -0.5f) return;

    // a jump or roll starts when the obstacle is this near: late enough to be at full height or flat on arrival
    const float actAt = speed * 0.3f + 1.5f;
    const bool lowOnly = view.low < look && view.high > view.low + kSameObstacle;
    const bool highOnly = view.high < look && view.low > view.high + kSameObstacle;
    bool moved = false;
    if (lowOnly || highOnly) {
        if (view.Nearest() <= actAt) {
            if (lowOnly && h->doneJumpHero && !h->mesStartJump) {
                Press(engine::Key::Up);
                moved = true;
            }
            if (highOnly && !h->isDown) {
                Press(engine::Key::Down);
                moved = true;
            }
        }
    } else if (h->doneMoveLeftRight) {
        const int side = PickSide(*h, feetY, view.Nearest());
        if (side < 0) Press(engine::Key::Left);
        if (side > 0) Press(engine::Key::Right);
        // boxed in: a jump at the last moment is the best left (a low train end, a ramp)
        if (side == 0 && view.Nearest() <= actAt && h->doneJumpHero) Press(engine::Key::Up);
        moved = side != 0 || view.Nearest() <= actAt;
    }
    if (moved) nextMoveAt_ = engine().time().time + moveGap;
}

void AutoPlayer::Press(engine::Key key) {
    // down and up in the same frame: the key counts as pressed once and is not left held
    engine().QueueInput(engine::InputEvent::KeyDown(key));
    engine().QueueInput(engine::InputEvent::KeyUp(key));
}

void AutoPlayer::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    map.Remap(stream);
}
