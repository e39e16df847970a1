// The clip chosen for each action in each riding state: lane changes, jumps, rolls, falls, flight ends and the
// ride starts.
#include "game/runner/HeroController.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundPlayer.h"

namespace {

// What the hero stands on, for the clip variants: the cable clips serve a hoverbike-type board.
enum class Ride { foot, board, bike, boat };

// The variant of three that fits the ride, in the order hoverbike, boat, board.
template <class T>
const T& ByRide(Ride ride, const T& bike, const T& boat, const T& board) {
    // A hero on foot falls through to the board variant, so a caller that can be on foot and needs
    // other clips has to test for that before coming here.
    if (ride == Ride::bike) return bike;
    if (ride == Ride::boat) return boat;
    return board;
}

// The board flag is tested first, so it wins if the boat flag is set as well. The hoverbike
// argument counts only while the board is in use: with useSkis false and useBoat true the result
// is boat whatever was passed.
Ride CurrentRide(bool hoverbike) {
    if (Modules::useSkis) return hoverbike ? Ride::bike : Ride::board;
    if (Modules::useBoat) return Ride::boat;
    return Ride::foot;
}

}  // namespace

// typeAniRun, the lasting run kind, picks the case, and the ride only picks between clips inside
// the two skis cases. PlayClip gets a separate left or right kind for the lean itself. A run kind
// without a case, such as runJumper, plays no lean.
void HeroController::PlayLaneClip(bool left) {
    const Ride ride = CurrentRide(RidesHoverbike());
    const HeroGear* gear = Require<HeroGear>();
    // Without a HeroGear this is false, and the rocket cases use the plain rocket clips.
    const bool broom = gear && gear->IsBroom();
    // lane clips play at 0.6 of the base speed: with the defaults a lean as long as the lane change
    constexpr float kLane = 0.6f;
    // a hoverbike or the boat leans with the cable clips, half again as fast, as its lane change is
    constexpr float kLaneCable = 0.9f;
    using K = TypeAniRun;
    switch (typeAniRun) {
        case K::runNormal:
            PlayClip(left ? aniLeftNormal : aniRightNormal, left ? K::moveNormalLeft : K::moveNormalRight, false, kLane);
            break;
        case K::runMagnet:
            PlayClip(left ? aniLeftMagnet : aniRightMagnet, left ? K::moveMagnetLeft : K::moveMagnetRight, false, kLane);
            break;
        case K::runSkis:
            // Only the clip and its speed differ for a hoverbike or boat; the kind handed on is
            // still moveSkisLeft or moveSkisRight. Code that looks at the kind therefore needs no
            // separate case for these rides.
            if (ride == Ride::bike || ride == Ride::boat)
                PlayClip(left ? aniLeftCable : aniRightCable, left ? K::moveSkisLeft : K::moveSkisRight, false,
                         kLaneCable);
            else
                PlayClip(left ? aniLeftSkis : aniRightSkis, left ? K::moveSkisLeft : K::moveSkisRight, false, kLane);
            break;
        case K::runSkisMagnet:
            if (ride == Ride::bike || ride == Ride::boat)
                PlayClip(left ? aniLeftCableMagnet : aniRightCableMagnet,
                         left ? K::moveSkisMagnetLeft : K::moveSkisMagnetRight, false, kLaneCable);
            else
                PlayClip(left ? aniLeftSkisMagnet : aniRightSkisMagnet,
                         left ? K::moveSkisMagnetLeft : K::moveSkisMagnetRight, false, kLane);
            break;
        case K::runRocket:
            PlayClip(broom ? (left ? aniLeftBroom : aniRightBroom) : (left ? aniLeftRocket : aniRightRocket),
                     left ? K::moveRocketLeft : K::moveRocketRight, false, kLane);
            break;
        case K::runRocketMagnet:
            PlayClip(broom ? (left ? aniLeftBroomMagnet : aniRightBroomMagnet)
                           : (left ? aniLeftRocketMagnet : aniRightRocketMagnet),
                     left ? K::moveRocketMagnetLeft : K::moveRocketMagnetRight, false, kLane);
            break;
        // These are the same clip lists the hoverbike and boat lean with, but here they play at
        // 0.6 instead of 0.9.
        case K::runCable:
            PlayClip(left ? aniLeftCable : aniRightCable, left ? K::moveCableLeft : K::moveCableRight, false, kLane);
            break;
        case K::runCableMagnet:
            PlayClip(left ? aniLeftCableMagnet : aniRightCableMagnet,
                     left ? K::moveCableMagnetLeft : K::moveCableMagnetRight, false, kLane);
            break;
        case K::runJetBall:
            PlayClip(left ? aniLeftJetBall : aniRightJetBall, left ? K::moveJetBallLeft : K::moveJetBallRight, false,
                     kLane);
            break;
        case K::runJetBallMagnet:
            PlayClip(left ? aniLeftJetBallMagnet : aniRightJetBallMagnet,
                     left ? K::moveJetBallMagnetLeft : K::moveJetBallMagnetRight, false, kLane);
            break;
        default: break;
    }
}

