// Pickups: the trigger step that recognises what the hero touched, and each item kind applied to the run.
#include "game/runner/HeroController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/RewardRoutine.h"
#include "game/core/RunHud.h"
#include "game/core/RunScoring.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskData.h"
#include "game/runner/BalloonRide.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/CoinCount.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/JetpackController.h"
#include "game/runner/MoveToMagnet.h"
#include "game/runner/RideEffects.h"
#include "game/runner/RunCamera.h"
#include "game/world/HighItemsController.h"
#include "game/world/ItemInformation.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/TrapController.h"

namespace {

// A coin already taken keeps its object for the chunk's next lay but hides its look (its first child).
bool CoinTaken(const engine::GameObject& coin) {
    // A coin without a child has no look to hide and so counts as not taken.
    const engine::GameObject* look = coin.GetChild(0);
    return look && !look->activeSelf();
}

}  // namespace

// Handles the contact in stages: the splash, the play check, the fly-cam for objects without item
// data, then the item's kind. Cases that return have done all their work here; those that break go
// on to TriggerDefault for the effect, the reset and the reward.
void HeroController::OnTriggerEnter(engine::Collider& other) {
    GameObject& touched = other.gameObject();
    if (touched.CompareTag("WaterTemple"))
        if (GameObject* splash = Modules::parWaterDown.Get()) {
            // The splash takes the hero's x and z but a fixed height, so it does not depend on how
            // deep the hero is when the trigger fires.
            const glm::vec3 at = transform().position();
            GameObject* copy = engine().Instantiate(*splash);
            copy->SetActive(true);
            copy->transform().SetPosition({at.x, -2.8f, at.z});
            copy->transform().SetRotation(glm::quat(1, 0, 0, 0));
        }
    // The splash above also plays outside a running game; everything below needs the play state.
    if (Modules::statusGame != StatusGame::play) return;
    ItemInformation* item = touched.GetComponent<ItemInformation>();
    if (!item) {
        // without a fly-cam in the game there is nothing to catch
        if (auto* flyCam = Roles().Find<FlyCamLink>()) flyCam->CatchFlyCam(touched);
        return;
    }
    // Copied before any case resets, hides or destroys the touched object, since the later steps
    // still need the place of contact.
    const glm::vec3 at = touched.transform().position();
    switch (item->typeItem) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            // the hero keeps its depth: the world comes to it
            transform().SetPosition({at.x, at.y, 0.0f});
            break;
        case TypeItems::balloon: {
            transform().SetPosition({at.x, at.y, 0.0f});
            // the copy belongs to the ride: without one the hero would carry it for the rest of the run
            if (Require<BalloonRide>()) {
                // Drops the copy left from an earlier ride, so that the hero carries one balloon
                // at a time.
                if (GameObject* old = myHotAirBalloon.Get()) engine().Destroy(old);
                GameObject* carried = engine().Instantiate(touched, nullptr);
                carried->SetParent(&gameObject(), true);
                // Place and rotation are set after parenting, so the copy starts exactly where the
                // touched balloon stood and from then on follows the hero.
                carried->transform().SetPosition(at);
                carried->transform().SetRotation(touched.transform().rotation());
                // With its collider and item data switched off, the carried copy cannot act as a
                // second balloon pickup.
                if (auto* collider = carried->GetComponent<engine::Collider>()) collider->SetEnabled(false);
                if (auto* copyItem = carried->GetComponent<ItemInformation>()) copyItem->SetEnabled(false);
                myHotAirBalloon = carried;
            }
            // The original is reset and hidden here because this case returns and bypasses
            // TriggerDefault, which does the same for ordinary items.
            item->ResetItem();
            touched.SetActive(false);
            RunFunctionItem(TypeItems::balloon, at.x);
            return;
        }
        // RunFunctionItem receives just the kind and an x position, so the letter's text and index
        // must be stored in members before TriggerDefault runs.
        case TypeItems::challenge:
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            break;
        case TypeItems::nextGate:
            if (item->pointFllow && !usingNextGate) {
                // the camera dips and looks up through the gate, then comes back
                usingNextGate = true;
                if (auto* camera = Require<RunCamera>()) camera->UpdateDeltaPoint({0.0f, -5.0f, -3.0f}, {-30.0f, 0.0f, 0.0f});
                // The flag stays set until this timer restores the camera, so touching another
                // gate within 0.75 seconds does not start a second dip.
                Invoke("SetBackObjectFollow", 0.75f, [this] { SetBackObjectFollow(); });
                return;
            }
            RunFunctionItem(TypeItems::nextGate, at.x);
            return;
        // One case serves both markers: the start marker passes false and bars the hoverbike, the
        // end marker passes true and allows it again.
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            if (auto* hud = Require<RunHud>()) hud->SetAllowHoverbike(item->typeItem == TypeItems::endTunner);
            return;
        // The trap needs the hero's bone to act on; without it the contact has no effect.
        case TypeItems::trap:
            if (GameObject* bone = boneTrap.Get())
                if (auto* trap = touched.GetComponent<TrapController>()) trap->SetTrapPlay(bone);
            return;
        case TypeItems::chestTemple: {
            Report(TaskEvent::templeChestReached);
            // Takes just the chest's x, so the hero lines up with it sideways while keeping its
            // own height and depth.
            const glm::vec3 self = transform().position();
            transform().SetPosition({at.x, self.y, self.z});
            if (auto* chest = touched.GetComponent<OpenChestTemple>()) chest->StartOpen();
            if (auto* bonus = Require<BonusLeap>()) bonus->DownTemple(2, 4.0f, false);
            return;
        }
        // ChoosePowerJump reads this flag to refuse a high jump under a bridge. Flights and the
        // bonus leap clear it as well, since a hero lifted off the road may not touch the end
        // marker.
        case TypeItems::startBridge: Modules::underBridge = true; return;
        case TypeItems::endBridge: Modules::underBridge = false; return;
        case TypeItems::endBag:
            // the marker pays only for a bag carried to it
            if (useBag) {
                engine().log().Info("thuc hien thuong sau khi giao hang thanh cong");
                SetDoneBag();
                if (auto* rewards = Require<RewardRoutine>())
                    rewards->BonusMissionsChallenge(0, engine().random().Range(200, 500));
            }
            // The marker goes away whether or not a bag was delivered, so it cannot be touched
            // twice.
            engine().Destroy(&touched);
            return;
        default: break;
    }
    TriggerDefault(touched, *item);
}

