// The fields of the global record, group by group: each entry is F(type, name, initial value...).
#pragma once

// Each group's list declares its fields in Modules (Modules.h) and gives its reset, Modules::Reset<Group>
// (Modules_Reset.cpp), so an initial value is written once, here. An entry's initial value is what goes between
// the braces of its initializer; none means the type's own default (empty text, empty list, null handle).
// Add a field to its group's list, never beside the lists, so that the reset and the reset test cover it.

#include "game/core/ModulesSceneHandles.h"

// A list entry as a field of Modules, and as the statement of a reset that puts it back.
#define MODULES_DECLARE_FIELD(type, name, ...) static inline type name{__VA_ARGS__};
// The right side is built afresh at each reset, so timeUseSkis gets FloatPair{22, 26} and
// codeHeroTrying, with no value given, gets an empty std::string{}. An initial value that is a
// call runs again too, and the statements follow list order: serverBase must stay ahead of the
// link fields, because ServerLink reads it, and a link reset first would keep the base set by
// SetServerBase. The name is unqualified, so this expands only where Modules' members are in
// scope. A type containing a comma would split into two macro arguments and needs an alias, and
// the braces reject narrowing values at compile time.
#define MODULES_RESET_FIELD(type, name, ...) name = type{__VA_ARGS__};

// A group's fields and the declaration of its reset.
#define MODULES_DECLARE_GROUP(group, fields) \
    fields(MODULES_DECLARE_FIELD)            \
    static void Reset##group();

// The game phase and the values of the current run.
#define MODULES_RUN(F)                                                                    \
    F(StatusGame, statusGame, StatusGame::menu)                                           \
    F(int32_t, coinPlayer, 0)                                                             \
    F(float, scorePlayer, 0)                                                              \
    F(int32_t, xPointPlayer, 1)                                                           \
    F(int32_t, xPointSecretBox, 0)                                                        \
    F(int32_t, xDiamondSecretBox, 1)                                                      \
    F(int32_t, useHoverSecretBox, 0)                                                      \
    F(int32_t, countScoreUse, 1)                                                          \
    F(int32_t, timeSaveMe, 0)                                                             \
    F(int32_t, winRunning, 0)                                                             \
    F(bool, showScorePlay, false)                                                         \
    F(bool, startBonusRoad, false)                                                        \
    F(bool, runGameOverEffect, false)                                                     \
    F(bool, getPointFirst, false)                                                         \
    /* The world moves again once the hero has come down from a bonus or temple scene. */ \
    F(bool, runAffterDownBonus, false)                                                    \
    /* Seconds the camera holds its bonus-road view before the rewind begins. */          \
    F(float, timeShowChest, 1.5f)                                                         \
    F(bool, effectBonusCard, false)                                                       \
    F(bool, useSkisAfterBuy, false)                                                       \
    F(bool, reloadItemBuy, false)                                                         \
    F(bool, lockControll, false)                                                          \
    F(bool, playDogecoinMode, false)                                                      \
    F(int32_t, runItemMissions, 0)

// Totals and currencies.
#define MODULES_TOTALS(F)             \
    F(int32_t, totalKey, 10)          \
    F(int32_t, totalCoin, 0)          \
    F(float, totalScore, 100)         \
    F(float, totalScoreNow, 0)        \
    F(float, totalScoreWeek, 0)       \
    F(float, totalScoreDoge, 0)       \
    F(int32_t, totalSkis, 5)          \
    F(int32_t, totalScoreBooster, 0)  \
    F(int32_t, totalHeadStart, 0)     \
    F(int32_t, totalMysteryBox, 0)    \
    F(int32_t, totalWheelSpin, 0)     \
    F(int32_t, totalScratchCard, 0)   \
    F(int32_t, maxHoverboard, 9999)   \
    F(int32_t, maxHeadstart, 10)      \
    F(int32_t, maxScorebooster, 9999) \
    F(int32_t, maxUseScorebooster, 7)

