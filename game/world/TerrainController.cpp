// The terrain stream: laying chunks into the display window, alternatives, scene changes and the speed timers.
#include "game/world/TerrainController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/world/ChangeHeightFog.h"
#include "game/world/ContentRules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainInformation.h"

namespace {

float ChunkZ(const TerrainInformation& chunk) {
    return chunk.transform().position().z;
}

void SetActiveIf(const ObjectRef& ref, bool active) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace

void TerrainController::Start() {
    TakePool();
}

// Called at the start of each scene change and of AddNewTerrain, so these work even before Start
// has run. The flag makes it run once, which matters because the original window sizes must be
// captured before SetBonusScene enlarges them.
void TerrainController::TakePool() {
    if (poolTaken_) return;
    poolTaken_ = true;
    if (!poolTerrains)
        if (engine::GameObject* holder = Modules::poolTerrains.Get())
            poolTerrains.Reset(holder->GetComponent<CreatePoolTerrains>());
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    // room for the largest window, so that laying and recycling never allocate
    listShowTerrain.reserve(static_cast<size_t>(std::max(originMaxShowFront, originMaxShowBack) + 4));
}

// Null when there is no pool or the scene index is out of range. FindAlternative dereferences the
// result unchecked, so it may be called only after a caller has seen a scene here.
const std::vector<TerrainController::ChunkRef>* TerrainController::CurrentScene() const {
    const CreatePoolTerrains* pool = poolTerrains.Get();
    if (!pool || indexScenesNow < 0 || indexScenesNow >= static_cast<int>(pool->listUseTerrain.size())) return nullptr;
    return &pool->listUseTerrain[static_cast<size_t>(indexScenesNow)].listTerrain;
}

int TerrainController::SceneLength(int scene) const {
    const CreatePoolTerrains* pool = poolTerrains.Get();
    if (!pool || scene < 0 || scene >= static_cast<int>(pool->listUseTerrain.size())) return 0;
    return static_cast<int>(pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

// Returns an index into the candidate's listTerrainRan, or -1 to keep the candidate. Each call
// uses up either one stored code or a random roll, so it must run once per lay.
int TerrainController::PickAlternative(const TerrainInformation& candidate) {
    const std::vector<std::string>& alternatives = candidate.listTerrainRan;
    if (!listCodeTerrain.empty()) {
        // reproducing a resume point: the next code on display decides
        const size_t cut = listCodeTerrain.find(';');
        // This view points into listCodeTerrain, so it must not be used after the string is
        // reassigned below.
        const std::string_view first = std::string_view(listCodeTerrain).substr(0, cut);
        int position = -1;
        for (size_t i = 0; i < alternatives.size(); ++i)
            if (alternatives[i] == first) {
                position = static_cast<int>(i);
                break;
            }
        // "A;B;C" tries A now and leaves "B;C". The last code leaves the string empty, and from
        // the next call on the random roll decides.
        listCodeTerrain = cut == std::string::npos ? std::string() : listCodeTerrain.substr(cut + 1);
        return position;
    }
    // A percentRan of 30 lets rolls 0 to 29 through. The roll comes before the test for an empty
    // list, so the random sequence also advances for chunks without alternatives.
    const int r = engine().random().Range(0, 100);
    if (alternatives.empty() || r >= candidate.percentRan) return -1;
    return engine().random().Range(0, static_cast<int>(alternatives.size()));
}

// Looks for a hidden instance with the given code that can stand in at position k without taking a
// chunk that is due soon. Null means the caller lays its original candidate.
TerrainInformation* TerrainController::FindAlternative(const std::string& code, int k) const {
    const std::vector<ChunkRef>& scene = *CurrentScene();
    const int n = static_cast<int>(scene.size());
    // the instances due in the next window-full of lays, (k + i) mod N for i below the window size, are kept
    // for their own turn; while the guide cycles through the first window-full, that whole cycle is kept
    const int cycle = ContentRules::GuideRuns() ? std::min(n, maxShowTerrainFront) : n;
    auto excluded = [&](int index) {
        if (index >= cycle) return false;
        // The second modulo is needed because % keeps the sign in C++. With a cycle of 10, k 8 and
        // a window of 4, index 1 gives -7, then 3, and is kept for its turn; index 2 gives 4 and
        // may be used.
        const int ahead = ((index - k) % cycle + cycle) % cycle;
        return ahead < maxShowTerrainFront;
    };
    auto matches = [&](int index) -> TerrainInformation* {
        TerrainInformation* chunk = scene[static_cast<size_t>(index)].Get();
        // The activeSelf test keeps an instance already on display from being moved away and laid
        // a second time.
        if (!chunk || excluded(index) || chunk->gameObject().activeSelf() || chunk->codeTerrain != code) return nullptr;
        return chunk;
    };
    // Positions before k are searched first, then those past the window. With 10 chunks, k 3 and a
    // window of 4, that is 0 to 2 and then 7 to 9. Near the end of the scene the second loop is
    // empty, and excluded() drops the early positions that are due after the wrap.
    for (int i = 0; i < k && i < n; ++i)
        if (TerrainInformation* found = matches(i)) return found;
    for (int i = k + maxShowTerrainFront; i < n; ++i)
        if (TerrainInformation* found = matches(i)) return found;
    return nullptr;
}

// Puts the chunk against the last one on display. Positions are chunk centres, hence the half
// lengths: after a chunk of length 40 at z 100, one of length 60 lands at 100 + 20 + 30 = 150, or
// at 50 when laying backwards. With nothing on display, pointCodeTerrain gives the position.
void TerrainController::PlaceChunk(TerrainInformation& chunk) {
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        if (const TerrainInformation* last = listShowTerrain.back().Get()) {
            const float dir = static_cast<float>(runFront);
            z = ChunkZ(*last) + dir * 0.5f * last->lengthTerrain + dir * 0.5f * chunk.lengthTerrain;
        }
    }
    chunk.transform().SetPosition({0, 0, z});
    chunk.gameObject().SetActive(true);
}

// Moves only the plane's height. After a chunk with fog water, the first chunk without it leaves
// the plane up and the second hides it; checkFakeWaterBefore remembers which of the two it is.
void TerrainController::UpdateFogPlane(const TerrainInformation& chunk) {
    engine::GameObject* plane = fakeFogWater.Get();
    if (!plane) return;
    if (Modules::reducedEffect >= 1) {
        plane->SetActive(false);
        return;
    }
    if (chunk.fakeFogWater) {
        glm::vec3 p = plane->transform().position();
        p.y = chunk.highFogWater;
        plane->transform().SetPosition(p);
        plane->SetActive(true);
        checkFakeWaterBefore = true;
    } else if (checkFakeWaterBefore) {
        // the plane stays up for one more chunk
        checkFakeWaterBefore = false;
    } else {
        plane->SetActive(false);
    }
}

// Makes one attempt at laying the next chunk and returns whether the track advanced. False can
// mean a skipped slot, with the index already moved on, so a caller that needs a full window has
// to try again, as FillWindow does.
bool TerrainController::AddNewTerrain(bool handleSafe) {
    TakePool();
    const std::vector<ChunkRef>* scene = CurrentScene();
    if (!scene || scene->empty()) return false;
    const int n = static_cast<int>(scene->size());
    // The index falls below zero when backward laying has passed the scene's first chunk.
    // TurnAround then calls this method again, but with an index of zero or more, so the recursion
    // goes no deeper.
    if (runCodeTerrain < n && runCodeTerrain < 0) {
        TurnAround(handleSafe);
        return true;
    }
    if (runCodeTerrain >= n) {
        // Bonus and temple scenes are not looped: past their last chunk nothing more is laid,
        // while other scenes start again at 0.
        if (Modules::useBonus || Modules::useTemple) return false;
        runCodeTerrain = 0;
    }
    // While the guide runs, the index cycles within the first window: with a window of 5 it goes 0
    // to 4 and back to 0.
    if (ContentRules::GuideRuns() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    const int k = runCodeTerrain;
    TerrainInformation* chunk = (*scene)[static_cast<size_t>(k)].Get();
    // Alternatives are used only when laying forwards; the backward part of a bonus scene keeps
    // its authored order.
    if (chunk && runFront >= 1) {
        const int p = PickAlternative(*chunk);
        if (p >= 0)
            if (TerrainInformation* alternative = FindAlternative(chunk->listTerrainRan[static_cast<size_t>(p)], k))
                chunk = alternative;
    }
    const int step = runFront >= 1 ? 1 : -1;
    // an empty slot, or a chunk still on display (a scene shorter than the window), is skipped, never laid
    if (!chunk || chunk->gameObject().activeSelf()) {
        runCodeTerrain += step;
        return false;
    }
    // Must come before the chunk is added to listShowTerrain, because PlaceChunk takes the list's
    // last entry as the neighbour.
    PlaceChunk(*chunk);
    UpdateFogPlane(*chunk);
    chunk->Restart(handleSafe);
    listShowTerrain.emplace_back(chunk);
    Modules::waterTerrain = chunk->isWaterTerrain;
    // The index advances from k even when an alternative was laid, so the alternative uses up the
    // original chunk's turn.
    runCodeTerrain += step;
    return true;
}

void TerrainController::FillWindow(int count, bool handleSafe) {
    // bounded, so that a scene of missing or on-display chunks cannot spin forever
    for (int tries = 0; static_cast<int>(listShowTerrain.size()) < count && tries < 4 * (count + SceneLength(indexScenesNow));
         ++tries)
        AddNewTerrain(handleSafe);
}

// Chunks must be deactivated and not just dropped from the list, because AddNewTerrain skips an
// active chunk as still on display.
void TerrainController::HideWindow() {
    for (const ChunkRef& chunk : listShowTerrain)
        if (TerrainInformation* info = chunk.Get()) info->gameObject().SetActive(false);
    listShowTerrain.clear();
}

// Switches a bonus scene from backward to forward laying. With chunks 4, 3, 2, 1, 0 on display,
// the next index becomes 5 and the reversed list ends with chunk 4, the one farthest ahead, which
// PlaceChunk then extends.
void TerrainController::TurnAround(bool handleSafe) {
    runCodeTerrain = static_cast<int32_t>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // The pending speed step is cancelled first, otherwise it would still add to the speed
    // restored on the next line.
    CancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    // Has to be set before the next lay, which takes both its direction and its index step from
    // runFront.
    runFront = 1;
    AddNewTerrain(handleSafe);
    ShowTextEffect(Modules::textRoadBonus);
}

void TerrainController::ApplySceneLook(bool city, bool temple, engine::Material* sky, const Colour& fog, float fogX,
                                       float fogY) {
    SetActiveIf(Modules::panelFakeCity, city);
    SetActiveIf(Modules::panelFakeTemple, temple);
    if (engine::RenderWorld* render = engine::RenderWorld::Find(engine())) {
        render->settings().sky.Reset(sky);
        render->fog().color = {fog.r, fog.g, fog.b, fog.a};
    }
    Modules::distanceFogTempleX = fogX;
    Modules::distanceFogTempleY = fogY;
}

void TerrainController::RestoreWindowSizes() {
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
}

int TerrainController::RandomEntry(const std::vector<int32_t>& list) {
    // An empty list keeps the current scene.
    if (list.empty()) return indexScenesNow;
    return list[static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())))];
}

