// An in-run item button (head start or score booster): its tap, its closing 10 s after it was made when no score
// booster is left, and its close that lets the other buttons drop into its place.
#pragma once

#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HudController;

class ButtonItemBuy : public engine::ComponentOf<ButtonItemBuy>, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kHeadStart = "headStart";
    static constexpr const char* kScoreBooster = "scoreBooster";
    // The idle state of a shown button: only there does a booster tap without boosters open the buy-more dialog.
    static constexpr const char* kShownState = "PanelItemBuyShow";

    // "headStart" or "scoreBooster".
    std::string codeItem;
    // The HUD whose score-booster meter a booster tap runs.
    engine::Handle<HudController> hud;

    void ClickButton();
    // HideButton 10 s from now.
    void AutoHide();
    // Closes the button once no score booster is left (whatever its own kind); during the guide the head-start
    // button stays, since the guide waits for its tap.
    void HideButton();
    // End of the close animation: the other buttons drop into the freed place and this one goes.
    void AddForeDown();
    void OnAnimationEvent(const std::string& name) override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // Writes the count on the button, or the buy text centred when none is left.
    void ShowNumber(int total);

private:
    void ClickHeadStart();
    void ClickScoreBooster();
    void Close();
    float HeroX() const;
};