// Speeds: base factor, caps, effective speed and the bonuses that make it up.
#define MODULES_SPEEDS(F)                           \
    F(float, speedGame, 0.75f)                      \
    F(float, maxSpeedGame, 1.58f)                   \
    F(float, maxSpeedOrigin, 1.58f)                 \
    F(float, speedGameNow, 0)                       \
    F(float, speedPercentHero, 0)                   \
    F(float, speedPercentSkis, 0)                   \
    F(float, speedPercentJetpack, 0)                \
    F(float, speedBoatUp, 0)                        \
    F(float, speedSneakerJump, 0)                   \
    F(float, speedBuleArrow, 0)                     \
    F(float, speedAddMoreUse, 1)                    \
    F(float, speedAddUseRocket, 2)                  \
    F(float, speedTempleRun, 1.1f)                  \
    /* speedGame kept while a temple scene runs. */ \
    F(float, speedTempleRunBefore, 0)               \
    F(float, speedCrossroads, 400)                  \
    F(float, moreSpeedAni, 0)                       \
    F(float, maxSpeedAni, 1.5f)

// Power-up flags, durations and upgrade levels.
#define MODULES_POWER_UPS(F)            \
    F(bool, useSkis, false)             \
    F(bool, usePower, false)            \
    F(bool, useMagnet, false)           \
    F(bool, useRocket, false)           \
    F(bool, useJumper, false)           \
    F(bool, useXPoint, false)           \
    F(bool, useCable, false)            \
    F(bool, useJetBall, false)          \
    F(bool, useBonus, false)            \
    F(bool, useTemple, false)           \
    F(bool, useDouble, false)           \
    F(bool, useBoat, false)             \
    F(bool, useTakeBag, false)          \
    F(bool, allowUseHoverbike, true)    \
    F(bool, allowHoverbike, false)      \
    F(FloatPair, timeUseSkis, 22, 26)   \
    F(FloatPair, timeUsePower, 22, 26)  \
    F(FloatPair, timeUseMagnet, 5, 10)  \
    F(FloatPair, timeUseRocket, 5, 10)  \
    F(FloatPair, timeUseXPoint, 22, 26) \
    F(FloatPair, timeUseCable, 5, 10)   \
    F(FloatPair, timeUseJetBall, 5, 10) \
    F(FloatPair, timeUseDouble, 10, 15) \
    F(int32_t, levelUpgradePower, 0)    \
    F(int32_t, levelUpgradeMagnet, 0)   \
    F(int32_t, levelUpgradeRocket, 0)   \
    F(int32_t, levelUpgradeXPoint, 0)   \
    F(int32_t, levelUpgradeCable, 0)    \
    F(int32_t, levelUpgradeSkis, 0)     \
    F(int32_t, levelUpgradeJetBall, 0)  \
    F(int32_t, levelUpgradeDouble, 0)   \
    F(int32_t, maxLevelItem, 10)        \
    F(float, timeAddPerLevel, 3)

// Chaser timing and the safety ranges around the hero.
#define MODULES_CHASER(F)           \
    F(int32_t, timeFarEnemy, 7)     \
    F(float, timeSaveMeAllow, 0.5f) \
    F(float, timeSaveMeLatest, 0)   \
    F(float, rangeReborn, 100)      \
    F(float, rangeRunObj, 150)      \
    F(float, rangeShowCoin, 50)     \
    F(float, rangeTakeOff, 70)      \
    F(float, rangeHireBack, 10)

// The chaser distance, kept private: read and written only through GetDistanceEnemy and SetDistanceEnemy.
#define MODULES_CHASER_DISTANCE(F) \
    F(int32_t, distanEnemy, 1)

// Hero and gear chosen, tried, unlocked and still to try ("xxx" keeps a saved list non-empty).
#define MODULES_GEAR(F)                                             \
    F(std::string, codeHeroUse, "001")                              \
    F(std::string, codeSkisUse, "003")                              \
    F(std::string, codeJetpackUse, "001")                           \
    F(std::string, codeBoatUse, "001")                              \
    F(std::string, codeHeroTrying)                                  \
    F(std::string, codeSkisTrying)                                  \
    F(std::string, codeJetpackTrying)                               \
    F(std::string, codeBoatTrying)                                  \
    F(TextList, listHeroUnlock, "001")                              \
    F(TextList, listSkisUnlock, "003", "018")                       \
    F(TextList, listJetpackUnlock, "001")                           \
    F(TextList, listBoatUnlock, "001")                              \
    F(TextList, listHeroTrial, "xxx", "002", "003", "004", "007")   \
    F(TextList, listSkisTrial, "xxx", "007", "008", "011", "015")   \
    F(TextList, listJetpackTrial, "xxx", "008")                     \
    F(TextList, listBoatTrial, "xxx")                               \
    F(TextList, listIDSkisHover, "013", "014", "015", "016", "020") \
    F(std::string, codeSkisReward, "006")                           \
    F(std::string, codeHeroReward, "002")