// Finishes a pickup in a fixed order: effect, reset, hiding, then the reward. Kind and place are
// copied first, so neither the reset nor the hiding can change what RunFunctionItem receives.
void HeroController::TriggerDefault(GameObject& touched, ItemInformation& item) {
    const TypeItems kind = item.typeItem;
    const glm::vec3 at = touched.transform().position();
    // The effects object may be absent; each use tests for it, and the item still counts without
    // its effect.
    HighItemsController* effects = HighItemsController::Find();
    switch (kind) {
        case TypeItems::coin:
            // a pulled coin is counted where it arrives; a taken one is not counted again
            if (touched.GetComponent<MoveToMagnet>() || CoinTaken(touched)) return;
            if (effects) effects->PlayEffectEatCoins(at);
            break;
        case TypeItems::boomTNT:
            if (effects) effects->PlayEffectBoom(at);
            break;
        case TypeItems::spinWheel:
            if (effects) effects->PlayEffectEatItems(at, false);
            PlaySound(Modules::audioPickSpinWheel);
            break;
        default:
            if (effects) effects->PlayEffectEatItems(at, true);
            break;
    }
    item.ResetItem();
    // Trampoline, bonus road and water ramp stay visible after use, as the hero jumps off them
    // instead of taking them away.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus && kind != TypeItems::waterRamp)
        touched.SetActive(false);
    RunFunctionItem(kind, at.x);
}