// Picks the scene in a fixed order: the one saved when a bonus or temple scene began, then the
// requested index, then a random normal scene. A saved scene wins even over an explicit index, and
// is used only once.
void TerrainController::SetNewScene(int indexScene) {
    TakePool();
    HideWindow();
    ApplySceneLook(true, false, Modules::skyNormal.Get(), Modules::colorFogNormal, 0, 0);
    if (ChangeHeightFog* fog = heightFog.Get()) fog->ResetValue(false);
    RestoreWindowSizes();
    runFront = 1;
    if (oldIndexScenesNow != -1) {
        indexScenesNow = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    } else if (indexScene >= 0) {
        indexScenesNow = indexScene;
    } else {
        // only normal scenes other than the current one; with none the scene stays
        int others = 0;
        for (int32_t s : listIndexScenesNormal) others += s != indexScenesNow ? 1 : 0;
        if (others > 0) {
            int pick = engine().random().Range(0, others);
            for (int32_t s : listIndexScenesNormal)
                if (s != indexScenesNow && pick-- == 0) {
                    indexScenesNow = s;
                    break;
                }
        }
    }
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    FillWindow(maxShowTerrainFront, false);
}

void TerrainController::SetBonusScene() {
    TakePool();
    // Leaves before anything is changed, so without bonus scenes the current track, look and speed
    // stay as they are.
    if (listIndexScenesBonus.empty()) return;
    HideWindow();
    ApplySceneLook(false, false, Modules::skyBonus.Get(), Modules::colorFogNormal, 0, 0);
    if (ChangeHeightFog* fog = heightFog.Get()) fog->ResetValue(false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Saved before the speed is zeroed; TurnAround restores it when forward running begins.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = RandomEntry(listIndexScenesBonus);
    // A bonus scene is laid from its last chunk backwards, which is why runFront is -1.
    runCodeTerrain = SceneLength(indexScenesNow) - 1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    // The index test stops the fill before it can trigger TurnAround. In a scene of 3 chunks with
    // a window of 5, chunks 2, 1 and 0 are laid, and the next call to AddNewTerrain turns the run
    // around.
    for (int i = 0; i < maxShowTerrainBack && runCodeTerrain >= 0; ++i) AddNewTerrain(false);
    Modules::scoreBonusRoadRun = 0;
    Modules::mesBonusTextAwesome = false;
    Modules::mesBonusTextPerfect = false;
    // Cancelling first leaves a single chain of speed steps. The speed stays 0 until timeShowChest
    // has passed.
    CancelInvoke("UpdateSpeedBack");
    Invoke("UpdateSpeedBack", Modules::timeShowChest, [this] { UpdateSpeedBack(); });
}

void TerrainController::SetTempleScene() {
    TakePool();
    if (listIndexScenesTemple.empty()) return;
    HideWindow();
    ApplySceneLook(false, true, Modules::skyTemple.Get(), Modules::colorFogTemple, Modules::distanceFoxMaxX,
                   Modules::distanceFoxMaxY);
    if (ChangeHeightFog* fog = heightFog.Get()) fog->ResetValue(false);
    RestoreWindowSizes();
    // The running speed must be saved before the next line overwrites it.
    Modules::speedTempleRunBefore = Modules::speedGame;
    Modules::speedGame = Modules::speedTempleRun;
    runFront = 1;
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = RandomEntry(listIndexScenesTemple);
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    FillWindow(maxShowTerrainFront, false);
}

// Starting from 0, the speed reaches 9.75 after 13 steps and 10.5 after the 14th, which schedules
// no further one; that is 3.25 seconds after the first step.
void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += 0.75f;
    if (Modules::speedGame < 10) Invoke("UpdateSpeedBack", 0.25f, [this] { UpdateSpeedBack(); });
}

