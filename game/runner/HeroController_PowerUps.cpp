// Timed power-ups and their ends, double coins, score multipliers and secret boxes, mission items and challenge
// letters, the bonus box, the revival clean-up and the bag's hand-over on the hero's side.
#include "game/runner/HeroController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DeliveryBag.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RewardRoutine.h"
#include "game/core/RunScoring.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/HoverboardRide.h"

namespace {

// Switches the hero's power-ups on and off through shared flags in Modules, then brings the
// models, music, run clip and score text into line with them. EndTimedPowerUp ends one kind, while
// EndPowerUpsForScene ends whatever is running before a special clip takes over. The multiplier
// shown to the player is a sum that includes xPointSecretBox, so code that changes one total has
// to keep the other in step. The magnet is also encoded in typeAniRun, which the two magnet
// animation methods translate back and forth. Mission items, challenge letters, the bonus box and
// the bag use the same flags, sounds and panels.
RunScoring* Scoring(engine::Engine& engine) {
    return engine.roles().Require<RunScoring>();
}

void UpdateXPointText(engine::Engine& engine) {
    if (auto* scoring = Scoring(engine)) scoring->UpdateXPointText();
}

// Covers only the loops on foot and on skis. Rocket, cable and jet ball loops are left out, so
// losing the sneakers during one of them does not restart its clip.
bool IsRunLoop(TypeAniRun kind) {
    return kind == TypeAniRun::runNormal || kind == TypeAniRun::runMagnet || kind == TypeAniRun::runSkis ||
           kind == TypeAniRun::runSkisMagnet;
}

}  // namespace

// An icon index past the end of the list gives an empty sprite, and the panel is still asked to
// show.
void HeroController::StartTimer(TypeItems kind, size_t icon) {
    const auto& icons = Modules::listIconItem;
    const Modules::SpriteRef sprite = icon < icons.size() ? icons[icon] : Modules::SpriteRef();
    if (auto* panels = Require<PowerUpPanels>()) panels->SetPanelShowItem(kind, sprite);
}

void HeroController::AttachModel(const ObjectRef& model, const char* nameItem) {
    if (const GameObject* original = model.Get()) Modules::SetModelUseItem(gameObject(), codeBody, *original, nameItem);
}

void HeroController::RemoveModel(const char* nameItem) {
    Modules::RemoveModelUseItem(gameObject(), nameItem);
}

void HeroController::LoopMusic(const Modules::ClipRef& clip) {
    if (auto* sounds = Require<SoundPlayer>()) sounds->PlayMusic(clip);
}

void HeroController::EndTimedPowerUp(TypeItems codeItem) {
    switch (codeItem) {
        case TypeItems::sneaker: RemovePowerItem(); break;
        case TypeItems::magnet: RemoveMagnetItem(true); break;
        case TypeItems::xpoint: RemoveXPointItem(); break;
        case TypeItems::doubleCoin: RemoveDoubleCoinItem(true); break;
        // a flight ends with its fall from the top, which a closed panel lets happen
        default: break;
    }
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveModel("ShoeLeft");
    RemoveModel("ShoeRight");
    // The flag and the shoes are already gone here; only the clip change is skipped on the bonus
    // road, in the temple or in the middle of a jump.
    if (Modules::useBonus || Modules::useTemple || !doneJumpHero) return;
    // the run loop drops its sneaker clip
    if (IsRunLoop(typeAniRun)) PlayRunClip();
}

// Callers that start their own clip next pass false, which leaves typeAniRun at its magnet value.
void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveModel("Magnet");
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
    if (!Modules::useXPoint) return;
    // The total is rebuilt from its parts instead of being divided back, so a running secret box
    // bonus outlives this power-up: a countScoreUse of 5 with a box bonus of 30 gives 35.
    Modules::xPointPlayer = Modules::countScoreUse + Modules::xPointSecretBox;
    UpdateXPointText(engine());
    Modules::useXPoint = false;
}

