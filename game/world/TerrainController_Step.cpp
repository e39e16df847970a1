// The world step: game-over slide, crossroads turn, effective speed, movement, recycling, score and its reports.
#include "game/world/TerrainController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/core/TaskReports.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainInformation.h"

namespace {

// Advances the world by one frame, moving the chunks along z while the hero's side stays put.
// LateUpdate drives it: the game-over slide runs first, a crossroads turn then takes the whole
// frame if one is active, and otherwise the effective speed becomes a distance that moves the
// window. That same distance feeds the score, and the score in turn raises the speed cap, the task
// reports and the praise texts. Most of the state is shared through Modules, so the order of the
// calls decides which values a step sees.
struct Milestone {
    float score;
    float factor;
};
constexpr Milestone kMilestones[] = {{100000, 1.1f}, {250000, 1.1f}, {500000, 1.05f}};

float ChunkZ(const TerrainInformation& chunk) {
    return chunk.transform().position().z;
}

void MoveZ(TerrainInformation& chunk, float dz) {
    glm::vec3 p = chunk.transform().position();
    p.z += dz;
    chunk.transform().SetPosition(p);
}

}  // namespace

// Every bonus is a fraction of the base speed, so bonuses add up and do not compound: a base of 10
// with an arrow bonus of 0.2 and skis in use gives 10 + 2 + 1.8 = 13.8. When runFront is below 1
// the base is returned as it is, with neither bonuses nor the cap.
float TerrainController::ComputeSpeedNow() const {
    const float s = Modules::speedGame;
    if (runFront < 1) return s;
    float now = s + s * Modules::speedBuleArrow + s * Modules::speedSneakerJump + s * Modules::speedBoatUp +
                s * Modules::speedPercentJetpack + s * Modules::speedPercentHero + s * Modules::speedPercentSkis +
                (Modules::useSkis ? s * 0.18f : 0.0f);
    return std::min(now, Modules::maxSpeedGame);
}

