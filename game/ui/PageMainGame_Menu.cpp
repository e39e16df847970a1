// The menu scene of the main page: the hero and chaser placed, idle jumps, the player card, rising counters,
// the hoverboard warning and the weekly reward.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Text.h"
#include "game/core/GameTexts.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/ui/PageMainGame.h"

namespace {

// Returns a random entry, or null for an empty list. The pointer refers into the list itself, so
// it holds only while the list is left unchanged.
const std::string* Pick(engine::Engine& engine, const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine.random().Range(0, static_cast<int>(list.size())))];
}

// Whether the board the hero shows in the menu (the tried one, else the one in use) is a hover bike.
bool HoverBikeBoard() {
    const std::string& code = Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying;
    for (const std::string& id : Modules::listIDSkisHover)
        if (id == code) return true;
    return false;
}

}  // namespace

// CreateCharacters draws from 1 to 5: 1 and 5 give variant 1, 2 and 4 give variant 2, and only 3
// gives variant 3, which therefore comes up half as often as the others.
int PageMainGame::ChaserVariant(int draw) {
    switch (draw) {
        case 2:
        case 4: return 2;
        case 3: return 3;
        default: return 1;
    }
}

// Places outside 1 to 3 give 0, which PayWeekReward takes as nothing to pay.
int PageMainGame::WeekRewardAmount(int place) {
    switch (place) {
        case 1: return 250000;
        case 2: return 150000;
        case 3: return 50000;
        default: return 0;
    }
}

bool PageMainGame::HoverboardWarningDue() {
    return !Modules::useSkis && Modules::totalSkis <= 3;
}

// The speed is divided by the hero's numSpeedAni, so 1.75 with a numSpeedAni of 2 is passed on as
// 0.875. The floor of 0.01 keeps a zero from dividing. An empty clip name leaves the current
// animation running.
void PageMainGame::PlayHeroClip(const std::string& clip, bool loop, float speed) {
    HeroController* h = Hero();
    if (!h || clip.empty()) return;
    h->CallAniNew(clip, TypeAniRun::idleMenu, loop, speed / std::max(h->numSpeedAni, 0.01f));
}

void PageMainGame::PlayMenuRunClip() {
    HeroController* h = Hero();
    if (!h) return;
    // the menu's idle stance; a board's own menu clip where the content names one
    const std::vector<std::string>& board = HoverBikeBoard() ? aniRunCable : aniRunSkis;
    const std::vector<std::string>& idle = h->aniIdleMenu.empty() ? board : h->aniIdleMenu;
    if (const std::string* clip = Pick(engine(), idle)) PlayHeroClip(*clip, true, 1.0f);
}

// Hero and chaser are placed independently: a missing hero still leaves the chaser to be set up.
void PageMainGame::CreateCharacters() {
    HeroController* h = Hero();
    if (h) {
        h->gameObject().SetActive(true);
        h->SetupShowMenu(0);
        engine::Transform& t = h->transform();
        t.SetPosition({0.0f, Modules::pointHeroTerrain + 0.3f, 0.0f});
        // facing the camera
        t.SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        h->oldPointBefore = t.position();
        h->statusHero = StatusHero::run;
        PlayMenuRunClip();
        // A time equal to the curve's length marks the jump as already over, so StepIdleJump
        // leaves the hero's height alone until RunJumpIdleMenu sets the time back to 0.
        timeRunJump = curveJump.duration();
        mesFakeJump = false;
        originPointJump = t.position().y;
        ScheduleIdleJump();
    }
    EnemyController* c = chaser.Get();
    if (!c) return;
    const int variant = ChaserVariant(engine().random().Range(1, 6));
    const glm::vec3 spot = variant == 1 ? pointStartEnemyLeft1 : variant == 2 ? pointStartEnemyLeft2 : pointStartEnemyLeft3;
    // The configured spots are relative to the terrain, so its height is added.
    const glm::vec3 at = spot + glm::vec3(0.0f, Modules::pointHeroTerrain, 0.0f);
    c->ReStart(true);
    c->transform().SetPosition(at);
    c->pointNewEnemy = at;
    c->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    c->ShowMesh();
    c->CallAniMenu(c->aniIdleStart, 1.0f);
}

// The text "Null" in fbName stands for no name and is replaced by the default label. A missing
// card, child or text component just skips the name; firstChangeBadge is cleared either way.
void PageMainGame::UpdateMyInfo() {
    // the avatar, flag and badge are placeholders until the online pages fill them; the name is the player's
    if (engine::GameObject* card = panelIconMe.Get())
        if (engine::GameObject* name = card->FindDescendant("TextName"))
            if (auto* text = name->GetComponent<engine::Text>())
                text->text = Modules::fbName == "Null" ? GameTexts::Text("menuPlayerName") : Modules::fbName;
    firstChangeBadge = false;
}

