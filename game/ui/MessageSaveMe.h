// The save-me offer after a fatal crash: a three-second count-down, a revival for keys (2 to the power of the
// revivals so far) or for a video, and the run's end when it runs out or the player taps outside.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}

class MainGameRun;
class MessageBuyKeys;

class MessageSaveMe : public engine::ComponentOf<MessageSaveMe> {
public:
    engine::Handle<engine::Image> iconCooldown;
    engine::Handle<engine::Text> textKey;
    engine::Handle<engine::Text> totalTextKey;
    engine::Handle<engine::Text> textSaveMe;
    engine::Handle<engine::Text> textSaveMeAds;
    // Shown for a moment when no video came.
    engine::Handle<engine::Text> textNoVideo;
    int32_t timeCooldown = 3;
    bool mesShow = false;
    int32_t totalTime = 0;
    int32_t tunTime = 0;
    bool clickReborn = false;

    engine::Handle<MainGameRun> run;
    engine::Handle<MessageBuyKeys> buyKeys;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void ButtonSaveMeAdsClick();
    void CallReward(bool granted);
    void HandleClickAdsDone();
    // The tap outside the buttons (and the back key): the offer is declined.
    void PanelOutsideClick(bool check = true);
    // The dialog is open and its count-down is running.
    bool Offering() const { return mesShow; }

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void EndRoute();
    void CloseDialog();
    // The end route ran for this offer: it runs at most once per offer.
    bool routed_ = false;
    // Where the count-down stood when a video was asked for, to go on from there when none comes.
    int32_t tunTimeBeforeVideo_ = 0;
};
