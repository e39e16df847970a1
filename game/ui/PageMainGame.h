// The main page: the menu (the hero on the track before the chaser, counters, the player card, tap to play), the
// intro move into a run and the play state, the return to the menu, the week's best posted at a run's end, and
// the input reading that turns keys, and swipes and double taps on the page's swipe area, into the hero's moves
// (PageMainGame_Input.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/FloatPair.h"
#include "game/core/Modules.h"

namespace engine {
class Canvas;
class SwipeArea;
struct PointerEvent;
}

namespace engine {
class Animator;
class Text;
}

class CameraController;
class EnemyController;
class HeroController;
class MainGameRun;

// Which way one press swiped.
enum class SwipeWay { none, up, down, left, right };

class PageMainGame : public engine::ComponentOf<PageMainGame> {
public:
    using ObjectRef = Modules::ObjectRef;
    using TextRef = engine::Handle<engine::Text>;

    // Input state: thresholds in pixels of the 480 x 800 reference screen.
    glm::vec2 startPos{0.0f};
    float minSwipeDistX = 50.0f;
    float minSwipeDistY = 50.0f;
    float originSwipeDistX = 50.0f;
    float originSwipeDistY = 50.0f;
    bool firstSwipe = false;
    int32_t pressDown = 0;
    float oldTimeTap = 0.0f;
    std::string oldSwipe;

    // Layers and the menu's texts.
    ObjectRef containUIMenu;
    ObjectRef containUIPlay;
    TextRef textTotalSkis, textTotalKeys, textSkis, textKey, textNeedKeys, textTotalKeySave;
    TextRef textTotalCoins, textBestScore;
    ObjectRef parentSkis, parentKey;
    // The player card: avatar, flag and badge are placeholders until the online pages fill them.
    ObjectRef panelIconMe, myAvatar, myFlag, myBadge;
    ObjectRef rateBox, mesWeekReward, mesPlayDogeMode;

    // The scene's chaser and the run; the hero is the record's mainCharacter.
    engine::Handle<EnemyController> chaser;
    engine::Handle<MainGameRun> run;
    // Put behind the hero at once whenever the menu comes back.
    engine::Handle<CameraController> camera;
    // Where the chaser stands in the menu for each of its three variants (a draw of 1..5 picks one): beyond the
    // hero as the camera sees it, turned to the camera, its police car beside it.
    glm::vec3 pointStartEnemyLeft1{-2.6f, 0.0f, 4.0f};
    glm::vec3 pointStartEnemyLeft2{2.4f, 0.0f, 4.5f};
    glm::vec3 pointStartEnemyLeft3{-1.2f, 0.0f, 6.0f};

    // The hero's menu clips, each a list to pick one from (set from the clip sets by the scene).
    std::vector<std::string> aniOhNoMenu, aniJumpSkis, aniJumpCable, aniRunSkis, aniRunCable;

    // Working state.
    bool firstChangeBadge = true;
    float angleArrowMeter = 0;
    float oldTime = 0;
    float timeShowWarning = 25;
    int32_t oldValueSkis = 0;
    int32_t oldValueKeys = 0;
    int32_t maxTime = 5;
    int32_t Runtime = 0;
    int32_t timeWaitTop = 5;
    int32_t runTimeWait = 0;
    FloatPair timeRanJump{5, 15};
    engine::AnimationCurve curveJump;
    bool mesFakeJump = false;
    float originPointJump = 0;
    float timeRunJump = 0;
    bool mesAniStart = false;
    float timeAniStart = 1;
    float runTimeAniStart = 0;
    glm::vec3 pointHeroTarget{0.0f};
    glm::vec3 pointEnemyLeftTarget{0.0f};

    // Pure rules of the page.
    static int SensitivityStep(int valueSensitivity);
    // The swipe a pointer moved by delta from where the press began makes on a screen of this size, or none.
    static SwipeWay ReadSwipe(glm::vec2 delta, glm::vec2 screenSize, float minDistX, float minDistY);
    // The chaser variant (1..3) for a draw of 1..5: 1 and 5 give 1, 2 and 4 give 2, 3 gives 3.
    static int ChaserVariant(int draw);
    // Coins the weekly top places pay: 250000, 150000, 50000; nothing for any other place.
    static int WeekRewardAmount(int place);
    // Whether tap-to-play schedules the rate prompt: from the third game on, while the game was never rated.
    static bool RatePromptDue();
    // Whether the hoverboard warning shows at a warning draw: none in use and three or fewer left.
    static bool HoverboardWarningDue();

    // Returning to the menu: layers, page roots, the run reset, the track and the menu scene.
    void ResetGame();
    void CheckTapNow();
    // Starts a run: the menu slides away (its end calls StartMainGame); returns the chaser's start-clip time.
    float ClickPlayGame(bool playAudio = true);
    void ClickPlayGameDogecoin(bool playAudio = true);
    void StartMainGame();
    // Posts the week's best (or the coin mode's best) when this run beat it.
    void UpdateScoreNow();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void CreateCharacters();
    void UpdateMyInfo();
    void RunJumpIdleMenu();
    void EffectAddSkisKeys();
    void ShowRateBox();
    // Pays a due weekly reward once and shows its panel.
    void PayWeekReward();
    // The day's mission panel, and the challenge panel for two seconds, when there are such.
    void ShowMissionsChallenge();
    // The rival to beat, a second into a run: the nearest one above the player once the rival list has come
    // (waiting up to maxTime retries a second apart), else the player's own best.
    void CheckAvatarEnemy();
    bool MenuShown() const;
    // Whether the intro move is under way or the run has started from it.
    bool Starting() const { return mesAniStart; }

    void UpdateValueSensitivity();
    void UseHoverboard();

    // Reads presses from this swipe area under the page's buttons, so that a tap on a button is never a swipe nor
    // half of a double tap; positions are turned into the canvas's screen pixels.
    void ListenTo(engine::SwipeArea& area, engine::Canvas& canvas);

    // The swipe area's pointer calls, in screen pixels.
    void InputButtonDown(glm::vec2 position);
    void InputButtonStay(glm::vec2 position);
    void InputButtonUp();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    HeroController* Hero() const;
    void ReadKeys();
    void PointerDown(const engine::PointerEvent& event);
    void PointerMove(const engine::PointerEvent& event);
    void PointerUp(const engine::PointerEvent& event);
    glm::vec2 ToPixels(glm::vec2 canvasPosition) const;
    void Swipe(SwipeWay way);
    // The per-frame steps of the page after the input: intro move, hoverboard warning, idle jump, reward.
    void UpdatePage();
    void RunIntro();
    void StartOfRun();
    // The first game's guide: the hoverboard forbidden, the first hint shown, the chaser far.
    void StartGuide();
    void StepIdleJump();
    void StepHoverboardWarning();
    void ScheduleIdleJump();
    void PlayHeroClip(const std::string& clip, bool loop, float speed);
    void PlayMenuRunClip();

    engine::Handle<engine::Canvas> canvas_;
    int activePointer_ = -1;
};
