// The game's one global record: totals, the run in progress, settings, routes, server addresses and scene handles.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceServices.h"
#include "game/core/Colour.h"
#include "game/core/FloatPair.h"
#include "game/core/StatusGame.h"
#include "game/core/TypeItems.h"

namespace engine {
class GameObject;
class AudioClip;
class Material;
class Mesh;
class Sprite;
}

// Icon and pickup model of one mission item kind.
struct ListMissionsClass {
    engine::Handle<engine::Sprite> icon;
    engine::Handle<engine::GameObject> model;
};

// One challenge letter and the model of its pickup.
struct ListChallengeClass {
    std::string value;
    engine::Handle<engine::GameObject> model;
};

// A hoverboard's code and its icon.
struct IconHoverBuy {
    std::string code;
    engine::Handle<engine::Sprite> icon;
};

// Static only: every subsystem reads and writes these fields directly, on the main thread.
class Modules {
    // Which server address a link field holds; each path is written once, in Modules.cpp.
    enum class ServerPath {
        loadData, versionData, post, like, postTop, postFBScore, postDCScore, get, getRank,
        getCountry, getMissions, getChallenge, getTop, getFBScore, getDCScore, avatarNull, oldWGL,
    };
    struct ServerLinkEntry {
        ServerPath key;
        std::string* field;
        const char* path;
    };
    static std::span<const ServerLinkEntry> ServerLinks();
    // The base followed by the path of that address.
    static std::string ServerLink(ServerPath key);

public:
    using ObjectRef = engine::Handle<engine::GameObject>;
    using ClipRef = engine::Handle<engine::AudioClip>;
    using MaterialRef = engine::Handle<engine::Material>;
    using MeshRef = engine::Handle<engine::Mesh>;
    using SpriteRef = engine::Handle<engine::Sprite>;
    using TextList = std::vector<std::string>;

    Modules() = delete;

    // Length of one physics step; durations are counted in these steps.
    static constexpr float kFixedStep = engine::Time::kFixedStep;

    // Whole number read digit by digit, without sign or checks; wraps like 32-bit arithmetic.
    static int IntParseFast(const std::string& value);
    // Physics steps in the given seconds, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    // Duration range (minimum, maximum seconds) of a power-up at its upgrade level.
    static FloatPair GetTimeItemUse(TypeItems codeItem);
    // Chaser distance: 2 far, 1 close, 0 caught. A boat ride keeps the chaser far.
    static int GetDistanceEnemy();
    static void SetDistanceEnemy(int value);
    // Points every server address at a new base, e.g. "https://game.example.org".
    static void SetServerBase(std::string base);

    // Saved values (Modules_Save.cpp): the start-up load, then one save per saved field or group, written at once.
    static void LoadDataSave();
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveSpinWheel();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveJetpackHero();
    static void SaveBoatHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelJetBall();
    static void SaveLevelSkis();
    static void SaveLevelDouble();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveListJetpackUnlock();
    static void SaveListBoatUnlock();
    static void SaveListHeroTrial();
    static void SaveListSkisTrial();
    static void SaveListJetpackTrial();
    static void SaveListBoatTrial();
    static void SaveListIDLike();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveRateGame();
    static void SaveCheckLanguage();
    static void SaveCheckInviteFB();
    static void SaveBonusWinFirst();
    static void SaveBonusFacebook();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    // The eight player settings, together.
    static void SaveSettingValue();
    // The local date and time as six plain integers under firstSave + "Year", "Month", ... "Second".
    static void SaveNewDateTime(const std::string& firstSave);
    // Those six integers, each missing one taken from now; a combination that is no real moment gives now.
    static engine::LocalDateTime LoadOldDateTime(const std::string& firstSave);
    // Id, language and clock of the device; null reads as an unknown device on the system clock.
    static inline engine::DeviceServices* deviceServices = nullptr;
    // Step 10 of LoadDataSave: the task system's own loader (TaskData::LoadDataTask) once it is set.
    static inline void (*loadTaskState)() = nullptr;

    // Game phase.
    static inline StatusGame statusGame = StatusGame::menu;

