// The fly-cam's state machine: coming in, hovering, lane moves with trap drops, the catchable low pass, leaving
// and a carrier's way back to the hero.
#include "game/runner/FlyCamController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameLayers.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/HeroController.h"
#include "game/world/TrapController.h"

namespace {

bool AnyFlight() {
    return HeroController::FlightInUse();
}

// While this holds, StayHere ignores the limits on lane moves and low passes, so the fly-cam
// doesn't leave on its own.
bool GuideRuns() {
    return Modules::gameGuide == "YES";
}

}  // namespace

// Null also for a hero that is inactive in the hierarchy; Update then returns at once and the
// fly-cam stands still, rotors included.
HeroController* FlyCamController::Hero() const {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero && hero->activeInHierarchy() ? hero->GetComponent<HeroController>() : nullptr;
}

void FlyCamController::Trigger(const char* name) {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(name);
}

void FlyCamController::Play(const Modules::ClipRef& clip) {
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(clip, false);
}

// Resets what an earlier appearance left behind, so the same object can be sent in again. Without
// a hero, or once the run is over, it changes nothing.
void FlyCamController::StartFlyCam(int32_t timeMove, int32_t timeSlow) {
    HeroController* hero = Hero();
    if (!hero || Modules::statusGame == StatusGame::over) return;
    gameObject().SetParent(Modules::containFlyCam.Get(), true);
    timeMoveLane = timeMove;
    timeMoveSlow = timeSlow;
    countMoveLane = 0;
    countMoveSlow = 0;
    const float heroY = hero->transform().position().y;
    // Placed on the centre line first because RandomLane casts its ground ray from the current
    // height and depth; the chosen lane is applied just below.
    transform().SetPosition({0.0f, heroY + distaceHeight, distaceBack});
    laneNow = RandomLane();
    heightFly = distaceHeight;
    velocityPoint = glm::vec3(0.0f);
    Play(audioComeIn);
    transform().SetPosition({static_cast<float>(laneNow) * distaneLane, heroY + distaceHeight, distaceBack});
    stateFlyCam = StateFlyCam::comeIn;
    Modules::flyCamGoOut = false;
    Modules::flyCamNow = &gameObject();
    Trigger("TriIdle");
    if (Modules::useTemple) {
        distanceFlyBack = distaceBack;
        comeBack = false;
    } else {
        distanceFlyBack = distaceComeBack;
        comeBack = true;
    }
    mesStart = true;
}

// Takes the hero's x in world units but returns lane numbers: x = 5 is lane 1 and may give 1, 0 or
// 2. An outer lane offers only itself and its inner neighbour. An x between lanes, such as 3,
// gives only lane 0.
std::vector<int32_t> FlyCamController::LaneCandidates(int32_t heroX) {
    switch (heroX) {
        case 0: return {0, -1, 1};
        case 5: return {1, 0, 2};
        case 10: return {1, 2};
        case -5: return {-1, -2, 0};
        case -10: return {-1, -2};
        default: return {0};
    }
}

