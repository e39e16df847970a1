// The in-run item buttons' taps: the head start (and the guide step that waits for it) and the score booster.
#include "game/ui/ButtonItemBuy.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/HeroPowerUps.h"
#include "game/core/AllLanguages.h"
#include "game/core/Modules.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskReports.h"
#include "game/runner/HeroController.h"
#include "game/runner/MainPageGuide.h"
#include "game/ui/GameDialogs.h"
#include "game/ui/HudController.h"

// Turns taps on an item button into spent items and running effects, and takes the button away
// when it has served. A tap enters at ClickButton, which picks the branch by codeItem; each branch
// checks its conditions before it lowers and saves the shared count in Modules. Closing goes
// through the animator, whose "AddForeDown" event comes back here and ends in the button's
// destruction.
void ButtonItemBuy::OnAnimationEvent(const std::string& name) {
    if (name == "AddForeDown") AddForeDown();
}

void ButtonItemBuy::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hud);
}

// The delay only schedules a check: HideButton reads the counts when it runs, so a booster gained
// within the 10 s keeps the button.
void ButtonItemBuy::AutoHide() {
    Invoke("HideButton", 10.0f, [this] { HideButton(); });
}

void ButtonItemBuy::HideButton() {
    if (Modules::totalScoreBooster >= 1) return;
    if (codeItem == kHeadStart && Modules::gameGuide == "YES") return;
    Close();
}

// With an animator the object lives on until the clip's event arrives; without one the column
// closes up at once.
void ButtonItemBuy::Close() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        AddForeDown();
}

// Works on the siblings under the same parent, before this object is destroyed, since its own
// position is the reference.
void ButtonItemBuy::AddForeDown() {
    // the buttons stand in one column: those above this one drop by its place
    auto* mine = GetComponent<engine::RectTransform>();
    if (engine::GameObject* column = gameObject().parent(); column && mine) {
        for (size_t i = 0; i < column->childCount(); ++i) {
            engine::GameObject* other = column->GetChild(i);
            auto* button = other->GetComponent<ButtonItemBuy>();
            auto* rect = other->GetComponent<engine::RectTransform>();
            if (!button || button == this || button->codeItem == codeItem || !rect) continue;
            // With this button at y 100, one at 200 drops by one step and one at 0 stays.
            if (rect->anchoredPosition.y > mine->anchoredPosition.y)
                rect->anchoredPosition.y -= HudController::kItemButtonStep;
        }
    }
    engine().Destroy(&gameObject());
}

void ButtonItemBuy::ShowNumber(int total) {
    engine::GameObject* number = Modules::GetChildGameObject(gameObject(), "Number");
    auto* text = number ? number->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    if (total >= 1) {
        text->text = std::to_string(total);
        text->horizontal = engine::TextAlign::End;
    } else {
        text->text = AllLanguages::shopButtonBuy[Modules::indexLanguage];
        text->horizontal = engine::TextAlign::Center;
    }
}

// Without a hero the effect is started at x 0.
float ButtonItemBuy::HeroX() const {
    const engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->transform().position().x : 0.0f;
}

void ButtonItemBuy::ClickButton() {
    // Outside the play state a tap costs nothing and starts nothing.
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == kHeadStart)
        ClickHeadStart();
    else if (codeItem == kScoreBooster)
        ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
    if (!Modules::allowUseHoverbike) return;
    engine::RoleRegistry& roles = engine().roles();
    if (Modules::gameGuide == "YES") {
        // the guide's last step waits for this tap; at its other steps the tap does nothing
        if (Modules::stepGuide != 6) return;
        // The guide is marked done and saved before its panel is hidden, so the next tap takes the
        // ordinary path below.
        Modules::stepGuide = 7;
        if (auto* powerUps = roles.Require<HeroPowerUps>()) powerUps->UseDoubleCoin();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        if (engine::GameObject* guide = Modules::panelGameGuide.Get()) {
            // the hint that pointed at this button stops
            if (engine::GameObject* hint = Modules::GetChildGameObject(*guide, "IconItemBuy"))
                if (auto* animator = hint->GetComponent<engine::Animator>()) animator->SetEnabled(false);
            guide->SetActive(false);
        }
        const engine::GameObject* heroObject = Modules::mainCharacter.Get();
        // The delayed call is made on the hero's own component, not on this button.
        if (auto* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr)
            hero->Invoke("RemoveGuide", 1.0f, [hero] { hero->RemoveGuide(); });
        // Returning here keeps the guide's tap free: no head start is taken from the count.
        return;
    }
    if (Modules::totalHeadStart < 1) return;
    Modules::totalHeadStart -= 1;
    Modules::SaveHeadStart();
    ShowNumber(Modules::totalHeadStart);
    if (auto* sounds = roles.Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioUpSkis, false);
    if (auto* powerUps = roles.Require<HeroPowerUps>()) powerUps->RunFunctionItem(TypeItems::hoverbike, HeroX(), true);
    // Spending the last one, 1 to 0, closes the button at once, with no 10 s wait.
    if (Modules::totalHeadStart <= 0) {
        Modules::totalHeadStart = 0;
        Close();
    }
}

void ButtonItemBuy::ClickScoreBooster() {
    if (Modules::gameGuide == "YES") return;
    engine::RoleRegistry& roles = engine().roles();
    // Reached by taps after the last booster is spent, while the button still stands with its buy
    // text.
    if (Modules::totalScoreBooster < 1) {
        const auto* animator = GetComponent<engine::Animator>();
        if (animator && animator->IsInState(kShownState))
            if (auto* dialogs = roles.Require<GameDialogs>()) dialogs->BuyScoreBooster();
        return;
    }
    // Checked before anything is spent, so a tap refused here leaves the count as it was.
    if (Modules::countScoreUse > Modules::maxUseScorebooster) {
        // no more boosters this run
        Close();
        return;
    }
    if (auto* tasks = roles.Require<TaskReports>()) tasks->Report(TaskEvent::scoreBoosterUsed, 1);
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    ShowNumber(Modules::totalScoreBooster);
    if (auto* sounds = roles.Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioUpSkis, false);
    if (auto* powerUps = roles.Require<HeroPowerUps>())
        powerUps->RunFunctionItem(TypeItems::scoreBooster, HeroX(), true);
    // The meter is optional: without a HUD the booster is still spent and its effect still runs.
    if (HudController* meter = hud.Get()) meter->RunEffectScoreBooster();
    // The button stays for a while at zero, so that a tap on it can still lead to the buy dialog.
    if (Modules::totalScoreBooster <= 0) {
        Modules::totalScoreBooster = 0;
        ShowNumber(0);
        AutoHide();
    }
}