    // Totals and currencies.
    static inline int32_t totalKey = 10;
    static inline int32_t totalCoin = 0;
    static inline float totalScore = 100;
    static inline float totalScoreNow = 0;
    static inline float totalScoreWeek = 0;
    static inline float totalScoreDoge = 0;
    static inline int32_t totalSkis = 5;
    static inline int32_t totalScoreBooster = 0;
    static inline int32_t totalHeadStart = 0;
    static inline int32_t totalMysteryBox = 0;
    static inline int32_t totalWheelSpin = 0;
    static inline int32_t totalScratchCard = 0;
    static inline int32_t maxHoverboard = 9999;
    static inline int32_t maxHeadstart = 10;
    static inline int32_t maxScorebooster = 9999;
    static inline int32_t maxUseScorebooster = 7;

    // Values of the current run.
    static inline int32_t coinPlayer = 0;
    static inline float scorePlayer = 0;
    static inline int32_t xPointPlayer = 1;
    static inline int32_t xPointSecretBox = 0;
    static inline int32_t xDiamondSecretBox = 1;
    static inline int32_t useHoverSecretBox = 0;
    static inline int32_t countScoreUse = 1;
    static inline int32_t timeSaveMe = 0;
    static inline int32_t winRunning = 0;
    static inline bool showScorePlay = false;
    static inline bool startBonusRoad = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    // The world moves again once the hero has come down from a bonus or temple scene.
    static inline bool runAffterDownBonus = false;
    // Seconds the camera holds its bonus-road view before the rewind begins.
    static inline float timeShowChest = 1.5f;
    static inline bool effectBonusCard = false;
    static inline bool useSkisAfterBuy = false;
    static inline bool reloadItemBuy = false;
    static inline bool lockControll = false;
    static inline bool playDogecoinMode = false;
    static inline int32_t runItemMissions = 0;

    // Speeds: base factor, caps, effective speed and the bonuses that make it up.
    static inline float speedGame = 0.75f;
    static inline float maxSpeedGame = 1.58f;
    static inline float maxSpeedOrigin = 1.58f;
    static inline float speedGameNow = 0;
    static inline float speedPercentHero = 0;
    static inline float speedPercentSkis = 0;
    static inline float speedPercentJetpack = 0;
    static inline float speedBoatUp = 0;
    static inline float speedSneakerJump = 0;
    static inline float speedBuleArrow = 0;
    static inline float speedAddMoreUse = 1;
    static inline float speedAddUseRocket = 2;
    static inline float speedTempleRun = 1.1f;
    static inline float speedTempleRunBefore = 0;  // speedGame kept while a temple scene runs
    static inline float speedCrossroads = 400;
    static inline float moreSpeedAni = 0;
    static inline float maxSpeedAni = 1.5f;

    // Power-up flags, durations and upgrade levels.
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useJetBall = false;
    static inline bool useBonus = false;
    static inline bool useTemple = false;
    static inline bool useDouble = false;
    static inline bool useBoat = false;
    static inline bool useTakeBag = false;
    static inline bool allowUseHoverbike = true;
    static inline bool allowHoverbike = false;
    static inline FloatPair timeUseSkis{22, 26};
    static inline FloatPair timeUsePower{22, 26};
    static inline FloatPair timeUseMagnet{5, 10};
    static inline FloatPair timeUseRocket{5, 10};
    static inline FloatPair timeUseXPoint{22, 26};
    static inline FloatPair timeUseCable{5, 10};
    static inline FloatPair timeUseJetBall{5, 10};
    static inline FloatPair timeUseDouble{10, 15};
    static inline int32_t levelUpgradePower = 0;
    static inline int32_t levelUpgradeMagnet = 0;
    static inline int32_t levelUpgradeRocket = 0;
    static inline int32_t levelUpgradeXPoint = 0;
    static inline int32_t levelUpgradeCable = 0;
    static inline int32_t levelUpgradeSkis = 0;
    static inline int32_t levelUpgradeJetBall = 0;
    static inline int32_t levelUpgradeDouble = 0;
    static inline int32_t maxLevelItem = 10;
    static inline float timeAddPerLevel = 3;

    // Chaser timing and the safety ranges around the hero.
    static inline int32_t timeFarEnemy = 7;
    static inline float timeSaveMeAllow = 0.5f;
    static inline float timeSaveMeLatest = 0;
    static inline float rangeReborn = 100;
    static inline float rangeRunObj = 150;
    static inline float rangeShowCoin = 50;
    static inline float rangeTakeOff = 70;
    static inline float rangeHireBack = 10;