// Any waiting jump is cancelled first, so calls from both CreateCharacters and StepIdleJump leave
// only one pending.
void PageMainGame::ScheduleIdleJump() {
    CancelInvoke("RunJumpIdleMenu");
    Invoke("RunJumpIdleMenu", engine().random().Range(timeRanJump.x, timeRanJump.y), [this] { RunJumpIdleMenu(); });
}

// Starts one jump and schedules no other: StepIdleJump does that once the clip has ended. When a
// check fails or the clip list is empty, nothing follows from here, and CreateCharacters can start
// the cycle again.
void PageMainGame::RunJumpIdleMenu() {
    HeroController* h = Hero();
    if (!h || !MenuShown() || mesFakeJump || Modules::statusGame != StatusGame::menu) return;
    const bool bike = HoverBikeBoard();
    const std::string* clip = Pick(engine(), bike ? aniJumpCable : aniJumpSkis);
    if (!clip) return;
    if (!bike)
        if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioSkisJumpStart);
    PlayHeroClip(*clip, false, 1.75f);
    timeRunJump = 0;
    originPointJump = h->transform().position().y;
    mesFakeJump = true;
}

// Height and clip run separately: the curve moves the hero for its own duration, while mesFakeJump
// stays set until the clip stops. Only then do the idle clip and the next wait begin.
void PageMainGame::StepIdleJump() {
    HeroController* h = Hero();
    if (!h || Modules::statusGame != StatusGame::menu) return;
    if (timeRunJump < curveJump.duration()) {
        timeRunJump += engine().time().deltaTime;
        glm::vec3 p = h->transform().position();
        // The height is taken from the stored start rather than added to the last one, so frame
        // steps do not accumulate error.
        p.y = originPointJump + curveJump.Evaluate(timeRunJump);
        h->transform().SetPosition(p);
    }
    const engine::Animation* clips = h->aniHero.Get();
    // A hero without an animation component counts as finished, so mesFakeJump cannot stay set and
    // block later jumps.
    if (mesFakeJump && (!clips || !clips->IsPlaying())) {
        mesFakeJump = false;
        PlayMenuRunClip();
        ScheduleIdleJump();
    }
}

void PageMainGame::StepHoverboardWarning() {
    const float now = engine().time().time;
    if (now - oldTime < timeShowWarning) return;
    // A new wait of 10 to 29 whole seconds is drawn before the check below, so a warning that is
    // not due also waits its full turn.
    timeShowWarning = static_cast<float>(engine().random().Range(10, 30));
    oldTime = now;
    if (!HoverboardWarningDue()) return;
    // the hoverboard button and its warning belong to the run's HUD
    if (engine::GameObject* button = Modules::buttonHoverboard.Get()) button->SetActive(true);
}

// The new total is remembered at once although the text follows 0.3 s later; otherwise each call
// in between would schedule another update. The callback reads the total when it fires, so it
// shows the latest value.
void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        oldValueSkis = Modules::totalSkis;
        Invoke("ShowSkis", 0.3f, [this] {
            if (engine::Text* t = textSkis.Get()) t->text = std::to_string(Modules::totalSkis);
        });
    }
    if (Modules::totalKey != oldValueKeys) {
        oldValueKeys = Modules::totalKey;
        Invoke("ShowKeys", 0.3f, [this] {
            if (engine::Text* t = textKey.Get()) t->text = std::to_string(Modules::totalKey);
        });
    }
}

// The coins are added and saved before the panel is looked up, so a missing panel costs the player
// only the message.
void PageMainGame::PayWeekReward() {
    if (Modules::typeWeekReward == 0) return;
    const int place = Modules::typeWeekReward;
    // paid once, whatever the place says
    Modules::typeWeekReward = 0;
    const int amount = WeekRewardAmount(place);
    if (amount == 0) return;
    Modules::totalCoin += amount;
    Modules::SaveCoin();
    engine::GameObject* panel = mesWeekReward.Get();
    if (!panel) return;
    panel->SetActive(true);
    std::string detail = GameTexts::Text("menuDetailWeekReward");
    // Every question mark in the text becomes the amount, for example 150000 for second place. The
    // search resumes at the inserted digits, which contain no question mark, so the loop ends.
    for (size_t at = detail.find('?'); at != std::string::npos; at = detail.find('?', at))
        detail.replace(at, 1, std::to_string(amount));
    const char* const names[] = {"TextPlace", "TextTitle", "TextDetail"};
    // Matched by index with the child names above, so both arrays must keep the same order.
    const std::string texts[] = {std::to_string(place), GameTexts::Text("menuTitleWeekReward"), detail};
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* child = panel->FindDescendant(names[i]))
            if (auto* t = child->GetComponent<engine::Text>()) t->text = texts[i];
    // The panel is looked up again after 10 seconds, since it may be gone by then.
    Invoke("HideMesWeekReward", 10.0f, [this] {
        if (engine::GameObject* p = mesWeekReward.Get()) p->SetActive(false);
    });
}