// Applies an item by kind alone, without needing a touched object. pointXItems matters to the
// flight items and the balloon, useBuy to the score booster. Nothing is applied during the fly
// scene, and kinds whose enum value lies beyond secretBox are dropped, so the order of that enum
// matters.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    if (static_cast<int32_t>(codeItem) > static_cast<int32_t>(TypeItems::secretBox)) return;
    switch (codeItem) {
        case TypeItems::coin: ApplyCoin(); break;
        case TypeItems::key:
            ReportCommonPickup();
            Report(TaskEvent::keyPicked);
            Modules::totalKey += 1;
            // The new total is saved at once, so a key is kept even if the run ends abruptly.
            Modules::SaveKey();
            break;
        case TypeItems::sneaker:
            ReportCommonPickup();
            Report(TaskEvent::sneakersPicked);
            // The shoes are attached just when the power is not yet running; a second pair picked
            // up meanwhile calls the timer again but hangs no further models on the hero.
            if (!Modules::usePower) {
                AttachModel(Modules::itemShoeLeft, "ShoeLeft");
                AttachModel(Modules::itemShoeRight, "ShoeRight");
                Modules::usePower = true;
                // the run loop takes its sneaker clip
                if (typeAniRun == TypeAniRun::runNormal || typeAniRun == TypeAniRun::runMagnet) PlayRunClip();
            }
            StartTimer(TypeItems::sneaker, 1);
            break;
        case TypeItems::magnet:
            ReportCommonPickup();
            Report(TaskEvent::magnetPicked);
            // The flag must be tested before it is set below, otherwise the first magnet would get
            // no model.
            if (!Modules::useMagnet) AttachModel(Modules::itemMagnet, "Magnet");
            Modules::useMagnet = true;
            StartTimer(TypeItems::magnet, 2);
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack: {
            ReportCommonPickup();
            Report(TaskEvent::jetpackPicked);
            // Tests the flag before StartFlightItem receives it, so a jetpack picked up during a
            // jetpack flight does not attach a second model.
            if (!Modules::useRocket) AttachModel(myJetpack, "Rocket");
            const GameObject* jetpack = myJetpack.Get();
            const auto* pack = jetpack ? jetpack->GetComponent<JetpackController>() : nullptr;
            // Read from the attached model, hence after AttachModel. Without a model or its
            // controller the bonus is 0.
            Modules::speedPercentJetpack = pack ? pack->speedPercent : 0.0f;
            StartFlightItem(Modules::useRocket, TypeItems::jetpack, 1.0f, pointXItems);
            // The jump has to follow StartFlightItem, because ChooseJumpKind picks the kind of
            // flight from the same flag that was handed over there.
            JumpHero(false);
            SetAniAddRocket();
            HideFlyCam();
            if (GameObject* bag = myBagUse.Get()) bag->SetActive(false);
            break;
        }
        case TypeItems::trampoline:
            StartFlightItem(Modules::useJumper, TypeItems::trampoline, -1.2f, pointXItems);
            JumpHero(false);
            SetAniAddJumper();
            HideFlyCam();
            break;
        case TypeItems::xpoint: {
            ReportCommonPickup();
            auto* scoring = Require<RunScoring>();
            // Without scoring the gain is 0, so the multiplier stays as it was while the timer
            // still starts. The gain is read once, so the amount added and the amount shown agree.
            const int gain = scoring ? scoring->GetXScoreNow() : 0;
            Modules::xPointPlayer += gain;
            ShowScoreGain(gain);
            Modules::useXPoint = true;
            StartTimer(TypeItems::xpoint, 4);
            break;
        }
        case TypeItems::hoverboard:
            ReportCommonPickup();
            // The total stops at its maximum: a pickup at maxHoverboard leaves the number
            // unchanged, though it is still reported and saved.
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case TypeItems::scoreBooster:
            // A bought booster raises the multiplier of this run at once and is counted as used.
            // One picked up goes into the capped stock and is saved for later.
            if (useBuy) {
                Modules::xPointPlayer += 1;
                Modules::countScoreUse += 1;
                ShowScoreGain(1);
            } else {
                Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
                Modules::SaveScoreBooster();
            }
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case TypeItems::mysteryBox:
            ReportCommonPickup();
            Report(TaskEvent::mysteryBoxPicked);
            Modules::totalMysteryBox += 1;
            break;
        // The hoverbike runs under the Cable names: useCable is its flag, and ChooseJumpKind uses
        // it to select the cable speed and height.
        case TypeItems::hoverbike:
            ReportCommonPickup();
            if (!Modules::useCable) AttachModel(Modules::itemCable, "Cable");
            StartFlightItem(Modules::useCable, TypeItems::hoverbike, 1.0f, pointXItems);
            JumpHero(false);
            SetAniAddCable();
            HideFlyCam();
            break;
        // Follows the same order as the other flights: model, flag and timer, jump, animation,
        // then the fly-cam is hidden.
        case TypeItems::jetball:
            if (!Modules::useJetBall) AttachModel(Modules::itemJetBall, "JetBall");
            StartFlightItem(Modules::useJetBall, TypeItems::jetball, 1.0f, pointXItems);
            JumpHero(false);
            SetAniAddJetBall();
            HideFlyCam();
            break;
        case TypeItems::balloon:
            if (auto* ride = Require<BalloonRide>()) ride->UseBalloon(pointXItems);
            break;
        case TypeItems::missions:
            ReportCommonPickup();
            ApplyMissionItem();
            break;
        case TypeItems::challenge:
            ReportCommonPickup();
            ApplyChallengeLetter();
            break;
        case TypeItems::roadBonus:
            Modules::SetDistanceEnemy(2);
            Modules::useBonus = true;
            if (auto* hud = Require<RunHud>()) hud->SetAllowHoverbike(false);
            // The status must change before JumpHero, because BonusLeapKind tests it. With play
            // still set, the hero would make an ordinary jump instead of the leap to the bonus
            // road.
            Modules::statusGame = StatusGame::bonusEffect;
            Modules::runAffterDownBonus = false;
            JumpHero(false);
            SetAniAddBonus();
            HideFlyCam();
            break;
        case TypeItems::boxBonus:
            // Outside a bonus road the box is ignored.
            if (Modules::useBonus) ApplyBonusBox();
            break;
        case TypeItems::doubleCoin:
            ReportCommonPickup();
            UseDoubleCoin();
            break;
        case TypeItems::boomTNT: ApplyBoomTNT(); break;
        case TypeItems::spinWheel:
            Modules::totalWheelSpin += 1;
            Modules::SaveSpinWheel();
            break;
        case TypeItems::waterRamp:
            if (Modules::useBoat)
                if (auto* rides = Require<RideEffects>()) rides->StopBoatSpray();
            // Passing true makes ChoosePowerJump refuse the high jump, so a ramp gives the normal
            // height even with sneakers on.
            JumpHero(true);
            PlayWaterRampClip();
            break;
        case TypeItems::blueArrow:
            Modules::speedBuleArrow = 0.35f;
            PlaySpeedEffect(true);
            // Restarts the 15 seconds instead of adding to them: arrows at seconds 0 and 10 end
            // the boost at second 25. Without the cancel, the first timer would end it at 15.
            CancelInvoke("RemoveBlueArrow");
            Invoke("RemoveBlueArrow", 15.0f, [this] { RemoveBlueArrow(); });
            break;
        case TypeItems::secretBox: ApplySecretBox(); break;
        default: break;
    }
}