    // Hero and gear chosen, tried, unlocked and still to try ("xxx" keeps a saved list non-empty).
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "003";
    static inline std::string codeJetpackUse = "001";
    static inline std::string codeBoatUse = "001";
    static inline std::string codeHeroTrying;
    static inline std::string codeSkisTrying;
    static inline std::string codeJetpackTrying;
    static inline std::string codeBoatTrying;
    static inline TextList listHeroUnlock{"001"};
    static inline TextList listSkisUnlock{"003", "018"};
    static inline TextList listJetpackUnlock{"001"};
    static inline TextList listBoatUnlock{"001"};
    static inline TextList listHeroTrial{"xxx", "002", "003", "004", "007"};
    static inline TextList listSkisTrial{"xxx", "007", "008", "011", "015"};
    static inline TextList listJetpackTrial{"xxx", "008"};
    static inline TextList listBoatTrial{"xxx"};
    static inline TextList listIDSkisHover{"013", "014", "015", "016", "020"};
    static inline std::string codeSkisReward = "006";
    static inline std::string codeHeroReward = "002";

    // Player settings.
    static inline int32_t indexLanguage = 0;
    static inline int32_t autoCheckLang = 1;
    static inline int32_t volumeBackground = 1;
    static inline int32_t volumeAction = 1;
    static inline int32_t reducedEffect = 1;
    static inline int32_t skyEffect = 0;
    static inline int32_t valueSensitivity = 92;
    static inline int32_t countryEnemy = 1;
    static inline int32_t curvedWorld = 1;
    static inline int32_t clickRate = 0;
    static inline int32_t totalUseGame = 0;
    static inline std::string gameGuide = "YES";
    // Applies valueSensitivity to the swipe thresholds; the main page that reads the swipes sets it.
    static inline std::function<void()> applySensitivity;
    static void UpdateValueSensitivity() {
        if (applySensitivity) applySensitivity();
    }
    static inline int32_t stepGuide = 0;
    static inline int32_t showDownBoat = 0;
    static inline int32_t versionCode = 1;

    // Terrain progress, where the next run resumes.
    static inline int32_t indexTypeTerrain = 0;
    static inline int32_t indexRunTerrain = 0;
    static inline float pointRunTerrain = 0;
    static inline float pointHeroTerrain = 0;
    static inline std::string listCodeTerrain;
    static inline bool waterTerrain = false;
    static inline bool underBridge = false;

    // Crossroads turn.
    static inline ObjectRef terrainCrossroads;
    static inline ObjectRef rotateCrossroads;
    static inline float detalTerrain = 0;
    static inline bool moveCrossroads = false;
    static inline bool runCrossroads = false;
    static inline bool leftCrossroads = false;

    // Missions and challenges.
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsNew;
    static inline std::string dataChallengeNew;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline int32_t indexItemMissions = 0;
    static inline int32_t totalItemMissions = 0;
    static inline int32_t indexBonusMissions = 0;
    static inline int32_t totalBonusMissions = 0;
    static inline int32_t indexBonusChallenge = 0;
    static inline int32_t totalBonusChallenge = 0;
    static inline TextList listTextRequire;
    static inline TextList listTextColect;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;
    static inline std::vector<SpriteRef> listIconItem;
    static inline std::vector<SpriteRef> listIconBonus;

    // Page routing after the reward pages, and the page roots.
    static inline std::string nextPageOpenBox = "ShowAchievement";
    static inline std::string nextPageWheelSpin = "ShowAchievement";
    static inline std::string nextPageScratchCard = "ShowAchievement";
    static inline std::string nextPageOpenBoxOld = "ShowAchievement";
    static inline std::string nextPageScratchCardOld = "ShowAchievement";
    static inline bool autoTapPlay = false;
    static inline ObjectRef containMainGame;
    static inline ObjectRef containHeroConstruct;
    static inline ObjectRef containAchievement;
    static inline ObjectRef containShopItem;
    static inline ObjectRef containHighScore;
    static inline ObjectRef containOpenBox;
    static inline ObjectRef containWheelSpin;
    static inline ObjectRef containScratchCard;
    static inline ObjectRef containRank;