// Player settings.
#define MODULES_SETTINGS(F)          \
    F(int32_t, indexLanguage, 0)     \
    F(int32_t, autoCheckLang, 1)     \
    F(int32_t, volumeBackground, 1)  \
    F(int32_t, volumeAction, 1)      \
    F(int32_t, reducedEffect, 1)     \
    F(int32_t, skyEffect, 0)         \
    F(int32_t, valueSensitivity, 92) \
    F(int32_t, countryEnemy, 1)      \
    F(int32_t, curvedWorld, 1)       \
    F(int32_t, clickRate, 0)         \
    F(int32_t, totalUseGame, 0)      \
    F(std::string, gameGuide, "YES") \
    F(int32_t, stepGuide, 0)         \
    F(int32_t, showDownBoat, 0)      \
    F(int32_t, versionCode, 1)

// Terrain progress, where the next run resumes.
#define MODULES_TERRAIN(F)          \
    F(int32_t, indexTypeTerrain, 0) \
    F(int32_t, indexRunTerrain, 0)  \
    F(float, pointRunTerrain, 0)    \
    F(float, pointHeroTerrain, 0)   \
    F(std::string, listCodeTerrain) \
    F(bool, waterTerrain, false)    \
    F(bool, underBridge, false)

// Crossroads turn.
#define MODULES_CROSSROADS(F)       \
    F(ObjectRef, terrainCrossroads) \
    F(ObjectRef, rotateCrossroads)  \
    F(float, detalTerrain, 0)       \
    F(bool, moveCrossroads, false)  \
    F(bool, runCrossroads, false)   \
    F(bool, leftCrossroads, false)

// Missions and challenges.
#define MODULES_MISSIONS(F)                           \
    F(std::vector<ListMissionsClass>, listMissions)   \
    F(std::vector<ListChallengeClass>, listChallenge) \
    F(bool, newMissions, false)                       \
    F(bool, newChallenge, false)                      \
    F(std::string, dataMissionsUse)                   \
    F(std::string, dataChallengeUse)                  \
    F(std::string, dataMissionsNew)                   \
    F(std::string, dataChallengeNew)                  \
    F(std::string, dataMissionsOld)                   \
    F(std::string, dataChallengeOld)                  \
    F(int32_t, indexItemMissions, 0)                  \
    F(int32_t, totalItemMissions, 0)                  \
    F(int32_t, indexBonusMissions, 0)                 \
    F(int32_t, totalBonusMissions, 0)                 \
    F(int32_t, indexBonusChallenge, 0)                \
    F(int32_t, totalBonusChallenge, 0)                \
    F(TextList, listTextRequire)                      \
    F(TextList, listTextColect)                       \
    F(bool, autoGetMissions, true)                    \
    F(bool, autoGetChallenge, true)                   \
    F(std::vector<SpriteRef>, listIconItem)           \
    F(std::vector<SpriteRef>, listIconBonus)

// Page routing after the reward pages, and the page roots.
#define MODULES_PAGES(F)                                      \
    F(std::string, nextPageOpenBox, "ShowAchievement")        \
    F(std::string, nextPageWheelSpin, "ShowAchievement")      \
    F(std::string, nextPageScratchCard, "ShowAchievement")    \
    F(std::string, nextPageOpenBoxOld, "ShowAchievement")     \
    F(std::string, nextPageScratchCardOld, "ShowAchievement") \
    F(bool, autoTapPlay, false)                               \
    F(ObjectRef, containMainGame)                             \
    F(ObjectRef, containHeroConstruct)                        \
    F(ObjectRef, containAchievement)                          \
    F(ObjectRef, containShopItem)                             \
    F(ObjectRef, containHighScore)                            \
    F(ObjectRef, containOpenBox)                              \
    F(ObjectRef, containWheelSpin)                            \
    F(ObjectRef, containScratchCard)                          \
    F(ObjectRef, containRank)

