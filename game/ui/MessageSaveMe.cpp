// The save-me offer's count-down, its buttons and its end route.
#include "game/ui/MessageSaveMe.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/AdvertService.h"
#include "game/core/GameTexts.h"
#include "game/core/Modules.h"
#include "game/ui/GameDialog.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/MessageBuyKeys.h"

namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void ShowText(const engine::Handle<engine::Text>& text, bool show) {
    if (engine::Text* t = text.Get()) t->gameObject().SetActive(show);
}

}  // namespace

void MessageSaveMe::StartShowMessage() {
    SetText(textSaveMe, GameTexts::Text("playSaveMe"));
    SetText(textSaveMeAds, GameTexts::Text("playSaveMeAds"));
    SetText(totalTextKey, GameTexts::Text("playKeysOwned") + " " + std::to_string(Modules::totalKey));
    SetText(textKey, std::to_string(Modules::RevivalPrice()));
    ShowText(textNoVideo, false);
    if (engine::Image* icon = iconCooldown.Get()) icon->fillAmount = 1.0f;
    // The count-down is kept in fixed steps, not seconds: FixedUpdate adds one to tunTime until it
    // reaches this total.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
    clickReborn = false;
    // A new offer may end the run again; without this reset EndRoute would return at once.
    routed_ = false;
    if (auto* dialog = GetComponent<GameDialog>()) {
        // the back key declines, as a tap outside does
        dialog->onBack = [this] { PanelOutsideClick(); };
        dialog->Open();
    }
}

// The step that empties the ring does not end the offer; the next one does, and the buttons
// already refuse taps in between. With a totalTime of 150, a tunTime of 75 leaves the ring at 0.5.
// A totalTime of 0 ends the offer before the division is reached.
void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    if (tunTime >= totalTime) {
        mesShow = false;
        EndRoute();
        CloseDialog();
        return;
    }
    tunTime += 1;
    if (engine::Image* icon = iconCooldown.Get())
        icon->fillAmount = std::clamp(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime), 0.0f, 1.0f);
}

void MessageSaveMe::ButtonSaveMeClick() {
    // a second tap while the dialog closes would pay again at the doubled price
    if (!mesShow || tunTime >= totalTime) return;
    clickReborn = true;
    MainGameRun* r = run.Get();
    // A refusal hands over to the keys dialog, which then decides how the run goes on, so EndRoute
    // is not called here.
    if (r && !r->HandleReborn())
        if (MessageBuyKeys* keys = buyKeys.Get()) keys->StartShowMessage();
    CloseDialog();
    tunTime = 0;
    mesShow = false;
}

void MessageSaveMe::ButtonSaveMeAdsClick() {
    if (!mesShow || tunTime >= totalTime) return;
    // Clearing mesShow stops the count-down during the video. If it stood at 60 steps and no video
    // comes, CallReward puts it back to 60.
    tunTimeBeforeVideo_ = tunTime;
    tunTime = 0;
    mesShow = false;
    clickReborn = true;
    auto* adverts = engine().roles().Require<AdvertService>();
    if (!adverts) {
        // A game without an advert service takes the same path as a video that was not granted.
        CallReward(false);
        return;
    }
    // The answer may come after this component is gone, so the callback holds a handle and not
    // this.
    engine::Handle<MessageSaveMe> self(this);
    adverts->ShowRewardedVideo([self](bool granted) {
        if (MessageSaveMe* offer = self.Get()) offer->CallReward(granted);
    });
}

void MessageSaveMe::CallReward(bool granted) {
    if (granted) {
        mesShow = false;
        tunTime = 0;
        Invoke("HandleClickAdsDone", 0.5f, [this] { HandleClickAdsDone(); });
        return;
    }
    // no video: the count-down goes on from where it stopped, and every way out is open again
    const auto* dialog = GetComponent<GameDialog>();
    // The offer resumes only if its dialog is still up and its end route has not run.
    if (routed_ || !dialog || !dialog->shown()) return;
    tunTime = tunTimeBeforeVideo_;
    clickReborn = false;
    mesShow = true;
    SetText(textNoVideo, GameTexts::Text("playNoVideo"));
    ShowText(textNoVideo, true);
}

void MessageSaveMe::HandleClickAdsDone() {
    if (MainGameRun* r = run.Get()) r->RebornNow();
    CloseDialog();
    mesShow = false;
    tunTime = 0;
}

// Passing false skips only the clickReborn test; the offer must still be counting down.
void MessageSaveMe::PanelOutsideClick(bool check) {
    if (check && clickReborn) return;
    // only while the count-down runs: a late tap must not end the run a second time
    if (!mesShow) return;
    mesShow = false;
    EndRoute();
    CloseDialog();
}

void MessageSaveMe::EndRoute() {
    if (routed_) return;
    // Set before the call, so that a call coming back here from EndOfOffer would return at once.
    routed_ = true;
    if (MainGameRun* r = run.Get()) r->EndOfOffer();
}

void MessageSaveMe::CloseDialog() {
    if (auto* dialog = GetComponent<GameDialog>()) dialog->Close();
}

void MessageSaveMe::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(iconCooldown);
    map.Remap(textKey);
    map.Remap(totalTextKey);
    map.Remap(textSaveMe);
    map.Remap(textSaveMeAds);
    map.Remap(textNoVideo);
    map.Remap(run);
    map.Remap(buyKeys);
}