void HeroController::RemoveDoubleCoinItem(bool setAudio) {
    Modules::useDouble = false;
    if (!setAudio) return;
    // While the hero carries the bag, the music goes back to a random bag track; with no bag, or
    // no bag tracks, it goes back to the normal background.
    const auto& bagMusic = Modules::audioDeliveryBag;
    if (useBag && !bagMusic.empty())
        LoopMusic(bagMusic[static_cast<size_t>(engine().random().Range(0, static_cast<int>(bagMusic.size())))]);
    else
        LoopMusic(Modules::audioBackgrond);
}

void HeroController::UseDoubleCoin() {
    Modules::useDouble = true;
    if (GameObject* parent = Modules::parentTextEffect.Get()) {
        // Old texts are cleared so that only one is on show. Counting down keeps the remaining
        // indices valid even if a child leaves the list at once, and the test before the decrement
        // stops the unsigned counter at zero.
        for (size_t i = parent->childCount(); i-- > 0;) engine().Destroy(parent->GetChild(i));
        const auto& texts = Modules::textDiamond;
        const auto index = static_cast<size_t>(Modules::indexLanguage);
        // A negative language index turns into a huge unsigned number, so this one test rejects it
        // too.
        if (index < texts.size())
            if (GameObject* text = texts[index].Get()) engine().Instantiate(*text, parent)->SetActive(true);
    }
    StartTimer(TypeItems::doubleCoin, 7);
    LoopMusic(Modules::audioDiamondFrenzy);
}

void HeroController::UpdateXPoint() {
    UpdateXPointText(engine());
}

void HeroController::ApplySecretBox() {
    struct Roll {
        const ObjectRef* message;
        int gain;
    };
    const Roll rolls[] = {{&Modules::mesMultiplyX30, 30},
                          {&Modules::mesMultiplyX50, 50},
                          {&Modules::mesMultiplyX80, 80},
                          {&Modules::mesMultiplyX100, 100},
                          {&Modules::mesMultiplyX150, 150}};
    // The upper bound has to match the number of rows in the table above; a new row needs a new
    // bound.
    const Roll& roll = rolls[engine().random().Range(0, 5)];
    GameObject* message = roll.message->Get();
    GameObject* holder = Modules::containMesBoom.Get();
    // Without the message or its holder only the pop-up is lost; the bonus below is still granted.
    if (message && holder) {
        GameObject* copy = engine().Instantiate(*message, holder);
        copy->SetActive(true);
        copy->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    auto* scoring = Scoring(engine());
    // with no multiplier yet the bonus replaces the 1 the run starts with
    const int gain = roll.gain - (scoring && scoring->GetXScoreNow() == 1 ? 1 : 0);
    // Both totals take the same gain, so the bonus can be subtracted again later. From 1 and 0, a
    // roll of 30 gains 29 and gives 30 and 29; a second roll of 50 then gives 80 and 79.
    Modules::xPointSecretBox += gain;
    Modules::xPointPlayer += gain;
    if (scoring) scoring->UpdateXPointText();
    // A further box restarts the sixty seconds for the whole collected bonus, not just for its own
    // share.
    CancelInvoke("RemoveXPointSecretBox");
    Invoke("RemoveXPointSecretBox", 60.0f, [this] { RemoveXPointSecretBox(); });
}

void HeroController::RemoveXPointSecretBox() {
    const int rest = Modules::xPointPlayer - Modules::xPointSecretBox;
    // With totals of 80 and 79 the rest is 1 and the bonus goes. A rest below 1 leaves both totals
    // as they are, so this method never sets a multiplier under 1.
    if (rest < 1) return;
    Modules::xPointPlayer = rest;
    Modules::xPointSecretBox = 0;
    UpdateXPointText(engine());
}

void HeroController::RemoveBlueArrow() {
    Modules::speedBuleArrow = 0.0f;
    SetStopEffectQuick();
}

void HeroController::ResetItemUse() {
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable", "JetBall"})
        RemoveModel(name);
    Modules::useHoverSecretBox = 0;
    Modules::xDiamondSecretBox = 1;
    // The pending removal is cancelled along with the bonus, or it would fire later and cut short
    // a box picked up after this reset.
    CancelInvoke("RemoveXPointSecretBox");
    Modules::xPointSecretBox = 0;
    Modules::xPointPlayer = Modules::countScoreUse;
    UpdateXPointText(engine());
}

void HeroController::SetAniAddMagnet() {
    // A roll is ended first, which gives the collider its full height back before the run clip
    // takes over.
    ResetDown(false, false);
    switch (typeAniRun) {
        case TypeAniRun::runNormal: typeAniRun = TypeAniRun::runMagnet; break;
        case TypeAniRun::runSkis: typeAniRun = TypeAniRun::runSkisMagnet; break;
        case TypeAniRun::runRocket: typeAniRun = TypeAniRun::runRocketMagnet; break;
        case TypeAniRun::runCable: typeAniRun = TypeAniRun::runCableMagnet; break;
        case TypeAniRun::runJetBall: typeAniRun = TypeAniRun::runJetBallMagnet; break;
        // Any other kind, including one that already has the magnet, keeps its clip and its value.
        default: return;
    }
    PlayRunClip();
}

void HeroController::SetAniRemoveMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runMagnet: typeAniRun = TypeAniRun::runNormal; break;
        case TypeAniRun::runSkisMagnet: typeAniRun = TypeAniRun::runSkis; break;
        case TypeAniRun::runRocketMagnet: typeAniRun = TypeAniRun::runRocket; break;
        case TypeAniRun::runCableMagnet: typeAniRun = TypeAniRun::runCable; break;
        case TypeAniRun::runJetBallMagnet: typeAniRun = TypeAniRun::runJetBall; break;
        default: return;
    }
    // The kind has already changed by now, but a jump outside a flight keeps its clip to the end.
    if (doneJumpHero || FlightInUse()) PlayRunClip();
}