// Game server addresses: the base is a setting, each link is the base plus its path.
#define MODULES_SERVER(F)                                                                    \
    F(std::string, serverBase, kDefaultServerBase)                                           \
    F(std::string, linkLoadData, ServerLink(ServerPath::loadData))                           \
    F(std::string, linkVersionData, ServerLink(ServerPath::versionData))                     \
    F(std::string, linkPost, ServerLink(ServerPath::post))                                   \
    F(std::string, linkLike, ServerLink(ServerPath::like))                                   \
    F(std::string, linkPostTop, ServerLink(ServerPath::postTop))                             \
    F(std::string, linkPostFBScore, ServerLink(ServerPath::postFBScore))                     \
    F(std::string, linkPostDCScore, ServerLink(ServerPath::postDCScore))                     \
    F(std::string, linkGet, ServerLink(ServerPath::get))                                     \
    F(std::string, linkGetRank, ServerLink(ServerPath::getRank))                             \
    F(std::string, linkGetCountry, ServerLink(ServerPath::getCountry))                       \
    F(std::string, linkGetMissions, ServerLink(ServerPath::getMissions))                     \
    F(std::string, linkGetChallenge, ServerLink(ServerPath::getChallenge))                   \
    F(std::string, linkGetTop, ServerLink(ServerPath::getTop))                               \
    F(std::string, linkGetFBScore, ServerLink(ServerPath::getFBScore))                       \
    F(std::string, linkGetDCScore, ServerLink(ServerPath::getDCScore))                       \
    F(std::string, linkAvatarNull, ServerLink(ServerPath::avatarNull))                       \
    F(std::string, linkOldWGL, ServerLink(ServerPath::oldWGL))                               \
    /* The store page is a setting of its own; the server may send another address later. */ \
    F(std::string, linkStoreNow, std::string(kDefaultServerBase) + kStorePath)               \
    F(std::string, linkStoreGame, "0")                                                       \
    F(std::string, linkIconGame)                                                             \
    F(std::string, linkChange)                                                               \
    F(std::string, linkShortFB)                                                              \
    F(float, requestTime, 0.1f)                                                              \
    F(float, maxTime, 10)                                                                    \
    /* Local terrain templates; false: the package from the game server, set when there is one. */ \
    F(bool, useLocalAsset, true)

// Social account, rivals and weekly boards.
#define MODULES_SOCIAL(F)                    \
    F(std::string, fbID, "Null")             \
    F(std::string, fbName, "Null")           \
    F(std::string, fbLinkAvatar, "Null")     \
    F(SpriteRef, fbMyAvatar)                 \
    F(SpriteRef, fbEnemyAvatar)              \
    F(TextList, fbAvatarEnemy)               \
    F(TextList, fbNameEnemy)                 \
    F(std::vector<float>, fbHighScore)       \
    F(std::vector<float>, fbHighFriend)      \
    F(std::string, bonusFacebook, "No")      \
    F(int32_t, coinBonusInvite, 300)         \
    F(int32_t, coinMaxInvite, 5000)          \
    F(int32_t, scoreTop, 0)                  \
    F(std::string, linkIconTop)              \
    F(std::string, codeCountryTop, "Null")   \
    F(SpriteRef, avatarTop)                  \
    F(SpriteRef, flagTop)                    \
    F(SpriteRef, iconWorld)                  \
    F(int32_t, typeWeekReward, 0)            \
    F(std::string, lastWeek, "-1")           \
    F(std::string, idGetReward, "-1,-1,-1")  \
    F(std::string, statusGetReward, "0,0,0") \
    F(std::string, myIDDB, "-1")             \
    F(TextList, listIDLike)                  \
    F(std::vector<SpriteRef>, listBadge)     \
    F(int32_t, maxListRank, 15)              \
    F(FloatPair, KTCScenes, 480, 800)

// Adverts.
#define MODULES_ADVERTS(F)                   \
    F(std::string, itemBonusViewAds, "Skis") \
    F(FloatPair, numberSkisBonus, 1, 3)      \
    F(FloatPair, numberKeyBonus, 1, 2)       \
    F(ObjectRef, adsInter)

// After-run bonuses.
#define MODULES_BONUSES(F)          \
    F(int32_t, bonusFirst, 0)       \
    F(int32_t, bonusWin, 0)         \
    F(int32_t, totalWin, 0)         \
    F(ObjectRef, modelResultOnline)

