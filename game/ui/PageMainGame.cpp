// The main page's course: back to the menu, tap to play, the intro move, the start of a run and the score post.
#include "game/ui/PageMainGame.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "game/core/AdvertService.h"
#include "game/core/GameNotices.h"
#include "game/core/GameTexts.h"
#include "game/core/RewardRoutine.h"
#include "game/core/RunHud.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskData.h"
#include "game/core/TaskMessages.h"
#include "game/online/GameServer.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/ui/GameDialog.h"
#include "game/ui/GameDialogs.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/PageRoots.h"
#include "game/world/TerrainController.h"

namespace {

// An empty handle is skipped, so callers can pass panels that a scene does not have.
void SetActive(const Modules::ObjectRef& ref, bool active) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

void SetText(const PageMainGame::TextRef& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// Moves from towards to by at most step.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    const glm::vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returning the target itself avoids overshoot: with 3 units left and a step of 1 the point
    // moves a third of the way, with 0.5 left it lands exactly. The zero test keeps the division
    // below defined even for a negative step.
    if (length <= step || length == 0.0f) return to;
    return from + d * (step / length);
}

}  // namespace

void PageMainGame::Start() {
    // a page without its menu (the test track's) only reads the input for the run its scene started
    if (!containUIMenu) return;
    InvokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f, [this] { EffectAddSkisKeys(); });
    ResetGame();
}

// Asks for the state in the hierarchy, so a menu that is switched on under a hidden parent does
// not count as shown.
bool PageMainGame::MenuShown() const {
    const engine::GameObject* menu = containUIMenu.Get();
    return menu && menu->activeInHierarchy();
}

// Brings the page back from a run in a fixed order: layers and texts first, then the run and its
// track, then the characters and the camera. CheckTapNow comes after these because it can start
// the next run at once.
void PageMainGame::ResetGame() {
    if (engine::GameObject* lines = Modules::parSpeedFly.Get())
        if (auto* particles = lines->GetComponent<engine::ParticleSystem>()) particles->Stop();
    SetActive(rateBox, false);
    if (engine::GameObject* menu = containUIMenu.Get()) {
        menu->SetActive(true);
        // straight back to its shown state: a reset trigger left pending would undo the next slide
        if (auto* animator = menu->GetComponent<engine::Animator>()) {
            animator->ResetTrigger("TriPlay");
            if (const engine::AnimatorController* c = animator->controller()) animator->Play(c->defaultState);
        }
    }
    SetActive(containUIPlay, false);
    if (engine::GameObject* coins = Modules::textCoinPlay.Get())
        if (auto* t = coins->GetComponent<engine::Text>()) t->text = "0";
    auto* sounds = engine().roles().Require<SoundPlayer>();
    if (sounds) sounds->PlayMusic(Modules::audioBGMenu);
    PageRoots::ShowOnly(Modules::containMainGame.Get());
    SetText(textTotalSkis, std::to_string(Modules::totalSkis));
    SetText(textTotalKeys, std::to_string(Modules::totalKey));
    SetText(textTotalCoins, std::to_string(Modules::totalCoin));
    // In the default rounding mode nearbyint sends ties to the even number, so 2.5 shows as 2 and
    // 3.5 as 4.
    SetText(textBestScore, GameTexts::Text("menuBest") + " " +
                               std::to_string(static_cast<long long>(std::nearbyint(Modules::totalScore))));
    // Stops an intro that was still under way; ClickPlayGame would also refuse every tap while
    // this is set.
    mesAniStart = false;
    // a rival check still waiting belongs to the run that ended
    CancelInvoke("CheckAvatarEnemy");
    if (MainGameRun* r = run.Get()) {
        r->ResetGame();
        if (TerrainController* s = r->stream.Get()) s->ResetTerrain();
    }
    CreateCharacters();
    if (CameraController* c = camera.Get()) c->ParkAtMenu();
    UpdateMyInfo();
    CheckTapNow();
    if (auto* adverts = engine().roles().Find<AdvertService>()) adverts->RequestAdverts();
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the call, so that one request starts one run and the next return to the
        // menu waits for a tap. The false argument drops the tap sound, but the language's start
        // clip still plays.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    if (RatePromptDue()) Invoke("ShowRateBox", 1.0f, [this] { ShowRateBox(); });
}