void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        // The limit is tested before the step is added, so the speed can pass the maximum by up to
        // one step until the next tick brings it back. Outside play the timer keeps running
        // without adding anything.
        if (Modules::speedGame > Modules::maxSpeedGame) {
            // the ramp stops for good until the next run
            Modules::speedGame = Modules::maxSpeedGame;
            return;
        }
        Modules::speedGame += stepSpeedMove;
    }
    Invoke("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

// Sums the chunks the next full window would take, wrapping at the scene's end. runCodeTerrain
// must not be negative, as the cast to size_t would turn it into a huge index; ResetTerrain checks
// it before calling.
float TerrainController::WindowLength() const {
    const std::vector<ChunkRef>* scene = CurrentScene();
    if (!scene || scene->empty()) return 0.0f;
    float length = 0.0f;
    for (int i = 0; i < maxShowTerrainFront; ++i) {
        const size_t at = static_cast<size_t>(runCodeTerrain + i) % scene->size();
        if (const TerrainInformation* chunk = (*scene)[at].Get()) length += chunk->lengthTerrain;
    }
    return length;
}

void TerrainController::ResetTerrain() {
    TakePool();
    distanceRun = 0.0f;
    // Both timers are cancelled before a new one is started below; a leftover UpdateSpeedMap chain
    // would run beside the new one and raise the speed twice as fast.
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    // Forgets a scene saved by an unfinished bonus or temple, which SetNewScene would otherwise
    // return to.
    oldIndexScenesNow = -1;
    ApplySceneLook(true, false, Modules::skyNormal.Get(), Modules::colorFogNormal, 0, 0);
    if (ChangeHeightFog* fog = heightFog.Get()) fog->ResetValue(true);
    RestoreWindowSizes();
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    const int n = SceneLength(indexScenesNow);
    if (n == 0 || runCodeTerrain < 0 || runCodeTerrain >= n) {
        // a resume point from other content starts at the beginning
        indexScenesNow = 0;
        runCodeTerrain = 0;
        pointCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    // a resume position farther out than the window's own length would lay the track out of the hero's reach
    if (!(std::fabs(pointCodeTerrain) <= WindowLength())) pointCodeTerrain = 0;
    runFront = 1;
    HideWindow();
    FillWindow(maxShowTerrainFront, false);
    Invoke("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
    indexMarkPoint = 0;
    changeScoreTop = false;
    // Published last, so listeners find the new window already laid.
    engine().events().Publish(TrackReset{});
}

void TerrainController::ShowTextEffect(const std::vector<ObjectRef>& texts) {
    engine::GameObject* parent = Modules::parentTextEffect.Get();
    if (!parent) return;
    while (parent->childCount() > 0) engine().Destroy(parent->GetChild(parent->childCount() - 1));
    const auto index = static_cast<size_t>(Modules::indexLanguage);
    // By this point earlier texts have been removed, so a language without an entry leaves the
    // parent empty. The sign of indexLanguage is tested separately because the cast would hide it.
    if (Modules::indexLanguage < 0 || index >= texts.size() || !texts[index]) return;
    engine::GameObject* made = engine().Instantiate(*texts[index], parent);
    // the text's own effect hides Modules::parentShowHide while it is shown
    made->SetActive(true);
}
