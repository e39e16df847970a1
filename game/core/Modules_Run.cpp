// The run's life as the global record keeps it: reset, revival, banking the run, the multiplier and the rewards.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/core/TaskData.h"

namespace {

// Carries the shared static record through a run. ResetGame prepares a new run, RebornGame
// continues the current one after a revival, and BankRun adds the run's coins to the total and
// keeps a new high score. ChooseNextPageGameOver then picks a reward page from the counters that
// are left. Methods that change a saved total or list call its save operation straight afterwards,
// while the run's own values are only set in memory.
void Hide(const Modules::ObjectRef& ref) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(false);
}

// Shared by ResetGame and RebornGame. useHoverSecretBox is not among these flags, so both callers
// clear it themselves.
void ClearPowerUpFlags() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useJetBall = false;
    Modules::useBonus = Modules::useTemple = Modules::useDouble = Modules::useBoat = false;
}

// Removes code from a trial list; true when it was there.
bool RemoveCode(Modules::TextList& list, const std::string& code) {
    const auto it = std::find(list.begin(), list.end(), code);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

int RandomFromRange(engine::Random& random, FloatPair range) {
    const auto low = static_cast<int>(SaveLoadData::RoundToWhole(range.x));
    const auto high = static_cast<int>(SaveLoadData::RoundToWhole(range.y));
    return random.Range(low, high);
}

}  // namespace

// Coin total, high score and the scratch card and wheel spin counters are not touched here, but
// totalMysteryBox is, so boxes left from the last run are lost.
void Modules::ResetGame() {
    maxSpeedGame = maxSpeedOrigin;
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.75f;
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;

    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    xPointSecretBox = 0;
    countScoreUse = 1;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;

    ClearPowerUpFlags();
    allowUseHoverbike = true;
    SetDistanceEnemy(1);
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = runGameOverEffect = getPointFirst = effectBonusCard = false;

    Hide(panelCrackGlass);
    for (const ObjectRef* panel : {&panelHighScoreNow, &panelBonus, &panelBGEffectBonus, &panelTextEffectBonus,
                                   &panelTextEffectWinLose, &parentResultOnline})
        Hide(*panel);
    // Must follow the assignment of xPointPlayer above, so that the HUD shows "x1" and not the
    // last run's multiplier.
    UpdateXPointText();

    mesNormalTextGood = mesNormalTextAwesome = mesNormalTextPerfect = mesNormalTextExellent = false;
    mesBonusTextAwesome = mesBonusTextPerfect = false;
    scoreBonusRoadRun = 0;
    Hide(panelChangeSky);
    colorBGChangeMap.a = 0;

    useSkisAfterBuy = reloadItemBuy = false;
    nextPageOpenBox.clear();
    nextPageScratchCard.clear();
    winRunning = 0;
    playDogecoinMode = lockControll = useTakeBag = false;
    TaskData::ResetOneRun();
}

// The price doubles with each revival already made in the run: timeSaveMe 0 costs 1, 1 costs 2, 3
// costs 8. The largest shift that fits is 30, which gives 1073741824.
int Modules::RevivalPrice() {
    // 2^31 and beyond do not fit: so many revivals can never be paid
    if (timeSaveMe >= 31) return std::numeric_limits<int>::max();
    return timeSaveMe < 0 ? 1 : 1 << timeSaveMe;
}

// Unlike ResetGame, this keeps coinPlayer, scorePlayer, xPointPlayer, countScoreUse and speedGame,
// so the run goes on with what it had earned.
void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    xPointSecretBox = 0;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;
    ClearPowerUpFlags();
    SetDistanceEnemy(2);
    // Raises the next RevivalPrice, so a price for this revival has to be read before this call.
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = getPointFirst = false;
}

void Modules::UpdateSpeedScoreBooster() {
    static constexpr float kFloors[] = {0.8f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f};
    if (countScoreUse < 2 || countScoreUse > 8) return;
    speedGame = std::max(speedGame, kFloors[countScoreUse - 2]);
}

