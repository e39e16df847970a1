// The scene handles of the global record: null or empty until the scene that owns them registers them.
#pragma once

// Entries as in ModulesFields.h: F(type, name). Every handle starts null and every list empty.

// Scene handles: hero and gear models.
#define MODULES_SCENE_MODELS(F)               \
    F(ObjectRef, mainCharacter)               \
    F(std::vector<ObjectRef>, listHeroUse)    \
    F(std::vector<ObjectRef>, listSkisUse)    \
    F(std::vector<ObjectRef>, listJetpackUse) \
    F(std::vector<ObjectRef>, listBoatUse)    \
    F(ObjectRef, itemSkis)                    \
    F(ObjectRef, itemShoeLeft)                \
    F(ObjectRef, itemShoeRight)               \
    F(ObjectRef, itemMagnet)                  \
    F(ObjectRef, itemRocket)                  \
    F(ObjectRef, itemCable)                   \
    F(ObjectRef, itemJetBall)                 \
    F(ObjectRef, hoverSecretBox1)             \
    F(ObjectRef, hoverSecretBox2)

// Scene handles: HUD texts.
#define MODULES_SCENE_HUD_TEXTS(F) \
    F(ObjectRef, textCoinPlay)     \
    F(ObjectRef, textScorePlay)    \
    F(ObjectRef, textXPointPlay)   \
    F(ObjectRef, textHighScore)    \
    F(ObjectRef, textWorldScore)   \
    F(ObjectRef, textDebug)

// Scene handles: HUD panels.
#define MODULES_SCENE_HUD_PANELS(F)      \
    F(ObjectRef, panelShowEatItemsLeft)  \
    F(ObjectRef, panelShowEatItemsRight) \
    F(ObjectRef, panelEffectAddPoint)    \
    F(ObjectRef, panelHighScoreNow)      \
    F(ObjectRef, panelGameGuide)         \
    F(ObjectRef, panelMissions)          \
    F(ObjectRef, panelChallenge)         \
    F(ObjectRef, panelBonus)             \
    F(ObjectRef, panelCrackGlass)        \
    F(ObjectRef, containMesItems)        \
    F(ObjectRef, containButtonBuy)       \
    F(ObjectRef, containEffectAddPoint)  \
    F(ObjectRef, containMesBoom)         \
    F(ObjectRef, panelBGEffectBonus)     \
    F(ObjectRef, panelTextEffectBonus)   \
    F(ObjectRef, panelTextEffectWinLose) \
    F(ObjectRef, parentResultOnline)     \
    F(ObjectRef, panelFakeCity)          \
    F(ObjectRef, panelFakeTemple)        \
    F(ObjectRef, buttonHoverboard)

// Scene handles: dialogs.
#define MODULES_SCENE_DIALOGS(F)   \
    F(ObjectRef, mesSaveMeBox)     \
    F(ObjectRef, mesSaveMeFullBox) \
    F(ObjectRef, mesNotEnoughKey)  \
    F(ObjectRef, bonusFirstBox)    \
    F(ObjectRef, resultOnlineBox)

// Scene handles: pools and holders; myAsset is the loaded terrain package, empty until one is in.
#define MODULES_SCENE_HOLDERS(F)           \
    F(ObjectRef, listResources)            \
    F(ObjectRef, poolTerrains)             \
    F(ObjectRef, poolOthers)               \
    F(ObjectRef, facebookController)       \
    F(std::vector<IconHoverBuy>, listIcon) \
    F(TerrainPackageRef, myAsset)

// Scene handles: effect templates.
#define MODULES_SCENE_EFFECTS(F)      \
    F(ObjectRef, parUnlockA)          \
    F(ObjectRef, parUnlockB)          \
    F(ObjectRef, parWaterDown)        \
    F(ObjectRef, parReborn)           \
    F(ObjectRef, parSkisCollider)     \
    F(ObjectRef, parSpeedFly)         \
    F(ObjectRef, effectCatchFlyCam)   \
    F(ObjectRef, mesDiamondDeduction) \
    F(ObjectRef, mesDiamondIncrease)  \
    F(ObjectRef, mesX2Diamonds)       \
    F(ObjectRef, mesX4Diamonds)       \
    F(ObjectRef, mesMultiplyX12)      \
    F(ObjectRef, mesMultiplyX18)      \
    F(ObjectRef, mesMultiplyX30)      \
    F(ObjectRef, mesMultiplyX50)      \
    F(ObjectRef, mesMultiplyX80)      \
    F(ObjectRef, mesMultiplyX100)     \
    F(ObjectRef, mesMultiplyX150)     \
    F(ObjectRef, mesYouRock)          \
    F(ObjectRef, mesBikerPride)