void HeroController::EndPowerUpsForScene() {
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        RemoveProgress(kind, true);
    // Skis and boat are both ended by the ride, not by a method of the hero.
    if (Modules::useSkis || Modules::useBoat)
        if (auto* ride = Require<HoverboardRide>()) ride->RemoveSkisItem(false, false);
    if (Modules::usePower) RemovePowerItem();
    // False leaves the run clip alone here, as it leaves the music alone for double coins below,
    // because the caller plays its own clip next.
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    if (Modules::useJetBall) RemoveJetBallItem(false);
    if (Modules::useDouble) RemoveDoubleCoinItem(false);
}

void HeroController::SetAniAddBonus() {
    EndPowerUpsForScene();
    // The magnet was removed without touching typeAniRun, so a magnet value could still be
    // standing here; it is set back to the plain run before the bonus clip starts.
    typeAniRun = TypeAniRun::runNormal;
    PlayClip(aniRunBonus, TypeAniRun::runBonus, false, 1.0f);
}

void HeroController::SetAniAddFlyCam() {
    EndPowerUpsForScene();
    typeAniRun = TypeAniRun::runNormal;
    PlayClip(aniFlyCamPickUp, TypeAniRun::flyCamUp, false, 1.0f);
}

void HeroController::ApplyMissionItem() {
    Modules::runItemMissions += 1;
    if (Modules::runItemMissions == Modules::totalItemMissions) {
        Modules::newMissions = false;
        // The copy has to come before the clear, otherwise the finished mission would be saved as
        // empty.
        Modules::dataMissionsOld = Modules::dataMissionsUse;
        Modules::SaveDataMissionsOld();
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
        if (GameObject* panel = Modules::panelMissions.Get()) panel->SetActive(false);
        if (auto* rewards = Require<RewardRoutine>())
            rewards->BonusMissionsChallenge(Modules::indexBonusMissions, Modules::totalBonusMissions);
        PlaySound(Modules::audioChallMissDone);
    } else if (!Modules::dataMissionsUse.empty()) {
        // After completion dataMissionsUse is empty, so further items still count but do not bring
        // the panel back.
        if (GameObject* panel = Modules::panelMissions.Get()) panel->SetActive(true);
    }
}

