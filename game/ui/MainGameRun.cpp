// The run's life in the scene: start, offer, revival, game over and the route after the run.
#include "game/ui/MainGameRun.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "game/core/GameNotices.h"
#include "game/core/GameTexts.h"
#include "game/core/Modules.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskData.h"
#include "game/core/TaskReports.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/ui/GameDialog.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/PageRoots.h"
#include "game/world/TerrainController.h"

namespace {

// Carries a run from its start through crash, revival and game over, with its numbers held in the
// static Modules record and the scene reached through handles that may be empty. A crash leads to
// ShowSaveMe; from there a revival goes through RebornNow, while EndOfOffer may stop at the bonus
// or rival dialog first. The routes that end a run meet in HandleGameOver, which banks the run
// before CheckNextPageGameOver lets the main page reset.
void PlayOnce(engine::Engine& engine, const Modules::ClipRef& clip) {
    if (auto* sounds = engine.roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(clip);
}

void DestroyChildren(engine::Engine& engine, const Modules::ObjectRef& ref) {
    engine::GameObject* parent = ref.Get();
    if (!parent) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once, and the test before the decrement ends the loop properly at zero for the unsigned
    // index.
    for (size_t i = parent->childCount(); i-- > 0;) engine.Destroy(parent->GetChild(i));
}

const char* PageName(Modules::AfterRunPage page) {
    switch (page) {
        case Modules::AfterRunPage::scratchCard: return "scratch card";
        case Modules::AfterRunPage::wheelSpin: return "wheel spin";
        case Modules::AfterRunPage::openBox: return "mystery box";
        default: return "results";
    }
}

}  // namespace

void MainGameRun::StartRun() {
    HeroController* h = hero.Get();
    // Without a hero nothing is cleared and no RunStarted goes out.
    if (!h) return;
    Modules::scorePlayer = 0;
    Modules::coinPlayer = 0;
    TaskData::ResetOneRun();
    Modules::statusGame = StatusGame::play;
    // the chaser starts close behind
    Modules::SetDistanceEnemy(1);
    h->ReStart(0.0f);
    if (EnemyController* c = chaser.Get()) c->ReStart(false);
    if (TerrainController* s = stream.Get()) s->ResetTerrain();
    // Published last, so listeners find the values cleared and the hero, chaser and track already
    // restarted.
    engine().events().Publish(RunStarted{});
}

void MainGameRun::ResetGame() {
    Modules::ResetGame();
    // the in-run item buttons and the power-up timer panels are made again for each run
    DestroyChildren(engine(), Modules::containButtonBuy);
    DestroyChildren(engine(), Modules::containMesItems);
}

void MainGameRun::ShowSaveMe() {
    // The score is brought up to date before the offer or the game over makes use of it.
    if (PageMainGame* p = page.Get()) p->UpdateScoreNow();
    MessageSaveMe* offer = saveMe.Get();
    if (!offer) {
        engine().log().Info("save-me: this scene has no offer, so the crash ends the run");
        HandleGameOver();
        return;
    }
    offer->StartShowMessage();
}

void MainGameRun::GameOver() {
    if (PageMainGame* p = page.Get()) p->UpdateScoreNow();
    HandleGameOver();
}

void MainGameRun::ExploTrapBoom(int numDeduction) {
    // The balance may dip below zero until the clamp further down: 5 coins less 20 gives -15, then
    // 0. The task report and the effect text both use the full 20, not the 5 that were there.
    Modules::coinPlayer -= numDeduction;
    if (auto* tasks = engine().roles().Require<TaskReports>())
        tasks->Report(TaskEvent::coinsLost, static_cast<float>(-numDeduction));
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
    if (engine::GameObject* coins = Modules::textCoinPlay.Get())
        if (auto* text = coins->GetComponent<engine::Text>()) text->text = std::to_string(Modules::coinPlayer);
    // the loss shown over the HUD: a copy of the deduction template with "-" and the amount
    engine::GameObject* effect = Modules::mesDiamondDeduction.Get();
    engine::GameObject* holder = Modules::containMesBoom.Get();
    if (!effect || !holder) return;
    engine::GameObject* made = engine().Instantiate(*effect, holder);
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->SetActive(true);
    if (auto* text = made->GetComponentInChildren<engine::Text>()) text->text = "-" + std::to_string(numDeduction);
}

bool MainGameRun::HandleReborn() {
    const int price = Modules::RevivalPrice();
    // Checked before anything changes, so a refusal leaves the keys and the run as they were; a
    // balance equal to the price is enough.
    if (Modules::totalKey < price) return false;
    Modules::totalKey -= price;
    Modules::SaveKey();
    RebornNow();
    // Stamped only for a revival paid with keys, since RebornNow itself does not touch it.
    Modules::timeSaveMeLatest = engine().time().time;
    return true;
}

void MainGameRun::RebornNow() {
    PlayOnce(engine(), Modules::audioKeyReborn);
    HeroController* h = hero.Get();
    if (!h) return;
    // The way is cleared and the hero's object activated before ReStart puts the hero back on the
    // track.
    h->ClearWay();
    h->gameObject().SetActive(true);
    Modules::RebornGame();
    h->ReStart(3.0f);
    if (engine::GameObject* sparks = Modules::parReborn.Get())
        if (auto* particles = sparks->GetComponent<engine::ParticleSystem>()) particles->Play();
    PlayOnce(engine(), Modules::audioParReborn);
    if (EnemyController* c = chaser.Get()) c->ReStart(false);
    // Set after ReStart, so the hero ends up running whatever status the restart left.
    h->statusHero = StatusHero::run;
    engine().log().Info("revived, revival " + std::to_string(Modules::timeSaveMe));
}

void MainGameRun::EndOfOffer() {
    // The bonus comes before the winRunning choice, and CloseBonusFirst makes that same choice
    // afterwards, so a first run that also beat someone still gets its rival result. The two
    // branches have to stay alike.
    if (Modules::bonusFirst < 1)
        ShowBonusFirst();
    else if (Modules::winRunning == 0)
        HandleGameOver();
    else
        ShowMessageWinRunning();
}

void MainGameRun::HandleGameOver() {
    Modules::ResetTrialItems();
    // The resume point has to be read while the track still lies where the run stopped, before the
    // page reset at the end of this route.
    UpdateIndexRunTerrain();
    ++crashes;
    const bool best = Modules::BankRun();
    engine().log().Info("run over: " + std::to_string(static_cast<int>(Modules::scorePlayer)) + " points, " +
                        std::to_string(Modules::coinPlayer) + " coins" + (best ? ", a new best" : ""));
    // Sent after banking and before the page resets, so listeners can still read the finished
    // run's score and coins.
    engine().events().Publish(RunEnded{true});
    // the new-best page comes with the leaderboards; until then a new best goes on to the same route
    CheckNextPageGameOver(Modules::containMainGame.Get());
}

void MainGameRun::CheckNextPageGameOver(engine::GameObject* objectHide) {
    const Modules::AfterRunPage next = Modules::ChooseNextPageGameOver();
    // none of the after-run pages is in the game yet: the route words stay stored for them and the menu
    // comes back, so objectHide (the main page) stays shown
    (void)objectHide;
    engine().log().Info(std::string("after the run: the ") + PageName(next) + " page would open");
    if (PageMainGame* p = page.Get()) p->ResetGame();
}

GameDialog* MainGameRun::BonusFirstDialog() const {
    engine::GameObject* box = Modules::bonusFirstBox.Get();
    return box ? box->GetComponent<GameDialog>() : nullptr;
}

void MainGameRun::ShowBonusFirst() {
    // Paid before the dialog opens, so the bonus does not depend on the player closing it.
    Modules::PayBonusFirst();
    if (GameDialog* dialog = BonusFirstDialog()) {
        dialog->Open();
        return;
    }
    // a scene without the dialog goes straight on, the bonus paid
    CloseBonusFirst();
}

void MainGameRun::CloseBonusFirst() {
    if (GameDialog* dialog = BonusFirstDialog()) {
        // A second press finds the dialog already closed and stops here; otherwise the run would
        // be ended and banked twice.
        if (!dialog->shown()) return;
        dialog->Close();
    }
    if (Modules::winRunning == 0)
        HandleGameOver();
    else
        ShowMessageWinRunning();
}

const char* MainGameRun::WinRunningKey(int winRunning) {
    switch (winRunning) {
        case 2: return "topTopFriend";
        case 3: return "topTopCountry";
        case 4: return "topTopWorld";
        // Covers 1 and whatever other value arrives, so a key is returned in each case.
        default: return "topTopYourself";
    }
}

void MainGameRun::ShowMessageWinRunning() {
    if (PageMainGame* p = page.Get())
        if (engine::GameObject* play = p->containUIPlay.Get()) play->SetActive(false);
    // The empty title and zero bonus mean no coins are paid: the banner shows the green headline
    // and the bracketed line alone.
    ShowMessageWinLose(0, "", 0, "(" + GameTexts::Text(WinRunningKey(Modules::winRunning)) + ")");
    engine::GameObject* box = Modules::resultOnlineBox.Get();
    auto* dialog = box ? box->GetComponent<GameDialog>() : nullptr;
    if (!dialog) {
        // the result dialog comes with the leaderboards; until then its close button's route is taken
        HandleGameOver();
        return;
    }
    if (engine::GameObject* holder = Modules::parentResultOnline.Get()) holder->SetActive(true);
    dialog->Open();
}

void MainGameRun::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus,
                                     const std::string& textSpecial) {
    // Both parts are needed: a title with 0 coins, or 50 coins without a title, pays nothing and
    // hides the two bonus lines.
    const bool pays = !textTitle.empty() && valueBonus >= 1;
    if (pays) {
        // Paying comes ahead of the panel checks, so the coins arrive even in a scene that has no
        // banner.
        Modules::totalCoin += valueBonus;
        Modules::SaveCoin();
    }
    engine::GameObject* panel = Modules::panelTextEffectWinLose.Get();
    if (!panel) return;
    panel->SetActive(true);
    engine::GameObject* texts = panel->childCount() > 1 ? panel->GetChild(1) : nullptr;
    // The texts are found by position under the panel's second child: 0 headline, 1 bonus title, 2
    // amount, 3 special line. Reordering them in the scene would put words in the wrong place.
    if (!texts || texts->childCount() < 4) return;
    auto text = [&](size_t i) { return texts->GetChild(i)->GetComponent<engine::Text>(); };
    if (engine::Text* headline = text(0); headline && (typeMessage == 0 || typeMessage == 1)) {
        headline->text = GameTexts::Text(typeMessage == 0 ? "playYouWin" : "playYouLose");
        headline->color = typeMessage == 0 ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1);
    }
    // Switched on or off at each call, because the panel is reused and would otherwise show the
    // lines of an earlier banner.
    texts->GetChild(1)->SetActive(pays);
    texts->GetChild(2)->SetActive(pays);
    if (pays) {
        if (engine::Text* title = text(1)) title->text = textTitle;
        if (engine::Text* amount = text(2))
            amount->text = "+" + std::to_string(valueBonus) + " " + GameTexts::Text("playCoins");
    }
    texts->GetChild(3)->SetActive(!textSpecial.empty());
    if (engine::Text* special = text(3); special && !textSpecial.empty()) special->text = textSpecial;
}

