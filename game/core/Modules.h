// The game's one global record: totals, the run in progress, settings, routes, server addresses and scene handles.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceServices.h"
#include "game/core/Colour.h"
#include "game/core/FloatPair.h"
#include "game/core/ModulesFields.h"
#include "game/core/StatusGame.h"
#include "game/core/TypeItems.h"

namespace engine {
class GameObject;
class AudioClip;
class Material;
class Mesh;
class Random;
class Texture;
}

// Icon and pickup model of one mission item kind.
// A terrain template set (game/world); the record holds the loaded package as one.
struct TerrainSet;

struct ListMissionsClass {
    engine::Handle<engine::Texture> icon;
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
    engine::Handle<engine::Texture> icon;
};

// Static only: every subsystem reads and writes these fields directly, on the main thread.
class Modules {
    // Which server address a link field holds; each path is written once, in Modules.cpp.
    enum class ServerPath {
        // The values are matched by comparison, not used as positions, so their order is free. A
        // new one also needs a row in ServerLinks, or ServerLink returns the bare base for it.
        loadData, versionData, post, like, postTop, postFBScore, postDCScore, get, getRank,
        getCountry, getMissions, getChallenge, getTop, getFBScore, getDCScore, avatarNull, oldWGL,
    };
    // One table row: which address it is, the static field that holds it and the path that follows
    // the base.
    struct ServerLinkEntry {
        ServerPath key;
        // Points at the link field itself, so SetServerBase can rewrite it in place. Taking the
        // field's address is fine even before its string has been constructed.
        std::string* field;
        const char* path;
    };
    // Views a constant table that lives as long as the program. The table needs no run-time
    // set-up, so the link initialisers below can already use it at start-up.
    static std::span<const ServerLinkEntry> ServerLinks();
    // The base followed by the path of that address.
    static std::string ServerLink(ServerPath key);

public:
    using ObjectRef = engine::Handle<engine::GameObject>;
    using ClipRef = engine::Handle<engine::AudioClip>;
    using MaterialRef = engine::Handle<engine::Material>;
    using MeshRef = engine::Handle<engine::Mesh>;
    using SpriteRef = engine::Handle<engine::Texture>;
    using TextList = std::vector<std::string>;
    using TerrainPackageRef = std::shared_ptr<const TerrainSet>;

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
    // Apart from the boat rule the value is stored as given, with no check that it is 0, 1 or 2. A
    // distance of 1 set before a ride begins stays until 2 is set, as the start of the ride does
    // not change it by itself.
    static void SetDistanceEnemy(int value);
    // Points every server address at a new base, e.g. "https://game.example.org".
    static void SetServerBase(std::string base);

    // Scene-tree helpers (Modules_Scene.cpp).
    // The first descendant named name, depth first in child order (each child before its own children); null
    // when there is none.
    static engine::GameObject* GetChildGameObject(const engine::GameObject& obj, std::string_view name);
    // Puts the object, and with includeChildren its whole subtree, on the named layer; false, and nothing
    // changed, for a name that is no layer.
    static bool SetLayer(engine::GameObject& parent, std::string_view layerName, bool includeChildren = true);

    // Power-up models on the hero (Modules_Models.cpp), found by name as GetChildGameObject finds them.
    // A copy of itemAdd named nameItem, placed by its ItemAddHero entry for codeBody; null without an entry.
    static engine::GameObject* SetModelUseItem(engine::GameObject& tran, const std::string& codeBody,
                                               const engine::GameObject& itemAdd, const std::string& nameItem);
    static void RemoveModelUseItem(engine::GameObject& tran, const std::string& nameItem);
    // Hides the model and returns it; null when absent.
    static engine::GameObject* HideModelUseItem(engine::GameObject& tran, const std::string& nameItem);
    static engine::GameObject* GetModelUseItem(engine::GameObject& tran, const std::string& nameItem);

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

    // The run's life (Modules_Run.cpp): the record's side of a reset, a revival, the end of a run and the
    // multiplier; the scene's side is the run lifecycle's (game/ui/MainGameRun).
    // Run values back to a new run's, as the menu shows it.
    static void ResetGame();
    // The keys a revival costs now: 2 to the power of the revivals of this run.
    static int RevivalPrice();
    // Grants valueBonus of reward kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters,
    // 5 wheel spins, 6 scratch cards) within its cap, saved at once; returns the amount granted (coins rounded to
    // hundreds), 0 for an unknown kind.
    static int GrantReward(int indexBonus, int valueBonus);
    // The record's side of a revival: play again, power-ups off, the chaser far, one revival more.
    static void RebornGame();
    // Raises speedGame to the floor of the boosters used; never lowers it.
    static void UpdateSpeedScoreBooster();
    // The multiplier the HUD shows ("x3" gives 3); 0 without the multiplier text.
    static int GetXScoreNow();
    static void UpdateXPointText();
    // Each item tried in the run leaves its trial list (saved) and is no longer tried.
    static void ResetTrialItems();
    // The first game over of a device: 5000 coins and the reward hoverboard, once (saved).
    static void PayBonusFirst();
    // What a rewarded video pays by itemBonusViewAds: hoverboards for "Skis", keys for "Key" (saved).
    static void RewardKeysSkis(engine::Random& random);
    // Banks the run: showScorePlay, the coins added and saved; true (and the best saved) for a new best score.
    static bool BankRun();
    // The first after-run page earned, with the route words of those after it.
    enum class AfterRunPage { scratchCard, wheelSpin, openBox, results };
    static AfterRunPage ChooseNextPageGameOver();
    // Stores and saves the terrain stream's resume point (scene, chunk, position, hero height) and the codes on
    // display; a negative chunk index leaves the saved point as it was.
    static void StoreResumePoint(float scene, float chunk, float position, float heroHeight, const std::string& codes);

    // The server base every link starts on, until SetServerBase chooses another.
    static constexpr const char* kDefaultServerBase = "http://127.0.0.1:8765";
    // The store page's path under the server base.
    static constexpr const char* kStorePath = "/store";
    // Every field of the record, group by group (ModulesFields.h), each group with its reset Reset<Group>() back
    // to the values the program starts with.
    MODULES_GROUPS(MODULES_DECLARE_GROUP)
    // Every group back to its initial values, the private chaser distance included.
    static void ResetAll();

private:
    // Read and written only through GetDistanceEnemy and SetDistanceEnemy; ResetChaser puts it back too.
    MODULES_CHASER_DISTANCE(MODULES_DECLARE_FIELD)
};