    // Game server addresses: the base is a setting, each link is the base plus its path.
    static constexpr const char* kDefaultServerBase = "http://127.0.0.1:8765";
    static inline std::string serverBase = kDefaultServerBase;
    static inline std::string linkLoadData = ServerLink(ServerPath::loadData);
    static inline std::string linkVersionData = ServerLink(ServerPath::versionData);
    static inline std::string linkPost = ServerLink(ServerPath::post);
    static inline std::string linkLike = ServerLink(ServerPath::like);
    static inline std::string linkPostTop = ServerLink(ServerPath::postTop);
    static inline std::string linkPostFBScore = ServerLink(ServerPath::postFBScore);
    static inline std::string linkPostDCScore = ServerLink(ServerPath::postDCScore);
    static inline std::string linkGet = ServerLink(ServerPath::get);
    static inline std::string linkGetRank = ServerLink(ServerPath::getRank);
    static inline std::string linkGetCountry = ServerLink(ServerPath::getCountry);
    static inline std::string linkGetMissions = ServerLink(ServerPath::getMissions);
    static inline std::string linkGetChallenge = ServerLink(ServerPath::getChallenge);
    static inline std::string linkGetTop = ServerLink(ServerPath::getTop);
    static inline std::string linkGetFBScore = ServerLink(ServerPath::getFBScore);
    static inline std::string linkGetDCScore = ServerLink(ServerPath::getDCScore);
    static inline std::string linkAvatarNull = ServerLink(ServerPath::avatarNull);
    static inline std::string linkOldWGL = ServerLink(ServerPath::oldWGL);
    // The store page is a setting of its own; the server may send another address later.
    static inline std::string linkStoreNow = std::string(kDefaultServerBase) + "/store";
    static inline std::string linkStoreGame = "0";
    static inline std::string linkIconGame;
    static inline std::string linkChange;
    static inline std::string linkShortFB;
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10;

    // Social account, rivals and weekly boards.
    static inline std::string fbID = "Null";
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline SpriteRef fbMyAvatar;
    static inline SpriteRef fbEnemyAvatar;
    static inline TextList fbAvatarEnemy;
    static inline TextList fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    static inline std::vector<float> fbHighFriend;
    static inline std::string bonusFacebook = "No";
    static inline int32_t coinBonusInvite = 300;
    static inline int32_t coinMaxInvite = 5000;
    static inline int32_t scoreTop = 0;
    static inline std::string linkIconTop;
    static inline std::string codeCountryTop = "Null";
    static inline SpriteRef avatarTop;
    static inline SpriteRef flagTop;
    static inline SpriteRef iconWorld;
    static inline int32_t typeWeekReward = 0;
    static inline std::string lastWeek = "-1";
    static inline std::string idGetReward = "-1,-1,-1";
    static inline std::string statusGetReward = "0,0,0";
    static inline std::string myIDDB = "-1";
    static inline TextList listIDLike;
    static inline std::vector<SpriteRef> listBadge;
    static inline int32_t maxListRank = 15;
    static inline FloatPair KTCScenes{480, 800};

    // Adverts.
    static inline std::string itemBonusViewAds = "Skis";
    static inline FloatPair numberSkisBonus{1, 3};
    static inline FloatPair numberKeyBonus{1, 2};
    static inline ObjectRef adsInter;

    // After-run bonuses.
    static inline int32_t bonusFirst = 0;
    static inline int32_t bonusWin = 0;
    static inline int32_t totalWin = 0;
    static inline ObjectRef modelResultOnline;

    // Praise texts and score effects.
    static inline int32_t scoreNormalTextGood = 300;
    static inline int32_t scoreNormalTextAwesome = 700;
    static inline int32_t scoreNormalTextPerfect = 2000;
    static inline int32_t scoreNormalTextExellent = 5000;
    static inline int32_t scoreBonusTextAwesome = 200;
    static inline int32_t scoreBonusTextPerfect = 600;
    static inline float scoreBonusRoadRun = 0;
    static inline bool mesNormalTextGood = false;
    static inline bool mesNormalTextAwesome = false;
    static inline bool mesNormalTextPerfect = false;
    static inline bool mesNormalTextExellent = false;
    static inline bool mesBonusTextAwesome = false;
    static inline bool mesBonusTextPerfect = false;
    static inline std::vector<ObjectRef> textGood;
    static inline std::vector<ObjectRef> textAwesome;
    static inline std::vector<ObjectRef> textPerfect;
    static inline std::vector<ObjectRef> textExcellent;
    static inline std::vector<ObjectRef> textDiamond;
    static inline std::vector<ObjectRef> textStartMove;
    static inline std::vector<ObjectRef> textRoadBonus;
    static inline std::vector<ObjectRef> textDelivery;
    static inline ObjectRef parentTextEffect;
    static inline ObjectRef parentShowHide;