// Praise texts and score effects.
#define MODULES_PRAISE(F)                     \
    F(int32_t, scoreNormalTextGood, 300)      \
    F(int32_t, scoreNormalTextAwesome, 700)   \
    F(int32_t, scoreNormalTextPerfect, 2000)  \
    F(int32_t, scoreNormalTextExellent, 5000) \
    F(int32_t, scoreBonusTextAwesome, 200)    \
    F(int32_t, scoreBonusTextPerfect, 600)    \
    F(float, scoreBonusRoadRun, 0)            \
    F(bool, mesNormalTextGood, false)         \
    F(bool, mesNormalTextAwesome, false)      \
    F(bool, mesNormalTextPerfect, false)      \
    F(bool, mesNormalTextExellent, false)     \
    F(bool, mesBonusTextAwesome, false)       \
    F(bool, mesBonusTextPerfect, false)       \
    F(std::vector<ObjectRef>, textGood)       \
    F(std::vector<ObjectRef>, textAwesome)    \
    F(std::vector<ObjectRef>, textPerfect)    \
    F(std::vector<ObjectRef>, textExcellent)  \
    F(std::vector<ObjectRef>, textDiamond)    \
    F(std::vector<ObjectRef>, textStartMove)  \
    F(std::vector<ObjectRef>, textRoadBonus)  \
    F(std::vector<ObjectRef>, textDelivery)   \
    F(ObjectRef, parentTextEffect)            \
    F(ObjectRef, parentShowHide)

// Coin sound pitch and streak timing.
#define MODULES_COIN_SOUND(F)      \
    F(float, maxPitchCoin, 0.95f)  \
    F(float, minPitchCoin, 0.75f)  \
    F(float, pitchCoin, 0.95f)     \
    F(float, numChangePith, 0.04f) \
    F(float, oldTime, 0)           \
    F(float, oldTimePlayCoin, 0)

// Fly-cam, traps, sky and fog.
#define MODULES_SKY_AND_TRAPS(F)                                 \
    F(ObjectRef, containFlyCam)                                  \
    F(ObjectRef, containTraps)                                   \
    F(ObjectRef, containSeaTraps)                                \
    F(ObjectRef, flyCamNow)                                      \
    F(std::vector<ObjectRef>, listFlyCam)                        \
    F(std::vector<ObjectRef>, listTrap)                          \
    F(std::vector<ObjectRef>, listSeaTrap)                       \
    F(bool, flyCamGoOut, false)                                  \
    F(bool, flyCamCatch, false)                                  \
    F(MaterialRef, skyNormal)                                    \
    F(MaterialRef, skyBonus)                                     \
    F(MaterialRef, skyTemple)                                    \
    F(ObjectRef, panelChangeSky)                                 \
    F(MaterialRef, matBGChangeMap)                               \
    F(Colour, colorBGChangeMap)                                  \
    F(Colour, colorFogNormal)                                    \
    F(Colour, colorFogTemple)                                    \
    F(float, distanceFogTempleX, 0)                              \
    F(float, distanceFogTempleY, 0)                              \
    F(float, distanceFoxMaxX, 70)                                \
    F(float, distanceFoxMaxY, 50)                                \
    F(Colour, colorListLine, 0.921569f, 0.921569f, 0.921569f, 1) \
    F(std::vector<MaterialRef>, listMaterTrain)

// Every public group, G(name, list): the record declares them all from here and ResetAll resets them all.
#define MODULES_GROUPS(G)                    \
    G(Run, MODULES_RUN)                      \
    G(Totals, MODULES_TOTALS)                \
    G(Speeds, MODULES_SPEEDS)                \
    G(PowerUps, MODULES_POWER_UPS)           \
    G(Chaser, MODULES_CHASER)                \
    G(Gear, MODULES_GEAR)                    \
    G(Settings, MODULES_SETTINGS)            \
    G(Terrain, MODULES_TERRAIN)              \
    G(Crossroads, MODULES_CROSSROADS)        \
    G(Missions, MODULES_MISSIONS)            \
    G(Pages, MODULES_PAGES)                  \
    G(Server, MODULES_SERVER)                \
    G(Social, MODULES_SOCIAL)                \
    G(Adverts, MODULES_ADVERTS)              \
    G(Bonuses, MODULES_BONUSES)              \
    G(Praise, MODULES_PRAISE)                \
    G(CoinSound, MODULES_COIN_SOUND)         \
    G(SkyAndTraps, MODULES_SKY_AND_TRAPS)    \
    G(SceneHandles, MODULES_SCENE_HANDLES)
