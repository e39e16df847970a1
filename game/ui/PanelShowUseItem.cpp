// The timer panel: its duration drawn inside the power-up's range, counted in physics steps, its expiry that ends
// the power-up on the hero, and its close.
#include "game/ui/PanelShowUseItem.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/runner/HoverboardRide.h"
#include "game/runner/PowerUpEnds.h"
#include "game/ui/HudHelpers.h"

void PanelShowUseItem::Start() {
    ResetTime(timeUseItem);
    if (engine::GameObject* bar = Modules::GetChildGameObject(gameObject(), "RunTime"))
        imgProgressBar = bar->GetComponent<engine::Image>();
}

void PanelShowUseItem::ResetTime(FloatPair newTime) {
    timeUseItem = newTime;
    const float seconds = std::nearbyint(engine().random().Range(newTime.x, newTime.y));
    totalTime = Modules::SecondsToTimePerFrame(static_cast<int>(seconds));
    runTimeCool = 0;
    handleContent = true;
    finishNormal = true;
    removingPanel = false;
    CancelInvoke("DestroyPanel");
}

bool PanelShowUseItem::CountsDuringRides(TypeItems codeItem) {
    return codeItem == TypeItems::jetpack || codeItem == TypeItems::hoverbike || codeItem == TypeItems::jetball;
}

float PanelShowUseItem::FillLeft() const {
    if (totalTime <= 0) return 0.0f;
    return engine::Clamp01(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

void PanelShowUseItem::FixedUpdate() {
    if (Modules::statusGame == StatusGame::over) {
        engine().Destroy(&gameObject());
        return;
    }
    if (removingPanel) return;
    if (runTimeCool >= totalTime) {
        Expire();
        return;
    }
    const bool onFoot = !HeroController::FlightInUse() && Modules::statusGame == StatusGame::play;
    // power-ups worn on foot stand still during rides, bonus effects and fly-cam scenes
    if (CountsDuringRides(codeItemNow) || onFoot) ++runTimeCool;
    if (engine::Image* bar = imgProgressBar.Get()) bar->fillAmount = FillLeft();
}

void PanelShowUseItem::Expire() {
    if (codeItemNow == TypeItems::hoverboard) {
        // the board ends on the ground, not in the middle of a jump
        const engine::GameObject* hero = Modules::mainCharacter.Get();
        const auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
        if (controller && !controller->IsFinishJump()) return;
    }
    if (handleContent) EndOnHero();
    if (engine::Image* bar = imgProgressBar.Get()) bar->fillAmount = 0.0f;
    SetClosePanel();
}

void PanelShowUseItem::EndOnHero() {
    engine::RoleRegistry& roles = engine().roles();
    switch (codeItemNow) {
        case TypeItems::sneaker:
        case TypeItems::magnet:
        case TypeItems::xpoint:
        case TypeItems::doubleCoin:
            if (auto* ends = roles.Require<PowerUpEnds>()) ends->EndTimedPowerUp(codeItemNow);
            break;
        case TypeItems::hoverboard:
            if (auto* ride = roles.Require<HoverboardRide>()) ride->RemoveSkisItem(true, finishNormal);
            break;
        // flights end at the top of their rise once their panel has gone
        default: break;
    }
}

void PanelShowUseItem::SetClosePanel() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    Invoke("DestroyPanel", 0.3f, [this] { DestroyPanel(); });
    removingPanel = true;
}

void PanelShowUseItem::DestroyPanel() {
    if (engine::GameObject* container = gameObject().parent()) {
        for (size_t i = 0; i < container->childCount(); ++i) {
            auto* other = container->GetChild(i)->GetComponent<PanelShowUseItem>();
            if (!other || other == this) continue;
            if (other->numberSlot % 2 == numberSlot % 2 && other->numberSlot > numberSlot) other->numberSlot -= 2;
        }
    }
    engine().Destroy(&gameObject());
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    finishNormal = false;
    runTimeCool = totalTime;
}

void PanelShowUseItem::Update() {
    // panels slide into their slot's place: a new one drops in, those above a closed one move down
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec2 target = HudHelpers::SlotPosition(numberSlot);
    const float step = speedSlide * engine().time().deltaTime;
    rect->anchoredPosition.x = target.x;
    rect->anchoredPosition.y = engine::MoveTowards(rect->anchoredPosition.y, target.y, step);
}

void PanelShowUseItem::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(imgProgressBar);
}
