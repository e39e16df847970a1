// The HUD's life in a run: what it listens to, the score line and distances, the rivals passed and the flying
// avatar, and the head-start lock.
#include "game/ui/HudController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/GameNotices.h"
#include "game/core/AllLanguages.h"
#include "game/core/Modules.h"
#include "game/core/TaskReports.h"
#include "game/online/GameServer.h"
#include "game/ui/ButtonItemBuy.h"
#include "game/ui/RunEffectPanel.h"
#include "game/ui/SetValueDD.h"

namespace {

// A null object, or one without a Text, is skipped, so callers pass handle lookups straight in
// without checking them.
void SetText(const engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* t = object->GetComponent<engine::Text>()) t->text = text;
}

std::string Whole(float value) {
    return std::to_string(engine::RoundToInt(value));
}

}  // namespace

void HudController::Awake() {
    engine().events().Subscribe<WorldStepped>([this](const WorldStepped&) { UpdateHud(); }, this);
    engine().events().Subscribe<RunStarted>([this](const RunStarted&) { ResetHud(); }, this);
}

float HudController::Now() const {
    return static_cast<float>(engine().time().time);
}

std::string HudController::ScoreText(float score) {
    // A score of 1234.4 becomes "1234" and then "00001234"; a number of 8 digits or more is left
    // at its full length.
    std::string digits = std::to_string(static_cast<long long>(std::nearbyint(score)));
    if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

void HudController::ResetHud() {
    changeScoreTop = false;
    if (engine::GameObject* box = Modules::textWorldScore.Get())
        if (engine::GameObject* parent = box->parent()) parent->SetActive(true);
    // the rival box shows once the main page has chosen the rival to beat (its CheckAvatarEnemy)
    if (engine::GameObject* rival = Modules::panelHighScoreNow.Get()) rival->SetActive(false);
    SetText(Modules::textScorePlay.Get(), ScoreText(0));
    SetText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer));
    if (engine::GameObject* meter = backgroundMeter.Get()) meter->SetActive(false);
    if (engine::GameObject* frame = frameScorebooster.Get()) frame->SetActive(false);
    angleArrowMeter = 0;
    // A hide still pending from the last run would otherwise close the meter in the middle of the
    // new one.
    CancelInvoke("HideBackgroundMeter");
    // the run reset clears the old run's buttons and panels at once
    for (const ObjectRef* holder : {&containButtonBuy, &containMesItems})
        if (engine::GameObject* container = holder->Get())
            while (container->childCount() > 0) engine().Destroy(container->GetChild(container->childCount() - 1));
    // This has to follow the clearing loop, which would destroy buttons made any earlier.
    CreateButtonItemBuys();
}

// Order matters when the leader and a rival are passed in the same step: both may ask for a
// picture, LoadRivalPicture lets one request through per 0.2 s, and the leader's comes first.
void HudController::UpdateHud() {
    SetText(Modules::textScorePlay.Get(), ScoreText(Modules::scorePlayer));
    SetText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer));
    UpdateWorldLeader();
    UpdateRival();
}

// Until the top score is passed the box shows the distance left: with a top of 5000 and a score of
// 4200 it reads "800". The change of leader then happens once per run, held by changeScoreTop
// until ResetHud clears it.
void HudController::UpdateWorldLeader() {
    const float score = Modules::scorePlayer;
    const auto top = static_cast<float>(Modules::scoreTop);
    if (score <= top) {
        if (top - score >= 0) SetText(Modules::textWorldScore.Get(), Whole(top - score));
        return;
    }
    if (changeScoreTop) return;
    changeScoreTop = true;
    // the player now leads the world box: their own picture and flag
    LoadRivalPicture(Modules::fbLinkAvatar, {});
    // A top score of 0 means there was no leader to beat, so winRunning keeps its value.
    if (top > 0) Modules::winRunning = 4;
    if (engine::GameObject* box = Modules::textWorldScore.Get())
        if (engine::GameObject* parent = box->parent()) parent->SetActive(false);
}

