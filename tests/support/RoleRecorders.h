// Roles that record what they are asked, for tests that put one in place of the game's own provider.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "game/core/HeroPowerUps.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RewardRoutine.h"
#include "game/core/DeliveryBag.h"
#include "game/core/RunHud.h"
#include "game/core/RunScoring.h"
#include "game/core/RunLifecycle.h"
#include "game/core/ScratchCardHandOff.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskMessages.h"
#include "game/core/TaskReports.h"
#include "game/runner/BalloonRide.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/HeroGear.h"
#include "game/runner/HoverboardRide.h"
#include "game/runner/MainPageGuide.h"
#include "game/runner/PowerUpEnds.h"
#include "game/runner/RideEffects.h"
#include "game/world/HeroGround.h"

namespace gametest {

struct RecordingSounds : SoundPlayer {
    std::vector<const engine::AudioClip*> played;
    std::vector<std::string> named;
    void PlayAudioClipFree(const Modules::ClipRef& audio, bool) override { played.push_back(audio.Get()); }
    Modules::ClipRef ClipNamed(const std::string& clipName) override {
        named.push_back(clipName);
        return {};
    }
    void PlayAudioClipLoop(const Modules::ClipRef&, engine::GameObject&, bool, bool) override {}
    void StopAudioClipLoop(engine::GameObject&) override {}
    void PlayMusic(const Modules::ClipRef& audio) override { played.push_back(audio.Get()); }
};

struct RecordingTasks : TaskReports {
    std::vector<std::pair<TaskEvent, float>> reports;
    void Report(TaskEvent event, float value) override { reports.emplace_back(event, value); }
    int Count(TaskEvent event) const {
        int n = 0;
        for (const auto& r : reports) n += r.first == event ? 1 : 0;
        return n;
    }
};

struct RecordingRun : RunLifecycle {
    int saveMe = 0, gameOver = 0;
    std::vector<int> trapBooms;
    void ShowSaveMe() override { ++saveMe; }
    void GameOver() override { ++gameOver; }
    void ExploTrapBoom(int numDeduction) override { trapBooms.push_back(numDeduction); }
};

struct RecordingRewards : RewardRoutine {
    std::vector<std::pair<int, int>> paid;
    void BonusMissionsChallenge(int indexBonus, int valueBonus) override { paid.emplace_back(indexBonus, valueBonus); }
};

// Task toasts that show while the test says the in-run layer is shown.
struct RecordingTaskMessages : TaskMessages {
    bool inRunLayerShown = true;
    std::vector<int> shown;
    bool ShowMessageTask(int indexTask) override {
        if (inRunLayerShown) shown.push_back(indexTask);
        return inRunLayerShown;
    }
};

struct RecordingCardHandOff : ScratchCardHandOff {
    int calls = 0;
    void ShowScratchCardPage() override { ++calls; }
};

struct RecordingHud : RunHud {
    std::vector<bool> hoverbike;
    int recreated = 0;
    void SetAllowHoverbike(bool valueSet) override { hoverbike.push_back(valueSet); }
    void ReCreateButtonItemBuys() override { ++recreated; }
    std::vector<int> gains;
    void ShowCoinGain(int amount) override { gains.push_back(amount); }
};

struct RecordingBonus : BonusLeap {
    int downBonus = 0, downTemple = 0;
    // The typeAni of the last way back asked for.
    int lastTypeAni = -1;
    void ShowBonusEffect() override {}
    bool BonusEffectShown() const override { return false; }
    void StartBonusScene() override {}
    void DownBonusRoad(int typeAni, float, bool) override {
        ++downBonus;
        lastTypeAni = typeAni;
    }
    void DownTemple(int typeAni, float, bool) override {
        ++downTemple;
        lastTypeAni = typeAni;
    }
};

// Calling the boat puts the hero on it, as the real ride does.
struct RecordingRides : RideEffects {
    int boat = 0;
    void CallBoat() override {
        ++boat;
        Modules::useBoat = true;
    }
    void StopBoatSpray() override {}
    void ShowBoatSpray() override {}
    void FlyBalloon() override {}
    void LandBalloon(engine::GameObject&) override {}
    void PlaySkisFlame() override {}
    void PlaySpeedParticles() override {}
};

// The hoverboard and boat: removing either clears its flag, as the real ride does.
struct RecordingHoverboard : HoverboardRide {
    int used = 0, removed = 0;
    std::vector<bool> wallSparks;
    void UseHoverboard() override { ++used; }
    void RemoveSkisItem(bool, bool) override {
        ++removed;
        Modules::useSkis = false;
        Modules::useBoat = false;
    }
    void ShowWallSparks(bool left) override { wallSparks.push_back(left); }
};

// A board with sounds of its own, for the rides' sound choices.
struct RecordingGear : HeroGear {
    Modules::ClipRef skisUp;
    Modules::ClipRef SkisSwipeSound(Swipe swipe) const override { return swipe == Swipe::up ? skisUp : Modules::ClipRef(); }
    bool IsHoverbike() const override { return false; }
    bool JetpackIsWingOrBroom() const override { return false; }
    bool IsBroom() const override { return false; }
};

// Timer panels that keep a flight up for as long as the test says.
struct RecordingPanels : PowerUpPanels {
    bool flightPanelRunning = false;
    int hoverboardEnds = 0, hoverboardRemoved = 0;
    bool FlightPanelRunning() const override { return flightPanelRunning; }
    void EndHoverboardInLastStretch() override { ++hoverboardEnds; }
    // Removing the hoverboard's panels ends the board, as the real panels do.
    void RemoveHoverboardPanels() override {
        ++hoverboardRemoved;
        Modules::useSkis = false;
    }
    // The panels shown (kind) and the kinds told to expire (kind, handleContent), in order.
    std::vector<TypeItems> shown;
    std::vector<std::pair<TypeItems, bool>> removed;
    void SetPanelShowItem(TypeItems codeItem, const Modules::SpriteRef&) override { shown.push_back(codeItem); }
    void RemoveProgress(TypeItems codeItem, bool handleContent) override { removed.emplace_back(codeItem, handleContent); }
    bool Shown(TypeItems codeItem) const {
        for (TypeItems k : shown)
            if (k == codeItem) return true;
        return false;
    }
    bool Removed(TypeItems codeItem) const {
        for (const auto& r : removed)
            if (r.first == codeItem) return true;
        return false;
    }
};

// The multiplier text as the run keeps it: "x" and xPointPlayer.
struct RecordingScoring : RunScoring {
    int textUpdates = 0, speedFloors = 0;
    std::vector<int> gains;
    void UpdateXPointText() override { ++textUpdates; }
    int GetXScoreNow() override { return Modules::xPointPlayer; }
    void UpdateSpeedScoreBooster() override { ++speedFloors; }
    void ShowPanelEffectAddPoint(int pointAdd, float) override { gains.push_back(pointAdd); }
};

struct RecordingBalloon : BalloonRide {
    std::vector<float> starts;
    void UseBalloon(float pointX) override { starts.push_back(pointX); }
};

struct RecordingBag : DeliveryBag {
    int resets = 0;
    void ResetBag() override { ++resets; }
};

struct RecordingGuide : MainPageGuide {
    std::vector<std::string> texts;
    int missionPanels = 0, beginTexts = 0;
    void SetGuideText(const std::string& textKey) override { texts.push_back(textKey); }
    void ShowMissionsChallenge() override { ++missionPanels; }
    void ShowTextBegin() override { ++beginTexts; }
};

struct RecordingFlyCam : FlyCamLink {
    int guideCalls = 0, templeHeights = 0, drops = 0;
    void CallGuideFlyCam() override { ++guideCalls; }
    int hidden = 0, caught = 0;
    void HideFlyCam() override { ++hidden; }
    void CatchFlyCam(engine::GameObject&) override { ++caught; }
    void ReachTempleHeight() override { ++templeHeights; }
    void DropHero() override { ++drops; }
};

// The hero's power-ups: what the HUD started and what a timer panel ended, by kind.
struct RecordingPowerUps : HeroPowerUps, PowerUpEnds {
    std::vector<TypeItems> started, ended;
    int doubleCoins = 0;
    void RunFunctionItem(TypeItems item, float, bool) override { started.push_back(item); }
    void UseDoubleCoin() override { ++doubleCoins; }
    void EndTimedPowerUp(TypeItems item) override { ended.push_back(item); }
};

struct FixedGround : HeroGround {
    float height = 0;
    float GetGroundNear() const override { return height; }
};

}  // namespace gametest
