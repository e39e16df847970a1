// The hero's clips: starting one at its speed and wrap mode, and the return to the run loop when an action ends.
#include "game/runner/HeroController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/RideEffects.h"

namespace {

// Starts the hero's clips and decides what follows when one stops. PlayClip picks from a list and
// goes through CallAniNew, which records the kind in mesAniRunNow, while typeAniRun holds the run
// loop to go back to. The Check methods read mesAniRunNow as ranges of TypeAniRun, so the order of
// that enum matters. ReturnRunBasic looks for a clip that has stopped and hands over to
// SetReturnRunBasic in play, or to ReturnRunFlyScene during a ride.
bool KindIn(TypeAniRun kind, TypeAniRun first, TypeAniRun last) {
    const auto k = static_cast<int32_t>(kind);
    return k >= static_cast<int32_t>(first) && k <= static_cast<int32_t>(last);
}

}

// The kind is recorded only once the clip is known to exist, so a missing clip leaves both the
// animation and mesAniRunNow as they were.
void HeroController::CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    engine::Animation* player = aniHero.Get();
    if (!player || aniClip.empty() || !player->HasClip(aniClip)) return;
    // The new clip may cut a bag pick-up short, so the pending swap of bags and the release of the
    // controls are done first.
    CheckFinishTakeBag();
    mesAniRunNow = typeAni;
    const float speed = numSpeedAni * speedMore + speedAdd;
    // A maxSpeed of -1 means no cap. With numSpeedAni 1, speedMore 1.3 and speedAdd 0.5 the speed
    // is 1.8, and a maxSpeed of 1.5 brings it down to 1.5.
    const bool capped = maxSpeed != -1.0f && speed > maxSpeed;
    player->PlayFromStart(aniClip, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once, capped ? maxSpeed : speed);
}

// The result points into the list, so it is valid only as long as the list is unchanged; null
// means an empty list.
const std::string* HeroController::PickClip(const ClipList& list) const {
    if (list.empty()) return nullptr;
    if (list.size() == 1) return &list.front();
    return &list[static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())))];
}

// True says that the list held a clip, not that it started: CallAniNew returns quietly when the
// player lacks it.
bool HeroController::PlayClip(const ClipList& list, TypeAniRun kind, bool loop, float speedMore, float speedAdd,
                              float maxSpeed) {
    const std::string* clip = PickClip(list);
    if (!clip) return false;
    CallAniNew(*clip, kind, loop, speedMore, speedAdd, maxSpeed);
    return true;
}

// speedMore is reset first, so a case that doesn't set it plays at the plain pace. Null means
// typeAniRun has no loop here, and PlayRunClip then leaves the current clip alone.
const HeroController::ClipList* HeroController::RunClipList(float& speedMore) const {
    speedMore = 1.0f;
    const HeroGear* gear = Require<HeroGear>();
    const bool bike = gear && gear->IsHoverbike();
    const bool broom = gear && gear->IsBroom();
    switch (typeAniRun) {
        case TypeAniRun::runNormal: return Modules::usePower ? &aniRunSneaker : &aniRunNormal;
        case TypeAniRun::runMagnet: return Modules::usePower ? &aniRunSneakerMagnet : &aniRunMagnet;
        // The hoverbike is asked first, so its cable clips win over the boat's, and the boat's
        // over the board's.
        case TypeAniRun::runSkis: return bike ? &aniRunCable : (Modules::useBoat ? &aniRunBoat : &aniRunSkis);
        case TypeAniRun::runSkisMagnet:
            return bike ? &aniRunCableMagnet : (Modules::useBoat ? &aniRunBoatMagnet : &aniRunSkisMagnet);
        // a jetpack hovers: its loop plays at a quarter of the run's pace
        case TypeAniRun::runRocket: speedMore = 0.25f; return broom ? &aniRunBroom : &aniRunRocket;
        case TypeAniRun::runRocketMagnet:
            speedMore = 0.25f;
            return broom ? &aniRunBroomMagnet : &aniRunRocketMagnet;
        case TypeAniRun::runCable: return &aniRunCable;
        case TypeAniRun::runCableMagnet: return &aniRunCableMagnet;
        case TypeAniRun::runJetBall: return &aniRunJetBall;
        case TypeAniRun::runJetBallMagnet: return &aniRunJetBallMagnet;
        case TypeAniRun::runJumper: speedMore = 1.3f; return &aniRunJumper;
        default: return nullptr;
    }
}

// Returns the seconds one pass takes, so a 2 second clip at speed 0.5 gives 4, and 0 means nothing
// was started. Rejecting speeds of zero or less also keeps the division valid. mesAniRunNow is not
// touched.
float HeroController::CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni) {
    engine::Animation* player = aniHero.Get();
    if (!player || aniClip.empty() || !player->HasClip(aniClip) || speedAni <= 0.0f) return 0.0f;
    player->PlayFromStart(aniClip, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once, speedAni);
    return player->FindState(aniClip)->length / speedAni;
}