// The rival lists work as stacks: the back entry is the rival being chased and the one before it
// comes next, while totalScoreNow holds the score to reach. At most one rival is passed per call,
// so a jump over several takes several steps.
bool HudController::UpdateRival() {
    engine::GameObject* panel = Modules::panelHighScoreNow.Get();
    if (!panel || !panel->activeInHierarchy()) return false;
    const float score = Modules::scorePlayer;
    auto& friends = Modules::fbHighFriend;
    // One friend is taken off per call: with 100 and 120 left at the back and a score of 130, the
    // two reports go out in two successive steps. None are counted while the panel is hidden.
    if (!friends.empty() && score >= friends.back()) {
        friends.pop_back();
        if (auto* tasks = engine().roles().Require<TaskReports>()) tasks->Report(TaskEvent::friendPassed, 1);
    }
    engine::GameObject* avatarObject = Modules::GetChildGameObject(*panel, "Avatar");
    auto* avatar = avatarObject ? avatarObject->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* nameObject = Modules::GetChildGameObject(*panel, "TextHighScore");
    auto* name = nameObject ? nameObject->GetComponent<engine::Text>() : nullptr;
    // Taken now, because the image is given the next rival's picture further down and the flying
    // avatar must show the one just passed.
    const engine::Handle<engine::Texture> present = avatar ? avatar->sprite : engine::Handle<engine::Texture>();
    auto& scores = Modules::fbHighScore;
    // With no rivals listed, totalScoreNow alone is the target. Hiding the panel after the pass
    // also ends these checks, since the guard at the top then returns early.
    if (scores.empty()) {
        if (score >= Modules::totalScoreNow) {
            CreateEffectAvatar(present, AllLanguages::playHighScore[Modules::indexLanguage]);
            panel->SetActive(false);
            Modules::winRunning = 1;
            return true;
        }
        SetText(Modules::textHighScore.Get(), Whole(Modules::totalScoreNow - score));
        return false;
    }
    if (score < Modules::totalScoreNow) {
        SetText(Modules::textHighScore.Get(), Whole(Modules::totalScoreNow - score));
        return false;
    }
    // Called before the panel is rewritten, while the label still holds the passed rival's name.
    CreateEffectAvatar(present, name ? name->text : std::string());
    auto& names = Modules::fbNameEnemy;
    auto& avatars = Modules::fbAvatarEnemy;
    // The last rival has been passed, so there is nobody to show next and the panel closes.
    if (scores.size() < 2) {
        panel->SetActive(false);
        Modules::winRunning = Modules::countryEnemy == 1 ? 3 : 2;
    } else {
        // With scores {900, 600, 300} and 300 just passed, next is 1: totalScoreNow becomes 600
        // and the pop below leaves {900, 600}.
        const size_t next = scores.size() - 2;
        // The placeholder goes in first, as the request may be skipped, fail or arrive later, and
        // the old rival's face must not stay beside the new name.
        if (avatar) avatar->sprite = Modules::iconAvatarNull;
        if (next < avatars.size()) LoadRivalPicture(avatars[next], avatar);
        if (name && next < names.size()) {
            std::string upper = names[next];
            // The unsigned char parameter matters: std::toupper is undefined for negative values,
            // which bytes of accented names can be where char is signed.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            name->text = upper;
        }
        Modules::totalScoreNow = scores[next];
    }
    // The lists shrink together, and only now, because next was counted from the full size. Names
    // and avatars may be shorter than scores, and pop_back on an empty vector is undefined.
    if (!avatars.empty()) avatars.pop_back();
    if (!names.empty()) names.pop_back();
    scores.pop_back();
    return true;
}