    // Coin sound pitch and streak timing.
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    static inline float pitchCoin = 0.95f;
    static inline float numChangePith = 0.04f;
    static inline float oldTime = 0;
    static inline float oldTimePlayCoin = 0;

    // Fly-cam, traps, sky and fog.
    static inline ObjectRef containFlyCam;
    static inline ObjectRef containTraps;
    static inline ObjectRef containSeaTraps;
    static inline ObjectRef flyCamNow;
    static inline std::vector<ObjectRef> listFlyCam;
    static inline std::vector<ObjectRef> listTrap;
    static inline std::vector<ObjectRef> listSeaTrap;
    static inline bool flyCamGoOut = false;
    static inline bool flyCamCatch = false;
    static inline MaterialRef skyNormal;
    static inline MaterialRef skyBonus;
    static inline MaterialRef skyTemple;
    static inline ObjectRef panelChangeSky;
    static inline MaterialRef matBGChangeMap;
    static inline Colour colorBGChangeMap;
    static inline Colour colorFogNormal;
    static inline Colour colorFogTemple;
    static inline float distanceFogTempleX = 0;
    static inline float distanceFogTempleY = 0;
    static inline float distanceFoxMaxX = 70;
    static inline float distanceFoxMaxY = 50;
    static inline Colour colorListLine{0.921569f, 0.921569f, 0.921569f, 1};
    static inline std::vector<MaterialRef> listMaterTrain;

    // Scene handles: hero and gear models.
    static inline ObjectRef mainCharacter;
    static inline std::vector<ObjectRef> listHeroUse;
    static inline std::vector<ObjectRef> listSkisUse;
    static inline std::vector<ObjectRef> listJetpackUse;
    static inline std::vector<ObjectRef> listBoatUse;
    static inline ObjectRef itemSkis;
    static inline ObjectRef itemShoeLeft;
    static inline ObjectRef itemShoeRight;
    static inline ObjectRef itemMagnet;
    static inline ObjectRef itemRocket;
    static inline ObjectRef itemCable;
    static inline ObjectRef itemJetBall;
    static inline ObjectRef hoverSecretBox1;
    static inline ObjectRef hoverSecretBox2;

    // Scene handles: HUD texts.
    static inline ObjectRef textCoinPlay;
    static inline ObjectRef textScorePlay;
    static inline ObjectRef textXPointPlay;
    static inline ObjectRef textHighScore;
    static inline ObjectRef textWorldScore;
    static inline ObjectRef textDebug;

    // Scene handles: HUD panels.
    static inline ObjectRef panelShowEatItemsLeft;
    static inline ObjectRef panelShowEatItemsRight;
    static inline ObjectRef panelEffectAddPoint;
    static inline ObjectRef panelHighScoreNow;
    static inline ObjectRef panelGameGuide;
    static inline ObjectRef panelMissions;
    static inline ObjectRef panelChallenge;
    static inline ObjectRef panelBonus;
    static inline ObjectRef panelCrackGlass;
    static inline ObjectRef containMesItems;
    static inline ObjectRef containButtonBuy;
    static inline ObjectRef containEffectAddPoint;
    static inline ObjectRef containMesBoom;
    static inline ObjectRef panelBGEffectBonus;
    static inline ObjectRef panelTextEffectBonus;
    static inline ObjectRef panelTextEffectWinLose;
    static inline ObjectRef parentResultOnline;
    static inline ObjectRef panelFakeCity;
    static inline ObjectRef panelFakeTemple;
    static inline ObjectRef buttonHoverboard;

    // Scene handles: dialogs.
    static inline ObjectRef mesSaveMeBox;
    static inline ObjectRef mesSaveMeFullBox;
    static inline ObjectRef mesNotEnoughKey;
    static inline ObjectRef bonusFirstBox;
    static inline ObjectRef resultOnlineBox;

    // Scene handles: pools and holders; myAsset is the root of the loaded terrain package.
    static inline ObjectRef listResources;
    static inline ObjectRef poolTerrains;
    static inline ObjectRef poolOthers;
    static inline ObjectRef facebookController;
    static inline std::vector<IconHoverBuy> listIcon;
    static inline ObjectRef myAsset;

