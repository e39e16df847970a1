// Input reading of the main page: keys, swipes on the swipe area with thresholds scaled to the screen, and the
// double tap.
#include "game/ui/PageMainGame.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/SwipeArea.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/runner/HoverboardRide.h"
#include "game/ui/GameDialogs.h"

namespace {

// Two presses this close count as a double tap; the tolerance absorbs the rounding of a summed frame clock.
constexpr float kDoubleTapSeconds = 0.25f;
constexpr float kClockTolerance = 1e-4f;

}

// A setting of 50 leaves the swipe distance alone, and every 5 points above it take one unit off
// while every 5 below add one. A setting of 80 gives 2 * (50 - 80) / 10 = -6, so a shorter swipe
// is enough; a setting of 0 gives +10.
int PageMainGame::SensitivityStep(int valueSensitivity) {
    return engine::RoundToInt(2.0f * static_cast<float>(50 - valueSensitivity) / 10.0f);
}

// The axis with the larger movement alone decides, and it must exceed its own threshold; reaching
// it exactly is still no swipe. The minimum distances are in units of the Modules::KTCScenes size
// and are stretched to the real screen: a distance of 40 on a screen twice as tall needs more than
// 80 pixels vertically.
SwipeWay PageMainGame::ReadSwipe(glm::vec2 delta, glm::vec2 screenSize, float minDistX, float minDistY) {
    const float dx = std::fabs(delta.x);
    const float dy = std::fabs(delta.y);
    // a diagonal with dx equal to dy counts as vertical
    if (dx <= dy) {
        const float threshold = minDistY * screenSize.y / Modules::KTCScenes.y;
        // The sensitivity step can push a threshold below zero. A press that has not moved would
        // then pass the distance test and be read as down, so zero movement is ruled out
        // separately.
        if (dy <= threshold || delta.y == 0.0f) return SwipeWay::none;
        return delta.y > 0.0f ? SwipeWay::up : SwipeWay::down;
    }
    const float threshold = minDistX * screenSize.x / Modules::KTCScenes.x;
    if (dx <= threshold) return SwipeWay::none;
    return delta.x > 0.0f ? SwipeWay::right : SwipeWay::left;
}

// The configured distances must be copied before the first UpdateValueSensitivity, which works
// from the copies. Adding each new step to the current values instead would pile up with every
// SensitivityChanged event.
void PageMainGame::Awake() {
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    UpdateValueSensitivity();
    engine().events().Subscribe<SensitivityChanged>([this](const SensitivityChanged&) { UpdateValueSensitivity(); },
                                                    this);
}

void PageMainGame::UpdateValueSensitivity() {
    const float step = static_cast<float>(SensitivityStep(Modules::valueSensitivity));
    minSwipeDistX = originSwipeDistX + step;
    minSwipeDistY = originSwipeDistY + step;
}

void PageMainGame::UseHoverboard() {
    if (auto* hoverboard = engine().roles().Require<HoverboardRide>()) hoverboard->UseHoverboard();
}

// Null when there is no main character or it carries no HeroController, so callers check the
// result on every use.
HeroController* PageMainGame::Hero() const {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

void PageMainGame::Update() {
    // while time stands still (a dialog is open) keys are not read; the swipe area still ends a press
    if (engine().time().timeScale == 0.0f) return;
    ReadKeys();
    UpdatePage();
}

void PageMainGame::ListenTo(engine::SwipeArea& area, engine::Canvas& canvas) {
    canvas_ = &canvas;
    area.onDown = [this](const engine::PointerEvent& e) { PointerDown(e); };
    area.onMove = [this](const engine::PointerEvent& e) { PointerMove(e); };
    area.onUp = [this](const engine::PointerEvent& e) { PointerUp(e); };
}

// ReadSwipe compares against thresholds in screen pixels, so pointer positions are multiplied by
// the canvas scale first. Without a canvas the position passes through unchanged.
glm::vec2 PageMainGame::ToPixels(glm::vec2 canvasPosition) const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas ? canvasPosition * canvas->scale() : canvasPosition;
}