// Only the four ground runs have a jump clip. The power flag swaps both the clip and its kind,
// while the ride changes the clip alone.
void HeroController::PlayJumpClip() {
    const bool power = Modules::usePower;
    const Ride ride = CurrentRide(RidesHoverbike());
    using K = TypeAniRun;
    // a power jump on foot loops its somersault until the landing replaces it
    switch (typeAniRun) {
        case K::runNormal:
            // The third argument is the loop switch, so passing power there loops the power clip
            // and plays the normal one once.
            PlayClip(power ? aniJumpPower : aniJumpNormal, power ? K::jumpPower : K::jumpNormal, power, 1.25f);
            break;
        case K::runMagnet:
            PlayClip(power ? aniJumpMagnetPower : aniJumpMagnet, power ? K::jumpMagnetPower : K::jumpMagnet, power,
                     1.25f);
            break;
        case K::runSkis:
            // On a ride the power jump is not looped, unlike on foot. It plays at 1.25, and the
            // ordinary jump on a ride at 1.5.
            if (power)
                PlayClip(ByRide(ride, aniJumpCablePower, aniJumpBoatPower, aniJumpSkisPower), K::jumpSkisPower, false,
                         1.25f);
            else
                PlayClip(ByRide(ride, aniJumpCable, aniJumpBoat, aniJumpSkis), K::jumpSkis, false, 1.5f);
            break;
        case K::runSkisMagnet:
            if (power)
                PlayClip(ByRide(ride, aniJumpCableMagnetPower, aniJumpBoatMagnetPower, aniJumpSkisMagnetPower),
                         K::jumpSkisMagnetPower, false, 1.25f);
            else
                PlayClip(ByRide(ride, aniJumpCableMagnet, aniJumpBoatMagnet, aniJumpSkisMagnet), K::jumpSkisMagnet,
                         false, 1.5f);
            break;
        default: break;
    }
    // This stands after the switch so that the status becomes jump even for a run kind that has no
    // jump clip.
    statusHero = StatusHero::jump;
}

// The choice comes from the ride and magnet flags, not from typeAniRun, and the power clips are
// used whether or not usePower is set. With useBoat and useMagnet set and no board, it ends at
// aniJumpBoatMagnetPower.
void HeroController::PlayWaterRampClip() {
    const Ride ride = CurrentRide(RidesHoverbike());
    const bool magnet = Modules::useMagnet;
    // Foot has to be split off first, because ByRide would give it the board's clips.
    const ClipList& list =
        ride == Ride::foot ? (magnet ? aniJumpMagnetPower : aniJumpPower)
                           : (magnet ? ByRide(ride, aniJumpCableMagnetPower, aniJumpBoatMagnetPower, aniJumpSkisMagnetPower)
                                     : ByRide(ride, aniJumpCablePower, aniJumpBoatPower, aniJumpSkisPower));
    // the ramp's leap keeps the kind the hero had, so the landing returns to the same run
    PlayClip(list, mesAniRunNow, false, 1.25f);
}

void HeroController::PlayFlyCamJumpClip(bool caught) {
    // Passing false makes a hoverbike count as a plain board, so bike cannot come back here and
    // three variants per outcome are enough.
    const Ride ride = CurrentRide(false);
    const ClipList& list = caught ? (ride == Ride::boat ? aniFlyCamCatchBoat
                                                       : (ride == Ride::foot ? aniFlyCamCatch : aniFlyCamCatchSkis))
                                  : (ride == Ride::boat ? aniFlyCamMissBoat
                                                        : (ride == Ride::foot ? aniFlyCamMiss : aniFlyCamMissSkis));
    // The kind is jumpNormal for every ride and for both outcomes, so it cannot tell a catch from
    // a miss.
    PlayClip(list, TypeAniRun::jumpNormal, false, 1.25f);
}

void HeroController::PlayRollClip() {
    const Ride ride = CurrentRide(RidesHoverbike());
    // Hoverbike and boat share the cable roll clips; the kind stays that of a skis roll.
    const bool cable = ride == Ride::bike || ride == Ride::boat;
    switch (typeAniRun) {
        case TypeAniRun::runNormal: PlayClip(aniDownNormal, TypeAniRun::downNormal, false, 1.0f); break;
        case TypeAniRun::runMagnet: PlayClip(aniDownMagnet, TypeAniRun::downMagnet, false, 1.0f); break;
        case TypeAniRun::runSkis: PlayClip(cable ? aniDownCable : aniDownSkis, TypeAniRun::downSkis, false, 1.0f); break;
        case TypeAniRun::runSkisMagnet:
            PlayClip(cable ? aniDownCableMagnet : aniDownSkisMagnet, TypeAniRun::downSkisMagnet, false, 1.0f);
            break;
        default: break;
    }
}