    // Scene handles: effect templates.
    static inline ObjectRef parUnlockA;
    static inline ObjectRef parUnlockB;
    static inline ObjectRef parWaterDown;
    static inline ObjectRef parReborn;
    static inline ObjectRef parSkisCollider;
    static inline ObjectRef parSpeedFly;
    static inline ObjectRef effectCatchFlyCam;
    static inline ObjectRef mesDiamondDeduction;
    static inline ObjectRef mesDiamondIncrease;
    static inline ObjectRef mesX2Diamonds;
    static inline ObjectRef mesX4Diamonds;
    static inline ObjectRef mesMultiplyX12;
    static inline ObjectRef mesMultiplyX18;
    static inline ObjectRef mesMultiplyX30;
    static inline ObjectRef mesMultiplyX50;
    static inline ObjectRef mesMultiplyX80;
    static inline ObjectRef mesMultiplyX100;
    static inline ObjectRef mesMultiplyX150;
    static inline ObjectRef mesYouRock;
    static inline ObjectRef mesBikerPride;

    // Scene handles: coin looks and icons.
    static inline MeshRef mesCoinNormal;
    static inline MeshRef mesCoinDouble;
    static inline MaterialRef matCoinNormal;
    static inline MaterialRef matCoinDouble;
    static inline SpriteRef iconHeadStart;
    static inline SpriteRef iconScoreBooster;
    static inline SpriteRef iconAvatarNull;

    // Scene handles: one-shot players and music clips.
    static inline std::vector<ObjectRef> audioSource;
    static inline ClipRef audioBackgrond;
    static inline ClipRef audioRoadBonus;
    static inline ClipRef audioTempleRun;
    static inline ClipRef audioBGMenu;
    static inline ClipRef audioBGOpenBox;
    static inline ClipRef audioBGWheelSpin;

    // Scene handles: sound clips.
    static inline ClipRef audioButton;
    static inline ClipRef audioTapPlay;
    static inline ClipRef audioOpenBox;
    static inline ClipRef audioSwipeMove;
    static inline ClipRef audioSwipeUp;
    static inline ClipRef audioSwipeDown;
    static inline ClipRef audioUpSkis;
    static inline ClipRef audioBoatSwipeMove;
    static inline ClipRef audioBoatRun;
    static inline ClipRef audioSneakerLeft;
    static inline ClipRef audioSneakerRight;
    static inline ClipRef audioSneakerJump;
    static inline ClipRef audioPickSpinWheel;
    static inline ClipRef audioChallMissDone;
    static inline ClipRef audioTaskDone;
    static inline ClipRef audioBuyCoin;
    static inline ClipRef audioCollider;
    static inline ClipRef audioColliderDie;
    static inline ClipRef audioSurprise;
    static inline ClipRef audioShowMessage;
    static inline ClipRef audioRocket;
    static inline ClipRef audioCable;
    static inline ClipRef audioJetBall;
    static inline ClipRef audioTrapoline;
    static inline ClipRef audioBrokenGlass;
    static inline ClipRef audioParReborn;
    static inline ClipRef audioParColSkis;
    static inline ClipRef audioBonusText;
    static inline ClipRef audioEatBonusBox;
    static inline ClipRef audioTrapClose;
    static inline ClipRef audioSkisJumpStart;
    static inline ClipRef audioSkisJumpLanding;
    static inline ClipRef audioJetpackStart;
    static inline ClipRef audioBoatSpeedUp;
    static inline ClipRef audioBoatDown;
    static inline ClipRef audioBoatJump;
    static inline ClipRef audioUpgrade;
    static inline ClipRef audioKeyReborn;
    static inline ClipRef audioDiamondFrenzy;

    // Scene handles: clip lists, one picked at random.
    static inline std::vector<ClipRef> audioPoStart;
    static inline std::vector<ClipRef> audioPoNear;
    static inline std::vector<ClipRef> audioPoFar;
    static inline std::vector<ClipRef> audioMissCatchMale;
    static inline std::vector<ClipRef> audioMissCatchFemale;
    static inline std::vector<ClipRef> audioDeliveryBag;

private:
    // Read and written only through GetDistanceEnemy and SetDistanceEnemy.
    static inline int32_t distanEnemy = 1;
};