void HudController::CreateEffectAvatar(engine::Handle<engine::Texture> newSprite, const std::string& newName) {
    const float now = Now();
    // Effects closer together than 0.2 s are dropped, but the caller goes on, so the rival still
    // counts as passed.
    if (now - oldTimeEffect < 0.2f) return;
    oldTimeEffect = now;
    const engine::GameObject* model = effectAvatar.Get();
    engine::GameObject* parent = containEffectAvatar.Get();
    if (!model || !parent) return;
    engine::GameObject* made = engine().Instantiate(*model, parent);
    made->SetActive(true);
    if (engine::GameObject* a = Modules::GetChildGameObject(*made, "Avatar"))
        if (auto* image = a->GetComponent<engine::Image>()) image->sprite = newSprite;
    SetText(Modules::GetChildGameObject(*made, "TextHighScore"), newName);
    engine().Destroy(made, 1.0f);
}

void HudController::LoadRivalPicture(const std::string& address, engine::Handle<engine::Image> target) {
    // one request per 0.2 s; a skipped or failed one leaves the placeholder
    const float now = Now();
    // oldTimeLoad starts at -0.2, which lets a request at time 0 through.
    if (now - oldTimeLoad < 0.2f) return;
    // The slot is used up before the address is looked at, so an empty address also holds back
    // requests for the next 0.2 s.
    oldTimeLoad = now;
    // offline there is no server to ask
    auto* server = engine().roles().Find<GameServer>();
    if (!server || address.empty() || address == "Null") return;
    // The target is captured as a handle and looked up when the picture arrives, since the image
    // may have been destroyed in the meantime.
    StartRoutine(server->LoadImageTop(address, [this, target](std::unique_ptr<engine::Texture> picture) {
        if (!picture) return;
        // The raw pointer is taken before the move empties the unique_ptr. pictures_ then owns the
        // texture; without that it would be freed when the callback ends, while a widget still
        // refers to it.
        engine::Texture* kept = picture.get();
        pictures_->push_back(std::move(picture));
        if (engine::Image* image = target.Get()) image->sprite = kept;
        // UpdateWorldLeader passes no target, which sends its picture here.
        if (!target) Modules::avatarTop = kept;
    }));
}

void HudController::ShowCoinGain(int amount) {
    // The counter shows the total from Modules, and amount goes only to the pop-up. It is written
    // before the template check, so it is refreshed even when no pop-up can be made.
    SetText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer));
    const engine::GameObject* model = Modules::mesDiamondIncrease.Get();
    engine::GameObject* parent = Modules::containMesBoom.Get();
    if (!model || !parent) return;
    engine::GameObject* made = engine().Instantiate(*model, parent);
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
    made->SetActive(true);
    if (auto* value = made->GetComponent<SetValueDD>()) value->SetValue(amount, false);
    // a template without its own end goes after the effect's usual time
    if (!made->GetComponent<RunEffectPanel>()) engine().Destroy(made, 1.1f);
}

void HudController::SetAllowHoverbike(bool valueSet) {
    // Only a change redraws the locks. Code that has just made new buttons must first set the flag
    // to the opposite value, as CreateButtonItemBuys does.
    if (valueSet == Modules::allowUseHoverbike) return;
    Modules::allowUseHoverbike = valueSet;
    engine::GameObject* column = containButtonBuy.Get();
    if (!column) return;
    for (size_t i = 0; i < column->childCount(); ++i) {
        engine::GameObject* button = column->GetChild(i);
        const auto* item = button->GetComponent<ButtonItemBuy>();
        if (!item || item->codeItem != ButtonItemBuy::kHeadStart) continue;
        engine::GameObject* lock = Modules::GetChildGameObject(*button, "IconLock");
        if (!lock) continue;
        // the lock shows why a tap under a roof does nothing
        lock->SetActive(!valueSet);
        // Children carry their own active flags, so switching the lock alone would not show a
        // child that was itself switched off.
        for (size_t c = 0; c < lock->childCount(); ++c) lock->GetChild(c)->SetActive(!valueSet);
    }
}

// Each ObjectRef field of the class has its line here; a new one needs its own, or its handle is
// left out of the remapping.
void HudController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(effectAvatar);
    map.Remap(containEffectAvatar);
    map.Remap(panelShowBuyItems);
    map.Remap(backgroundMeter);
    map.Remap(frameScorebooster);
    map.Remap(containButtonBuy);
    map.Remap(containMesItems);
}