// Scene handles: coin looks and icons.
#define MODULES_SCENE_LOOKS(F)     \
    F(MeshRef, mesCoinNormal)      \
    F(MeshRef, mesCoinDouble)      \
    F(MaterialRef, matCoinNormal)  \
    F(MaterialRef, matCoinDouble)  \
    F(SpriteRef, iconHeadStart)    \
    F(SpriteRef, iconScoreBooster) \
    F(SpriteRef, iconAvatarNull)

// Scene handles: one-shot players and music clips.
#define MODULES_SCENE_MUSIC(F)             \
    F(std::vector<ObjectRef>, audioSource) \
    F(ClipRef, audioBackgrond)             \
    F(ClipRef, audioRoadBonus)             \
    F(ClipRef, audioTempleRun)             \
    F(ClipRef, audioBGMenu)                \
    F(ClipRef, audioBGOpenBox)             \
    F(ClipRef, audioBGWheelSpin)

// Scene handles: sound clips.
#define MODULES_SCENE_SOUNDS(F)      \
    F(ClipRef, audioButton)          \
    F(ClipRef, audioTapPlay)         \
    F(ClipRef, audioOpenBox)         \
    F(ClipRef, audioSwipeMove)       \
    F(ClipRef, audioSwipeUp)         \
    F(ClipRef, audioSwipeDown)       \
    F(ClipRef, audioUpSkis)          \
    F(ClipRef, audioBoatSwipeMove)   \
    F(ClipRef, audioBoatRun)         \
    F(ClipRef, audioSneakerLeft)     \
    F(ClipRef, audioSneakerRight)    \
    F(ClipRef, audioSneakerJump)     \
    F(ClipRef, audioPickSpinWheel)   \
    F(ClipRef, audioChallMissDone)   \
    F(ClipRef, audioTaskDone)        \
    F(ClipRef, audioBuyCoin)         \
    F(ClipRef, audioCollider)        \
    F(ClipRef, audioColliderDie)     \
    F(ClipRef, audioSurprise)        \
    F(ClipRef, audioShowMessage)     \
    F(ClipRef, audioRocket)          \
    F(ClipRef, audioCable)           \
    F(ClipRef, audioJetBall)         \
    F(ClipRef, audioTrapoline)       \
    F(ClipRef, audioBrokenGlass)     \
    F(ClipRef, audioParReborn)       \
    F(ClipRef, audioParColSkis)      \
    F(ClipRef, audioBonusText)       \
    F(ClipRef, audioEatBonusBox)     \
    F(ClipRef, audioTrapClose)       \
    F(ClipRef, audioSkisJumpStart)   \
    F(ClipRef, audioSkisJumpLanding) \
    F(ClipRef, audioJetpackStart)    \
    F(ClipRef, audioBoatSpeedUp)     \
    F(ClipRef, audioBoatDown)        \
    F(ClipRef, audioBoatJump)        \
    F(ClipRef, audioUpgrade)         \
    F(ClipRef, audioKeyReborn)       \
    F(ClipRef, audioDiamondFrenzy)

// Scene handles: clip lists, one picked at random.
#define MODULES_SCENE_CLIP_LISTS(F)               \
    F(std::vector<ClipRef>, audioPoStart)         \
    F(std::vector<ClipRef>, audioPoNear)          \
    F(std::vector<ClipRef>, audioPoFar)           \
    F(std::vector<ClipRef>, audioMissCatchMale)   \
    F(std::vector<ClipRef>, audioMissCatchFemale) \
    F(std::vector<ClipRef>, audioDeliveryBag)

// All of them, one group of the record.
#define MODULES_SCENE_HANDLES(F)  \
    MODULES_SCENE_MODELS(F)       \
    MODULES_SCENE_HUD_TEXTS(F)    \
    MODULES_SCENE_HUD_PANELS(F)   \
    MODULES_SCENE_DIALOGS(F)      \
    MODULES_SCENE_HOLDERS(F)      \
    MODULES_SCENE_EFFECTS(F)      \
    MODULES_SCENE_LOOKS(F)        \
    MODULES_SCENE_MUSIC(F)        \
    MODULES_SCENE_SOUNDS(F)       \
    MODULES_SCENE_CLIP_LISTS(F)