bool PageMainGame::RatePromptDue() {
    return Modules::totalUseGame >= 3 && Modules::clickRate == 0;
}

// Runs a second after it was scheduled, so everything is tested again: by now the player may have
// started a run or opened a dialog.
void PageMainGame::ShowRateBox() {
    auto* dialogs = engine().roles().Find<GameDialogs>();
    if (Modules::statusGame != StatusGame::menu || !MenuShown() || (dialogs && dialogs->AnyDialogShowing())) return;
    engine::GameObject* box = rateBox.Get();
    auto* dialog = box ? box->GetComponent<GameDialog>() : nullptr;
    // the rate dialog comes with the other dialogs
    if (!dialog) {
        engine().log().Info("rate prompt: no rate dialog yet");
        return;
    }
    dialog->Open();
}

// Returns 0 when the tap is refused or the scene has no chaser. Otherwise the value is what
// CallAniMenu gives for the chaser's start clip.
float PageMainGame::ClickPlayGame(bool playAudio) {
    // one tap starts one run: a second tap while the menu slides away does nothing
    if (Modules::statusGame != StatusGame::menu || mesAniStart || !MenuShown()) return 0.0f;
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) {
        if (playAudio) sounds->PlayAudioClipFree(Modules::audioTapPlay);
        // A negative language index becomes a huge size_t here and fails the range test, so no
        // start clip plays.
        const auto index = static_cast<size_t>(Modules::indexLanguage);
        if (index < Modules::audioPoStart.size()) sounds->PlayAudioClipFree(Modules::audioPoStart[index]);
    }
    SetActive(rateBox, false);
    engine::GameObject* menu = containUIMenu.Get();
    auto* slide = menu ? menu->GetComponent<engine::Animator>() : nullptr;
    // With an animator the trigger only begins the slide, and the StartMainGame event wired in
    // MainPageBuilder does the rest. The status stays at menu until then. Without an animator both
    // steps happen here at once.
    if (slide) {
        slide->SetTrigger("TriPlay");
    } else {
        SetActive(containUIMenu, false);
        StartMainGame();
    }
    EnemyController* c = chaser.Get();
    return c ? c->CallAniMenu(c->aniRunStart, 1.35f) : 0.0f;
}

void PageMainGame::ClickPlayGameDogecoin(bool playAudio) {
    ClickPlayGame(playAudio);
    // Read later in the run: StartOfRun shows the mode's panel by it, and UpdateScoreNow picks
    // which best score to compare and post.
    Modules::playDogecoinMode = true;
}

// The status leaves menu a few lines down, so a repeated slide event returns here and cannot
// restart the intro.
void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu) return;
    SetActive(containUIMenu, false);
    Modules::statusGame = StatusGame::start;
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioSurprise);
    HeroController* h = Hero();
    if (h) {
        engine::Transform& t = h->transform();
        // The target is the place where the hero already stands, so the intro holds the hero there
        // while the chaser moves.
        pointHeroTarget = t.position();
        // the hero turns from the camera to the track
        t.SetRotation(glm::quat(1, 0, 0, 0));
        PlayHeroClip(aniOhNoMenu.empty() ? std::string() : aniOhNoMenu.front(), false, 1.0f);
        const engine::Animation* clips = h->aniHero.Get();
        const engine::AnimationState* state = clips ? clips->currentState() : nullptr;
        // The intro lasts as long as the clip just started. Without a clip, or with one of no
        // length, it lasts one second instead of ending on its first frame.
        timeAniStart = state && state->length > 0 ? state->length : 1.0f;
    }
    runTimeAniStart = 0;
    mesAniStart = true;
    if (EnemyController* c = chaser.Get()) {
        c->CallAniMenu(c->aniRun, 0.8f);
        // Only x and z come from the chaser's track points; it keeps the height it has now.
        pointEnemyLeftTarget = {c->pointX, c->transform().position().y, c->pointZNear};
    }
}

