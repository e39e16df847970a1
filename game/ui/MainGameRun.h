// The run's life in the scene: a run's start, the save-me offer after a fatal crash, a revival for keys or a
// video, the end of the offer, game over banking the run, the first-run bonus and the route after the run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RunLifecycle.h"

namespace engine {
class GameObject;
}

class EnemyController;
class GameDialog;
class HeroController;
class MessageSaveMe;
class PageMainGame;
class TerrainController;

class MainGameRun : public engine::ComponentOf<MainGameRun>, public RunLifecycle {
public:
    engine::Handle<HeroController> hero;
    // The track to reset with each run; a scene without a stream (the test track) has none.
    engine::Handle<TerrainController> stream;
    // The chaser restarted with each run and revival.
    engine::Handle<EnemyController> chaser;
    // The main page and the offer; a scene without them (the test track) ends its run at the crash.
    engine::Handle<PageMainGame> page;
    engine::Handle<MessageSaveMe> saveMe;
    // Runs that ended since the scene was built: each game over once.
    int32_t crashes = 0;

    // A run at once, as the test track starts one: run values cleared, the hero's and chaser's restart, a fresh
    // track. The game's scene starts its runs from the main page instead.
    void StartRun();

    // The offer after a fatal crash; the week's best is posted first.
    void ShowSaveMe() override;
    // A fall out of the world: no offer, the run ends at once.
    void GameOver() override;
    void ExploTrapBoom(int numDeduction) override;

    // Pays the revival price in keys and revives; false, and nothing paid, when the keys do not suffice.
    bool HandleReborn();
    // The revival: the way ahead cleared, the hero and chaser back in the run.
    void RebornNow();
    // The end of an offer not taken: the first-run bonus, the run's end, or the rival result.
    void EndOfOffer();
    void HandleGameOver();
    // Hides objectHide and goes to the first after-run page earned; until those pages exist the route words are
    // stored and the main page comes back.
    void CheckNextPageGameOver(engine::GameObject* objectHide);
    void ShowBonusFirst();
    // The first-run bonus dialog's button: the rest of the end-of-offer route.
    void CloseBonusFirst();
    // The rival result after a run that beat someone: the banner, then the result dialog (whose close button
    // ends the run); straight to the run's end while the scene has no result dialog.
    void ShowMessageWinRunning();
    // The win/lose banner: typeMessage 0 "YOU WIN" in green, 1 "YOU LOSE" in red; a bonus title with
    // valueBonus >= 1 pays those coins (saved) and shows "+N coins".
    void ShowMessageWinLose(int typeMessage, const std::string& textTitle = "", int valueBonus = 0,
                            const std::string& textSpecial = "");
    // The text key of whom the run beat: 2 a friend, 3 the country's best, 4 the world's best, else the own best.
    static const char* WinRunningKey(int winRunning);
    // Saves where the track stopped, for the next run to resume there.
    void UpdateIndexRunTerrain();
    // The results page's double-coins video: the run's coins paid again and saved at once; false when the
    // results page is not shown.
    bool RewardDoubleCoin();
    // Opens the scratch-card page from the menu once a task page paid a card with the card effect; false when
    // the conditions do not hold.
    bool ShowScratchCardPage();
    // The record's reset for the menu and the scene's part of it (the in-run buttons and timer panels).
    void ResetGame();

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    GameDialog* BonusFirstDialog() const;
};
