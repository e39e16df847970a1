// The chaser: runs behind the hero repeating its moves a few frames late, comes close after a stumble, drops back
// out of sight when the hero keeps clear, and plays its end clip when the run is over.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Modules.h"
#include "game/runner/RunChaser.h"
#include "game/runner/StatusHero.h"

namespace engine {
class Animation;
}

class HeroController;

class EnemyController : public engine::ComponentOf<EnemyController>, public RunChaser {
public:
    using ObjectRef = Modules::ObjectRef;

    engine::Handle<engine::Animation> aniEnemy;
    std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart, aniRunStart;
    float numEditSpeed = 0.75f;
    // The hero's state being copied, and the one last played.
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    // Hero position minus chaser position, taken at restart.
    glm::vec3 detalPoint{0.0f};
    ObjectRef pointShow;
    // How many frames the chaser lags behind the hero.
    int32_t timeDelayFollow = 10;
    bool playAudio = true;
    // The hero's recent positions and states, oldest first.
    std::deque<glm::vec3> stepHero;
    std::deque<StatusHero> aniHero;
    // Depth speed factor when moving between the near and far places.
    int32_t speedMoveNearFar = 15;
    float pointZNear = -2.5f;
    float pointZFar = -30.0f;
    float pointX = 1.6f;
    int32_t oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    // The end-of-run clip was played.
    bool overGame = false;
    engine::Handle<HeroController> myHero;
    // Where the chaser is put this frame (x and y; z is its own).
    glm::vec3 pointNewEnemy{0.0f};
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    // +1 moving to the near place, -1 to the far place.
    int32_t sightCheckMove = 1;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    void ReStart(bool firstStart = false) override;
    void SetNearFarPoint(bool newPointX = true) override;
    void ShowMesh() override;
    void HideMesh() override;
    // Plays a menu clip at once at this speed with its own wrap mode; returns how long it takes, 0 without it.
    float CallAniMenu(const std::string& aniClip, float speedAni);

private:
    void FollowHero(const HeroController& hero);
    void PlayEndClip(const HeroController& hero);
    void CheckDistance();
    void MoveNearFar();
    void PlayCopiedState();
    // Starts the clip of a copied state from its beginning; false for a state without one.
    bool PlayState(StatusHero state);
    void PlayClip(const std::string& clip, bool loop, float speedMore, float speedAdd, float maxSpeed);
    bool ClipPlaying() const;
    // A voice line of the list in the current language; none when the list has no clip for it.
    void PlayVoice(const std::vector<Modules::ClipRef>& lines) const;
    void SetModelsActive(bool active);
};