// Pushes the window towards positive z, away from its running direction, until the oldest chunk
// has passed pointFirst by more than distanEffect. With 0.25 per frame and a distance of 3, a
// start at z 0 reaches exactly 3 after 12 frames and ends on the 13th, because the comparison is
// strict.
void TerrainController::GameOverSlide() {
    if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect || listShowTerrain.empty()) return;
    TerrainInformation* oldest = listShowTerrain.front().Get();
    if (!oldest) return;
    // The start position is taken once per slide; taking it again each frame would move the target
    // along with the chunk and the slide would never end.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ChunkZ(*oldest);
    }
    // a fixed amount per frame, not scaled by frame time
    MoveWindow(speedEffect);
    if (ChunkZ(*oldest) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Returns true when the turn has used up the frame, so LateUpdate neither moves the window nor
// scores. The turn has two phases: the crossroads chunk is first drawn to the origin, then the
// pivot yaws by a quarter turn. A lost object ends its own phase, so the game cannot hang waiting
// for it.
bool TerrainController::CrossroadsTurn(float dt) {
    if (!Modules::runCrossroads) return false;
    if (Modules::moveCrossroads) {
        engine::GameObject* turning = Modules::terrainCrossroads.Get();
        if (!turning) {
            Modules::moveCrossroads = false;
            return true;
        }
        glm::vec3 p = turning->transform().position();
        const float distance = glm::length(p);
        const float step = Modules::speedCrossroads / 5.0f * dt;
        // The guard avoids dividing by zero at the origin, and the smaller of step and distance
        // prevents overshooting: at distance 0.1 a step of 0.3 moves only 0.1.
        if (distance > 0) p -= p / distance * std::min(step, distance);
        if (glm::length(p) <= 0.15f) {
            turning->transform().SetPosition(glm::vec3(0.0f));
            // The turning chunk is left out because it has just been set exactly on the origin;
            // the others shift once, since the flag cleared below keeps this branch from running
            // again.
            for (const ChunkRef& chunk : listShowTerrain)
                if (TerrainInformation* info = chunk.Get(); info && &info->gameObject() != turning)
                    MoveZ(*info, -Modules::detalTerrain);
            Modules::moveCrossroads = false;
        } else {
            turning->transform().SetPosition(p);
        }
        return true;
    }
    engine::GameObject* pivot = Modules::rotateCrossroads.Get();
    if (!pivot) {
        Modules::runCrossroads = false;
        return true;
    }
    // speedCrossroads is in degrees per second here: 180 at a frame time of 0.02 turns 3.6
    // degrees, positive for left and negative for right.
    const float turn = Modules::speedCrossroads * dt * (Modules::leftCrossroads ? 1.0f : -1.0f);
    glm::vec3 euler = pivot->transform().localEulerAngles();
    euler.y += turn;
    pivot->transform().SetLocalEulerAngles(euler);
    // The yaw is read back so the tests below see it as the transform reports it. The right-turn
    // test needs a small turn to read as 356.4; a value of -3.6 would already be below 270 and end
    // the turn at once.
    euler = pivot->transform().localEulerAngles();
    if (Modules::leftCrossroads) {
        // The last step may pass the quarter turn, so the yaw is clamped to exactly 90 and the
        // next frame resumes normal movement.
        if (euler.y >= 90) {
            euler.y = 90;
            Modules::runCrossroads = false;
        }
    } else {
        // a yaw of exactly 0 counts as 360, so a right turn starts above 270
        if (euler.y == 0) euler.y = 360;
        if (euler.y <= 270) {
            euler.y = 270;
            Modules::runCrossroads = false;
        }
    }
    pivot->transform().SetLocalEulerAngles(euler);
    return true;
}

void TerrainController::MoveWindow(float dz) {
    for (const ChunkRef& chunk : listShowTerrain)
        if (TerrainInformation* info = chunk.Get()) MoveZ(*info, dz);
}

// Swaps at most one chunk per call and needs a window that is not empty, which LateUpdate checks
// beforehand. The chunk is switched off, not destroyed, and leaves the list before AddNewTerrain
// runs.
void TerrainController::RecycleOne() {
    TerrainInformation* oldest = listShowTerrain.front().Get();
    TerrainInformation* newest = listShowTerrain.back().Get();
    if (!oldest || !newest) return;
    // Running forward, a chunk of length 5 is due at z -17.5 or less (-2.5 - 15). Otherwise the
    // newest chunk decides, once it has come back to z -15 or more.
    const bool due = runFront >= 1 ? ChunkZ(*oldest) <= -0.5f * oldest->lengthTerrain - destanShowMore
                                   : ChunkZ(*newest) >= -destanShowMore;
    if (!due) return;
    oldest->gameObject().SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

// Raises the cap by one milestone per call, and the factors compound: a cap of 20 becomes 22, then
// 24.2, then 25.41. The speed was already computed this frame, so a new cap takes effect on the
// next one. The bound of 3 has to match the length of kMilestones.
void TerrainController::CheckMilestones() {
    if (indexMarkPoint < 0 || indexMarkPoint >= 3) return;
    const Milestone& next = kMilestones[indexMarkPoint];
    if (Modules::scorePlayer < next.score) return;
    Modules::maxSpeedGame *= next.factor;
    ++indexMarkPoint;
}

// The three counters grow even when no TaskReports is present. The plain score event carries only
// this frame's gain, while the other events carry the running totals.
void TerrainController::ReportTasks(float gain) {
    TaskData::countScoreNoDiamond += gain;
    TaskData::countScoreNoJump += gain;
    TaskData::countScoreNoItem += gain;
    auto* tasks = engine().roles().Require<TaskReports>();
    if (!tasks) return;
    tasks->Report(TaskEvent::scoreGained, gain);
    tasks->Report(TaskEvent::scoreWithoutCoins, TaskData::countScoreNoDiamond);
    tasks->Report(TaskEvent::scoreWithoutJumping, TaskData::countScoreNoJump);
    tasks->Report(TaskEvent::scoreWithoutPowerUps, TaskData::countScoreNoItem);
}

void TerrainController::PraiseTexts(float gain) {
    if (!Modules::useBonus) {
        struct Praise {
            // The members are references into Modules, so setting shown through a const Praise
            // still changes the lasting flag.
            bool& shown;
            int32_t threshold;
            const std::vector<ObjectRef>& texts;
        };
        const Praise steps[] = {{Modules::mesNormalTextGood, Modules::scoreNormalTextGood, Modules::textGood},
                                {Modules::mesNormalTextAwesome, Modules::scoreNormalTextAwesome, Modules::textAwesome},
                                {Modules::mesNormalTextPerfect, Modules::scoreNormalTextPerfect, Modules::textPerfect},
                                {Modules::mesNormalTextExellent, Modules::scoreNormalTextExellent, Modules::textExcellent}};
        // Only the first step not yet shown is considered, which keeps the texts in order and to
        // one per frame: a score that jumps past two thresholds shows the first text now and the
        // second on the next frame.
        for (const Praise& p : steps) {
            if (p.shown) continue;
            if (Modules::scorePlayer >= static_cast<float>(p.threshold)) {
                ShowTextEffect(p.texts);
                p.shown = true;
            }
            return;
        }
        return;
    }
    // The bonus road counts its own score, so its thresholds do not depend on what the player had
    // before entering it.
    Modules::scoreBonusRoadRun += gain;
    if (!Modules::mesBonusTextAwesome) {
        if (Modules::scoreBonusRoadRun >= static_cast<float>(Modules::scoreBonusTextAwesome)) {
            ShowTextEffect(Modules::textAwesome);
            Modules::mesBonusTextAwesome = true;
        }
    } else if (!Modules::mesBonusTextPerfect &&
               Modules::scoreBonusRoadRun >= static_cast<float>(Modules::scoreBonusTextPerfect)) {
        ShowTextEffect(Modules::textPerfect);
        Modules::mesBonusTextPerfect = true;
    }
}

// The pool and the slide come before the status check, because the slide runs only in the over
// state that the check turns away.
void TerrainController::LateUpdate() {
    TakePool();
    GameOverSlide();
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    engine::GameObject* bonusPanel = Modules::panelBGEffectBonus.Get();
    if (bonusPanel && bonusPanel->activeInHierarchy() && !Modules::runAffterDownBonus) return;
    if (listShowTerrain.empty()) return;
    const float dt = engine().time().deltaTime;
    if (CrossroadsTurn(dt)) return;

    Modules::speedGameNow = ComputeSpeedNow();
    // With numEditSpeed 0.75, a speed of 8, an extra factor of 1 and a frame time of 0.02, the
    // window moves 0.12 units.
    const float d = numEditSpeed * Modules::speedGameNow * Modules::speedAddMoreUse * dt;
    MoveWindow(-d * static_cast<float>(runFront));
    if (runFront > 0) distanceRun += d;
    RecycleOne();
    // Guide runs and backward runs still move and recycle chunks, but earn no score, milestones or
    // reports.
    if (ContentRules::GuideRuns() || runFront < 0) return;

    const float gain = d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    // The score must grow before the calls below, since the milestones and the normal praise texts
    // compare against the new total.
    Modules::scorePlayer += gain;
    CheckMilestones();
    ReportTasks(gain);
    PraiseTexts(gain);
    // the HUD's refresh follows the score it shows
    engine().events().Publish(WorldStepped{gain});
}
