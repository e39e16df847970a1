// The exit from the bonus road and the temple: the screen is covered first, and only then is the hero put back
// above the middle lane of the normal track with the camera, chaser, music and scene reset.
#include "game/runner/BonusSceneExit.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/RunHud.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/HeroController.h"
#include "game/runner/RunCamera.h"
#include "game/runner/RunChaser.h"
#include "game/world/TerrainController.h"

namespace {

// Covers the screen with an animated effect and changes between bonus scene and normal track
// beneath it. An exit runs from SetDown, after an optional delay, to Over, which opens the effect;
// a poll then waits for the covered state before ReturnToTrack resets the run. SetDown puts
// Modules::statusGame at bonusEffect and ReturnToTrack puts it back to play, which is what turns
// away a second exit in between. The bonus road and the temple share these steps, told apart by
// one flag.
constexpr const char* kCoveredState = "BGEffectBonusRoadShow";

engine::Animator* EffectAnimator() {
    engine::GameObject* panel = Modules::panelBGEffectBonus.Get();
    return panel ? panel->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

BonusSceneExit* BonusSceneExit::Provide(engine::Engine& engine, engine::GameObject& holder, HeroController& hero,
                                        TerrainController* stream) {
    auto* exit = holder.AddComponent<BonusSceneExit>();
    exit->hero = &hero;
    // May be null: each use of stream tests it and leaves out the terrain step.
    exit->stream = stream;
    engine.roles().Provide<BonusLeap>(*exit, exit);
    return exit;
}

void BonusSceneExit::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    map.Remap(stream);
}

void BonusSceneExit::FireEffect(const char* trigger) {
    engine::Animator* animator = EffectAnimator();
    if (!animator) return;
    // a trigger waits until a transition takes it: a close left over from a hidden effect must not undo an open
    animator->ResetTrigger(std::string_view(trigger) == "TriOpen" ? "TriClose" : "TriOpen");
    animator->SetTrigger(trigger);
}

void BonusSceneExit::ShowBonusEffect() {
    if (engine::GameObject* panel = Modules::panelBGEffectBonus.Get()) panel->SetActive(true);
    FireEffect("TriOpen");
}

bool BonusSceneExit::BonusEffectShown() const {
    const engine::Animator* animator = EffectAnimator();
    return animator && animator->IsInState(kCoveredState);
}

void BonusSceneExit::StartBonusScene() {
    auto& roles = engine().roles();
    if (auto* chaser = roles.Require<RunChaser>()) chaser->HideMesh();
    if (TerrainController* world = stream.Get()) world->SetBonusScene();
    if (auto* sounds = roles.Require<SoundPlayer>()) sounds->PlayMusic(Modules::audioRoadBonus);
    // Comes last so that the effect starts to close only after terrain and music have been
    // switched.
    FireEffect("TriClose");
}

void BonusSceneExit::DownBonusRoad(int typeAni, float timeDelay, bool stopCam) {
    SetDown(false, typeAni, timeDelay, stopCam);
}

void BonusSceneExit::DownTemple(int typeAni, float timeDelay, bool stopCam) {
    SetDown(true, typeAni, timeDelay, stopCam);
}

void BonusSceneExit::SetDown(bool temple, int typeAni, float timeDelay, bool stopCam) {
    // one exit at a time: a crash right after falling off the end changes nothing
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    HeroController* h = hero.Get();
    if (!h) return;
    // Set only after the hero check, because an early return with this status set would block
    // later exits while none is under way. It is set before the steps below so that an exit
    // requested during them is turned away.
    Modules::statusGame = StatusGame::bonusEffect;
    if (stopCam)
        if (auto* camera = engine().roles().Require<RunCamera>()) camera->StopAllowFollow();
    // The temple exit has the hero hide the fly-cam; the road exit raises a flag that
    // ReturnToTrack clears as its last step.
    if (temple)
        h->HideFlyCam();
    else
        h->overBonusRoad = true;
    // An empty clip list passes an empty name, because front() on an empty vector is undefined
    // behaviour.
    if (typeAni == 0)
        h->SetAniFalling();
    else if (typeAni == 1)
        h->CallAniNew(h->aniDieBack.empty() ? std::string() : h->aniDieBack.front(), TypeAniRun::dieBack, false, 1.0f);
    else
        h->CallAniNew(h->aniIdleMenu.empty() ? std::string() : h->aniIdleMenu.front(), TypeAniRun::idleMenu, true,
                      1.0f, 0.0f, 1.0f);
    if (engine::GameObject* panel = Modules::panelBGEffectBonus.Get()) panel->SetActive(true);
    // A delay of zero or less covers the screen within this call; 0.5 lets the animation run for
    // half a second first.
    if (timeDelay <= 0.0f) {
        Over(temple);
        return;
    }
    Invoke(temple ? "OverTempleRun" : "OverBonusRoad", timeDelay, [this, temple] { Over(temple); });
}

void BonusSceneExit::OverBonusRoad() {
    Over(false);
}

void BonusSceneExit::OverTempleRun() {
    Over(true);
}

// Starts covering the screen and polls for the result instead of resetting at once, so the move
// back to the track is not seen.
void BonusSceneExit::Over(bool temple) {
    FireEffect("TriOpen");
    Invoke(temple ? "CheckEffectTempleDone" : "CheckEffectBonusDone", kPollSeconds,
           [this, temple] { CheckEffectDone(temple); });
}

void BonusSceneExit::CheckEffectBonusDone() {
    CheckEffectDone(false);
}

void BonusSceneExit::CheckEffectTempleDone() {
    CheckEffectDone(true);
}

// Schedules itself again until the effect covers the screen. If that happens 0.25 seconds after
// Over, the check at about 0.3 seconds picks it up.
void BonusSceneExit::CheckEffectDone(bool temple) {
    if (!BonusEffectShown()) {
        Invoke(temple ? "CheckEffectTempleDone" : "CheckEffectBonusDone", kPollSeconds,
               [this, temple] { CheckEffectDone(temple); });
        return;
    }
    ReturnToTrack(temple);
}

void BonusSceneExit::ReturnToTrack(bool temple) {
    HeroController* h = hero.Get();
    if (!h) return;
    auto& roles = engine().roles();
    h->RemoveSpeedSlow();
    (temple ? Modules::useTemple : Modules::useBonus) = false;
    if (auto* hud = roles.Require<RunHud>()) hud->SetAllowHoverbike(true);

    // Old and new lane are both set to the middle one, matching the x of 0 below, so no lane
    // change is left half done.
    h->numberLaneOld = h->numberLaneNew = 0;
    const glm::vec3 above(0.0f, h->jumpCableHeight, 0.0f);
    h->transform().SetPosition(above);
    // Follows the jump in position; otherwise it would still hold a point in the scene just left.
    h->oldPointBefore = above;
    // the stream's object carries the main camera
    if (TerrainController* world = stream.Get(); world && temple) {
        engine::Transform& camera = world->gameObject().transform();
        const glm::vec3 p = camera.position();
        // Only x is centred; the camera keeps its height and depth.
        camera.SetPosition({0.0f, p.y, p.z});
    }
    // Drops started moves. Sideways and backward moves count as finished, but the jump does not
    // and checkFalling is on, because the hero starts in the air at jumpCableHeight and has yet to
    // land.
    h->mesStartMove = h->mesStartJump = h->mesStartBack = false;
    h->doneMoveLeftRight = h->doneBackHero = true;
    h->doneJumpHero = false;
    h->checkFalling = true;
    h->SetAniFalling();
    h->SetRigibodyNormal();
    h->AddForceHero(5.0f);

    // StartBonusScene hid the chaser; it is shown again only at a distance of 1 or less, and
    // ScheduleFarEnemy is called in that case alone.
    if (Modules::GetDistanceEnemy() <= 1) {
        if (auto* chaser = roles.Require<RunChaser>()) chaser->ShowMesh();
        h->ScheduleFarEnemy();
    }
    if (auto* camera = roles.Require<RunCamera>()) camera->StartAllowFollow();
    if (TerrainController* world = stream.Get()) world->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    if (auto* sounds = roles.Require<SoundPlayer>()) sounds->PlayMusic(Modules::audioBackgrond);
    // Follows the resets so that the screen opens on a finished track; the status then returns to
    // play, which allows the next exit.
    FireEffect("TriClose");
    Modules::statusGame = StatusGame::play;
    // speedGame is restored from speedTempleRunBefore after the temple only; the road exit leaves
    // the speed as it stands here.
    if (temple)
        Modules::speedGame = Modules::speedTempleRunBefore;
    else
        h->overBonusRoad = false;
}