void HeroController::PlayRunClip() {
    float speedMore = 1.0f;
    const ClipList* list = RunClipList(speedMore);
    if (list) PlayClip(*list, typeAniRun, true, speedMore, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// The recorded kind tells only the side and the magnet, whichever ride's clips are used.
void HeroController::PlayWallRideClip(bool left) {
    const bool magnet = Modules::useMagnet;
    const TypeAniRun kind = left ? (magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis)
                                 : (magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis);
    // a hoverbike or a boat leans into the wall with the cable clips, at their own pace
    if (RidesHoverbike() || Modules::useBoat) {
        const ClipList& list = left ? (magnet ? aniLeftCableWallMagnet : aniLeftCableWall)
                                    : (magnet ? aniRightCableWallMagnet : aniRightCableWall);
        PlayClip(list, kind, false, 1.0f);
        return;
    }
    const ClipList& list = left ? (magnet ? aniLeftSkisWallMagnet : aniLeftSkisWall)
                                : (magnet ? aniRightSkisWallMagnet : aniRightSkisWall);
    PlayClip(list, kind, false, 0.75f);
}

bool HeroController::CheckAniRunBasic() const {
    return KindIn(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

// Clips from jumpNormal to fallJumper end in the air, so their end alone must not bring the run
// back.
bool HeroController::CheckAniAllowReturnRun() const {
    return !KindIn(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

// ContactEntry resets mesAniRunNow to none on a contact in play, which is what allows the next
// jump.
bool HeroController::CheckAniAllowJump() const {
    return !KindIn(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !FlightInUse();
}

bool HeroController::CheckAniAllowDown() const {
    return !FlightInUse();
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !FlightInUse();
}

bool HeroController::ClipPlaying() const {
    const engine::Animation* player = aniHero.Get();
    return player && player->IsPlaying();
}

void HeroController::ReturnRunBasic() {
    // This can switch the game to play within the same call. After flyCamDown no clip is playing,
    // so the code below goes on to start the run loop at once.
    if (Modules::statusGame == StatusGame::flyScene) ReturnRunFlyScene();
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && !ClipPlaying()) ShowPanelCrack();
    if (Modules::statusGame != StatusGame::play || ClipPlaying()) return;
    // a one-shot action clip has ended
    CheckFinishTakeBag();
    // A run kind already recorded is not started again, so the trampoline's single spin is left as
    // it ended.
    if (!CheckAniRunBasic()) SetReturnRunBasic(true);
}

void HeroController::ReturnRunFlyScene() {
    if (ClipPlaying()) return;
    switch (mesAniRunNow) {
        case TypeAniRun::balloonUp:
            // hands on the basket: the hang loops while the balloon rises
            PlayClip(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, Modules::maxSpeedAni);
            if (auto* rides = Require<RideEffects>()) rides->FlyBalloon();
            break;
        // The run loop starts while the game is still in flyScene, so SetReturnRunBasic skips its
        // AutoControlLast.
        case TypeAniRun::balloonDown:
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
            break;
        case TypeAniRun::flyCamUp:
        case TypeAniRun::flyCamDown:
            ReturnRunFlyCam();
            break;
        default: break;
    }
}

// autoReturn is true when a clip has run out and false on a landing, which skips the check for
// clips that end in the air.
void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    if (autoReturn && !CheckAniAllowReturnRun()) {
        // a jump or fall clip ended in the air: keep falling until the landing brings the run back
        if (checkFalling) SetAniFalling();
        return;
    }
    if (mesAniRunNow == TypeAniRun::callSkis &&
        (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis)) {
        // the step onto the board has ended: its plain ride loop, whatever the board
        PlayClip(typeAniRun == TypeAniRun::runSkisMagnet ? aniRunSkisMagnet : aniRunSkis, typeAniRun, true, 1.0f,
                 Modules::moreSpeedAni, Modules::maxSpeedAni);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    // a board lost while stepping onto it falls through to the plain run, so the hero never freezes mid-step
    PlayRunClip();
    // HideRideForFlight put the board in skisHide; the handle is emptied once the board shows
    // again.
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        if (GameObject* board = skisHide.Get()) {
            board->SetActive(true);
            skisHide = ObjectRef();
        }
    statusHero = StatusHero::run;
    // A stumble's slow-down lasts until the run loop is back, and stumbleSlow makes sure it is
    // lifted once.
    if (stumbleSlow) {
        RemoveSpeedSlow();
        stumbleSlow = false;
    }
    if (Modules::statusGame == StatusGame::play) AutoControlLast();
}

// Does nothing unless a pick-up is pending, so both the start of a new clip and the end of the old
// one can call it.
void HeroController::CheckFinishTakeBag() {
    if (!takeBag) return;
    if (GameObject* carried = myBagTake.Get()) carried->SetActive(false);
    if (GameObject* worn = myBagUse.Get()) worn->SetActive(true);
    Modules::lockControll = false;
    takeBag = false;
}

void HeroController::ShowPanelCrack() {
    GameObject* panel = Modules::panelCrackGlass.Get();
    // ReturnRunBasic can call this again and again after the crash, and a panel already active
    // keeps the glass sound from repeating.
    if (!panel || panel->activeSelf()) return;
    panel->SetActive(true);
    PlaySound(Modules::audioBrokenGlass);
    ResetCameraFollowDelay();
}