int32_t FlyCamController::RandomLane() {
    const HeroController* hero = Hero();
    const float x = hero ? hero->transform().position().x : 0.0f;
    const int32_t heroX = engine::RoundToInt(x);
    const std::vector<int32_t> candidates = LaneCandidates(heroX);
    const int32_t lane = candidates[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
    // a lane with no ground under it (the track narrows) falls back to the hero's own
    const glm::vec3 at = transform().position();
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    const glm::vec3 from{static_cast<float>(lane) * distaneLane, at.y, at.z};
    if (physics && physics->RayCast(from, {0, -1, 0}, engine::kUnlimitedDistance,
                                    engine::Layers::Mask(GameLayers::kTerrain) | engine::Layers::Mask(GameLayers::kBarrier),
                                    engine::QueryTriggers::Ignore))
        return lane;
    // Also reached when there is no physics world. The hero's x is rounded to the nearest lane: 10
    // / 5 gives 2, and 3 / 5 = 0.6 gives 1.
    return engine::RoundToInt(static_cast<float>(heroX) / distaneLane);
}

void FlyCamController::Update() {
    HeroController* hero = Hero();
    if (!hero) return;
    const float dt = engine().time().deltaTime;
    SpinRotors(dt);
    // a run that is over sends it away before anything else, even one the hero had timed a jump to catch
    if (Modules::statusGame == StatusGame::over && stateFlyCam != StateFlyCam::goOut) FlyAway();
    // Once caught, the current fly-cam stops steering itself; only its rotors keep turning.
    if (Modules::flyCamCatch && Modules::flyCamNow.Get() == &gameObject()) return;
    if (!mesStart) return;
    StepState(dt, hero->gameObject());
    // mesStart is tested again because StepState may just have ended the appearance. comeBack is
    // left out because that state steers the height itself.
    if (mesStart && stateFlyCam != StateFlyCam::comeBack) StepHeight(dt, hero->transform().position().y);
}

// Works on a copy of the position. Cases that break have it written at the end; cases that return
// early must write it themselves before handing over, or the last step is lost.
void FlyCamController::StepState(float dt, engine::GameObject& hero) {
    glm::vec3 p = transform().position();
    switch (stateFlyCam) {
        case StateFlyCam::comeIn:
            p.z += speedComeIn * dt;
            if (p.z >= distaceFront) {
                p.z = distaceFront;
                transform().SetPosition(p);
                Arrive();
                return;
            }
            break;
        case StateFlyCam::stayHere: StayHere(dt); return;
        case StateFlyCam::moveLane: {
            const float target = static_cast<float>(laneNow) * distaneLane;
            p.x += speedMove * static_cast<float>(directLane) * dt;
            // Tests by direction so that an overshoot is pulled back onto the lane. From lane 0 to
            // lane 1 the target is x = 5, reached in half a second at speed 10.
            if ((directLane > 0 && p.x >= target) || (directLane < 0 && p.x <= target) || directLane == 0) {
                p.x = target;
                transform().SetPosition(p);
                countMoveLane += 1;
                Arrive();
                return;
            }
            break;
        }
        // The low pass drifts back from 20 to -5, about five seconds at speed 5, showing the catch
        // hint on each frame. It then climbs again and re-enters through comeIn, which clears
        // flyCamGoOut.
        case StateFlyCam::moveSlow:
            p.z -= speedSlow * dt;
            if (auto* h = hero.GetComponent<HeroController>()) h->ShowRemindCatchFlyCam();
            if (p.z <= distaceMoveSlow) {
                p.z = distaceMoveSlow;
                countMoveSlow += 1;
                heightFly = distaceHeight;
                Play(audioComeIn);
                stateFlyCam = StateFlyCam::comeIn;
                Modules::flyCamGoOut = false;
                if (auto* h = hero.GetComponent<HeroController>()) h->HideRemindCatchFlyCam();
            }
            break;
        case StateFlyCam::goOut: {
            // The larger value is the nearer one: -20 against -6 stops at -6, while -5 against -6
            // stops at -5.
            const float end = std::max(distanceFlyBack, distanceLeaveView);
            p.z -= speedGoOut * dt;
            if (p.z <= end) {
                p.z = end;
                transform().SetPosition(p);
                // Judged when the leave ends, not when it starts, so a flight or bag picked up
                // meanwhile still cancels the return.
                const bool free = !Modules::useTemple && !AnyFlight() && !Modules::useTakeBag;
                if (comeBack && catchPlayer && free) {
                    Play(audioComeIn);
                    Modules::flyCamGoOut = false;
                    Modules::flyCamCatch = false;
                    stateFlyCam = StateFlyCam::comeBack;
                    // Cleared so that a carrier returns at most once per appearance.
                    comeBack = false;
                    distanceFlyBack = distaceBack;
                } else {
                    // this appearance is over
                    mesStart = false;
                    gameObject().SetActive(false);
                }
                return;
            }
            break;
        }
        case StateFlyCam::comeBack: {
            auto* h = hero.GetComponent<HeroController>();
            const engine::GameObject* bone = h ? h->boneFlyCam.Get() : nullptr;
            const glm::vec3 target = bone ? bone->transform().position() : hero.transform().position();
            const glm::vec3 to = target - p;
            const float step = speedComeBack * dt;
            const float left = glm::length(to);
            // Landing exactly on the target when the step would reach it prevents overshoot, and
            // also a division by zero when the distance is 0.
            p = left <= step ? target : p + to / left * step;
            transform().SetPosition(p);
            if (glm::length(target - p) <= 0.25f) {
                mesStart = false;
                if (Modules::statusGame != StatusGame::flyScene && h) h->UseFlyCam(gameObject());
            }
            return;
        }
    }
    transform().SetPosition(p);
}

// Runs after coming in, after a lane move and when the same lane is drawn again, so each of these
// gives a trap chance and a fresh random wait.
void FlyCamController::Arrive() {
    HandleDropTrap();
    timeStayNow = engine().random().Range(timeStay.x, timeStay.y);
    countTimeStay = 0.0f;
    stateFlyCam = StateFlyCam::stayHere;
}

void FlyCamController::StayHere(float dt) {
    countTimeStay += dt;
    if (countTimeStay < timeStayNow) return;
    const int total = timeMoveLane + timeMoveSlow;
    // The chance of a low pass is its share of the allowed moves: 3 of 7 + 3 gives 30, so draws
    // from 30 up choose a lane move. With both at 0 the share is 0 and the lane branch is taken.
    const int p = total > 0 ? engine::RoundToInt(static_cast<float>(timeMoveSlow) / static_cast<float>(total) * 100.0f)
                            : 0;
    const int r = engine().random().Range(0, 100);
    if (r >= p) {
        // A lane draw after the last allowed lane move ends the visit, even if low passes remain.
        if (countMoveLane >= timeMoveLane && !GuideRuns()) {
            Leave();
            return;
        }
        laneOld = laneNow;
        laneNow = RandomLane();
        if (laneNow > laneOld) {
            directLane = 1;
            Trigger("TriRight");
        } else if (laneNow < laneOld) {
            directLane = -1;
            Trigger("TriLeft");
        } else {
            directLane = 0;
        }
        // No travel is needed, so it starts a new wait at once, and countMoveLane does not go up.
        if (directLane == 0)
            Arrive();
        else
            stateFlyCam = StateFlyCam::moveLane;
        return;
    }
    if (countMoveSlow < timeMoveSlow || GuideRuns()) {
        Play(audioGoOut);
        heightFly = distaceHeightGoOut;
        stateFlyCam = StateFlyCam::moveSlow;
        Modules::flyCamGoOut = true;
        return;
    }
    Leave();
}

// Leaves comeBack as it is, so goOut can still turn a carrier round; FlyAway clears it.
void FlyCamController::Leave() {
    if (Modules::useTemple || AnyFlight()) distanceFlyBack = distaceBack;
    Play(audioGoOut);
    heightFly = distaceHeightGoOut;
    stateFlyCam = StateFlyCam::goOut;
    Modules::flyCamGoOut = true;
}

void FlyCamController::FlyAway() {
    comeBack = false;
    distanceFlyBack = distaceBack;
    // Set so that Update runs the leave even if the state machine had been stopped.
    mesStart = true;
    Play(audioGoOut);
    stateFlyCam = StateFlyCam::goOut;
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = false;
}

// velocityPoint.y carries the speed between frames, so a change of heightFly from 8 to 5 becomes a
// glide instead of a jump.
void FlyCamController::StepHeight(float dt, float heroY) {
    glm::vec3 p = transform().position();
    p.y = engine::SmoothDamp(p.y, heroY + heightFly, velocityPoint.y, 2.0f, dt);
    transform().SetPosition(p);
}

void FlyCamController::HandleDropTrap() {
    if (Modules::useTakeBag) return;
    // With 50, draws 0 to 49 drop a trap and the rest do nothing.
    if (engine().random().Range(0, 100) >= percentDropTrap) return;
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    const glm::vec3 at = transform().position();
    bool water = false;
    // The ray skips the hero's layer so that a hero below isn't taken for the ground. With no hit,
    // the land traps are used.
    if (physics)
        if (const auto hit = physics->RayCast(at, {0, -1, 0}, engine::kUnlimitedDistance,
                                              ~engine::Layers::Mask(GameLayers::kHero), engine::QueryTriggers::Ignore))
            water = hit->gameObject && hit->gameObject->tag() == "WaterSurface";
    const auto& traps = water ? Modules::listSeaTrap : Modules::listTrap;
    engine::GameObject* container = (water ? Modules::containSeaTraps : Modules::containTraps).Get();
    // The lists serve as pools: the first inactive trap is reused. If all are active, nothing
    // drops and neither the sound nor the animation plays.
    for (const auto& ref : traps) {
        engine::GameObject* trap = ref.Get();
        if (!trap || trap->activeSelf()) continue;
        trap->SetActive(true);
        if (auto* drop = trap->GetComponent<TrapController>()) drop->SetTrapDrop(at, container);
        Play(audioDropTrap);
        Trigger("TriDrop");
        return;
    }
}

void FlyCamController::SpinRotors(float dt) {
    for (const auto& rotor : rotors)
        if (engine::GameObject* r = rotor.Get()) {
            glm::vec3 e = r->transform().localEulerAngles();
            // Wrapped to one turn so the angle doesn't grow without limit; at 1440 degrees per
            // second a 1/60 s frame adds 24.
            e.y = std::fmod(e.y + rotorSpeed * dt, 360.0f);
            r->transform().SetLocalEulerAngles(e);
        }
}

void FlyCamController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(myAnimator);
    for (auto& rotor : rotors) map.Remap(rotor);
}