// A negative activePointer_ means that no press is held. While one finger is down, a second
// finger's events are dropped by the id checks here and in PointerMove and PointerUp.
void PageMainGame::PointerDown(const engine::PointerEvent& event) {
    // presses while time stands still are the dialog's; one press at a time
    if (engine().time().timeScale == 0.0f || activePointer_ >= 0) return;
    activePointer_ = event.pointerId;
    InputButtonDown(ToPixels(event.position));
}

void PageMainGame::PointerMove(const engine::PointerEvent& event) {
    if (event.pointerId != activePointer_ || engine().time().timeScale == 0.0f) return;
    InputButtonStay(ToPixels(event.position));
}

void PageMainGame::PointerUp(const engine::PointerEvent& event) {
    if (event.pointerId != activePointer_) return;
    // The release position is tried as a last move, so a quick swipe that crosses the threshold
    // only on release still counts. While time stands still this is skipped, but the press is
    // ended all the same; otherwise activePointer_ would stay taken and PointerDown would refuse
    // later presses.
    if (engine().time().timeScale != 0.0f) InputButtonStay(ToPixels(event.position));
    InputButtonUp();
    activePointer_ = -1;
}

// The chain handles one key per frame, the earlier branch winning when several go down together. A
// direction key passes true, as the first swipe of a press does.
void PageMainGame::ReadKeys() {
    using engine::Key;
    const engine::Input& input = engine().input();
    HeroController* hero = Hero();
    if (input.GetKeyDown(Key::Escape)) {
        auto* dialogs = engine().roles().Require<GameDialogs>();
        if (!dialogs || dialogs->AnyDialogShowing()) return;
        if (Modules::statusGame == StatusGame::play)
            dialogs->PauseGame();
        else if (Modules::statusGame == StatusGame::menu)
            dialogs->OpenSettings();
    } else if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::W)) {
        if (hero) hero->MoveUp(true);
    } else if (input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::S)) {
        if (hero) hero->MoveDown(true);
    } else if (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::A)) {
        if (hero) hero->MoveLeft(true);
    } else if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::D)) {
        if (hero) hero->MoveRight(true);
    } else if (input.GetKeyDown(Key::Space)) {
        UseHoverboard();
    }
}

// pressDown is 1 while a first press waits for its partner and 0 otherwise. Presses at 1.00 s and
// 1.20 s are 0.20 s apart and use the hoverboard; the count then returns to 0, so a third press
// opens a new pair.
void PageMainGame::InputButtonDown(glm::vec2 position) {
    const auto now = static_cast<float>(engine().time().time);
    pressDown += 1;
    if (pressDown < 2) {
        oldTimeTap = now;
        pressDown = 1;
    } else {
        if (now - oldTimeTap <= kDoubleTapSeconds + kClockTolerance) UseHoverboard();
        pressDown = 0;
    }
    startPos = position;
    firstSwipe = true;
}

// Swipe clears firstSwipe, so one press gives at most one swipe however far the finger travels on.
void PageMainGame::InputButtonStay(glm::vec2 position) {
    if (!firstSwipe) return;
    const SwipeWay way = ReadSwipe(position - startPos, engine().input().screenSize(), minSwipeDistX, minSwipeDistY);
    if (way != SwipeWay::none) Swipe(way);
}

void PageMainGame::Swipe(SwipeWay way) {
    const bool fresh = oldSwipe.empty();
    if (HeroController* hero = Hero()) {
        switch (way) {
            case SwipeWay::up: hero->MoveUp(fresh); break;
            case SwipeWay::down: hero->MoveDown(fresh); break;
            case SwipeWay::left: hero->MoveLeft(fresh); break;
            case SwipeWay::right: hero->MoveRight(fresh); break;
            case SwipeWay::none: break;
        }
    }
    // Indexed by the value of SwipeWay, so the names must keep the order of that enum.
    static constexpr const char* kNames[] = {"", "up", "down", "left", "right"};
    oldSwipe = kNames[static_cast<int>(way)];
    firstSwipe = false;
    // A press that became a swipe is no tap, so it must not pair with the next press into a double
    // tap.
    pressDown = 0;
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}
