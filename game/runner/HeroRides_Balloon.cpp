// The balloon ride: the grab that clears every flight, the rise to the sky scene, the hold, the drop and landing.
#include "game/runner/HeroRides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"
#include "game/core/PowerUpPanels.h"
#include "game/runner/HeroController.h"
#include "game/runner/RunCamera.h"
#include "game/world/ChangeHeightFog.h"
#include "game/world/HighItemsController.h"
#include "game/world/TerrainController.h"

namespace {

// The flights' models on the hero, removed when the balloon takes over.
constexpr const char* kFlightModels[] = {"Rocket", "Cable", "JetBall"};

void ShowSkyBackdrop(bool show) {
    if (show) {
        // the backdrop fades in from clear as the sky scene comes
        Colour colour = Modules::colorBGChangeMap;
        colour.a = 0.0f;
        Modules::colorBGChangeMap = colour;
        if (engine::Material* material = Modules::matBGChangeMap.Get())
            material->SetColor("_Color", {colour.r, colour.g, colour.b, colour.a});
    }
    if (engine::GameObject* panel = Modules::panelChangeSky.Get()) panel->SetActive(show);
}

}  // namespace

void HeroRides::UseBalloon(float pointX) {
    HeroController* h = Hero();
    if (!h) return;
    h->SetLaneFollowItem(pointX);
    h->RemoveEffectItemFly();
    h->StopAllMoves();
    Modules::SetDistanceEnemy(2);
    Modules::statusGame = StatusGame::flyScene;
    ClearFlightsForBalloon();
    h->SetAniAddBalloon();
    h->HideFlyCam();
    // the sky's coins of the ride start afresh
    if (HighItemsController* sky = HighItemsController::Find()) sky->ResetAllItems();
    ShowSkyBackdrop(true);
}

void HeroRides::ClearFlightsForBalloon() {
    HeroController* h = Hero();
    for (TypeItems kind : {TypeItems::jetpack, TypeItems::jetball, TypeItems::hoverbike}) h->RemoveProgress(kind, true);
    if (Modules::useSkis) {
        // the board waits hidden for the landing
        if (GameObject* board = skisNow.Get()) {
            board->SetActive(false);
            h->skisHide = board;
        }
    } else if (Modules::useBoat) {
        RemoveSkisItem(false, false);
    }
    Modules::useCable = Modules::useRocket = Modules::useJetBall = Modules::useJumper = false;
    Modules::speedPercentJetpack = 0.0f;
    for (const char* name : kFlightModels) Modules::RemoveModelUseItem(gameObject(), name);
}

void HeroRides::FlyBalloon() {
    HeroController* h = Hero();
    if (!h) return;
    h->checkFalling = false;
    if (auto* camera = engine().roles().Require<RunCamera>()) camera->ResetTimeFollow();
    speedFlying = h->numSpeedAct * speedBalloonFly;
    h->SetRigibodyFly();
    mesFlyBalloon = true;
    runTimeFlying = 0.0f;
    Modules::underBridge = false;
}

void HeroRides::Update() {
    if (mesFlyBalloon) RunFlyBalloon();
}

void HeroRides::RunFlyBalloon() {
    const float dt = engine().time().deltaTime;
    glm::vec3 at = transform().position();
    const float y = engine::MoveTowards(at.y, balloonHeight, speedFlying * dt);
    transform().SetPosition({at.x, y, 0.0f});
    if (y < balloonHeight) {
        // the view tilts down while the balloon climbs
        if (auto* camera = engine().roles().Require<RunCamera>()) camera->TiltDown(0.5f * dt);
        return;
    }
    if (!isFlying) {
        isFlying = true;
        if (TerrainController* world = stream.Get()) world->SetNewScene(-1);
    }
    runTimeFlying += dt;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroRides::SetFallBalloon() {
    HeroController* h = Hero();
    if (!h) return;
    h->RemoveSpeedSlow();
    isFlying = false;
    h->checkFalling = true;
    mesFlyBalloon = false;
    h->SetRigibodyNormal();
}

void HeroRides::LandBalloon(engine::GameObject& ground) {
    if (GameObject* balloon = Hero() ? Hero()->myHotAirBalloon.Get() : nullptr) {
        // the balloon stays behind on the ground and drifts off with it
        balloon->SetParent(&ground, true);
        Invoke("DestroyBalloon", 3.0f, [this] { DestroyBalloon(); });
    }
    ShowSkyBackdrop(false);
    if (TerrainController* world = stream.Get())
        if (ChangeHeightFog* fog = world->heightFog.Get()) fog->ResetValue(false);
}

void HeroRides::DestroyBalloon() {
    HeroController* h = Hero();
    if (!h) return;
    if (GameObject* balloon = h->myHotAirBalloon.Get()) engine().Destroy(balloon);
    h->myHotAirBalloon = ObjectRef();
}
