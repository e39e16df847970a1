// The player's character in a run: lanes, jumps, rolls, ground probes, contacts and crashes, its clips and its
// frame order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/core/RoleRegistry.h"
#include "engine/physics/PhysicsQuery.h"
#include "game/core/HeroPowerUps.h"
#include "game/core/Modules.h"
#include "game/core/TaskEvent.h"
#include "game/core/TypeItems.h"
#include "game/runner/HeroGear.h"
#include "game/runner/PowerUpEnds.h"
#include "game/runner/StatusHero.h"
#include "game/runner/TypeAniRun.h"
#include "game/runner/TypeCollider.h"
#include "game/world/HeroGround.h"
#include "game/world/TypeFalling.h"

namespace engine {
class Animation;
class Collider;
class RigidBody;
enum class HapticPattern;
}

class BarrierInformation;
class ItemInformation;
class Crossroads;
class RunCamera;
class SoundPlayer;
class TaskReports;

// Buffered move: asked for while another action ran, performed when it ends.
enum class MoreMove : int32_t { none = 0, left = 1, right = 2, up = 3, down = 4 };

// The hero stays at depth 0 and moves only sideways and up and down; the world comes towards it.
// Its behaviour is spread over sources by topic: lanes, jump, roll, ground (with the periodic check), body,
// contacts (their classification, the side bounce, stumbles and crashes), clips and guide.
// The rest of the game is reached through the engine's roles (sounds, task reports, camera, HUD, gear, rides, ...),
// each asked for where it is needed, so that a part of the game left unwired is reported, not skipped.
class HeroController : public engine::ComponentOf<HeroController>, public HeroGround, public PowerUpEnds,
                       public HeroPowerUps {
public:
    using ObjectRef = Modules::ObjectRef;
    using GameObject = engine::GameObject;
    // Alternatives of one clip field; one is drawn at each start.
    using ClipList = std::vector<std::string>;

    // Tuning: lanes and speed factors.
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 1.0f;
    float numSpeedAct = 2.0f;
    float numSpeedAni = 3.0f;

    // Parts of the hero object.
    ObjectRef pointCheckRay;
    engine::Handle<engine::RigidBody> myRigid;
    ObjectRef myCollider;
    engine::Handle<engine::Animation> aniHero;
    float originScaleX = 1.0f;
    float originScaleY = 1.0f;
    float originPointY = 0.5f;

    // Coarse state and the menu copy.
    StatusHero statusHero = StatusHero::run;
    int32_t onlyShowMenu = 0;
    bool deactiveAfferInstan = false;

    // Lane change.
    int32_t numberLaneOld = 0;
    int32_t numberLaneNew = 0;
    int32_t sightCheckMove = 1;
    float speedMove = 1.0f;
    bool mesStartMove = false;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    // Wall-ride side lock: 0 none, 1 left blocked, 2 right blocked.
    int32_t handleJumpSkisWall = 0;
    bool checkInAir = false;
    glm::vec3 oldPointBefore{0.0f};
    MoreMove addMoreMove = MoreMove::none;

    // Guide widgets, found by name under the guide panel.
    ObjectRef textGuide, arrowGuide, keyUp, keyDown, keyLeft, keyRight, keySpace;
    bool showRemindCatch = false;
    // The guide shows an arrow on a touch device and key hints on a computer.
    bool touchDevice = false;

    // Tuning: jumps. Flight heights are absolute; normal and power heights are above take-off.
    float jumpNormalHeight = 5.0f;
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f;
    float speedJumpPower = 1.0f;
    float jumpJumperHeight = 20.0f;
    float speedJumpJumper = 1.0f;
    float jumpRocketHeight = 20.0f;
    float speedJumpRocket = 1.0f;
    float jumpCableHeight = 20.0f;
    float speedJumpCable = 1.0f;
    float jumpJetBallHeight = 20.0f;
    float speedJumpJetBall = 1.0f;
    float jumpBonusHeight = 10.0f;
    float speedJumpBonus = 1.0f;
    float timeFallNormal = 0.25f;
    float timeFallPower = 0.25f;
    float timeFallJumper = 0.25f;

    // The running rise, hang and fall.
    float speedJump = 1.0f;
    float maxHeightJump = 100.0f;
    float timeLerpJump = 100.0f;
    float timeBeginJump = 0.0f;
    bool mesStartJump = false;
    bool doneJumpHero = true;
    bool mesSwipeJump = false;
    bool checkFalling = false;
    float countTimeFallNormal = 0.0f;
    float countTimeFallPower = 0.0f;
    float countTimeFallJumper = 0.0f;
    bool isDown = false;
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    std::string typeRunOn = "Null";

    // Contacts: the kind of the one being handled, the ground object, the last object fully handled.
    TypeCollider typeCollider = TypeCollider::top;
    uint64_t checkEnterExitCol = 0;
    uint64_t oldCol = 0;
    // The side bounce back to the previous lane, and the barrier colliders near the hero when it started.
    std::vector<engine::Handle<engine::Collider>> listCollCheck;
    bool mesStartBack = false;
    bool doneBackHero = true;
    float speedBack = 1.0f;
    int32_t sightCheckBack = 1;
    float speedMoveBack = 1.0f;
    // Stumbles: the world's speed factor while one slows the hero, and what is playing.
    float speedSlowCollider = 0.0f;
    bool stumbleSlow = false;
    bool stumbleSide = false;
    ObjectRef effectStunned;
    bool usingNextGate = false;
    float oldSpeedRun = -1.0f;
    bool useBag = false;
    // The delivery bag's hand-over: the bag carried and the bag worn, swapped when the next clip starts.
    bool takeBag = false;
    ObjectRef myBagTake, myBagUse;
    Modules::ClipRef audioJumpJumper;

    // Pickups and power-ups (HeroController_Items*.cpp).
    // The hero body's code: it picks the placement of each power-up model on the body.
    std::string codeBody = "001";
    // The jetpack model chosen by the player; its JetpackController gives the flight's speed factor.
    ObjectRef myJetpack;
    // The balloon copy carried during the balloon ride.
    ObjectRef myHotAirBalloon;
    // The bone a trap grips.
    ObjectRef boneTrap;
    // The hoverboard model hidden while a flight runs.
    ObjectRef skisHide;
    // The last challenge letter touched and its place in the challenge word.
    std::string valueChallenge;
    int32_t indexChallenge = 0;

    // Clips.
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    ClipList aniRunNormal, aniRunSneaker, aniRunMagnet, aniRunSneakerMagnet;
    ClipList aniRunSkis, aniRunSkisMagnet, aniRunCable, aniRunCableMagnet, aniRunBoat, aniRunBoatMagnet;
    ClipList aniRunRocket, aniRunRocketMagnet, aniRunBroom, aniRunBroomMagnet, aniRunJetBall, aniRunJetBallMagnet;
    ClipList aniRunJumper;
    ClipList aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet;
    ClipList aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower;
    ClipList aniDownNormal, aniDownMagnet;
    ClipList aniFallNormal, aniFallMagnet;
    ClipList aniIdleMenu, aniMoveDown, aniFlyCamDrop, aniStumble, aniSideLeft, aniSideRight;
    ClipList aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    ClipList aniLeftCableWall, aniRightCableWall, aniLeftCableWallMagnet, aniRightCableWallMagnet;
    ClipList aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    // Clips of the rides, the flights and the scenes.
    ClipList aniRunBonus, aniCallSkis, aniMoveUp, aniDriver, aniFlyCamPickUp, aniFlyCamSway;
    ClipList aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipList aniLeftRocket, aniRightRocket, aniLeftRocketMagnet, aniRightRocketMagnet;
    ClipList aniLeftBroom, aniRightBroom, aniLeftBroomMagnet, aniRightBroomMagnet;
    ClipList aniLeftJetBall, aniRightJetBall, aniLeftJetBallMagnet, aniRightJetBallMagnet;
    ClipList aniJumpSkis, aniJumpSkisPower, aniJumpSkisMagnet, aniJumpSkisMagnetPower;
    ClipList aniJumpCable, aniJumpCablePower, aniJumpCableMagnet, aniJumpCableMagnetPower;
    ClipList aniJumpBoat, aniJumpBoatPower, aniJumpBoatMagnet, aniJumpBoatMagnetPower;
    ClipList aniDownSkis, aniDownSkisMagnet, aniDownCable, aniDownCableMagnet;
    ClipList aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallCable, aniFallJetBall, aniFallJumper;
    ClipList aniTakeBagFree, aniTakeBagHoverboard, aniTakeBagHoverbike;
    ClipList aniFlyCamCatch, aniFlyCamCatchSkis, aniFlyCamCatchBoat, aniFlyCamMiss, aniFlyCamMissSkis,
        aniFlyCamMissBoat;
    // The hero's voice when it misses the fly-cam.
    bool maleHero = true;

    // The fly-cam: the bone it hangs from, the catch window, and the ride up into the temple.
    ObjectRef boneFlyCam;
    float distanceHeightFlyCam = 7.0f;
    float distanceCatchFlyCam = 3.0f;
    float distanceMissFlyCam = 5.0f;
    float flyHeight = 100.0f;
    float speedFly = 1.0f;
    float speedFlyCam = 2.0f;
    // Seconds held at the top of the ride before the drop into the temple.
    float timeFlyCam = 1.0f;
    float runTimeFlyCam = 0.0f;
    bool isFlyCam = false;
    bool mesFlyCam = false;

    // Lifecycle and frame order.
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    void ReStart(float heightHero);
    void SetupShowMenu(int indexValue);
    void ResetStatus();
    void RemoveSpeedSlow();
    bool IsFinishJump() const { return doneJumpHero; }

    // Lanes.
    void MoveLeft(bool checkMoreMove = false);
    void MoveRight(bool checkMoreMove = false);
    int GetTotalLaneNow() const;
    // Whether a lane change to the left (or right) may start while heading for targetLane with this many lanes.
    static bool LaneBoundAllows(int totalLanes, int targetLane, bool moveLeft);
    bool CheckCrossroads(bool left);
    void AutoControlLast();

    // Jump and roll.
    void MoveUp(bool checkMoreMove = false);
    void MoveDown(bool checkMoreMove = false);
    void JumpHero(bool useWaterRamp = false);
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addForce, bool checkDown);
    void HandleOnTerrain();

    // Body.
    void AddForceHero(float value = 5.0f);
    void RemoveForceHero(bool sleep = true);
    void SetRigibodyNormal();
    // Carried by a ride: kinematic, no gravity, no interpolation.
    void SetRigibodyFly();
    // Every lane change, jump and bounce in progress stops where it is.
    void StopAllMoves();
    // A fly-cam on its way leaves.
    void HideFlyCam();

    // Ground probes.
    bool CheckOnTheAir() const;
    bool CheckNearGround(float heightCheck) const;
    float GetGroundNear() const override;

    // Fly-cam (HeroController_FlyCam): 0 nothing, 1 a jump now catches it, 2 a jump now misses it.
    int CheckCatchFlyCam() const;
    // At the touch of the fly-cam or the top of a jump timed to catch it: 200 coins and the effects.
    void CatchFlyCam();
    // A carrier has reached the hero: it hangs on, every ride ends, the fly scene begins.
    void UseFlyCam(GameObject& flyCam);
    // The pick-up clip has ended: the rise starts.
    void FlyCam();
    // The rise under the fly-cam, each frame; at its height the temple is laid beneath.
    void RunFlyCam();
    // The gate's camera dip ends: the camera's offsets return.
    void SetBackObjectFollow();
    // The clip chain of the fly-cam's ride: the pick-up, the sway, the drop.
    void ReturnRunFlyCam();

    // Guide.
    void RemoveGuide();
    void ShowRemindCatchFlyCam();
    void HideRemindCatchFlyCam();

    // Periodic check: hoverbike allowance under roofs and the lane-stay task time.
    void CheckCeintBlock();

    // Collisions (HeroController_Bounce, _Crash, _Stumble).
    // A fatal crash with this death kind; nothing once the run is over or stopped.
    void ColliderWithBarrier(TypeFalling typeDie);
    // Hides the barriers and items (not the track's markers) within rangeReborn x speedGame of the hero, so a
    // revived hero does not meet at once what stopped it.
    void ClearWay();
    // The hoverboard absorbs a crash: the way ahead is cleared and the board is spent.
    void RebornSkis(bool resetLane);
    // Starts a bounce back to the lane the hero came from.
    void BackHero(float timeMore = 1.0f);
    // Bounces back only when no bounce is unfinished, and then freezes the lane change.
    void HandleBackHero(float timeMore = 1.0f);
    // The barrier colliders near the hero that the bounce must not run into.
    void GetCollWhenBack();
    // A stumble: the chaser comes a step closer, the world slows by moreSpeed (0 stands it still).
    void ColliderObjectSlowSpeed(float moreSpeed = 0.0f);
    // A head-on contact at pointA against an object centred at pointB: a glancing side stumble or a crash.
    void CheckStumbleSide(float pointA, float pointB);
    // Configured content stops the game here: the hero idles and every timer of the hero is dropped.
    void SetStopGame();
    // Timer of the crash: the save-me offer, while the run is still over.
    void ShowBoxSaveMe();
    // The chaser drops back one step, never beyond far (timer, timeFarEnemy seconds after a restart or a stumble).
    void UpdateFarEnemy();
    // The chaser's drop-back, timeFarEnemy seconds from now, replacing one pending.
    void ScheduleFarEnemy();
    // Completes a pending delivery-bag hand-over.
    void CheckFinishTakeBag();
    // The cracked screen after a death that knocked the hero out of the scene.
    void ShowPanelCrack();

    // Clips.
    void CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni = true, float speedMore = 1.0f,
                    float speedAdd = 0.0f, float maxSpeed = -1.0f);
    void ReturnRunBasic();
    // The clip chain of the balloon and fly-cam rides, while the scene flies.
    void ReturnRunFlyScene();
    void SetReturnRunBasic(bool autoReturn = true);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void SetAniFalling();
    // A menu page's clip at this speed; returns how long it plays (its length over the speed).
    float CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni = true);
    // The riding state after a flight or at the balloon's start: the board kinds while the board runs.
    void SetAniAfterFall();
    // The board's end and the balloon's grab, each with its clip; the power-ups' changes are with the pickups.
    void SetAniRemoveSkis();
    void SetAniAddBalloon();
    // Stepping onto a board: a hoverbike rides off at once, another board plays the step up first.
    void SetAniStartSkis(bool hoverbike);
    void SetAniStartBoat();
    // The water-ramp jump: a power-jump clip of the ride, the kind kept.
    void PlayWaterRampClip();
    void PlayTakeBagClip();
    // The jump that meets a fly-cam: caught or missed, by ride.
    void PlayFlyCamJumpClip(bool caught);
    // Sneaker steps placed in the sneaker run clips.
    void PlaySneakerLeft();
    void PlaySneakerRight();

    // Whether a flight power-up (trampoline, jetpack, cable, jet ball) is running.
    static bool FlightInUse();

    // Pickups (HeroController_Items.cpp): the trigger step and one item applied.
    void OnTriggerEnter(engine::Collider& other) override;
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy = false) override;
    // Timed power-ups (HeroController_PowerUps.cpp).
    void UseDoubleCoin() override;
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni = true);
    void RemoveXPointItem();
    void RemoveDoubleCoinItem(bool setAudio = true);
    void UpdateXPoint();
    void RemoveXPointSecretBox();
    void RemoveBlueArrow();
    // The revival clean-up: models off the body, the secret-box multiplier gone.
    void ResetItemUse();
    // The bag hand-over and the end of its route.
    void SetTakeBag(const Modules::MaterialRef& materBag);
    void SetDoneBag();
    void EndTimedPowerUp(TypeItems codeItem) override;
    // Flights (HeroController_Flights.cpp): ends, the speed effect, the lane of the item, the panels.
    void RemoveRocketItem(bool setAni = true);
    void RemoveCableItem(bool setAni = true);
    void RemoveJetBallItem(bool setAni = true);
    void RemoveJumperItem(bool setAni = true);
    // The fall from the top of a flight ends the flight that made the rise.
    void EndFlightPowerUp();
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void SetStopEffectQuick();
    void SetLaneFollowItem(float pointItems);
    void RemoveProgress(TypeItems codeItem, bool handleContent = true);
    // The power-up side of the run clips: exclusions of the flights, the bonus road's and fly-cam's clean-up.
    void SetAniAddMagnet();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniAddJetBall();
    void SetAniAddBonus();
    void SetAniAddFlyCam();
    void SetAniRemoveMagnet();
    void SetAniRemoveJumperRocketCable();