// Reads the multiplier back from the HUD text, not from xPointPlayer: "x12" loses its first
// character and gives 12. Without the text object or its Text component, or with nothing after the
// first character, the result is 0.
int Modules::GetXScoreNow() {
    const engine::GameObject* object = textXPointPlay.Get();
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    return text->text.size() > 1 ? IntParseFast(text->text.substr(1)) : 0;
}

void Modules::UpdateXPointText() {
    engine::GameObject* object = textXPointPlay.Get();
    if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr)
        text->text = "x" + std::to_string(xPointPlayer);
}

// Ends the trials in progress. Each row ties a code to its list and save operation by reference,
// so clearing t.code clears the record's own field.
void Modules::ResetTrialItems() {
    struct Trial {
        std::string& code;
        TextList& list;
        void (*save)();
    };
    const Trial trials[] = {{codeHeroTrying, listHeroTrial, &SaveListHeroTrial},
                            {codeSkisTrying, listSkisTrial, &SaveListSkisTrial},
                            {codeJetpackTrying, listJetpackTrial, &SaveListJetpackTrial},
                            {codeBoatTrying, listBoatTrial, &SaveListBoatTrial}};
    for (const Trial& t : trials) {
        if (t.code.empty()) continue;
        // The list is written only if the code was in it; the code is cleared in either case.
        if (RemoveCode(t.list, t.code)) t.save();
        t.code.clear();
    }
}

// Does not look at bonusFirst before paying, so the caller decides whether the bonus is still due.
// The skis are added only when not yet owned, which keeps the list free of a duplicate.
void Modules::PayBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
}

// Any itemBonusViewAds other than "Skis" or "Key" grants nothing. Hoverboards stop at
// maxHoverboard, while keys have no cap here.
void Modules::RewardKeysSkis(engine::Random& random) {
    if (itemBonusViewAds == "Skis") {
        totalSkis = std::min(totalSkis + RandomFromRange(random, numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += RandomFromRange(random, numberKeyBonus);
        SaveKey();
    }
}

// Call once per run: coinPlayer is not cleared, so a second call would add the same coins again.
// Returns true only for a new high score; an equal score does not count.
bool Modules::BankRun() {
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();
    if (!(scorePlayer > totalScore)) return false;
    totalScore = scorePlayer;
    SaveScore();
    return true;
}

// Order of precedence is scratch card, wheel spin, mystery box, results. Only the follow-up field
// of the returned page is set: with 1 card, no spin and 2 boxes it returns scratchCard and
// nextPageScratchCard becomes "ShowOpenBox".
Modules::AfterRunPage Modules::ChooseNextPageGameOver() {
    if (totalScratchCard >= 1) {
        nextPageScratchCard = totalWheelSpin >= 1    ? "ShowWheelSpin"
                              : totalMysteryBox >= 1 ? "ShowOpenBox"
                                                     : "ShowAchievement";
        return AfterRunPage::scratchCard;
    }
    if (totalWheelSpin >= 1) {
        nextPageWheelSpin = totalMysteryBox >= 1 ? "ShowOpenBox" : "ShowAchievement";
        return AfterRunPage::wheelSpin;
    }
    if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        return AfterRunPage::openBox;
    }
    return AfterRunPage::results;
}

void Modules::StoreResumePoint(float scene, float chunk, float position, float heroHeight, const std::string& codes) {
    const int64_t index = SaveLoadData::RoundToWhole(chunk);
    // Checked before any field changes, so a negative or non-finite chunk leaves the earlier
    // resume point whole, in memory and in the store.
    if (index < 0 || !std::isfinite(chunk)) return;
    indexTypeTerrain = static_cast<int32_t>(SaveLoadData::RoundToWhole(scene));
    indexRunTerrain = static_cast<int32_t>(index);
    pointRunTerrain = position;
    pointHeroTerrain = heroHeight;
    listCodeTerrain = codes;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}