// Time ends the intro, not arrival: once the clip's length has passed, StartOfRun takes over
// wherever the chaser is. The test comes before the time is added, so the frame that crosses the
// limit still moves and the next one starts the run.
void PageMainGame::RunIntro() {
    if (!mesAniStart) return;
    if (runTimeAniStart >= timeAniStart) {
        StartOfRun();
        return;
    }
    const float dt = engine().time().deltaTime;
    // The speed is 7.5 units a second, so a frame of 0.02 s moves at most 0.15 units.
    const float step = 7.5f * dt;
    if (HeroController* h = Hero()) h->transform().SetPosition(MoveTowards(h->transform().position(), pointHeroTarget, step));
    if (EnemyController* c = chaser.Get()) {
        const glm::vec3 at = MoveTowards(c->transform().position(), pointEnemyLeftTarget, step);
        c->transform().SetPosition(at);
        c->pointNewEnemy = at;
    }
    runTimeAniStart += dt;
}

// Turns the intro into a run. The flag is cleared first so that RunIntro stops, and RunStarted is
// published last, when the status, hero, chaser and panels have been set for its listeners.
void PageMainGame::StartOfRun() {
    mesAniStart = false;
    HeroController* h = Hero();
    if (h) h->transform().SetPosition(pointHeroTarget);
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayMusic(Modules::audioBackgrond);
    Modules::statusGame = StatusGame::play;
    SetActive(containUIPlay, true);
    if (h) {
        h->SetupShowMenu(0);
        h->ReStart(0.0f);
    }
    engine().log().Info("Start Game");
    if (EnemyController* c = chaser.Get()) {
        // glm takes w first, so this is the identity rotation: the chaser faces along the track.
        c->transform().SetRotation(glm::quat(1, 0, 0, 0));
        c->ReStart(false);
    }
    if (auto* adverts = engine().roles().Find<AdvertService>()) adverts->RequestAdverts();
    // Both panels are hidden first because ShowMissionsChallenge only switches on those that have
    // data; one left from an earlier run would otherwise stay.
    SetActive(Modules::panelMissions, false);
    SetActive(Modules::panelChallenge, false);
    SetActive(mesPlayDogeMode, Modules::playDogecoinMode);
    Runtime = 0;
    // ResetGame cancels this call by its name, so the two strings must stay the same.
    Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
    if (Modules::gameGuide != "YES")
        ShowMissionsChallenge();
    else
        StartGuide();
    engine().events().Publish(RunStarted{});
}

void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) SetActive(Modules::panelMissions, true);
    if (!Modules::dataChallengeUse.empty()) {
        SetActive(Modules::panelChallenge, true);
        // The panel is a static handle, so the callback captures nothing and does not depend on
        // this page.
        Invoke("AudoHideChallenge", 2.0f, [] { SetActive(Modules::panelChallenge, false); });
    }
}

void PageMainGame::StartGuide() {
    if (auto* hud = engine().roles().Require<RunHud>()) hud->SetAllowHoverbike(false);
    if (engine::GameObject* guide = Modules::panelGameGuide.Get()) {
        guide->SetActive(true);
        if (engine::GameObject* hint = guide->FindDescendant("TextGuide"))
            if (auto* text = hint->GetComponent<engine::Text>()) text->text = GameTexts::Text("playSwipeLeft");
        // on a computer the arrow keys are the hint, not the swipe arrow
        auto show = [&](const char* name, bool on) {
            if (engine::GameObject* child = guide->FindDescendant(name)) child->SetActive(on);
        };
        // Each hint is set on or off explicitly, so what an earlier guide step left showing does
        // not matter. KeyLeft is then animated to match the swipe-left text.
        show("ArrowGuide", false);
        for (const char* key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) show(key, true);
        show("KeySpace", false);
        if (engine::GameObject* left = guide->FindDescendant("KeyLeft"))
            if (auto* animator = left->GetComponent<engine::Animator>()) animator->SetTrigger("TriPlay");
    }
    Modules::SetDistanceEnemy(2);
}