private:
    // The bonus road and the fly-cam end every power-up and ride.
    void EndPowerUpsForScene();
    // Lanes.
    void MoveSideways(bool left);
    bool MoveHero(bool moveLeft);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    // A lane change that stopped making progress against a wall the hero already touches bounces back.
    void CheckStuckAgainstWall(float startX);
    void SetRunCrossroads(const Crossroads& marker, bool left);
    // The hoverboard's own sound for this swipe while riding one that has it, else the fallback.
    void PlaySwipeSound(HeroGear::Swipe swipe, const Modules::ClipRef& fallback);

    // Jump.
    // Returns whether the kind is a flight (trampoline, jetpack, cable, jet ball).
    bool ChooseJumpKind(bool useWaterRamp, float y);
    void ChoosePowerJump(bool useWaterRamp, float y);
    void StartFlight(float speed, float height, float lerp);
    void ReportJumpTasks();
    void RunJumpHero();
    void SetFallJumpHero();
    // Adds the frame time while the counter is below the limit; true while the hero stays at the top.
    bool HoldFor(float& counter, float limit);
    // The absolute height of the running flight, or -1 without one.
    float FlightHeight() const;
    // True when the leap is over and the hang and fall follow.
    bool RunBonusLeapTop();
    bool BonusLeapKind() const;
    void ShowHeroModels(bool show);

    // Roll.
    void ReportRollTasks();
    // The collider child's height and centre as a fraction of those recorded at creation.
    void SetColliderHeight(float factor);
    void StartBoatBoost();

    // Body.
    void StopBody(bool sleep);
    void SetBodyKinematic(bool kinematic);
    void SetBodyGravity(bool gravity);
    void SetBodyInterpolate(bool interpolate);
    void WakeBodyIfSleeping();

    // Ground.
    glm::vec3 RayStart() const;
    // Ignores the hero's own layer; triggers count only when asked.
    bool CastRay(const glm::vec3& origin, const glm::vec3& direction, engine::RayHit& hit,
                 bool hitTriggers = false) const;
    bool IsWalkableGround(const GameObject& object) const;
    void OnLeaveGround();

    // Contacts (HeroController_Contacts, _Classify).
    // The entry rules; false when the contact has no further effect.
    bool ContactEntry(const engine::Contact& contact, const BarrierInformation* barrier);
    void ClassifyContact(const engine::Contact& contact, const BarrierInformation* barrier);
    void ClassifyFromBelow(const GameObject& object, const BarrierInformation* barrier, glm::vec3 point,
                           glm::vec3 local);
    void ClassifyHeadOn(const GameObject& object, const BarrierInformation* barrier, float pointX);
    void StumbleTest(const BarrierInformation* barrier, float pointX, float objectX);
    void ApplyBarrierOverrides(const BarrierInformation& barrier);
    void ApplyContact(GameObject& object, uint64_t id, const BarrierInformation* barrier);
    void CheckBoatSurface(const GameObject& object);
    void LandOn(GameObject& object, uint64_t id, const BarrierInformation* barrier);
    void LandFromRide(GameObject& object);
    void HitHeadOn(const BarrierInformation* barrier);
    void SideHit(const BarrierInformation* barrier, uint64_t id);
    void StartWallRide(bool left);
    // Whether an object centred at this x stands in another lane than the one the hero left or stands in.
    bool InOtherLane(float objectX) const;
    // Objects whose solid contact with the hero has begun and not yet ended.
    struct Touching {
        uint64_t id = 0;
        ObjectRef object;
    };
    engine::NotCopied<std::vector<Touching>> touching_;
    // Where the running lane change stood at the start of the last two frames, to see it stall.
    engine::NotCopied<float> moveStartX_;
    engine::NotCopied<int> moveFrames_;

    // The side bounce's step, its end and the barriers it must not run into.
    void RunBackHero();
    void SetDoneBackHero();
    bool BounceRunsIntoBarrier() const;
    // Crash helpers.
    void PlayDeathClip(TypeFalling kind);
    void PlayLookAside(bool right);
    void PlayStumbleClip();
    void ShowStunned(bool show);
    void Vibrate(engine::HapticPattern pattern);

    // Clips.
    const std::string* PickClip(const ClipList& list) const;
    // A random clip of the list; false when the list is empty.
    bool PlayClip(const ClipList& list, TypeAniRun kind, bool loop, float speedMore, float speedAdd = 0.0f,
                  float maxSpeed = -1.0f);
    bool ClipPlaying() const;
    // The run loop of typeAniRun and its speed factor; null for kinds without one.
    const ClipList* RunClipList(float& speedMore) const;
    void PlayRunClip();
    void PlayLaneClip(bool left);
    void PlayJumpClip();
    void PlayRollClip();
    void PlayWallRideClip(bool left);
    void PlayFlyCamClip(bool caught);

    // Guide.
    void AdvanceGuide(int fromStep);
    void SetGuideKey(const ObjectRef& key, const char* trigger);
    void RotateGuideArrow(float degrees);

    // Checks.
    void ScheduleRunTimers();

    // Pickups.
    void TriggerDefault(engine::GameObject& other, ItemInformation& item);
    void ApplyCoin();
    // The pickup effect's speed lines on (or off, unless a flight, the boat boost or the arrow still runs).
    void PlaySpeedEffect(bool play);
    void ReportCommonPickup();
    void ApplyBoomTNT();
    void ApplySecretBox();
    void ApplyBonusBox();
    void ApplyMissionItem();
    void ApplyChallengeLetter();
    void ShowScoreGain(int gain);
    // Flights: the shared start and what each flight clears of the others.
    void StartFlightItem(bool& flag, TypeItems timer, float speedMore, float pointXItems);
    void ExcludeOtherFlights(TypeItems kind);
    void HideRideForFlight();
    void ReturnFlightClip(TypeAniRun kind, TypeAniRun magnetKind);
    void StartTimer(TypeItems kind, size_t icon);
    // The models on the hero's body.
    void AttachModel(const ObjectRef& model, const char* nameItem);
    void RemoveModel(const char* nameItem);
    void LoopMusic(const Modules::ClipRef& clip);

    // Roles (HeroController_Roles.cpp): the one asked for, reported when no provider is registered.
    engine::RoleRegistry& Roles() const;
    template <class Role>
    Role* Require() const {
        return Roles().Require<Role>();
    }
    void PlaySound(const Modules::ClipRef& clip) const;
    void Report(TaskEvent event, float value = 1) const;
    void SetCameraFollowDelay(float seconds) const;
    void ResetCameraFollowDelay() const;
    float CameraBaseHeight() const;
    bool RidesHoverbike() const;
};