void MainGameRun::UpdateIndexRunTerrain() {
    TerrainController* s = stream.Get();
    // Without a stream the resume point stored earlier stays as it is.
    if (!s) return;
    const glm::vec4 point = s->GetPointRunTerrain();
    Modules::StoreResumePoint(point.x, point.y, point.z, point.w, s->listCodeTerrain);
}

bool MainGameRun::RewardDoubleCoin() {
    engine::GameObject* results = Modules::containAchievement.Get();
    // The results page must be visible through its parents too; a page that is active under a
    // hidden parent pays nothing.
    if (!results || !results->activeInHierarchy()) return false;
    Modules::totalCoin += Modules::coinPlayer;
    // paid for by a video: saved at once, so a closed game keeps it
    Modules::SaveCoin();
    return true;
}

bool MainGameRun::ShowScratchCardPage() {
    engine::GameObject* main = Modules::containMainGame.Get();
    engine::GameObject* cards = Modules::containScratchCard.Get();
    // All conditions are tested before the first write, so a false result leaves the card flag and
    // the route word untouched.
    if (!Modules::effectBonusCard || Modules::totalScratchCard < 1 || !main || !main->activeInHierarchy() ||
        Modules::statusGame != StatusGame::menu || !cards)
        return false;
    // Used up here, so the page opens once until something sets the flag again.
    Modules::effectBonusCard = false;
    Modules::nextPageScratchCard = "MenuGame";
    const PageMainGame* p = page.Get();
    // Asked before ShowOnly switches the pages, while the main page still tells whether its menu
    // is up.
    if (!p || !p->MenuShown()) Modules::statusGame = StatusGame::over;
    PageRoots::ShowOnly(cards);
    return true;
}

void MainGameRun::RemapReferences(const engine::ReferenceMap& map) {
    // A handle added to this class needs a line here as well, or it would be left out when
    // references are remapped.
    map.Remap(hero);
    map.Remap(stream);
    map.Remap(chaser);
    map.Remap(page);
    map.Remap(saveMe);
}