void HeroController::ApplyChallengeLetter() {
    auto& collected = Modules::listTextColect;
    // only the next letter of the word counts
    if (indexChallenge != static_cast<int32_t>(collected.size())) return;
    // With two letters collected only index 2 gets this far; a repeated 1 or an early 3 has been
    // dropped.
    collected.push_back(valueChallenge);
    if (collected.size() == Modules::listTextRequire.size()) {
        Report(TaskEvent::challengeCompleted);
        Modules::newChallenge = false;
        Modules::dataChallengeOld = Modules::dataChallengeUse;
        Modules::SaveDataChallengeOld();
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
        if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
        if (auto* rewards = Require<RewardRoutine>())
            rewards->BonusMissionsChallenge(Modules::indexBonusChallenge, Modules::totalBonusChallenge);
        PlaySound(Modules::audioChallMissDone);
    } else if (!Modules::dataChallengeUse.empty()) {
        if (GameObject* panel = Modules::panelChallenge.Get()) {
            panel->SetActive(true);
            // Each new letter restarts the two seconds, so the panel hides two seconds after the
            // latest one.
            CancelInvoke("AudoHideChallenge");
            Invoke("AudoHideChallenge", 2.0f, [panel = Modules::panelChallenge] {
                if (GameObject* shown = panel.Get()) shown->SetActive(false);
            });
        }
    }
}

void HeroController::ApplyBonusBox() {
    PlaySound(Modules::audioEatBonusBox);
    // A draw of 3 gives index 3 only while allowHoverbike is set; otherwise it falls through to
    // the defaults, 4 and 7.
    const int r = engine().random().Range(1, Modules::allowHoverbike ? 5 : 4);
    int index = 4, amount = 7;
    if (r == 1) {
        index = 1;
        amount = 15;
    } else if (r == 2) {
        index = 2;
        amount = 15;
    } else if (r == 3 && Modules::allowHoverbike) {
        index = 3;
        amount = 10;
    }
    if (auto* rewards = Require<RewardRoutine>()) rewards->BonusMissionsChallenge(index, amount);
    if (auto* bonus = Require<BonusLeap>()) bonus->DownBonusRoad(2, 2.0f, false);
}

void HeroController::SetTakeBag(const Modules::MaterialRef& materBag) {
    // Both models get the material now, though only the first is shown, so they match when the
    // other one appears.
    for (const ObjectRef& bag : {myBagTake, myBagUse})
        if (GameObject* model = bag.Get())
            if (auto* look = model->GetComponentInChildren<engine::MeshRenderer>(true)) look->SetSharedMaterial(materBag.Get());
    if (GameObject* take = myBagTake.Get()) take->SetActive(true);
    if (GameObject* use = myBagUse.Get()) use->SetActive(false);
    const auto& bagMusic = Modules::audioDeliveryBag;
    if (!bagMusic.empty())
        LoopMusic(bagMusic[static_cast<size_t>(engine().random().Range(0, static_cast<int>(bagMusic.size())))]);
    PlaySound(audioJumpJumper);
    // From here on RemoveDoubleCoinItem returns to bag music instead of the normal background.
    useBag = true;
    takeBag = true;
}

void HeroController::SetDoneBag() {
    useBag = false;
    if (GameObject* take = myBagTake.Get()) take->SetActive(false);
    if (GameObject* use = myBagUse.Get()) use->SetActive(false);
    if (auto* bag = Require<DeliveryBag>()) bag->ResetBag();
    // Double coins still running keep their own music. With useBag cleared above, their end then
    // leads to the normal background.
    LoopMusic(Modules::useDouble ? Modules::audioDiamondFrenzy : Modules::audioBackgrond);
}