// Neither the magnet nor the current run kind matters here, only the ride. The clip runs once at
// half speed.
void HeroController::PlayTakeBagClip() {
    const Ride ride = CurrentRide(RidesHoverbike());
    const ClipList& list = ride == Ride::bike || ride == Ride::boat ? aniTakeBagHoverbike
                           : ride == Ride::board                   ? aniTakeBagHoverboard
                                                                   : aniTakeBagFree;
    PlayClip(list, TypeAniRun::takeBag, false, 0.5f);
}

// Unlike jumps and rolls, a fall does not ask for the ride: a hoverbike or boat in a skis run uses
// the same fall clips as the board. The status becomes fall even when no case matches.
void HeroController::SetAniFalling() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal: PlayClip(aniFallNormal, TypeAniRun::fallNormal, false, 1.0f); break;
        case TypeAniRun::runMagnet: PlayClip(aniFallMagnet, TypeAniRun::fallMagnet, false, 1.0f); break;
        case TypeAniRun::runSkis: PlayClip(aniFallSkis, TypeAniRun::fallSkis, false, 1.0f); break;
        case TypeAniRun::runSkisMagnet: PlayClip(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false, 1.0f); break;
        default: break;
    }
    statusHero = StatusHero::fall;
}

// The flight kind must still be in typeAniRun when the switch reads it. If SetAniAfterFall ran
// first, it would replace the kind with a ground run, no case would match and the fall clip would
// not play.
void HeroController::SetAniRemoveJumperRocketCable() {
    switch (typeAniRun) {
        case TypeAniRun::runRocket:
        case TypeAniRun::runRocketMagnet: PlayClip(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f); break;
        case TypeAniRun::runJumper: PlayClip(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f); break;
        case TypeAniRun::runCable:
        case TypeAniRun::runCableMagnet: PlayClip(aniFallCable, TypeAniRun::fallCable, false, 1.0f); break;
        case TypeAniRun::runJetBall:
        case TypeAniRun::runJetBallMagnet: PlayClip(aniFallJetBall, TypeAniRun::fallJetBall, false, 1.0f); break;
        default: break;
    }
    SetAniAfterFall();
}

// The flags decide rather than the old kind, since a flight kind does not tell whether a board was
// started on the way. A board begun in flight leaves typeAniRun alone in SetAniStartSkis, and this
// is where it becomes runSkis or runSkisMagnet. No clip is started here.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis)
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

void HeroController::SetAniRemoveSkis() {
    if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis) {
        // Only the board part of the kind is dropped and the magnet part survives: runSkisMagnet
        // becomes runMagnet. A flight kind does not reach this line and stays as it is.
        typeAniRun = typeAniRun == TypeAniRun::runSkisMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
        // While doneJumpHero is false only the kind changes, so the run loop does not cut into the
        // clip of a jump.
        if (doneJumpHero) PlayRunClip();
    }
    ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
    // The ground run is stored first, so typeAniRun already holds the run to go back to while
    // balloonUp is passed for the clip alone.
    SetAniAfterFall();
    PlayClip(aniMoveUp, TypeAniRun::balloonUp, false, 1.0f);
}

void HeroController::SetAniStartSkis(bool hoverbike) {
    using K = TypeAniRun;
    // A hero already in a skis run also takes this branch, so starting a board again does not
    // change the run kind. A hoverbike plays nothing here.
    if (typeAniRun != K::runNormal && typeAniRun != K::runMagnet) {
        // a flight keeps its own loop; the board waits hidden for its end
        if (!hoverbike) PlayClip(aniCallSkis, K::callSkis, false, 1.0f);
        return;
    }
    // Read before the next line overwrites typeAniRun, because the hoverbike's loop below still
    // depends on it.
    const bool magnet = typeAniRun == K::runMagnet;
    typeAniRun = magnet ? K::runSkisMagnet : K::runSkis;
    // A hoverbike goes straight into its looping run clip, while a plain board first plays the
    // call clip once. In both cases typeAniRun is already the skis run, so a lane change or jump
    // from now on picks the skis clips.
    if (hoverbike) {
        RemoveSpeedSlow();
        PlayClip(magnet ? aniRunCableMagnet : aniRunCable, typeAniRun, true, 1.0f, Modules::moreSpeedAni,
                 Modules::maxSpeedAni);
        return;
    }
    PlayClip(aniCallSkis, K::callSkis, false, 1.0f);
}

// The boat has no run kinds of its own and borrows the skis ones. Later clip choices land in the
// skis cases, where CurrentRide picks the boat's variant. From any other run kind the slowdown is
// still removed, but kind and clip stay.
void HeroController::SetAniStartBoat() {
    RemoveSpeedSlow();
    using K = TypeAniRun;
    if (typeAniRun == K::runMagnet) {
        typeAniRun = K::runSkisMagnet;
        PlayClip(aniRunBoatMagnet, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    } else if (typeAniRun == K::runNormal) {
        typeAniRun = K::runSkis;
        PlayClip(aniRunBoat, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    }
}

void HeroController::PlaySneakerLeft() {
    PlaySound(Modules::audioSneakerLeft);
}

void HeroController::PlaySneakerRight() {
    PlaySound(Modules::audioSneakerRight);
}
