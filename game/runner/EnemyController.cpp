// The chaser's restart, its delayed copy of the hero, its near and far places with their voice lines, its clips.
#include "game/runner/EnemyController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/HeroController.h"

// Makes the chaser repeat the hero's lane, height and moves a fixed number of updates later, while
// its z moves separately between a near and a far place. ReStart comes first: it finds the hero
// and measures the offset to it, and until then Update does nothing. Update records the hero and
// replays the oldest step, then reacts to the run's end and to a changed distance, and finally
// writes the position. The copied x and y wait in pointNewEnemy, while z lives only in the
// transform.
void EnemyController::Awake() {
    if (!aniEnemy) aniEnemy = gameObject().GetComponentInChildren<engine::Animation>(true);
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    // Steps left from the last run would otherwise be replayed at the start of this one.
    stepHero.clear();
    aniHero.clear();
    mesRunAniNow = mesRunAniOld = StatusHero::run;
    mesMoveNearFar = false;
    // placed where the distance says, so there is no move to make
    oldDistanceEnemy = Modules::GetDistanceEnemy();
    SetNearFarPoint(true);
    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    myHero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    // Measured after SetNearFarPoint has placed the chaser. With the hero at x 0 and the chaser at
    // x 1 the offset is -1, so a hero at x 3 later puts the chaser at 3 - (-1) = 4, still 1 to the
    // side.
    if (heroObject) detalPoint = heroObject->transform().position() - transform().position();
    if (!firstStart) PlayClip(aniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const engine::GameObject* heroObject = Modules::mainCharacter.Get();
    const float heroY = heroObject ? heroObject->transform().position().y : transform().position().y;
    const int distance = Modules::GetDistanceEnemy();
    const glm::vec3 at(newPointX ? pointX : transform().position().x, heroY, distance <= 1 ? pointZNear : pointZFar);
    transform().SetPosition(at);
    // Update writes x and y from this point each frame, so without it the chaser would jump back
    // to its old place.
    pointNewEnemy = at;
    if (distance < 2)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    // Only showing is refused during the bonus and the temple; hiding works at any time.
    if (Modules::useBonus || Modules::useTemple) return;
    SetModelsActive(true);
}

void EnemyController::HideMesh() {
    SetModelsActive(false);
}

void EnemyController::SetModelsActive(bool active) {
    engine::GameObject& self = gameObject();
    // The children are switched and not the object itself, so the controller goes on recording the
    // hero while the chaser is out of sight.
    for (size_t i = 0; i < self.childCount(); ++i) self.GetChild(i)->SetActive(active);
}

float EnemyController::CallAniMenu(const std::string& aniClip, float speedAni) {
    engine::Animation* player = aniEnemy.Get();
    const engine::AnimationState* state = player ? player->FindState(aniClip) : nullptr;
    if (!state || speedAni <= 0.0f) return 0.0f;
    player->PlayFromStart(aniClip, state->wrapMode, speedAni);
    // The play time in seconds at this speed: a 3 s clip at speed 1.5 gives 2. An unknown clip or
    // a speed of 0 or less gives 0 and starts nothing.
    return state->length / speedAni;
}

void EnemyController::Update() {
    const HeroController* hero = myHero.Get();
    if (!hero) return;
    const StatusGame status = Modules::statusGame;
    const bool idle = status == StatusGame::menu || status == StatusGame::start || status == StatusGame::pause;
    // Nothing is recorded while time stands still. Otherwise the queue would move on during a
    // pause and the chaser would catch up with the standing hero.
    if (engine().time().timeScale > 0.0f && !idle) FollowHero(*hero);
    if ((status == StatusGame::over || status == StatusGame::stop) && !overGame) PlayEndClip(*hero);
    CheckDistance();
    if (mesMoveNearFar) MoveNearFar();
    // MoveNearFar may just have changed z in the transform, so z is read back from there and only
    // x and y come from the copy.
    transform().SetPosition({pointNewEnemy.x, pointNewEnemy.y, transform().position().z});
    if (status == StatusGame::play) PlayCopiedState();
}

void EnemyController::FollowHero(const HeroController& hero) {
    stepHero.push_back(hero.transform().position());
    aniHero.push_back(hero.statusHero);
    // With a delay of 5 the first four updates only record; the fifth replays the first step, so
    // the chaser stays four updates behind. The lag counts updates, not seconds. The minimum of 1
    // covers a delay of 0 or less, which then copies the current step. Both queues are filled and
    // emptied together, so a position stays paired with its state.
    if (stepHero.size() < static_cast<size_t>(std::max(timeDelayFollow, 1))) return;
    const glm::vec3 step = stepHero.front();
    stepHero.pop_front();
    // once the run is over the chaser lines up with the lane the hero was knocked back to
    const float x = Modules::statusGame == StatusGame::over ? hero.oldPointBefore.x : step.x;
    pointNewEnemy.x = x - detalPoint.x;
    pointNewEnemy.y = step.y - detalPoint.y;
    mesRunAniNow = aniHero.front();
    aniHero.pop_front();
}

void EnemyController::PlayEndClip(const HeroController& hero) {
    if (hero.statusHero == StatusHero::fallC)
        PlayClip(aniAttack, false, 1.0f, 0.0f, -1.0f);
    else if (hero.statusHero == StatusHero::fallB || hero.statusHero == StatusHero::fallA)
        PlayClip(aniStan, false, 1.0f, 0.0f, -1.0f);
    // Set even when no clip matched, so the end is handled once per run; ReStart clears it.
    overGame = true;
}

void EnemyController::CheckDistance() {
    const int distance = Modules::GetDistanceEnemy();
    // A distance of 0 isn't remembered, so going from 1 to 0 and back to 1 causes no move and no
    // voice line.
    if (distance == oldDistanceEnemy || distance == 0) return;
    oldDistanceEnemy = distance;
    mesMoveNearFar = true;
    const bool voice = playAudio && !Modules::useBonus && !Modules::useTemple;
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (distance == 2) {
        if (voice) PlayVoice(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        // The sign of the way along z, -1 for falling back and 1 for coming closer; MoveNearFar
        // uses it to tell when the place is reached. The models stay visible on the way back and
        // are hidden only on arrival, while coming closer shows them at once.
        sightCheckMove = -1;
    } else if (distance == 1) {
        if (voice) PlayVoice(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
}

void EnemyController::MoveNearFar() {
    glm::vec3 at = transform().position();
    at.z = engine::MoveTowards(at.z, pointFinalMove, speedMove * engine().time().deltaTime);
    transform().SetPosition(at);
    // Falling back from -10 to -12 gives (-12 + 10) * -1 = 2, so the move goes on; at -12 the
    // product is 0 and it ends. Being past the target already ends it too.
    if ((pointFinalMove - at.z) * static_cast<float>(sightCheckMove) > 0.0f) return;
    mesMoveNearFar = false;
    if (Modules::GetDistanceEnemy() == 2) HideMesh();
}

void EnemyController::PlayCopiedState() {
    if (mesRunAniNow != mesRunAniOld) {
        mesRunAniOld = mesRunAniNow;
        PlayState(mesRunAniNow);
        return;
    }
    // a one-shot clip has ended: the copied state's clip again, but a fall is held to its end
    if (!ClipPlaying() && !overGame && mesRunAniNow != StatusHero::fall) PlayState(mesRunAniNow);
}

bool EnemyController::PlayState(StatusHero state) {
    switch (state) {
        case StatusHero::run: PlayClip(aniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni); return true;
        case StatusHero::jump: PlayClip(aniJump, false, 1.0f, 0.0f, -1.0f); return true;
        case StatusHero::fall: PlayClip(aniFall, false, 1.0f, 0.0f, -1.0f); return true;
        // The remaining states have no copied clip, so whatever is playing runs on.
        default: return false;
    }
}

void EnemyController::PlayClip(const std::string& clip, bool loop, float speedMore, float speedAdd, float maxSpeed) {
    engine::Animation* player = aniEnemy.Get();
    if (!player || clip.empty() || !player->HasClip(clip)) return;
    const float speed = numEditSpeed * speedMore + speedAdd;
    // A maxSpeed of -1 means no limit. With numEditSpeed 1, speedMore 1, speedAdd 0.5 and a limit
    // of 1.2, the speed of 1.5 is cut to 1.2.
    const bool capped = maxSpeed != -1.0f && speed > maxSpeed;
    player->PlayFromStart(clip, loop ? engine::WrapMode::Loop : engine::WrapMode::Once, capped ? maxSpeed : speed);
}

bool EnemyController::ClipPlaying() const {
    const engine::Animation* player = aniEnemy.Get();
    return player && player->IsPlaying();
}

void EnemyController::PlayVoice(const std::vector<Modules::ClipRef>& lines) const {
    const int index = Modules::indexLanguage;
    // The list holds one line per language; an index outside it or an empty slot leaves the chaser
    // silent.
    if (index < 0 || static_cast<size_t>(index) >= lines.size() || !lines[static_cast<size_t>(index)]) return;
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(lines[static_cast<size_t>(index)]);
}

void EnemyController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(aniEnemy);
    map.Remap(pointShow);
    map.Remap(myHero);
}