// Only a strictly higher score counts: with a best of 900, a run of 900 changes nothing and 901 is
// stored. The best is stored before the send, which is given no score of its own.
void PageMainGame::UpdateScoreNow() {
    // without a server (--offline) the best is still kept for the next post
    auto* server = engine().roles().Find<GameServer>();
    if (!Modules::playDogecoinMode) {
        if (!(Modules::scorePlayer > Modules::totalScoreWeek)) return;
        Modules::totalScoreWeek = Modules::scorePlayer;
        if (server) server->SendWeekScore();
    } else {
        if (!(Modules::scorePlayer > Modules::totalScoreDoge)) return;
        Modules::totalScoreDoge = Modules::scorePlayer;
        if (server) server->SendDogecoinScore();
    }
}

void PageMainGame::UpdateKeys() {
    SetText(textTotalKeySave, GameTexts::Text("playKeysOwned") + " " + std::to_string(Modules::totalKey));
}

void PageMainGame::UpdateNeedKeys(int total) {
    SetText(textNeedKeys, GameTexts::Text("playKeyNeed") + " " + std::to_string(total));
}

void PageMainGame::OnEnable() {
    if (!containUIMenu) return;
    Runtime = 0;
    runTimeWait = 0;
    // The hero's idle run and jump are set up only in the menu; a page enabled again during a run
    // leaves the hero alone.
    if (HeroController* h = Hero(); h && Modules::statusGame == StatusGame::menu) {
        PlayMenuRunClip();
        // The jump lasts as long as its curve, so a change to the curve's keys needs no second
        // change here.
        timeRunJump = curveJump.duration();
        mesFakeJump = false;
        ScheduleIdleJump();
    }
    if (EnemyController* c = chaser.Get()) c->CallAniMenu(c->aniIdleStart, 1.0f);
    // a completed task page pays its scratch card once
    if (TaskData::newTaskPage != 0)
        if (auto* rewards = engine().roles().Find<RewardRoutine>()) {
            rewards->BonusMissionsChallenge(6, 1);
            // Cleared only after the reward was asked for. Without a RewardRoutine the mark stays
            // for the next time the page is enabled, and newTaskDone below likewise waits until
            // ShowMessageTask returns true.
            TaskData::newTaskPage = 0;
        }
    // a task finished in the run is told now, when the page is back
    if (TaskData::newTaskDone != -1)
        if (auto* messages = engine().roles().Find<TaskMessages>(); messages && messages->ShowMessageTask(TaskData::newTaskDone))
            TaskData::newTaskDone = -1;
}

void PageMainGame::UpdatePage() {
    if (!containUIMenu) return;
    // Not tied to MenuShown, because StartMainGame hides the menu before the intro begins; the
    // idle jump below needs the menu on screen.
    RunIntro();
    StepHoverboardWarning();
    if (MenuShown()) StepIdleJump();
    PayWeekReward();
}

void PageMainGame::RemapReferences(const engine::ReferenceMap& map) {
    // The lists hold pointers, so that Remap changes the members themselves and not copies of
    // them.
    for (ObjectRef* ref : {&containUIMenu, &containUIPlay, &parentSkis, &parentKey, &panelIconMe, &myAvatar, &myFlag,
                           &myBadge, &rateBox, &mesWeekReward, &mesPlayDogeMode})
        map.Remap(*ref);
    for (TextRef* ref : {&textTotalSkis, &textTotalKeys, &textSkis, &textKey, &textNeedKeys, &textTotalKeySave,
                         &textTotalCoins, &textBestScore})
        map.Remap(*ref);
    map.Remap(chaser);
    map.Remap(run);
    map.Remap(camera);
}