// Ends the gate's camera dip. The flag is cleared even without a camera, so the next gate can
// start its own.
void HeroController::SetBackObjectFollow() {
    if (auto* camera = Require<RunCamera>()) camera->ResetDeltaPoint();
    usingNextGate = false;
}

void HeroController::HideFlyCam() {
    if (Modules::flyCamNow)
        if (auto* flyCam = Require<FlyCamLink>()) flyCam->HideFlyCam();
}

// Picking something up restarts the count of score made without items, then reports the pickup
// itself.
void HeroController::ReportCommonPickup() {
    TaskData::countScoreNoItem = 0.0f;
    Report(TaskEvent::powerUpPicked);
}

void HeroController::ApplyCoin() {
    CoinCount::Add(engine(), TaskEvent::coinCollected);
}

// Shows the gain and refreshes the multiplier 0.3 seconds later. Cancelling the pending refresh
// first means two quick gains lead to one refresh, timed from the second.
void HeroController::ShowScoreGain(int gain) {
    if (auto* scoring = Require<RunScoring>()) scoring->ShowPanelEffectAddPoint(gain, 0.3f);
    CancelInvoke("UpdateXPoint");
    Invoke("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
}

void HeroController::ApplyBoomTNT() {
    Report(TaskEvent::barrelCrashed);
    const int lost = engine().random().Range(15, 38);
    Modules::coinPlayer -= lost;
    Report(TaskEvent::coinsLost, static_cast<float>(-lost));
    // Keeps the balance from going below zero: with 10 coins and a loss of 25 it reaches -15 and
    // is set to 0. This comes before the coin text is refreshed.
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
    CoinCount::ShowCoinText();
    GameObject* message = Modules::mesDiamondDeduction.Get();
    GameObject* holder = Modules::containMesBoom.Get();
    if (message && holder) {
        // The message is copied from a template and placed at the holder's origin. If either is
        // missing, the coins are still taken but no message appears.
        GameObject* copy = engine().Instantiate(*message, holder);
        copy->SetActive(true);
        copy->transform().SetLocalPosition(glm::vec3(0.0f));
        // the message shows the loss as a deduction
        if (auto* value = copy->GetComponentInChildren<engine::Text>(true)) value->text = "-" + std::to_string(lost);
    }
}
